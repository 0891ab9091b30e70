#pragma once

#include "sortingdraft.h"

#include <functional>
#include <QWidget>

class PictureCanvas;
class PlacedItem;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QSpinBox;
class ZoneItem;

// Tamsor's screen placed with the mouse: the photo cut into its grid, shown as a
// map of its cells, each with its kind (a piece to place, a fixed piece, a stray
// piece for the bin, a cell not shown); the pieces placed on the picture where they
// belong, the zone where each is presented and the bin, moved and resized.
class SortingEditor : public QWidget {
    Q_OBJECT

public:
    // `picture` gives a picture from its file name.
    explicit SortingEditor(std::function<QPixmap(const QString &)> picture,
                           QWidget *parent = nullptr);
    // The scene goes after this editor (it is its canvas's): it says nothing more
    // to it.
    ~SortingEditor() override;

    void setScreen(const QPixmap &background, const SortingDraft::Screen &sorting);
    SortingDraft::Screen sorting() const { return sorting_; }
    // The photo to cut (a file of the exercises folder); a first photo gets a grid.
    void setPhoto(const QString &fileName);
    // Chooses a cell, as a click on it in the map does.
    void chooseCell(int cell);
    // The piece of a cell on the picture; none when its kind is not shown there.
    PlacedItem *pieceOf(int cell) const;
    PictureCanvas *canvas() const { return canvas_; }
    ZoneItem *binZone() const { return bin_; }

Q_SIGNALS:
    void changed();
    // The teacher asks for the photo to cut.
    void photoWanted();

private:
    QWidget *controls();
    void showControls();
    void gridChanged();
    void resizeGrid(int columns, int rows);
    void rebuild();
    void rebuildMap();
    QPixmap cellPicture(int cell) const;
    void kindChosen(int index);
    void binToggled(bool on);
    void dropItems();

    std::function<QPixmap(const QString &)> pictureOf_;
    PictureCanvas *canvas_;
    SortingDraft::Screen sorting_;
    QPixmap photo_;
    QList<PlacedItem *> pieces_;
    ZoneItem *origin_ = nullptr;
    ZoneItem *bin_ = nullptr;
    int chosen_ = -1;
    bool showing_ = false;
    QLabel *photoName_;
    QSpinBox *columns_;
    QSpinBox *rows_;
    QCheckBox *modele_;
    QCheckBox *hasBin_;
    QComboBox *kind_;
    QWidget *map_;
    QGridLayout *mapLayout_;
    QButtonGroup *mapButtons_;
    QLabel *count_;
};
