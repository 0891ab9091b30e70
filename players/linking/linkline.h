#pragma once

#include <QColor>
#include <QLine>
#include <QWidget>

// The line of a linked pair, drawn over the whole picture area between its end
// points (twips) in its colour and width (pixels of the design); clicks pass
// through it.
class LinkLine : public QWidget {
    Q_OBJECT

public:
    explicit LinkLine(QWidget *parent);

    void setLine(const QLine &twips, const QColor &colour, int widthPixels);
    QLine ends() const { return twips_; }
    QColor colour() const { return colour_; }
    int lineWidth() const { return width_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLine twips_;
    QColor colour_;
    int width_ = 1;
};
