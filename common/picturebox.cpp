/*
 * Shows a numbered picture or a picture file in a clickable label. Setting either one drops the
 * scaled copy, and the next paint rebuilds it at the box's size.
 */
#include "picturebox.h"

#include "picturefile.h"
#include "pictures.h"

#include <QPainter>

PictureBox::PictureBox(QWidget *parent) : ClickLabel(parent) {}

void PictureBox::setBitmap(int number) {
    number_ = number;
    // paintEvent prefers the file, so it is cleared for the number to show.
    file_ = QImage();
    drawn_ = QPixmap();
    update();
}

bool PictureBox::setImageFile(const QString &path) {
    const QImage image = PictureFile::read(path);
    if (image.isNull()) {
        return false;
    }
    file_ = image;
    drawn_ = QPixmap();
    update();
    return true;
}

void PictureBox::paintEvent(QPaintEvent *event) {
    ClickLabel::paintEvent(event);
    if (number_ == 0 && file_.isNull()) {
        return;
    }
    // A null pixmap measures 0 x 0, so a cleared copy and a resized box both lead here.
    if (drawn_.size() != size()) {
        drawn_ = file_.isNull() ? Pictures::bitmap(number_, size())
                                : QPixmap::fromImage(file_.scaled(size(), Qt::IgnoreAspectRatio,
                                                                  Qt::SmoothTransformation));
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, drawn_);
}
