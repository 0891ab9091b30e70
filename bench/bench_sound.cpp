// Time from a JoueSon call to the channel playing, for an mp3 and a wav, first
// play and repeated play of the same file. A child hears the word as the picture
// is clicked: the aim is under 30 ms for a repeated word.
#include "fixtures.h"
#include "mediasoundchannel.h"

#include <algorithm>
#include <cstdio>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

namespace {

double timeToPlaying(MediaSoundChannel &channel, const QString &path) {
    QElapsedTimer timer;
    double playingAt = -1;
    QEventLoop loop;
    const auto connection = QObject::connect(&channel, &SoundChannel::started, [&] {
        playingAt = double(timer.nsecsElapsed()) / 1e6;
        loop.quit();
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    timer.start();
    channel.JoueSon(path, SoundChannel::Return::AtOnce);
    if (playingAt < 0) {
        loop.exec();
    }
    QObject::disconnect(connection);
    channel.stop();
    return playingAt;
}

double medianRepeated(MediaSoundChannel &channel, const QString &path, int runs) {
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        times.append(timeToPlaying(channel, path));
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QString error;
    const QString mp3 = Fixtures::makeTone(dir.path(), QStringLiteral("chat.mp3"), 0.8, &error);
    const QString wav = Fixtures::makeTone(dir.path(), QStringLiteral("trouve.wav"), 0.8, &error);
    if (mp3.isEmpty() || wav.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    MediaSoundChannel channel;
    QElapsedTimer created;
    created.start();
    channel.warmUp();
    const double creation = double(created.nsecsElapsed()) / 1e6;
    std::printf("media player created in %.1f ms\n", creation);
    for (const QString &path : {mp3, wav}) {
        const double first = timeToPlaying(channel, path);
        const double again = medianRepeated(channel, path, 9);
        std::printf("%s: first play %6.1f ms, repeated %6.2f ms (median of 9), ratio %.3f, "
                    "repeated under 30 ms: %s\n",
                    path.endsWith(QLatin1String(".mp3")) ? "mp3" : "wav", first, again,
                    again / first, again < 30 ? "yes" : "no");
    }
    return 0;
}
