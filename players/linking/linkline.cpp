/*
 * Paints the line from twips at each paint event, so the stage's scale at that moment decides its
 * pixels. The widget starts hidden, and setLine does not show it.
 */
#include "linkline.h"

#include "twipsstage.h"

#include <cmath>
#include <QPainter>

LinkLine::LinkLine(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void LinkLine::setLine(const QLine &twips, const QColor &colour, int widthPixels) {
    twips_ = twips;
    colour_ = colour;
    width_ = widthPixels;
    // Covering the parent from its origin makes both coordinate systems agree; a parent is
    // required.
    setGeometry(parentWidget()->rect());
    update();
}

void LinkLine::paintEvent(QPaintEvent *event) {
    Q_UNUSED(event);
    const TwipsStage &stage = TwipsStage::program();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // At least one pixel, however small the scale.
    const int width = std::max(1, int(std::lround(width_ * stage.scale())));
    painter.setPen(QPen(colour_, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPoint(stage.toPixels(twips_.x1()), stage.toPixels(twips_.y1())),
                     QPoint(stage.toPixels(twips_.x2()), stage.toPixels(twips_.y2())));
}
