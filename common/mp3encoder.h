#pragma once

#include <QString>

// Sounds made or brought as wave files become mp3, the format of the programs'
// word and instruction sounds (encoded by lame).
namespace Mp3Encoder {

// Encodes the wave file into an mp3 at `mp3Path`; false when lame is missing,
// fails, or takes longer than a word's sound can.
bool encode(const QString &wavPath, const QString &mp3Path);

} // namespace Mp3Encoder
