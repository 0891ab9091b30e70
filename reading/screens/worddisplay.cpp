/*
 * Puts a lesson's word and its picture on a screen. writeWord turns a display option into a font,
 * a size and a treatment of the braces, and AfficheMot does the writing and colouring. PlaceImage
 * works apart from them, on a label and a picture file.
 */
#include "worddisplay.h"

#include "fileservices.h"
#include "picturefile.h"
#include "richtextbox.h"
#include "twipsstage.h"
#include "wordhelpers.h"

#include <QLabel>

void AfficheMot(const QString &word, RichTextBox *box, const QString &fontName, double size,
                BracedLetters braced) {
    QString shown = word;
    shown.remove(u'{').remove(u'}');
    box->setWord(shown);
    if (braced == BracedLetters::Red) {
        int removed = 0;
        qsizetype open = word.indexOf(u'{');
        while (open >= 0) {
            const qsizetype close = word.indexOf(u'}', open + 1);
            // An unclosed brace colours nothing; it is already gone from the shown text.
            if (close < 0) {
                break;
            }
            // Positions in word count the braces, those in the box do not, so each earlier pair
            // takes two off. In "{b}at{eau}" the second brace, at 5, gives start 3 and length 3:
            // the "eau" of "bateau".
            const int start = static_cast<int>(open) - removed;
            box->colourRange(start, static_cast<int>(close - open - 1), Qt::red);
            removed += 2;
            open = word.indexOf(u'{', close + 1);
        }
    }
    box->setWordFont(fontName, size);
    box->setCentred(true);
}

void writeWord(RichTextBox *box, const QString &word, LessonLine::Display display,
               const WordSizes &sizes) {
    switch (display) {
    case LessonLine::Display::Plain:
        AfficheMot(word, box, QStringLiteral("Arial"), sizes.points, BracedLetters::Red);
        break;
    case LessonLine::Display::Handwriting:
        AfficheMot(word, box, QStringLiteral("habits"), sizes.points, sizes.handwritten);
        break;
    case LessonLine::Display::Masked:
        AfficheMot(MasqueLettres(word), box, QStringLiteral("Arial"), sizes.maskedPoints,
                   BracedLetters::Black);
        break;
    case LessonLine::Display::Model:
    case LessonLine::Display::Other:
        break;
    }
}

bool PlaceImage(QLabel *picture, const QRect &frame, const QString &path) {
    picture->clear();
    if (!FichierExiste(path)) {
        return false;
    }
    const QSize size = PictureFile::size(path);
    // Also keeps a zero height out of the division below.
    if (size.isEmpty()) {
        return false;
    }
    const double ratio = double(size.width()) / size.height();
    QRect place;
    if (ratio >= 1) {
        // A 400 × 200 picture in a frame of 3000 has ratio 2: height 1500, starting 750 below the
        // top.
        const int height = static_cast<int>(frame.height() / ratio);
        place =
            QRect(frame.left(), frame.top() + (frame.height() - height) / 2, frame.width(), height);
    } else {
        const int width = static_cast<int>(frame.width() * ratio);
        place =
            QRect(frame.left() + (frame.width() - width) / 2, frame.top(), width, frame.height());
    }
    // Placed before the read, which asks for the label's size in pixels.
    TwipsStage::program().place(picture, place);
    // Decoded at the size it is shown at: nothing is scaled again at each paint.
    const QImage image = PictureFile::read(path, picture->size());
    if (image.isNull()) {
        return false;
    }
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap::fromImage(image));
    return true;
}
