#include "soundchannel.h"

#include <QEventLoop>
#include <QTimer>

namespace {
// A sound that neither ends nor fails within this time is cut, so no wait hangs.
constexpr int kLongestWaitMs = 5 * 60 * 1000;
} // namespace

void SoundChannel::JoueSon(const QString &chNomfic, Return when) {
    if (when == Return::AtOnce) {
        JoueSonImmediat(chNomfic, 100, 100);
    } else {
        JoueSonAttente(chNomfic, 100, 100);
    }
}

void SoundChannel::JoueSonImmediat(const QString &chNomfic, int volG, int volD) {
    openAndPlay(chNomfic, volG, volD);
}

void SoundChannel::JoueSonAttente(const QString &chNomfic, int volG, int volD) {
    openAndPlay(chNomfic, volG, volD);
    waitForEnd();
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

void SoundChannel::playWaveAndWait(const QByteArray &wave) {
    stop();
    if (startWave(wave)) {
        waitForEnd();
    }
}

void SoundChannel::stop() {
    stopSound();
}

void SoundChannel::openAndPlay(const QString &path, int volG, int volD) {
    stopSound();
    left_ = 100;
    right_ = 100;
    VolumeSon(QStringLiteral("left"), volG);
    VolumeSon(QStringLiteral("right"), volD);
    startFile(path);
}

void SoundChannel::waitForEnd() {
    if (!isPlaying()) {
        return;
    }
    QEventLoop loop;
    connect(this, &SoundChannel::ended, &loop, &QEventLoop::quit);
    QTimer::singleShot(kLongestWaitMs, &loop, &QEventLoop::quit);
    if (isPlaying()) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (isPlaying()) {
        stopSound();
    }
}
