/*
 * Cuts lesson and instruction lines into fields by fixed character positions, with no check of the
 * separators skipped between them.
 */
#include "lessonline.h"

namespace {
const QString kOptionMarker = QStringLiteral(" |  | ");
}

LessonLine::LessonLine(const QString &line) : code(line.left(2)), payload(line.mid(5)) {
    const qsizetype markerAt = payload.size() - kOptionMarker.size() - 1;
    // The marker has 6 characters and the option 1, so "ba |  | k" gives payload "ba" and option
    // "k"; a payload under 7 characters has no option.
    if (markerAt >= 0 && payload.mid(markerAt, kOptionMarker.size()) == kOptionMarker) {
        option = payload.right(1);
        payload.chop(kOptionMarker.size() + 1);
    }
}

InstructionLine::InstructionLine(const QString &line) {
    if (line.contains(u'_')) {
        soundCode = line.mid(6, 6);
        text = line.mid(13);
    } else {
        text = line.mid(5);
    }
}
