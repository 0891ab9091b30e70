#pragma once

#include "clicklabel.h"

#include <QPixmap>

// A clickable picture that shows one of the numbered pictures, drawn to fill its
// size so that it stays sharp at any scale.
class PictureBox : public ClickLabel {
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);
    void setBitmap(int number);
    int bitmapNumber() const { return number_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int number_ = 0;
    QPixmap drawn_;
};
