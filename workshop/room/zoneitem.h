#pragma once

#include <QGraphicsRectItem>

// One of Quivet's zones on the picture, in twips: moved by dragging it, resized by
// the handle at its lower right corner, kept whole inside the picture area. A zone
// to find is green, a trap red; its number is written in its corner.
class ZoneItem : public QGraphicsRectItem {
public:
    // The smallest side a zone keeps: a child's finger must find it.
    static constexpr double kSmallest = 150;

    ZoneItem(const QRectF &place, bool toFind, int number);

    // The zone's place in the picture area.
    QRectF place() const { return rect().translated(pos()); }
    bool toFind() const { return toFind_; }
    void setToFind(bool toFind);
    void setNumber(int number);
    // A word in place of the number ("Départ", "Poubelle").
    void setLabel(const QString &label);
    // Called when the teacher has moved or resized it.
    void setOnChanged(std::function<void()> onChanged) { onChanged_ = std::move(onChanged); }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    QRectF handle() const;

    bool toFind_;
    QString label_;
    bool resizing_ = false;
    bool moved_ = false;
    std::function<void()> onChanged_;
};
