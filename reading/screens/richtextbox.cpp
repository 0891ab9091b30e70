/*
 * Turns a read-only text edit into a one-line word box that sizes, centres and draws its word
 * itself. Callers set the text first and its font next, because setWordFont() fits and formats the
 * text already there, then calls placeLine(). That method stores a vertical shift, which painting
 * adds and mouse handling takes away, so that a click finds the letter seen under it. Box sizes
 * are in twips, while the drawing and the shift are in pixels.
 */
#include "richtextbox.h"

#include "symbolglyphs.h"
#include "twipsstage.h"

#include <algorithm>
#include <cmath>
#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>

RichTextBox::RichTextBox(QWidget *parent) : QTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The text is laid out on the box's width (so that centring works) and never wrapped.
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::NoWrap);
    setContextMenuPolicy(Qt::NoContextMenu);
    viewport()->setCursor(Qt::ArrowCursor);
    document()->setDocumentMargin(0);
    setBackground(Qt::white);
    setBorder(false);
}

void RichTextBox::setWord(const QString &text) {
    setPlainText(text);
    // The whole word is set to black explicitly, so no colour of an earlier word can carry over.
    colourRange(0, static_cast<int>(text.size()), Qt::black);
}

QString RichTextBox::word() const {
    return toPlainText();
}

void RichTextBox::colourRange(int start, int length, const QColor &colour) {
    QTextCursor cursor(document());
    // The end is limited to the text's length, as a cursor refuses a position beyond it. In a word
    // of 6 letters, start 3 and length 5 colour the letters from 3 up to the end.
    cursor.setPosition(start);
    cursor.setPosition(std::min(start + length, static_cast<int>(toPlainText().size())),
                       QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setForeground(colour);
    cursor.mergeCharFormat(format);
}

int RichTextBox::measure(const QString &text, const QString &family, double points) {
    // A stage of scale 1 is used rather than the program's, so widths in twips do not depend on
    // the window's scale. A text of 40 pixels measures 40 * 15 = 600 twips.
    const QFont font = TwipsStage(1.0).font(SymbolGlyphs::family(family), points);
    return QFontMetrics(font).horizontalAdvance(text) * TwipsStage::kTwipsPerPixel;
}

int RichTextBox::widthFor(const QString &text, const QString &family, double points) {
    return measure(text, family, points) + kMargins;
}

namespace {

// The letters of a word, and those that rise and fall furthest: words of one row
// are written at one size on one line, whatever letters each has.
QRectF inkOf(const QFontMetricsF &metrics, const QString &text) {
    return metrics.tightBoundingRect(text).united(
        metrics.tightBoundingRect(QStringLiteral("lhdpgjÉ")));
}

} // namespace

bool RichTextBox::fitsHeight(const QString &text, const QString &family, double points) const {
    const TwipsStage &stage = TwipsStage::program();
    const QFont font = stage.font(SymbolGlyphs::family(family), points);
    const double letters = inkOf(QFontMetricsF(font), text).height();
    // Clearance and border count on both sides, 2 * (2 + 2) = 8 pixels: letters 40 pixels high
    // need a box of at least 48.
    return letters + 2 * (kClearance + kBorder) <=
           stage.toPixels(TwipsStage::twipsOf(this)).height();
}

void RichTextBox::setWordFont(const QString &family, double points) {
    QRect place = TwipsStage::twipsOf(this);
    const QString text = word();
    if (place.width() > 0 && !text.isEmpty()) {
        const int needed = widthFor(text, family, points);
        if (needed > place.width() && room_.isValid()) {
            // The width is held to the room's, which also keeps the clamp's bounds in order. A box
            // at 1000, 2000 wide, whose word needs 3000, would start at 1999 - 1500 = 499; in a
            // room that starts at 600 and is 4000 wide it starts at 600.
            const int width = std::min(needed, room_.width());
            const int left = std::clamp(place.center().x() - width / 2, room_.left(),
                                        room_.left() + room_.width() - width);
            place = QRect(left, place.top(), width, place.height());
            TwipsStage::program().place(this, place);
        }
        // This runs after the box has grown, so only what the room could not give is taken from
        // the size. The size drops a point at a time and is not reduced further once it is 8 or
        // less, even if the word still does not fit.
        while (points > 8 && (widthFor(text, family, points) > place.width() ||
                              !fitsHeight(text, family, points))) {
            points -= 1;
        }
    }
    points_ = points;
    const QFont font = TwipsStage::program().font(SymbolGlyphs::family(family), points);
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    QTextCharFormat format;
    // Only the family and the pixel size are merged, so the colours given by colourRange() survive
    // a change of font.
    format.setFontFamilies({font.family()});
    format.setProperty(QTextFormat::FontPixelSize, font.pixelSize());
    cursor.mergeCharFormat(format);
    placeLine();
}

void RichTextBox::placeLine() {
    // The letters, from the top of a tall letter to a little below the line, are
    // centred in the box, whatever room the font keeps above them.
    QTextCursor cursor(document());
    // A cursor reports the format of the character before it, so position 1 reads the first
    // letter; an empty box stays at 0.
    cursor.setPosition(std::min(1, static_cast<int>(toPlainText().size())));
    const QFontMetricsF metrics(cursor.charFormat().font().resolve(font()));
    const double above = -metrics.tightBoundingRect(QStringLiteral("lÉ")).top();
    const double letters = above + metrics.height() * 0.12;
    const int height = viewport()->height();
    // The shift applies to the top of the line, so the space above tall letters is taken off. With
    // a box of 60, letters of 36, an ascent of 40 and tall letters of 30, it is 12 - 10 = 2, which
    // leaves 12 pixels above and below.
    double offset = (height - letters) / 2 - (metrics.ascent() - above);
    // The word's own letters stay inside the box: a tail below the line is raised,
    // and the top of a tall letter comes first.
    const QRectF ink = inkOf(metrics, toPlainText());
    const double foot = offset + metrics.ascent() + ink.bottom();
    if (foot > height - kClearance) {
        offset -= foot - (height - kClearance);
    }
    // This check comes last so that the top wins when the letters cannot clear both sides.
    const double top = offset + metrics.ascent() + ink.top();
    if (top < kClearance) {
        offset += kClearance - top;
    }
    lineOffset_ = static_cast<int>(std::lround(offset));
    viewport()->update();
}

void RichTextBox::paintEvent(QPaintEvent *event) {
    Q_UNUSED(event);
    QPainter painter(viewport());
    // Only the painter is shifted; the document's layout keeps its own coordinates, hence the
    // opposite shift in mouseReleaseEvent().
    painter.translate(0, lineOffset_);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    document()->documentLayout()->draw(&painter, context);
}

void RichTextBox::resizeEvent(QResizeEvent *event) {
    QTextEdit::resizeEvent(event);
    // The shift depends on the viewport's height, so it is computed again after the base class has
    // handled the new size.
    placeLine();
}

void RichTextBox::setCentred(bool centred) {
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(centred ? Qt::AlignHCenter : Qt::AlignLeft);
    cursor.mergeBlockFormat(format);
}

void RichTextBox::setBackground(const QColor &colour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, colour);
    setPalette(palette);
}

