#pragma once

#include "sequencedraft.h"

#include <functional>
#include <QWidget>

class PictureCanvas;
class PlacedItem;
class QComboBox;
class QLabel;
class QPushButton;

// Zalmon's items of one screen, placed on its picture with the mouse: each item to
// order at its start, its slot (numbered in the order the child must build) where
// it belongs; fixed items and decoys where they stand. Items are added from a
// picture, given their kind, moved earlier or later in the order, taken away.
class SequenceEditor : public QWidget {
    Q_OBJECT

public:
    // `picture` gives an item's picture from its file name.
    explicit SequenceEditor(std::function<QPixmap(const QString &)> picture,
                            QWidget *parent = nullptr);

    void setScreen(const QPixmap &background, const QList<SequenceDraft::Item> &items);
    QList<SequenceDraft::Item> items() const;
    // A new item to order of that picture (a file of the exercises folder).
    void addItem(const QString &fileName);
    PictureCanvas *canvas() const { return canvas_; }
    // The scene goes after this editor (it is its canvas's): it says nothing more
    // to it.
    ~SequenceEditor() override;

Q_SIGNALS:
    void changed();
    // The teacher asks for a new item's picture.
    void pictureWanted();

private:
    struct Entry {
        SequenceDraft::Item item;
        PlacedItem *picture = nullptr;
        PlacedItem *slot = nullptr;
    };

    void rebuild();
    void takePlaces();
    int selected() const;
    void selectionChanged();
    void setKind(int index);
    void moveSelected(int by);
    void removeSelected();

    std::function<QPixmap(const QString &)> pictureOf_;
    PictureCanvas *canvas_;
    QList<Entry> entries_;
    QComboBox *kind_;
    QPushButton *earlier_;
    QPushButton *later_;
    QPushButton *remove_;
    QLabel *count_;
};
