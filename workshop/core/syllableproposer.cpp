#include "syllableproposer.h"

#include "hyphenpatterns.h"

namespace {

// A letter or a group of letters that makes one sound.
struct Unit {
    int start = 0;
    int length = 1;
    bool vowel = false;
};

bool isVowel(QChar letter) {
    return QStringView(u"aeiouyéèêëàâäîïôöûùüœæ").contains(letter);
}

// The word's units (rule 1 for consonants; a vowel is a unit of its own here).
QList<Unit> unitsOf(const QString &word) {
    QList<Unit> units;
    const auto letterAt = [&word](int at) {
        return at < word.size() ? word.at(at) : QChar();
    };
    for (int at = 0; at < word.size();) {
        const QChar letter = word.at(at);
        const QChar next = letterAt(at + 1);
        const QChar afterNext = letterAt(at + 2);
        Unit unit{at, 1, isVowel(letter)};
        if ((letter == u'q' && next == u'u' && isVowel(afterNext)) ||
            (letter == u'g' && next == u'u' && QStringView(u"eiéèêy").contains(afterNext)) ||
            (next == u'h' && QStringView(u"cpt").contains(letter)) ||
            (letter == u'g' && next == u'n')) {
            unit = Unit{at, 2, false};
        } else if (letter == u'y') {
            // Rule 5: y before a vowel, at the start or after a vowel, is a consonant.
            const bool afterVowel = at > 0 && isVowel(word.at(at - 1));
            unit.vowel = !(isVowel(next) && (at == 0 || afterVowel));
        }
        units.append(unit);
        at += unit.length;
    }
    return units;
}

// The final "e" or "es" of a word, after a consonant, that is not heard.
bool isMuteEnd(const QString &word, const Unit &unit) {
    const int end = unit.start + 1;
    return word.at(unit.start) == u'e' &&
           (end == word.size() || (end + 1 == word.size() && word.at(end) == u's'));
}

// Rule 5: where a run of vowels is parted.
bool partsVowels(const QString &word, const Unit &before, const Unit &after) {
    const QChar first = word.at(before.start);
    const QChar second = word.at(after.start);
    return (first == u'é' && !isMuteEnd(word, after)) || second == u'ï' || second == u'ë';
}

// Rule 3: a consonant followed by l or r that begins a syllable together.
bool staysTogether(const QString &word, const Unit &first, const Unit &second) {
    if (second.length != 1) {
        return false;
    }
    const QString onset = word.mid(first.start, first.length);
    const QChar liquid = word.at(second.start);
    static const QStringList beforeR{"b", "c", "d", "f", "g", "k", "p", "t", "v", "ch", "ph", "th"};
    static const QStringList beforeL{"b", "c", "f", "g", "k", "p", "v", "ch", "ph"};
    return (liquid == u'r' && beforeR.contains(onset)) ||
           (liquid == u'l' && beforeL.contains(onset));
}

// The unit that begins the syllable after a run of consonants (rules 2, 3 and 4).
int beginningOf(const QString &word, const QList<Unit> &units, int first, int last,
                const QList<int> &patternCuts) {
    const int count = last - first + 1;
    if (count <= 1) {
        return first;
    }
    for (int unit = first + 1; unit <= last; ++unit) {
        const Unit &before = units.at(unit - 1);
        if (before.length == 1 && units.at(unit).length == 1 &&
            word.at(before.start) == word.at(units.at(unit).start)) {
            return unit;
        }
    }
    if (count >= 3) {
        for (int unit = first + 1; unit <= last; ++unit) {
            if (patternCuts.contains(units.at(unit).start)) {
                return unit;
            }
        }
    }
    return staysTogether(word, units.at(last - 1), units.at(last)) ? last - 1 : last;
}

// The cuts of a word of letters only, in lower case.
QList<int> cutsOfLetters(const QString &word, const QList<int> &patternCuts) {
    const QList<Unit> units = unitsOf(word);
    // Each vowel sound: its first and last unit.
    QList<std::pair<int, int>> sounds;
    for (int at = 0; at < units.size(); ++at) {
        if (!units.at(at).vowel) {
            continue;
        }
        if (!sounds.isEmpty() && sounds.last().second == at - 1 &&
            !partsVowels(word, units.at(at - 1), units.at(at))) {
            sounds.last().second = at;
        } else {
            sounds.append({at, at});
        }
    }
    QList<int> beginnings;
    for (qsizetype sound = 1; sound < sounds.size(); ++sound) {
        beginnings.append(beginningOf(word, units, sounds.at(sound - 1).second + 1,
                                      sounds.at(sound).first - 1, patternCuts));
    }
    // Rule 6: a final mute e after one consonant, not doubled, is spoken with the
    // syllable before.
    if (!beginnings.isEmpty()) {
        const int mute = sounds.last().first;
        const int onset = beginnings.last();
        const bool single = mute - onset == 1;
        const bool doubled = onset > 0 && units.at(onset - 1).length == 1 &&
                             units.at(onset).length == 1 &&
                             word.at(units.at(onset - 1).start) == word.at(units.at(onset).start);
        if (sounds.last().first == sounds.last().second && isMuteEnd(word, units.at(mute)) &&
            single && !doubled) {
            beginnings.removeLast();
        }
    }
    QList<int> cuts;
    for (const int unit : beginnings) {
        cuts.append(units.at(unit).start);
    }
    return cuts;
}

} // namespace

SyllableProposer::SyllableProposer(const HyphenPatterns &patterns) : patterns_(patterns) {}

QList<int> SyllableProposer::cuts(const QString &word) const {
    // Each run of letters is cut alone: an apostrophe or a hyphen parts words.
    QList<int> cuts;
    const QString lower = word.toLower();
    for (int start = 0; start < lower.size();) {
        int end = start;
        while (end < lower.size() && lower.at(end).isLetter()) {
            ++end;
        }
        const QString letters = lower.mid(start, end - start);
        for (const int cut : cutsOfLetters(letters, patterns_.cuts(letters))) {
            cuts.append(start + cut);
        }
        start = end + 1;
    }
    return cuts;
}

QString SyllableProposer::marked(const QString &word, QChar mark) const {
    QString text = word;
    const QList<int> places = cuts(word);
    for (auto place = places.crbegin(); place != places.crend(); ++place) {
        text.insert(*place, mark);
    }
    return text;
}
