#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <thread>
#include <vector>

struct pa_simple;

// A PulseAudio server for the sound tests: the one that $PULSE_SERVER names when
// it answers, else a private one started with a null sink in a folder of its own,
// to which $PULSE_SERVER then points until it ends.
class PrivateSoundServer {
public:
    PrivateSoundServer() = default;
    ~PrivateSoundServer();
    PrivateSoundServer(const PrivateSoundServer &) = delete;
    PrivateSoundServer &operator=(const PrivateSoundServer &) = delete;

    // False, with the reason, when no server can be reached or started.
    bool start(QString *error);

private:
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<QProcess> server_;
};

// Records what reaches the server's default sink, through its monitor, in blocks
// of one millisecond, with the time at which each block arrived.
class SinkRecorder {
public:
    using Clock = std::chrono::steady_clock;

    // A stretch of sound louder than the threshold.
    struct Span {
        Clock::time_point start;
        Clock::time_point end;
        double milliseconds() const {
            return std::chrono::duration<double, std::milli>(end - start).count();
        }
    };

    SinkRecorder() = default;
    ~SinkRecorder();
    SinkRecorder(const SinkRecorder &) = delete;
    SinkRecorder &operator=(const SinkRecorder &) = delete;

    bool start(QString *error);
    // The stretches of sound that arrived after the time, gaps of less than
    // `gapMs` joined; sound is a sample above a tenth of full scale.
    QList<Span> loudSpans(Clock::time_point from, double gapMs = 15) const;
    // Milliseconds from the time to the first loud sample after it, if one came.
    std::optional<double> delayToSound(Clock::time_point from) const;

    static constexpr int kRate = 48000;

private:
    struct Block {
        Clock::time_point arrived;
        std::vector<short> samples;
    };
    void record();

    pa_simple *stream_ = nullptr;
    std::thread reader_;
    bool stop_ = false;
    mutable std::mutex mutex_;
    std::vector<Block> blocks_;
};
