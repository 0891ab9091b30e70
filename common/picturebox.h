#pragma once

#include "clicklabel.h"

#include <QImage>
#include <QPixmap>

// A clickable picture that shows one of the numbered pictures, drawn to fill its
// size so that it stays sharp at any scale.
class PictureBox : public ClickLabel {
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);
    void setBitmap(int number);
    int bitmapNumber() const { return number_; }
    // Shows a picture file stretched to the box instead; false (and the numbered
    // picture kept) when the file cannot be read.
    bool setImageFile(const QString &path);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int number_ = 0;
    QPixmap drawn_;
    QImage file_;
};
