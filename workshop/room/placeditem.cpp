/*
 * Draws a picture or a numbered slot and keeps it on the area as it moves. The item's own
 * coordinates are pixels, scaled up to twips, so painting works in pixels while position checks
 * use twipsSize(). The mouse handlers share moved_, so the callback runs once at the end of a drag
 * and not after a plain click.
 */
#include "placeditem.h"

#include "exercisedraft.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

PlacedItem::PlacedItem(const QPixmap &picture, const QPointF &place, int slot)
    : QGraphicsPixmapItem(picture.isNull() ? QPixmap(60, 60) : picture), slot_(slot) {
    setScale(kTwipsPerPixel);
    // Placed before ItemSendsGeometryChanges is set, so itemChange() isn't asked and the starting
    // place is taken as given.
    setPos(place);
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    setCursor(Qt::SizeAllCursor);
    // Pictures lie above slots, so one dropped on a slot stays visible and gets the mouse press
    // first.
    setZValue(slot > 0 ? 1 : 2);
}

void PlacedItem::setSlot(int slot) {
    slot_ = slot;
    update();
}

void PlacedItem::setBadge(const QString &badge) {
    badge_ = badge;
    update();
}

QSizeF PlacedItem::twipsSize() const {
    return QSizeF(pixmap().size()) * kTwipsPerPixel;
}

QRectF PlacedItem::boundingRect() const {
    return QRectF(QPointF(0, 0), QSizeF(pixmap().size()));
}

void PlacedItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) {
    const QRectF frame = boundingRect();
    if (slot_ == 0) {
        QGraphicsPixmapItem::paint(painter, option, widget);
    } else {
        painter->fillRect(frame, QColor(255, 255, 255, 90));
    }
    QPen outline(slot_ > 0 ? QColor(0, 90, 200) : QColor(60, 60, 60), isSelected() ? 3 : 1.5,
                 slot_ > 0 ? Qt::DashLine : Qt::SolidLine);
    // A cosmetic pen keeps its width in screen pixels; otherwise the item's scale of 15 and the
    // view's would both apply to it.
    outline.setCosmetic(true);
    painter->setPen(outline);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(frame);
    if (!badge_.isEmpty()) {
        // Each character after the first widens the badge by 7 pixels: one takes 18, three take
        // 32.
        const QRectF corner(frame.topLeft(), QSizeF(18.0 + 7.0 * double(badge_.size() - 1), 16.0));
        painter->fillRect(corner, QColor(0, 90, 200));
        QFont font = painter->font();
        font.setPixelSize(12);
        font.setBold(true);
        painter->setFont(font);
        painter->setPen(Qt::white);
        painter->drawText(corner, Qt::AlignCenter, badge_);
    }
    if (slot_ > 0) {
        QFont font = painter->font();
        font.setPixelSize(std::max(8, int(frame.height() / 3)));
        font.setBold(true);
        painter->setFont(font);
        painter->setPen(QColor(0, 90, 200));
        painter->drawText(frame, Qt::AlignCenter, QString::number(slot_));
    }
}

QVariant PlacedItem::itemChange(GraphicsItemChange change, const QVariant &value) {
    // Asked before the move takes effect, and the value returned replaces the one proposed, so the
    // item never leaves the area in between.
    if (change == ItemPositionChange) {
        return ExerciseDraft::keptOnArea(value.toPointF(), twipsSize());
    }
    return QGraphicsPixmapItem::itemChange(change, value);
}

void PlacedItem::mousePressEvent(QGraphicsSceneMouseEvent *event) {
    moved_ = false;
    QGraphicsPixmapItem::mousePressEvent(event);
}

void PlacedItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event) {
    moved_ = true;
    QGraphicsPixmapItem::mouseMoveEvent(event);
}

void PlacedItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event) {
    QGraphicsPixmapItem::mouseReleaseEvent(event);
    if (moved_ && onChanged_) {
        onChanged_();
    }
    moved_ = false;
}
