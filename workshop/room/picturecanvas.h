#pragma once

#include <QGraphicsView>

class QGraphicsPixmapItem;
class QGraphicsRectItem;

// A screen's picture area as the exercises room shows it: the scene is in twips
// (9600 x 7200), the background picture drawn at its own size from its top-left
// corner as the players draw it, the whole fitted into the view at its proportions.
// A drag on the picture, away from the things placed on it, draws a new rectangle.
class PictureCanvas : public QGraphicsView {
    Q_OBJECT

public:
    explicit PictureCanvas(QWidget *parent = nullptr);

    // The background; a null picture shows the area in grey.
    void setBackground(const QPixmap &picture);
    // Whether a drag on the picture draws a rectangle (Quivet's zones); on by default.
    void setDrawing(bool drawing) { drawingOn_ = drawing; }
    // Where, in the widget, a point of the picture area (in twips) is.
    QPoint placeOf(const QPointF &twips) const;

Q_SIGNALS:
    void drawn(const QRectF &twips);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPointF clamped(const QPoint &widgetPoint) const;

    QGraphicsPixmapItem *background_;
    QGraphicsRectItem *drawing_ = nullptr;
    QPointF drawFrom_;
    bool drawingOn_ = true;
};
