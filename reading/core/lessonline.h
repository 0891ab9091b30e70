#pragma once

#include <QString>
#include <QStringList>

// One line of a lesson file: a two-letter code, three ignored characters and the
// payload from the 6th character, which may end with the display option
// " |  | " + letter.
struct LessonLine {
    // How the line asks its words to be shown.
    enum class Display {
        Plain,       // no option
        Handwriting, // "h": in the handwriting font
        Masked,      // "k": every letter hidden
        Model,       // "m": a written model first (each screen says what it is)
        Other,       // any other letter
    };

    explicit LessonLine(const QString &line);

    // The payload's words, apart by blanks (a run of blanks parts two words once).
    QStringList words() const;

    QString code;    // characters 1-2
    QString payload; // from character 6, the display option cut off
    Display display = Display::Plain;
    QChar option; // the display option's letter, none when there is no option

    // Why a screen that writes its words plain, in handwriting ("h") or hidden ("k")
    // cannot take the line's option, which would leave every word out of sight;
    // empty when it can.
    QString wordOptionRefusal() const;
};

// Where a lesson goes on after a "vv" line at `at`, which skips the lines up to and
// including the next one that begins with "==": the index of that line, or the
// number of lines when there is none (the lesson then ends).
qsizetype endOfSkippedBlock(const QStringList &lines, qsizetype at);

// An instruction line ("mi"): with a "_" anywhere, characters 7-12 name the sound
// (Ressources + name + ".mp3") and the text starts at character 14; without one,
// the text is everything from character 6 and there is no sound.
struct InstructionLine {
    explicit InstructionLine(const QString &line);

    QString soundCode;
    QString text;
};
