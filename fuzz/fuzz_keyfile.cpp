// The key-file reader and writer (exercise files, PRESENTE.FLG): any text, any key.
#include "keyfile.h"
#include "textfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QString text = TextFile::decode(
        QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    // The first line names the key to look up and to write.
    const QString key = text.section(u'\n', 0, 0).left(40);
    const QString value = KeyFile::LitCle(key, text);
    KeyFile::number(value);
    KeyFile::integer(value);
    KeyFile::multiLine(value);
    const QString written =
        KeyFile::EcritCle(QStringLiteral("[SCORE]"), text, QStringLiteral("075"));
    if (KeyFile::LitCle(QStringLiteral("[SCORE]"), written) != QLatin1String("075")) {
        std::abort(); // a value written must read back
    }
    return 0;
}
