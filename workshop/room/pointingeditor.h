#pragma once

#include "pointingdraft.h"

#include <QWidget>

class PictureCanvas;
class QCheckBox;
class QLabel;
class QPushButton;
class ZoneItem;

// Quivet's zones of one screen, placed on its picture with the mouse: drawn by a
// drag on the picture, moved, resized by their corner, marked to find or trap,
// taken away. Their count is kept from them, never typed.
class PointingEditor : public QWidget {
    Q_OBJECT

public:
    explicit PointingEditor(QWidget *parent = nullptr);

    void setScreen(const QPixmap &background, const QList<PointingDraft::Zone> &zones);
    QList<PointingDraft::Zone> zones() const;
    PictureCanvas *canvas() const { return canvas_; }
    // The scene goes after this editor (it is its canvas's): it says nothing more
    // to it.
    ~PointingEditor() override;

Q_SIGNALS:
    void changed();

private:
    void addZone(const QRectF &place, bool toFind);
    void selectionChanged();
    void removeSelected();
    void renumber();
    QList<ZoneItem *> selectedZones() const;

    PictureCanvas *canvas_;
    QList<ZoneItem *> items_;
    QCheckBox *toFind_;
    QPushButton *remove_;
    QLabel *count_;
};
