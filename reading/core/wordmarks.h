#pragma once

#include <QString>
#include <QStringList>

// The marks of a word in a lesson line, taken away for what each use needs:
// "[" "]" mark a right word, "." a blank inside a word, "{" "}" red letters.
namespace WordMarks {

// The word as the child reads it: without brackets, each "." a blank; the braces
// stay for the red letters.
QString shown(const QString &marked);
// Without brackets only.
QString withoutBrackets(const QString &marked);
// Without braces: the letters that are written, for measuring them.
QString letters(const QString &shown);
// The file stem of a word's picture and sound in the word base.
QString stem(const QString &marked);
// The stems of the words' pictures and sounds, word by word.
QStringList stems(const QStringList &marked);
// The stem of a word given as its syllables ("cha peau"): accents folded, braces
// and blanks taken away.
QString syllablesStem(const QString &syllables);

} // namespace WordMarks
