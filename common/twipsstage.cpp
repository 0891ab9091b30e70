/*
 * Converts between design twips and screen pixels with one scale factor, and lays out widgets and
 * fonts by it. Each placed widget carries its twips rectangle as a property, which moving and
 * resizing read back, so rounding to pixels does not build up over repeated changes.
 */
#include "twipsstage.h"

#include "desktopsetup.h"

#include <algorithm>
#include <cmath>
#include <QVariant>
#include <QWidget>

namespace {
constexpr const char *kTwipsProperty = "twipsRect";
constexpr double kPixelsPerPoint = 96.0 / 72.0;
} // namespace

TwipsStage::TwipsStage(double scale) : scale_(scale > 0 ? scale : 1.0) {}

double TwipsStage::fitScale(QSize designTwips, QSize availablePixels) {
    if (designTwips.isEmpty() || availablePixels.isEmpty()) {
        return 1.0;
    }
    // A design of 12000 x 9000 twips on 1600 x 900 pixels gives 2.0 across and 1.5 down; the
    // smaller, 1.5, keeps both sides inside.
    const double horizontal =
        availablePixels.width() * double(kTwipsPerPixel) / designTwips.width();
    const double vertical =
        availablePixels.height() * double(kTwipsPerPixel) / designTwips.height();
    return std::min(horizontal, vertical);
}

TwipsStage &TwipsStage::program() {
    static TwipsStage stage;
    return stage;
}

void TwipsStage::setProgramScale(double scale) {
    // Assigns into the same object, so references to it see the new scale, but widgets already
    // placed keep their geometry until placed again.
    program() = TwipsStage(scale);
}

int TwipsStage::toPixels(int twips) const {
    return static_cast<int>(std::lround(twips * scale_ / kTwipsPerPixel));
}

QRect TwipsStage::toPixels(const QRect &twips) const {
    // Edges are rounded, not sizes, so that neighbours that touch in twips touch on screen.
    const int left = toPixels(twips.x());
    const int top = toPixels(twips.y());
    const int right = toPixels(twips.x() + twips.width());
    const int bottom = toPixels(twips.y() + twips.height());
    // At scale 1, neighbours at 0 and 20, both 20 twips wide, become 0 to 1 and 1 to 3: widths 1
    // and 2, with no gap.
    return {left, top, right - left, bottom - top};
}

QPoint TwipsStage::toTwips(QPoint pixels) const {
    return {static_cast<int>(std::lround(pixels.x() * kTwipsPerPixel / scale_)),
            static_cast<int>(std::lround(pixels.y() * kTwipsPerPixel / scale_))};
}

void TwipsStage::place(QWidget *widget, const QRect &twips) const {
    widget->setProperty(kTwipsProperty, twips);
    widget->setGeometry(toPixels(twips));
}

void TwipsStage::move(QWidget *widget, QPoint twips) const {
    // A widget that was not placed before has an empty rectangle here, so it would get size 0.
    QRect rect = twipsOf(widget);
    rect.moveTopLeft(twips);
    place(widget, rect);
}

void TwipsStage::resize(QWidget *widget, QSize twips) const {
    QRect rect = twipsOf(widget);
    rect.setSize(twips);
    place(widget, rect);
}

QRect TwipsStage::twipsOf(const QWidget *widget) {
    return widget->property(kTwipsProperty).toRect();
}

QFont TwipsStage::font(const QString &family, double points, bool bold) const {
    QFont result(family);
    const double shown = points * DesktopSetup::sizeFactor(family);
    // 12 points at factor 1 and scale 1 make 16 pixels; the floor of 1 is there because Qt rejects
    // a pixel size of 0.
    result.setPixelSize(
        std::max(1, static_cast<int>(std::lround(shown * kPixelsPerPoint * scale_))));
    result.setBold(bold);
    return result;
}

void TwipsStage::setFont(QWidget *widget, const QString &family, double points, bool bold) const {
    widget->setFont(font(family, points, bold));
}
