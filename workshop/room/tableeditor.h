#pragma once

#include "tabledraft.h"

#include <functional>
#include <QWidget>

class PictureCanvas;
class PlacedItem;
class QComboBox;
class QLabel;
class QPushButton;
class ZoneItem;

// Kestrin's screen placed on its table picture with the mouse: each item in its
// cell, marked by its kind (to place, a model shown from the start, a decoy for
// the bin), the place where items are presented and the bin, moved and resized.
class TableEditor : public QWidget {
    Q_OBJECT

public:
    // `picture` gives an item's picture from its file name.
    explicit TableEditor(std::function<QPixmap(const QString &)> picture,
                         QWidget *parent = nullptr);
    // The scene goes after this editor (it is its canvas's): it says nothing more
    // to it.
    ~TableEditor() override;

    void setScreen(const QPixmap &background, const TableDraft::Screen &table);
    TableDraft::Screen table() const;
    // A new item to place, of that picture (a file of the exercises folder).
    void addItem(const QString &fileName);
    PictureCanvas *canvas() const { return canvas_; }

Q_SIGNALS:
    void changed();
    // The teacher asks for a new item's picture.
    void pictureWanted();

private:
    void rebuild();
    void takePlaces();
    int selected() const;
    void selectionChanged();
    void setKind(int index);
    void removeSelected();
    void dropItems();

    std::function<QPixmap(const QString &)> pictureOf_;
    PictureCanvas *canvas_;
    TableDraft::Screen table_;
    QList<PlacedItem *> items_;
    ZoneItem *origin_ = nullptr;
    ZoneItem *bin_ = nullptr;
    QComboBox *kind_;
    QPushButton *remove_;
    QLabel *count_;
};
