#pragma once

#include <memory>
#include <QByteArray>
#include <QString>
#include <vector>

// A sound decoded for the program's output: interleaved stereo float samples at
// the output's rate, ready to be written as they are.
struct PcmSound {
    static constexpr int kRate = 48000;
    static constexpr int kChannels = 2;
    // A sound plays its first minute at most: the longest instruction lasts a few
    // seconds, and a file that says it lasts hours is read no further.
    static constexpr int kLongestSeconds = 60;

    std::vector<float> samples;

    qint64 frames() const { return qint64(samples.size()) / kChannels; }
    double seconds() const { return double(frames()) / kRate; }
    std::size_t bytes() const { return samples.size() * sizeof(float); }

    // A wave or mp3 file (whatever the case of its extension), its first
    // kLongestSeconds, or null when it is missing, damaged, holds no sound, or is
    // no regular file of at most FileLimits::kSound bytes.
    static std::shared_ptr<const PcmSound> decodeFile(const QString &path);
    // Whether the file is a wave or mp3 sound, from its header, without decoding it.
    static bool isSound(const QString &path);
    // A wave file held in memory (speech).
    static std::shared_ptr<const PcmSound> decodeWave(const QByteArray &wave);
};
