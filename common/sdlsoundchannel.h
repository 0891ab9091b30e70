#pragma once

#include "soundcache.h"
#include "soundchannel.h"

#include <atomic>
#include <chrono>
#include <memory>

// The sound channel on one SDL audio output, opened once for the program's life
// with a buffer of about 5 ms: a play hands the decoded samples of the sound to
// the output at once, a new sound cuts the one playing, and the end is reported
// when the output has taken the last samples and the sound's length has passed. Where no sound
// device can be opened, a silent output keeps the same timing, so waits still last a sound's
// length.
class SdlSoundChannel : public SoundChannel {
    Q_OBJECT

public:
    SdlSoundChannel();
    ~SdlSoundChannel() override;

    bool isPlaying() const override;
    void prepare(const QString &path) override;
    // The audio driver in use ("pulseaudio", "pipewire", "alsa", "dummy" ...), or
    // empty when none could be opened.
    QString driver() const { return driver_; }

protected:
    void stopSound() override;
    bool startFile(const QString &path) override;
    bool startWave(const QByteArray &wave) override;
    void applyVolume(int left, int right) override;

private:
    static void fill(void *channel, unsigned char *stream, int length);
    void fillFrames(float *out, int frames);
    bool start(std::shared_ptr<const PcmSound> sound);
    void finished(quint64 generation);

    quint32 device_ = 0;
    // When the last sample of the sound playing reaches the output's end.
    std::chrono::steady_clock::time_point endDue_;
    QString driver_;
    SoundCache cache_;
    // Shared with the output's thread under the device's lock.
    std::shared_ptr<const PcmSound> current_;
    qint64 position_ = 0;
    quint64 generation_ = 0;
    bool endReported_ = true;
    std::atomic<float> leftGain_{1.0F};
    std::atomic<float> rightGain_{1.0F};
};
