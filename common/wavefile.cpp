/*
 * Builds a complete PCM wave in memory: a 44-byte header, then the samples, with numbers written
 * in little-endian order whatever the machine's own order.
 */
#include "wavefile.h"

#include <QtEndian>

namespace {

void appendLE32(QByteArray &bytes, quint32 value) {
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

void appendLE16(QByteArray &bytes, quint16 value) {
    char raw[2];
    qToLittleEndian(value, raw);
    bytes.append(raw, 2);
}

} // namespace

namespace WaveFile {

QByteArray of(const std::vector<short> &samples, int rate) {
    const auto dataSize = static_cast<quint32>(samples.size() * sizeof(short));
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(44 + dataSize));
    bytes.append("RIFF");
    // This size leaves out the first 8 bytes: two samples give 4 data bytes, 40 here and 48 in
    // all.
    appendLE32(bytes, 36 + dataSize);
    bytes.append("WAVEfmt ");
    appendLE32(bytes, 16);
    appendLE16(bytes, 1);
    appendLE16(bytes, 1);
    appendLE32(bytes, static_cast<quint32>(rate));
    // Bytes per second: 22050 samples of 2 bytes make 44100.
    appendLE32(bytes, static_cast<quint32>(rate) * 2);
    appendLE16(bytes, 2);
    appendLE16(bytes, 16);
    bytes.append("data");
    appendLE32(bytes, dataSize);
    for (short sample : samples) {
        appendLE16(bytes, static_cast<quint16>(sample));
    }
    return bytes;
}

} // namespace WaveFile
