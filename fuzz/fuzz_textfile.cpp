// The text-file reader: any bytes, Windows-1252 or UTF-8, split into lines and
// written back.
#include "textfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <QStringDecoder>

namespace {

// Bytes that are valid UTF-8 with a letter beyond ASCII: the reader takes them as UTF-8.
bool readAsUtf8(const QByteArray &bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return !utf8.hasError() && text.size() < bytes.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString text = TextFile::decode(bytes);
    const QStringList lines = TextFile::splitLines(text);
    const QString joined = TextFile::joinLines(lines);
    const QByteArray written = TextFile::encode(joined);
    // What fits Windows-1252 must read back as it was written, unless its bytes also
    // form UTF-8 (such as "É»"), which the reader takes as a Linux editor's file.
    if (TextFile::fitsWindows1252(joined) && !readAsUtf8(written) &&
        TextFile::decode(written) != joined) {
        std::abort();
    }
    return 0;
}
