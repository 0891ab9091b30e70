#pragma once

#include "lineshapes.h"

#include <QList>
#include <QString>

// One word of an exercise line as its form shows it: its letters with their
// braces (red letters), where it is cut, and whether it is marked with "[".
struct WordField {
    QString text;
    QList<int> cuts; // places in `text` before which a syllable begins
    bool marked = false;

    bool operator==(const WordField &) const = default;
};

// An exercise line taken apart into the fields of its screen's form, and put
// together again: a line read and put together unchanged comes back as it was
// when it was written as the form writes it.
struct LineFields {
    // The fields of a line whose code a screen takes; the shape stays null otherwise.
    static LineFields read(const QString &line);
    // A new line of the screen, with its example words.
    static LineFields fresh(const LineShape &shape);

    // The line the fields make.
    QString line() const;

    QString code;
    QString gap = QStringLiteral("   "); // characters 3 to 5, kept as written
    const LineShape *shape = nullptr;
    QList<WordField> words;
    QChar option;
};

// The cuts of a word written with a cut mark between its syllables.
WordField wordFromCut(const QString &written, QChar cutMark);
// The word written with the mark between its syllables.
QString cutWord(const WordField &word, QChar cutMark);
// Braces left out: the letters of the word as a child reads them.
QString lettersOf(const QString &text);
// Cuts given in the letters of the word (braces left out) placed in its text.
QList<int> cutsInText(const QString &text, const QList<int> &letterCuts);
// Cuts placed in a word's text counted again in its letters (braces left out).
QList<int> letterCuts(const QString &text, const QList<int> &textCuts);
