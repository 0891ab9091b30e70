#pragma once

#include <QByteArray>
#include <vector>

// A wave file made in memory from 16-bit mono samples (speech, a recording).
namespace WaveFile {

QByteArray of(const std::vector<short> &samples, int rate);

} // namespace WaveFile