QColor RichTextBox::background() const {
    return palette().color(QPalette::Base);
}

void RichTextBox::setBorder(bool border) {
    setFrameShape(border ? QFrame::Box : QFrame::NoFrame);
    setLineWidth(1);
}

bool RichTextBox::hasBorder() const {
    return frameShape() == QFrame::Box;
}

QColor RichTextBox::colourAt(int position) const {
    QTextCursor cursor(document());
    // The format belongs to the character before the cursor, so the letter at a position is read
    // from one place further on.
    cursor.setPosition(position + 1);
    return cursor.charFormat().foreground().color();
}

QString RichTextBox::familyAt(int position) const {
    QTextCursor cursor(document());
    cursor.setPosition(position + 1);
    const QStringList families = cursor.charFormat().fontFamilies().toStringList();
    return families.isEmpty() ? font().family() : families.first();
}

bool RichTextBox::isCentred() const {
    return document()->firstBlock().blockFormat().alignment().testFlag(Qt::AlignHCenter);
}

QPoint RichTextBox::pointBefore(int position) const {
    QTextCursor cursor(document());
    cursor.setPosition(position);
    // The inverse of the shift in mouseReleaseEvent(): a click at this point is brought back to
    // the caret's place in the layout.
    return cursorRect(cursor).center() + QPoint(0, lineOffset_);
}

void RichTextBox::mousePressEvent(QMouseEvent *event) {
    // The press is accepted without further handling, so it does not pass to the parent; the click
    // is reported on release.
    event->accept();
}

void RichTextBox::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && isEnabled()) {
        // Mouse events reach a text edit through its viewport, in viewport coordinates.
        const QPoint inText = event->position().toPoint() - QPoint(0, lineOffset_);
        Q_EMIT clicked(cursorForPosition(inText).position());
    }
    event->accept();
}
