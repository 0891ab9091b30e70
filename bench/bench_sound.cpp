// From a click on a word picture of a real exercise screen to the first loud
// sample at the sound server's sink, through a real PulseAudio server (the one
// of $PULSE_SERVER, or a private one with a null sink): the word prepared with
// its screen, then a file played for the first time, beside a direct stream to
// the server (its own floor); and a click beside the zones of a Quivet screen of
// the demo, which answers with a feedback sound prepared with the screen. A child
// hears a word as the picture is clicked: the goals are 30 ms for a prepared
// sound and 70 ms for a first play.
#include "clicklabel.h"
#include "desktopsetup.h"
#include "e2_entends.h"
#include "fixtures.h"
#include "playerstate.h"
#include "quivet.h"
#include "sdlsoundchannel.h"
#include "services.h"
#include "soundserver.h"
#include "tilvanocontext.h"
#include "windowsname.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <pulse/simple.h>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

namespace {

using Clock = SinkRecorder::Clock;

struct Figures {
    std::vector<double> delays;
    int heard = 0;
};

void report(const char *what, Figures figures, int plays, double goal) {
    std::sort(figures.delays.begin(), figures.delays.end());
    const double median = figures.delays.empty() ? -1 : figures.delays[figures.delays.size() / 2];
    const double worst = figures.delays.empty() ? -1 : figures.delays.back();
    std::printf("%-44s heard %2d/%d  median %6.1f ms  worst %6.1f ms", what, figures.heard, plays,
                median, worst);
    if (goal > 0) {
        std::printf("  goal %3.0f ms: %s", goal, median >= 0 && median <= goal ? "met" : "missed");
    }
    std::printf("\n");
}

void wait(int milliseconds) {
    QTest::qWait(milliseconds);
}

// The server's floor: a tone written to a fresh direct stream.
Figures directStream(const SinkRecorder &recorder, int plays) {
    const pa_sample_spec format{PA_SAMPLE_S16LE, SinkRecorder::kRate, 1};
    std::vector<short> tone(SinkRecorder::kRate / 5);
    for (std::size_t i = 0; i < tone.size(); ++i) {
        tone[i] = short(12000 * std::sin(2 * M_PI * 440 * double(i) / SinkRecorder::kRate));
    }
    Figures figures;
    int error = 0;
    pa_simple *stream = pa_simple_new(nullptr, "bench_sound", PA_STREAM_PLAYBACK, nullptr, "direct",
                                      &format, nullptr, nullptr, &error);
    if (stream == nullptr) {
        return figures;
    }
    for (int i = 0; i < plays; ++i) {
        const Clock::time_point called = Clock::now();
        pa_simple_write(stream, tone.data(), tone.size() * sizeof(short), &error);
        pa_simple_drain(stream, &error);
        wait(300);
        if (const auto delay = recorder.delayToSound(called)) {
            figures.delays.push_back(*delay);
            ++figures.heard;
        }
    }
    pa_simple_free(stream);
    return figures;
}

// Clicks on the screen's word picture, which plays the word it prepared.
Figures clicks(E2_entends &screen, const SinkRecorder &recorder, int plays) {
    Figures figures;
    for (int i = 0; i < plays; ++i) {
        const Clock::time_point clicked = Clock::now();
        QTest::mouseClick(screen.Illustration, Qt::LeftButton);
        wait(500);
        if (const auto delay = recorder.delayToSound(clicked)) {
            figures.delays.push_back(*delay);
            ++figures.heard;
        }
    }
    return figures;
}

// Clicks beside the zones of the first demo Quivet screen, once its spoken
// instruction is over: each is answered by a feedback sound.
Figures playerFeedback(const SinkRecorder &recorder, int plays) {
    PlayerState state;
    state.programFolder = QStringLiteral(DEMO_ROOT "/quivet/");
    state.partiesFolder =
        withTrailingSlash(resolveWindowsName(state.programFolder, QStringLiteral("parties")));
    state.ressourcFolder =
        withTrailingSlash(resolveWindowsName(state.programFolder, QStringLiteral("ressourc")));
    state.executable = PlayerState::executableOf(QStringLiteral("Quivet"));
    state.threshold = -1;
    Quivet quivet(state, [] { return QString(); });
    quivet.resize(1280, 1024);
    quivet.show();
    quivet.DemarreExercice(QStringLiteral("ferme.dat"));
    wait(2000);
    Figures figures;
    for (int i = 0; i < plays; ++i) {
        const Clock::time_point clicked = Clock::now();
        QTest::mouseClick(quivet.Support_Fond, Qt::LeftButton, {}, QPoint(2, 2));
        wait(700);
        if (const auto delay = recorder.delayToSound(clicked)) {
            figures.delays.push_back(*delay);
            ++figures.heard;
        }
    }
    return figures;
}

// Files that were never played nor prepared.
Figures firstPlays(const QStringList &files, const SinkRecorder &recorder) {
    Figures figures;
    for (const QString &file : files) {
        const Clock::time_point called = Clock::now();
        Services::sound().JoueSon(file);
        wait(500);
        if (const auto delay = recorder.delayToSound(called)) {
            figures.delays.push_back(*delay);
            ++figures.heard;
        }
    }
    return figures;
}

} // namespace

int main(int argc, char *argv[]) {
    Fixtures::isolateEnvironment();
    PrivateSoundServer server;
    QString error;
    if (!server.start(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    QApplication app(argc, argv);
    DesktopSetup::prepare(app);
    SinkRecorder recorder;
    if (!recorder.start(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("bases"));
    const QString bases = dir.path() + QStringLiteral("/bases");
    QImage picture(200, 150, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    picture.save(bases + QStringLiteral("/chat.jpg"));
    QStringList fresh;
    for (const QString &name : {QStringLiteral("chat.mp3"), QStringLiteral("nouveau.mp3")}) {
        if (Fixtures::makeTone(bases, name, 0.3, &error).isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
    }
    const int plays = 20;
    for (int i = 0; i < plays; ++i) {
        const QString copy = bases + QStringLiteral("/mot%1.mp3").arg(i);
        QFile::copy(bases + QStringLiteral("/nouveau.mp3"), copy);
        fresh.append(copy);
    }
    auto *channel = dynamic_cast<SdlSoundChannel *>(&Services::sound());
    std::printf("sound output: %s\n", channel != nullptr ? qPrintable(channel->driver()) : "?");
    wait(500);

    TilvanoContext context(dir.path());
    context.currentExerciseLine = QStringLiteral("e2   [chat");
    context.currentInstructionLine = QStringLiteral("mi   Entends-tu [a] ?");
    E2_entends screen(context, nullptr);
    screen.show();
    wait(300);
    report("click on a word picture, word prepared", clicks(screen, recorder, plays), plays, 30);
    report("a file played for the first time", firstPlays(fresh, recorder), plays, 70);
    report("click beside a Quivet zone, feedback sound", playerFeedback(recorder, plays), plays,
           30);
    report("direct stream to the server (its floor)", directStream(recorder, plays), plays, 0);
    Services::shutDown();
    return 0;
}
