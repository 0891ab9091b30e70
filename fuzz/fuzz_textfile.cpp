// The text-file reader: any bytes, Windows-1252 or UTF-8, split into lines and
// written back.
#include "textfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString text = TextFile::decode(bytes);
    const QStringList lines = TextFile::splitLines(text);
    const QString joined = TextFile::joinLines(lines);
    if (TextFile::fitsWindows1252(joined) && TextFile::decode(TextFile::encode(joined)) != joined) {
        std::abort(); // what fits Windows-1252 must read back as it was written
    }
    return 0;
}
