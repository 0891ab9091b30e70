#include "picturebox.h"

#include "pictures.h"

#include <QPainter>

PictureBox::PictureBox(QWidget *parent) : ClickLabel(parent) {}

void PictureBox::setBitmap(int number) {
    number_ = number;
    drawn_ = QPixmap();
    update();
}

void PictureBox::paintEvent(QPaintEvent *event) {
    ClickLabel::paintEvent(event);
    if (number_ == 0) {
        return;
    }
    if (drawn_.size() != size()) {
        drawn_ = Pictures::bitmap(number_, size());
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, drawn_);
}
