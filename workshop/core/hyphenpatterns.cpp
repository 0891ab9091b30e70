/*
 * Asks libhyphen where a word may be cut and turns its marks into letter positions. The dictionary
 * is loaded once, owned by the object and freed with it; if loading failed, cuts() returns
 * nothing.
 */
#include "hyphenpatterns.h"

#include <cstdlib>
#include <hyphen.h>
#include <QFile>
#include <vector>

HyphenPatterns::HyphenPatterns(const QString &path)
    : dictionary_(hnj_hyphen_load(QFile::encodeName(path).constData())) {}

HyphenPatterns::~HyphenPatterns() {
    if (dictionary_ != nullptr) {
        hnj_hyphen_free(dictionary_);
    }
}

QString HyphenPatterns::defaultPath() {
    return QStringLiteral("/usr/share/hyphen/hyph_fr.dic");
}

QList<int> HyphenPatterns::cuts(const QString &word) const {
    QList<int> places;
    const QByteArray bytes = word.toUtf8();
    if (dictionary_ == nullptr || bytes.isEmpty()) {
        return places;
    }
    // One mark a letter: the patterns of a UTF-8 dictionary count letters, not bytes.
    std::vector<char> hyphens(static_cast<std::size_t>(bytes.size()) + 5, '\0');
    char **replacements = nullptr;
    int *positions = nullptr;
    int *removed = nullptr;
    const int failed = hnj_hyphen_hyphenate3(
        dictionary_, bytes.constData(), static_cast<int>(bytes.size()), hyphens.data(), nullptr,
        &replacements, &positions, &removed, 1, 1, 1, 1);
    // libhyphen allocates these arrays and leaves them to the caller, so they are freed before the
    // failure check below can return.
    if (replacements != nullptr) {
        // Non-standard cuts (a letter that changes): none in the French patterns.
        for (qsizetype at = 0; at < bytes.size(); ++at) {
            std::free(replacements[at]);
        }
        std::free(replacements);
        std::free(positions);
        std::free(removed);
    }
    if (failed != 0) {
        return places;
    }
    // Counted in code points, so "été" is 3 letters though 5 bytes. An odd mark allows a cut after
    // its letter: one at index 1 gives 2. The last letter is left out, as nothing follows it.
    const auto letters = static_cast<int>(word.toUcs4().size());
    for (int letter = 0; letter + 1 < letters; ++letter) {
        if ((hyphens[static_cast<std::size_t>(letter)] & 1) != 0) {
            places.append(letter + 1);
        }
    }
    return places;
}
