#pragma once

#include "linkingdraft.h"

#include <QWidget>

class PictureCanvas;
class QCheckBox;
class QComboBox;
class QGraphicsItem;
class QGraphicsLineItem;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// Brindel's pairs of one screen placed on its picture with the mouse: each pair's
// left and right item drawn as the child will see them (zones, dots, or labels with
// their text, colour and border) and joined by the line Brindel draws once they are
// linked. How the items look is chosen for the whole screen; a pair is added, moved,
// its label written, taken away. The count is kept from the pairs, never typed.
class LinkingEditor : public QWidget {
    Q_OBJECT

public:
    explicit LinkingEditor(QWidget *parent = nullptr);
    // The scene goes after this editor (it is its canvas's): it says nothing more
    // to it.
    ~LinkingEditor() override;

    void setScreen(const QPixmap &background, const LinkingDraft::Screen &linking);
    LinkingDraft::Screen linking() const { return linking_; }
    PictureCanvas *canvas() const { return canvas_; }

Q_SIGNALS:
    void changed();

private:
    struct Ends {
        QGraphicsItem *left;
        QGraphicsItem *right;
        QGraphicsLineItem *link;
    };

    QWidget *lookControls();
    void showLook();
    void lookChanged();
    void rebuild();
    QGraphicsItem *makeEnd(int pair, bool right);
    void endMoved(int pair, bool right);
    void drawLinks();
    int selected() const;
    void selectionChanged();
    void addPair();
    void removeSelected();
    void textEdited(const QString &text);
    void dropItems();

    PictureCanvas *canvas_;
    LinkingDraft::Screen linking_;
    QList<Ends> ends_;
    bool showing_ = false;
    QComboBox *kind_;
    QComboBox *colour_;
    QSpinBox *width_;
    QSpinBox *size_;
    QCheckBox *border_;
    QCheckBox *opaque_;
    QComboBox *labelColour_;
    QLineEdit *text_;
    QPushButton *remove_;
    QLabel *count_;
};
