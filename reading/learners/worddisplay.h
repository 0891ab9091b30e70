#pragma once

#include <QRect>
#include <QString>

class QLabel;
class RichTextBox;

// Writes the word into the box without its braces, centred, in the font; with
// colour on, the letters between braces are red and the rest black.
void AfficheMot(const QString &word, RichTextBox *box, const QString &fontName, double size,
                bool colour);

// Fits the picture file into the square frame (twips): it touches two opposite
// sides and is centred along the other axis. A missing or unreadable picture
// leaves the control empty. True when a picture is shown.
bool PlaceImage(QLabel *picture, const QRect &frame, const QString &path);
