/*
 * Turns a text edit into a display box for one word, with looks set by code and clicks reported as
 * text positions. Colours, font and alignment are merged into the document through cursors, so
 * they act on the text present at the call: setWord() comes first, the formatting after it. The
 * query methods read the same formats back, and the mouse overrides replace the editor's own
 * handling.
 */
#include "richtextbox.h"

#include "symbolglyphs.h"
#include "twipsstage.h"

#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>

RichTextBox::RichTextBox(QWidget *parent) : QTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::NoWrap);
    setContextMenuPolicy(Qt::NoContextMenu);
    viewport()->setCursor(Qt::ArrowCursor);
    document()->setDocumentMargin(1);
    setBackground(Qt::white);
    setBorder(false);
}

void RichTextBox::setWord(const QString &text) {
    setPlainText(text);
    colourRange(0, static_cast<int>(text.size()), Qt::black);
}

QString RichTextBox::word() const {
    return toPlainText();
}

// The end is cut to the text's length: on a word of 5 letters, start 3 and length 10 colour
// letters 3 and 4. The start itself must lie within the text. Merging changes the colour and keeps
// the font.
void RichTextBox::colourRange(int start, int length, const QColor &colour) {
    QTextCursor cursor(document());
    cursor.setPosition(start);
    cursor.setPosition(std::min(start + length, static_cast<int>(toPlainText().size())),
                       QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setForeground(colour);
    cursor.mergeCharFormat(format);
}

void RichTextBox::setWordFont(const QString &family, double points) {
    const QFont font = TwipsStage::program().font(SymbolGlyphs::family(family), points);
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setFontFamilies({font.family()});
    // The pixel size goes in as a property, since the format's own size setter takes points.
    format.setProperty(QTextFormat::FontPixelSize, font.pixelSize());
    cursor.mergeCharFormat(format);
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

// A cursor's format is that of the character before it, hence the + 1: position 0 puts the cursor
// at 1 and reads the first letter. Valid positions run from 0 to the length minus 1.
QColor RichTextBox::colourAt(int position) const {
    QTextCursor cursor(document());
    cursor.setPosition(position + 1);
    return cursor.charFormat().foreground().color();
}

QString RichTextBox::familyAt(int position) const {
    QTextCursor cursor(document());
    cursor.setPosition(position + 1);
    const QStringList families = cursor.charFormat().fontFamilies().toStringList();
    // Text without a family of its own is drawn in the widget's font, so that one is reported.
    return families.isEmpty() ? font().family() : families.first();
}

bool RichTextBox::isCentred() const {
    // Reading the first block is enough, as setCentred() formats the whole document alike.
    return document()->firstBlock().blockFormat().alignment().testFlag(Qt::AlignHCenter);
}

// The base class is not called, so the editor does nothing of its own with a press; accepting it
// keeps it from passing on to the parent widget.
void RichTextBox::mousePressEvent(QMouseEvent *event) {
    event->accept();
}

// The position sent is a gap between letters, from 0 before the first to the text's length after
// the last, which is what a cut in a word needs.
void RichTextBox::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && isEnabled()) {
        // Mouse events reach a text edit through its viewport, in viewport coordinates.
        Q_EMIT clicked(cursorForPosition(event->position().toPoint()).position());
    }
    event->accept();
}
