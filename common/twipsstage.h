#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

// Maps the design's twips (15 to a pixel at scale 1) to pixels. Every control's
// place is kept in twips on the control itself and read back exactly; only the
// shown geometry is scaled. One scale per program: the one that makes its largest
// design area fill the screen.
class TwipsStage {
public:
    static constexpr int kTwipsPerPixel = 15;

    explicit TwipsStage(double scale = 1.0);

    // The scale that fits the design area into the pixels, keeping its proportions.
    static double fitScale(QSize designTwips, QSize availablePixels);
    // The program's stage, used by all its windows.
    static TwipsStage &program();
    static void setProgramScale(double scale);

    double scale() const { return scale_; }
    int toPixels(int twips) const;
    QRect toPixels(const QRect &twips) const;
    QPoint toTwips(QPoint pixels) const;

    // Places the widget at a rectangle in twips, relative to its parent.
    void place(QWidget *widget, const QRect &twips) const;
    void move(QWidget *widget, QPoint twips) const;
    void resize(QWidget *widget, QSize twips) const;
    // The place last given to the widget, in twips.
    static QRect twipsOf(const QWidget *widget);

    // The design's font at its point size (96 dpi), scaled.
    QFont font(const QString &family, double points, bool bold = false) const;
    void setFont(QWidget *widget, const QString &family, double points, bool bold = false) const;

private:
    double scale_;
};
