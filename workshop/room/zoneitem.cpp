/*
 * Shows a zone as a coloured rectangle that the mouse moves or resizes. The rectangle starts at
 * (0, 0) in the item's own coordinates and pos() holds its corner on the picture, so place() is
 * the two combined. A press decides between moving and resizing, the moves apply that choice, and
 * the release reports the result once through onChanged_. Moves are limited in itemChange(),
 * resizes in mouseMoveEvent().
 */
#include "zoneitem.h"

#include "exercisedraft.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace {

constexpr double kHandle = 220;

const QRectF kArea(0, 0, ExerciseDraft::kAreaWidth, ExerciseDraft::kAreaHeight);

} // namespace

ZoneItem::ZoneItem(const QRectF &place, bool toFind, int number)
    : QGraphicsRectItem(QRectF(QPointF(0, 0), place.size())), toFind_(toFind),
      label_(QString::number(number)) {
    setPos(place.topLeft());
    // ItemSendsGeometryChanges is what makes Qt call itemChange() for a new position; without it a
    // drag would not be limited.
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges | ItemIsFocusable);
    setAcceptHoverEvents(true);
}

void ZoneItem::setToFind(bool toFind) {
    toFind_ = toFind;
    update();
}

void ZoneItem::setNumber(int number) {
    setLabel(QString::number(number));
}

void ZoneItem::setLabel(const QString &label) {
    label_ = label;
    update();
}

QRectF ZoneItem::handle() const {
    return {rect().bottomRight() - QPointF(kHandle, kHandle), QSizeF(kHandle, kHandle)};
}

void ZoneItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) {
    const QColor colour = toFind_ ? QColor(0, 160, 60) : QColor(210, 30, 30);
    QColor fill = colour;
    fill.setAlpha(isSelected() ? 90 : 50);
    painter->setBrush(fill);
    QPen outline(colour, isSelected() ? 3 : 2);
    // A cosmetic pen keeps its width in pixels whatever the scale of the view; otherwise 2 or 3
    // would be scene units and nearly vanish.
    outline.setCosmetic(true);
    painter->setPen(outline);
    painter->drawRect(rect());
    painter->fillRect(handle(), colour);
    QFont font = painter->font();
    font.setPixelSize(240);
    font.setBold(true);
    painter->setFont(font);
    painter->setPen(Qt::white);
    const QRectF label(
        rect().topLeft(),
        QSizeF(std::min(rect().width(), 150.0 + 140.0 * double(label_.size())), 300));
    painter->fillRect(label, colour);
    painter->drawText(label, Qt::AlignCenter, label_);
}

QVariant ZoneItem::itemChange(GraphicsItemChange change, const QVariant &value) {
    if (change == ItemPositionChange) {
        // The value returned replaces the position asked for, so the limit applies before the item
        // moves.
        return ExerciseDraft::keptOnArea(value.toPointF(), rect().size());
    }
    return QGraphicsRectItem::itemChange(change, value);
}

void ZoneItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event) {
    setCursor(handle().contains(event->pos()) ? Qt::SizeFDiagCursor : Qt::SizeAllCursor);
    QGraphicsRectItem::hoverMoveEvent(event);
}

void ZoneItem::mousePressEvent(QGraphicsSceneMouseEvent *event) {
    // Decided once for the whole drag, so a pointer that slips off the handle goes on resizing.
    resizing_ = handle().contains(event->pos());
    moved_ = false;
    QGraphicsRectItem::mousePressEvent(event);
}

void ZoneItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event) {
    moved_ = true;
    if (!resizing_) {
        QGraphicsRectItem::mouseMoveEvent(event);
        return;
    }
    // The item's origin is its upper left corner, so the pointer's position is directly the new
    // size. With room enough, a pointer at (730.4, 90) gives 730 by 150; the upper limit stops the
    // zone at the edge of the area.
    const double width =
        std::clamp(std::round(event->pos().x()), kSmallest, kArea.width() - pos().x());
    const double height =
        std::clamp(std::round(event->pos().y()), kSmallest, kArea.height() - pos().y());
    prepareGeometryChange();
    setRect(0, 0, width, height);
}

void ZoneItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event) {
    QGraphicsRectItem::mouseReleaseEvent(event);
    resizing_ = false;
    // A plain click reports nothing. The callback must not delete this item, because moved_ is
    // still written after it.
    if (moved_ && onChanged_) {
        onChanged_();
    }
    moved_ = false;
}
