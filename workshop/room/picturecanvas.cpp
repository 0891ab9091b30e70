/*
 * Shows a scene measured in twips, fitted to the widget, and turns a left-button drag into a
 * rectangle. A press creates a dashed outline, moves stretch it, and the release deletes it and
 * emits drawn() if it is large enough. While drawing_ is set, moves and releases stay here;
 * otherwise they go to the base view, which selects and drags items.
 */
#include "picturecanvas.h"

#include "exercisedraft.h"
#include "placeditem.h"
#include "zoneitem.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QMouseEvent>

namespace {

const QRectF kArea(0, 0, ExerciseDraft::kAreaWidth, ExerciseDraft::kAreaHeight);

} // namespace

PictureCanvas::PictureCanvas(QWidget *parent)
    : QGraphicsView(parent), background_(new QGraphicsPixmapItem) {
    auto *scene = new QGraphicsScene(kArea, this);
    scene->setBackgroundBrush(palette().color(QPalette::Window));
    // Added before the background, so it lies beneath it. It also gives itemAt() something to find
    // where no picture covers the area, which mousePressEvent() needs to start a drawing.
    scene->addRect(kArea, Qt::NoPen, QColor(200, 200, 200));
    scene->addItem(background_);
    setScene(scene);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    setMinimumSize(320, 240);
}

void PictureCanvas::setBackground(const QPixmap &picture) {
    background_->setPixmap(picture);
    background_->setTransformationMode(Qt::SmoothTransformation);
    // As the players draw it: at its own size (15 twips a pixel), from the top-left
    // corner of the area.
    background_->setScale(PlacedItem::kTwipsPerPixel);
}

QPoint PictureCanvas::placeOf(const QPointF &twips) const {
    return mapFromScene(twips);
}

void PictureCanvas::resizeEvent(QResizeEvent *event) {
    QGraphicsView::resizeEvent(event);
    fitInView(kArea, Qt::KeepAspectRatio);
}

// Points outside the area are brought to its nearest edge and rounded to whole twips: on an area
// 9600 wide, x = 9700.4 becomes 9600.
QPointF PictureCanvas::clamped(const QPoint &widgetPoint) const {
    const QPointF point = mapToScene(widgetPoint);
    return {std::round(std::clamp(point.x(), 0.0, kArea.width())),
            std::round(std::clamp(point.y(), 0.0, kArea.height()))};
}

void PictureCanvas::mousePressEvent(QMouseEvent *event) {
    const QPoint at = event->position().toPoint();
    // Away from the things placed (they move), on the picture itself.
    const QGraphicsItem *under = itemAt(at);
    if (drawingOn_ && event->button() == Qt::LeftButton && under != nullptr &&
        !under->flags().testFlag(QGraphicsItem::ItemIsMovable) && kArea.contains(mapToScene(at))) {
        // The base view doesn't see this press, so the selection has to be cleared here.
        scene()->clearSelection();
        drawFrom_ = clamped(at);
        drawing_ = scene()->addRect(QRectF(drawFrom_, drawFrom_), QPen(Qt::blue, 0, Qt::DashLine));
        return;
    }
    QGraphicsView::mousePressEvent(event);
}

void PictureCanvas::mouseMoveEvent(QMouseEvent *event) {
    if (drawing_ != nullptr) {
        // A drag up or to the left gives negative sizes, which normalized() turns round: from
        // (3000, 3000) to (1000, 2000) gives a rectangle at (1000, 2000), 2000 by 1000.
        drawing_->setRect(QRectF(drawFrom_, clamped(event->position().toPoint())).normalized());
        return;
    }
    QGraphicsView::mouseMoveEvent(event);
}

void PictureCanvas::mouseReleaseEvent(QMouseEvent *event) {
    if (drawing_ != nullptr) {
        const QRectF drawnRect = drawing_->rect();
        // The rectangle was copied first, as the item goes here; drawing_ is cleared before
        // drawn() so that its listeners find the drag over.
        delete drawing_;
        drawing_ = nullptr;
        if (drawnRect.width() >= ZoneItem::kSmallest && drawnRect.height() >= ZoneItem::kSmallest) {
            Q_EMIT drawn(drawnRect);
        }
        return;
    }
    QGraphicsView::mouseReleaseEvent(event);
}
