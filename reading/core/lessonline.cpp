/*
 * Cuts lesson lines into their parts by fixed character positions, and finds where a skipped block
 * ends. An exercise line loses its display option first, so that words() splits only what is to be
 * shown. Nothing is reported as malformed here: a line that is too short just gives empty parts.
 */
#include "lessonline.h"

namespace {

const QString kOptionMarker = QStringLiteral(" |  | ");

LessonLine::Display displayOf(QChar letter) {
    switch (letter.unicode()) {
    case u'h':
        return LessonLine::Display::Handwriting;
    case u'k':
        return LessonLine::Display::Masked;
    case u'm':
        return LessonLine::Display::Model;
    default:
        return LessonLine::Display::Other;
    }
}

} // namespace

LessonLine::LessonLine(const QString &line) : code(line.left(2)), payload(line.mid(5)) {
    // The marker must stand right before the last character: "ma pa |  | h" has 12 characters, so
    // markerAt is 5, option is "h" and "ma pa" remains.
    const qsizetype markerAt = payload.size() - kOptionMarker.size() - 1;
    if (markerAt >= 0 && payload.mid(markerAt, kOptionMarker.size()) == kOptionMarker) {
        option = payload.back();
        display = displayOf(option);
        payload.chop(kOptionMarker.size() + 1);
    }
}

QString LessonLine::wordOptionRefusal() const {
    if (display != Display::Model && display != Display::Other) {
        return {};
    }
    return QStringLiteral("L'option d'affichage « %1 » n'existe pas dans cet exercice : les mots "
                          "ne seraient pas écrits. Les options possibles sont « h » (écriture "
                          "cursive) et « k » (lettres cachées).")
        .arg(option);
}

QStringList LessonLine::words() const {
    return payload.split(u' ', Qt::SkipEmptyParts);
}

InstructionLine::InstructionLine(const QString &line) {
    // An underscore within the instruction's own words selects the sound layout too.
    if (line.contains(u'_')) {
        soundCode = line.mid(6, 6);
        text = line.mid(13);
    } else {
        text = line.mid(5);
    }
}

qsizetype endOfSkippedBlock(const QStringList &lines, qsizetype at) {
    qsizetype i = at;
    // The search starts after `at`: with "==" at index 7 and `at` 4, i stops at 6 and 7 is
    // returned.
    while (i + 1 < lines.size() && !lines.at(i + 1).startsWith(QLatin1String("=="))) {
        ++i;
    }
    return i + 1;
}
