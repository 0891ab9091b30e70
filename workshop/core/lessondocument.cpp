/*
 * Splits a lesson's bytes into lines that keep their raw bytes and ends, and joins them again. New
 * text is held beside a line's raw bytes and is encoded when bytes() is called, not when it is
 * set. read_ stays the encoding of the raw bytes, while encoding_ is the one to write in and moves
 * at most once, to UTF-8.
 */
#include "lessondocument.h"

namespace {

const QByteArray kBom("\xEF\xBB\xBF");
const QByteArray kCrLf("\r\n");

} // namespace

LessonDocument::LessonDocument(const QByteArray &bytes)
    : read_(TextFile::encodingOf(bytes)), encoding_(read_) {
    qsizetype at = 0;
    // The mark is kept apart so that it does not show in the first line's text; bytes() puts it
    // back in front.
    if (read_ == TextFile::Encoding::Utf8 && bytes.startsWith(kBom)) {
        bom_ = kBom;
        at = kBom.size();
    }
    // "a\r\nb" gives two lines, the second with an empty end. A file that closes with a line end
    // gets no empty line after it, and empty bytes give no lines.
    while (at < bytes.size()) {
        qsizetype end = at;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') {
            ++end;
        }
        qsizetype next = end;
        if (next < bytes.size()) {
            next +=
                bytes[next] == '\r' && next + 1 < bytes.size() && bytes[next + 1] == '\n' ? 2 : 1;
        }
        lines_.append({bytes.mid(at, end - at), bytes.mid(end, next - end), std::nullopt});
        at = next;
    }
}

QString LessonDocument::line(qsizetype index) const {
    const Line &line = lines_.at(index);
    return line.changed ? *line.changed : TextFile::decodeAs(line.raw, read_);
}

void LessonDocument::setLine(qsizetype index, const QString &text) {
    Line &line = lines_[index];
    // Text equal to what was read leaves the raw bytes in use and the document unchanged. Once a
    // line has been changed, setting its first text again still counts as a change.
    if (!line.changed && TextFile::decodeAs(line.raw, read_) == text) {
        return;
    }
    line.changed = text;
    // encoding_ is not set back when the letter is later replaced or its line removed.
    if (!TextFile::fitsWindows1252(text)) {
        encoding_ = TextFile::Encoding::Utf8;
    }
}

QByteArray LessonDocument::usualEnd() const {
    // Searched from the end, so a last line without an end is passed over and a file of mixed ends
    // follows its last one.
    for (auto line = lines_.crbegin(); line != lines_.crend(); ++line) {
        if (!line->end.isEmpty()) {
            return line->end;
        }
    }
    return kCrLf;
}

void LessonDocument::insertLine(qsizetype index, const QString &text) {
    const QByteArray end = usualEnd();
    if (index == lines_.size() && !lines_.isEmpty() && lines_.last().end.isEmpty()) {
        // The last line had no end: it needs one before a line can follow it.
        lines_.last().end = end;
    }
    lines_.insert(index, {QByteArray(), end, text});
    structureChanged_ = true;
    if (!TextFile::fitsWindows1252(text)) {
        encoding_ = TextFile::Encoding::Utf8;
    }
}

void LessonDocument::removeLine(qsizetype index) {
    lines_.removeAt(index);
    structureChanged_ = true;
}

bool LessonDocument::isChanged() const {
    // A removed line leaves nothing behind in lines_, hence the separate flag.
    return structureChanged_ || std::any_of(lines_.cbegin(), lines_.cend(),
                                            [](const Line &line) { return line.changed; });
}

QByteArray LessonDocument::bytes() const {
    QByteArray bytes = bom_;
    for (const Line &line : lines_) {
        if (line.changed) {
            bytes += TextFile::encodeAs(*line.changed, encoding_);
        } else if (encoding_ != read_) {
            // The raw bytes are still in read_: an "é" read as the byte E9 has to become C3 A9 in
            // a file now written in UTF-8.
            bytes += TextFile::encodeAs(TextFile::decodeAs(line.raw, read_), encoding_);
        } else {
            bytes += line.raw;
        }
        bytes += line.end;
    }
    return bytes;
}
