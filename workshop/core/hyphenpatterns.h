#pragma once

#include <QList>
#include <QString>

struct _HyphenDict;

// Debian's French hyphenation patterns (hyphen-fr) read through libhyphen: where
// the typographic rules allow a word to be cut. The first layer of the syllable
// cuts that the lesson room proposes.
class HyphenPatterns {
public:
    explicit HyphenPatterns(const QString &path = defaultPath());
    ~HyphenPatterns();
    HyphenPatterns(const HyphenPatterns &) = delete;
    HyphenPatterns &operator=(const HyphenPatterns &) = delete;

    // Where Debian installs the French patterns.
    static QString defaultPath();
    bool isLoaded() const { return dictionary_ != nullptr; }
    // The places after which the patterns allow a cut, counted in letters from the
    // start of the lower-case word (1 is after its first letter), down to one
    // letter on either side; none when the patterns could not be read.
    QList<int> cuts(const QString &word) const;

private:
    _HyphenDict *dictionary_ = nullptr;
};
