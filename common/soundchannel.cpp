/*
 * Turns the calls of the design into the back end's steps: for a file, stop, then volumes, then
 * start.
 */
#include "soundchannel.h"

void SoundChannel::JoueSon(const QString &chNomfic) {
    JoueSonImmediat(chNomfic, 100, 100);
}

void SoundChannel::JoueSonImmediat(const QString &chNomfic, int volG, int volD) {
    openAndPlay(chNomfic, volG, volD);
}

QString SoundChannel::VolumeSon(const QString &channel, int volume) {
    if (volume < 0 || volume > 100) {
        return QStringLiteral("out of volume");
    }
    if (channel.compare(QLatin1String("left"), Qt::CaseInsensitive) == 0) {
        left_ = volume;
    } else if (channel.compare(QLatin1String("right"), Qt::CaseInsensitive) == 0) {
        right_ = volume;
    } else {
        left_ = volume;
        right_ = volume;
    }
    applyVolume(left_, right_);
    return QStringLiteral("Success");
}

void SoundChannel::playWave(const QByteArray &wave) {
    // Unlike a file, a wave plays at the volumes last set.
    stop();
    startWave(wave);
}

void SoundChannel::stop() {
    stopSound();
}

void SoundChannel::openAndPlay(const QString &path, int volG, int volD) {
    stopSound();
    // VolumeSon ignores a volume out of range, so that side keeps this 100: asking for 150 and 40
    // gives 100 and 40.
    left_ = 100;
    right_ = 100;
    VolumeSon(QStringLiteral("left"), volG);
    VolumeSon(QStringLiteral("right"), volD);
    startFile(path);
}
