#pragma once

#include <QList>
#include <QString>

class HyphenPatterns;

// The syllable cuts proposed for a word that a teacher types in a lesson line: the
// written syllables of early reading, each vowel sound with the consonants before
// it, found with these rules:
//   1. Letters that make one sound stay together: ch, ph, th, gn, qu and gu
//      before a vowel; vowels that follow one another (ou, ai, eau, oi, ien…).
//   2. One consonant between two vowel sounds begins the next syllable: "ca.na.pé",
//      "é.lé.phant" (a vowel at the start of a word is a syllable of its own).
//   3. Two consonants are parted ("par.tir", "chan.son"), unless they are a
//      consonant followed by l or r, which stay together ("ta.ble", "li.vre");
//      of three or more, the last one or such a pair begins the next syllable.
//      Where the French hyphenation patterns part a longer run of consonants
//      elsewhere ("ham.ster"), their cut is taken.
//   4. A doubled consonant is always parted: "pom.me", "ca.rot.te".
//   5. é is parted from the vowel after it ("ré.cré.a.tion"), and ï or ë from the
//      vowel before them ("ma.ïs"); y between two vowels is a consonant ("cra.yon").
//   6. A final "e" or "es" after one consonant joins the syllable before, as it is
//      spoken: "é.cole", "lune", "tarte"; after a doubled consonant or a consonant
//      followed by l or r it stays a syllable: "pom.me", "ta.ble".
class SyllableProposer {
public:
    explicit SyllableProposer(const HyphenPatterns &patterns);

    // The places after which the word is cut, counted in letters from its start.
    QList<int> cuts(const QString &word) const;
    // The word with a mark between its syllables: "é.cole".
    QString marked(const QString &word, QChar mark = u'.') const;

private:
    const HyphenPatterns &patterns_;
};
