#pragma once

#include "lessonline.h"

#include <QRect>
#include <QString>

class QLabel;
class RichTextBox;

// What becomes of the letters between braces.
enum class BracedLetters { Red, Black };

// Writes the word into the box without its braces, centred, in the font, the
// letters between braces in red or black.
void AfficheMot(const QString &word, RichTextBox *box, const QString &fontName, double size,
                BracedLetters braced);

// The sizes in which a screen writes its words, and whether its handwritten
// words keep their red letters.
struct WordSizes {
    double points;       // plain and handwritten words
    double maskedPoints; // hidden letters
    BracedLetters handwritten = BracedLetters::Black;
};

// Writes the word as the line's display option asks: plain in "Arial" with its
// red letters, in the handwriting font "habits" (red letters as the sizes say),
// or with its letters hidden, in black; a model or another letter leaves the box
// as it is.
void writeWord(RichTextBox *box, const QString &word, LessonLine::Display display,
               const WordSizes &sizes);

// Fits the picture file into the square frame (twips): it touches two opposite
// sides and is centred along the other axis. A missing or unreadable picture
// leaves the control empty. True when a picture is shown.
bool PlaceImage(QLabel *picture, const QRect &frame, const QString &path);
