#pragma once

#include <functional>
#include <QGraphicsPixmapItem>

// A picture placed on a screen's picture area (one of Zalmon's items): at its own
// size in twips (15 a pixel, as the players show it), moved by dragging, kept whole
// on the area. A slot, drawn as a dashed frame of the same size with its number,
// is the same kind of thing without its picture.
class PlacedItem : public QGraphicsPixmapItem {
public:
    static constexpr double kTwipsPerPixel = 15;

    // A picture, or a slot (`slot` > 0) of that picture's size.
    PlacedItem(const QPixmap &picture, const QPointF &place, int slot = 0);

    QPointF place() const { return pos(); }
    void setSlot(int slot);
    // A mark in the picture's corner: the number of its slot, its kind (none when
    // empty).
    void setBadge(const QString &badge);
    void setOnChanged(std::function<void()> onChanged) { onChanged_ = std::move(onChanged); }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QSizeF twipsSize() const;

    int slot_;
    QString badge_;
    bool moved_ = false;
    std::function<void()> onChanged_;
};
