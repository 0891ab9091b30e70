/*
 * Derives each form of a marked word by chaining a few removals on a copy of it.
 */
#include "wordmarks.h"

#include "wordhelpers.h"

namespace WordMarks {

QString shown(const QString &marked) {
    return withoutBrackets(marked).replace(u'.', u' ');
}

QString withoutBrackets(const QString &marked) {
    QString text = marked;
    return text.remove(u'[').remove(u']');
}

QString letters(const QString &shown) {
    QString text = shown;
    return text.remove(u'{').remove(u'}');
}

QString stem(const QString &marked) {
    // Accents go first, then the marks: "[Le.Château]" becomes "[le.chateau]", then "lechateau".
    return RetireBalises(SansAccents(marked));
}

QStringList stems(const QStringList &marked) {
    QStringList result;
    for (const QString &word : marked) {
        result.append(stem(word));
    }
    return result;
}

QString syllablesStem(const QString &syllables) {
    // "cha peau" gives "chapeau", the same as stem() for the unsplit word, so both lead to the
    // same files.
    return letters(SansAccents(syllables)).remove(u' ');
}

} // namespace WordMarks
