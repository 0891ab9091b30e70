/*
 * Holds stateless routines for lesson text and random orders; the text ones change a copy, so the
 * caller's string stays as it was.
 */
#include "wordhelpers.h"

#include "fileservices.h"
#include "randomsource.h"
#include "textfile.h"

QStringList ChargeLignes(const QString &path) {
    if (!FichierExiste(path)) {
        return {};
    }
    return TextFile::readLines(path);
}

int CompteOccurrences(const QString &text, const QString &pattern) {
    if (pattern.isEmpty()) {
        return 0;
    }
    int count = 0;
    qsizetype at = text.indexOf(pattern);
    while (at >= 0) {
        ++count;
        // Moving on by one character, not by the pattern's length, finds the overlaps: "aa" in
        // "aaaa" is met at 0, 1 and 2, which gives 3.
        at = text.indexOf(pattern, at + 1);
    }
    return count;
}

QList<int> PermutationAleatoire(int n, RandomSource &random) {
    QList<int> reference;
    for (int i = 0; i <= n; ++i) {
        reference.append(i);
    }
    // Must come before the loop: with one element, or none for a negative n, no exchange gives
    // another order and the loop would not end.
    if (n <= 0) {
        return reference;
    }
    random.seedFromClock();
    QList<int> result = reference;
    // A shuffle that falls back on the natural order is thrown away and begun again: for n = 1, 12
    // exchanges give 0 1, which is retried, or 1 0.
    while (result == reference) {
        result = reference;
        for (int exchange = 0; exchange < 6 * (n + 1); ++exchange) {
            result.swapItemsAt(random.uniform(0, n), random.uniform(0, n));
        }
    }
    return result;
}

QString SansAccents(const QString &text) {
    QString folded = text.toLower();
    static const struct {
        const char16_t *from;
        char16_t to;
    } kFolds[] = {{u"àâä", u'a'}, {u"éèêë", u'e'}, {u"îï", u'i'},
                  {u"ô", u'o'},   {u"ûù", u'u'},   {u"ç", u'c'}};
    for (QChar &ch : folded) {
        for (const auto &fold : kFolds) {
            if (QStringView(fold.from).contains(ch)) {
                ch = QChar(fold.to);
            }
        }
    }
    return folded;
}

QString RetireBalises(const QString &text) {
    QString stripped = text;
    for (QChar mark : {u'.', u'[', u']', u'{', u'}', u' '}) {
        stripped.remove(mark);
    }
    return stripped;
}

QString MasqueLettres(const QString &text) {
    QString masked = text;
    masked.remove(u'{').remove(u'}');
    // Blanks stay, so the length of each word still shows: "{ch}at noir" becomes "____ ____".
    for (QChar &ch : masked) {
        if (ch != u' ') {
            ch = u'_';
        }
    }
    return masked;
}
