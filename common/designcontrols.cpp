/*
 * Creates labels and pictures, placed in twips through the program's single stage, and styles the
 * labels from a TextLook. The design's font family is stored as a property of the label, because
 * the font actually set may be another one, and setCaption reads it back whenever the caption
 * changes. fitCaption measures the text already on the label, so it must run after the caption is
 * set.
 */
#include "designcontrols.h"

#include "clicklabel.h"
#include "picturebox.h"
#include "symbolglyphs.h"
#include "twipsstage.h"

#include <algorithm>
#include <QFontMetrics>
#include <QPalette>

namespace {
constexpr const char *kDesignFamily = "designFamily";
}

namespace DesignControls {

QString arrayName(const QString &name, int index) {
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

void setBackground(QWidget *widget, const QColor &colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

QColor background(const QWidget *widget) {
    return widget->palette().color(QPalette::Window);
}

void setCaption(ClickLabel *label, const QString &caption) {
    const QString family = label->property(kDesignFamily).toString();
    // Only a caption of exactly one character is translated; a longer one is shown as written,
    // even in a symbol font.
    if (SymbolGlyphs::isSymbolFamily(family) && caption.size() == 1) {
        label->setText(SymbolGlyphs::text(family, caption.at(0)));
    } else {
        label->setText(caption);
    }
}

ClickLabel *label(QWidget *parent, const QString &name, const QRect &twips, const QString &caption,
                  const TextLook &look) {
    auto *result = new ClickLabel(parent);
    result->setObjectName(name);
    result->setProperty(kDesignFamily, look.family);
    const TwipsStage &stage = TwipsStage::program();
    stage.place(result, twips);
    stage.setFont(result, SymbolGlyphs::family(look.family), look.points, look.bold);
    result->setAlignment(look.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    // Without this a child widget does not paint its palette's Window colour, and the look's
    // background would not show.
    result->setAutoFillBackground(true);
    QPalette palette = result->palette();
    palette.setColor(QPalette::WindowText, look.colour);
    result->setPalette(palette);
    setBackground(result, look.background);
    if (look.border) {
        result->setFrameShape(QFrame::Box);
        result->setLineWidth(1);
    }
    // Must come after the family property is set, since setCaption looks it up.
    setCaption(result, caption);
    return result;
}

void fitCaption(ClickLabel *label, const TextLook &look, double smallest) {
    const TwipsStage &stage = TwipsStage::program();
    const QRect place = TwipsStage::twipsOf(label);
    const QString family = SymbolGlyphs::family(look.family);
    const int room = stage.toPixels(place.width());
    double points = look.points;
    const auto width = [&](double size) {
        return QFontMetrics(stage.font(family, size, look.bold)).horizontalAdvance(label->text());
    };
    // Steps down one point at a time and clamps at the end: from 10 with a smallest size of 8.5 it
    // tries 10, 9, then 8.5. A look already at or below the smallest size keeps its size.
    while (points > smallest && width(points) > room) {
        points = std::max(smallest, points - 1);
    }
    stage.setFont(label, family, points, look.bold);
    label->setWordWrap(width(points) > room);
    if (label->wordWrap()) {
        // A pixel more, so that rounding back to pixels never takes a line's foot.
        const int lines = stage.toTwips(QPoint(0, label->heightForWidth(room) + 1)).y();
        // The label keeps its corner and width and never gets shorter than it was, even when the
        // wrapped lines need less height.
        stage.place(label,
                    {place.topLeft(), QSize(place.width(), std::max(place.height(), lines))});
    }
}

PictureBox *picture(QWidget *parent, const QString &name, const QRect &twips, int bitmap) {
    auto *result = new PictureBox(parent);
    result->setObjectName(name);
    TwipsStage::program().place(result, twips);
    result->setBitmap(bitmap);
    return result;
}

} // namespace DesignControls
