#pragma once

#include "soundchannel.h"

#include <memory>
#include <QBuffer>

class QAudioOutput;
class QMediaPlayer;

// The sound channel on Qt Multimedia: one media player, created at the first sound
// (or by warmUp(), once the program's first frame is shown), reused for every sound.
class MediaSoundChannel : public SoundChannel {
    Q_OBJECT

public:
    MediaSoundChannel();
    ~MediaSoundChannel() override;

    // Creates the media player ahead of the first sound.
    void warmUp();
    bool isPlaying() const override;

protected:
    void stopSound() override;
    bool startFile(const QString &path) override;
    bool startWave(const QByteArray &wave) override;
    void applyVolume(int left, int right) override;

private:
    void ensurePlayer();
    void startPlayer();
    void reportStart();

    std::unique_ptr<QMediaPlayer> player_;
    std::unique_ptr<QAudioOutput> output_;
    QBuffer wave_;
    QString currentPath_;
    float volume_ = 1.0F;
    bool startReported_ = false;
    bool broken_ = false;
};
