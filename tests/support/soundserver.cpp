/*
 * Gives the sound tests a PulseAudio server and measures what is played on it. The recorder finds
 * that server through $PULSE_SERVER, so PrivateSoundServer::start() comes before
 * SinkRecorder::start(). From then on a reader thread appends time-stamped blocks to blocks_,
 * while the test's thread turns them into stretches of sound and delays. Both threads take mutex_
 * for blocks_ and stop_.
 */
#include "soundserver.h"

#include <algorithm>
#include <pulse/error.h>
#include <pulse/simple.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

namespace {

// Mono 16-bit samples at the recorder's rate.
pa_sample_spec monoFormat() {
    pa_sample_spec format{};
    format.format = PA_SAMPLE_S16LE;
    format.rate = SinkRecorder::kRate;
    format.channels = 1;
    return format;
}

// True when a server answers at $PULSE_SERVER (or the default place).
bool serverAnswers() {
    const pa_sample_spec format = monoFormat();
    int error = 0;
    // The null server name leaves the choice to libpulse, which looks at $PULSE_SERVER. Opening a
    // record stream proves more than a socket file would: the server accepts this client and this
    // format.
    pa_simple *probe = pa_simple_new(nullptr, "suite-test", PA_STREAM_RECORD, nullptr, "probe",
                                     &format, nullptr, nullptr, &error);
    if (probe == nullptr) {
        return false;
    }
    pa_simple_free(probe);
    return true;
}

} // namespace

PrivateSoundServer::~PrivateSoundServer() {
    // Nothing to undo when the server was already there: server_ is then null and the caller's
    // $PULSE_SERVER stays. Otherwise the variable goes too, or a later start() would probe a
    // socket that nobody serves.
    if (server_) {
        server_->kill();
        server_->waitForFinished(3000);
        qunsetenv("PULSE_SERVER");
    }
}

bool PrivateSoundServer::start(QString *error) {
    if (qEnvironmentVariableIsSet("PULSE_SERVER") && serverAnswers()) {
        return true;
    }
    folder_ = std::make_unique<QTemporaryDir>();
    const QString socket = folder_->filePath(QStringLiteral("native"));
    server_ = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With its home, runtime and configuration folders all in the temporary one, the private
    // server keeps clear of a PulseAudio that the user is running.
    environment.insert(QStringLiteral("HOME"), folder_->path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_->path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder_->path());
    server_->setProcessEnvironment(environment);
    server_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server_->start(
        QStringLiteral("pulseaudio"),
        {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
         QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--log-level=error"),
         QStringLiteral("-L"),
         QStringLiteral("module-null-sink sink_name=null rate=%1").arg(SinkRecorder::kRate),
         QStringLiteral("-L"),
         QStringLiteral("module-native-protocol-unix socket=%1 auth-anonymous=1").arg(socket)});
    if (!server_->waitForStarted(5000)) {
        *error = QStringLiteral("pulseaudio could not start: ") + server_->errorString();
        return false;
    }
    // Set before the wait below, since serverAnswers() finds the private socket only through this
    // variable.
    qputenv("PULSE_SERVER", QFile::encodeName(QStringLiteral("unix:") + socket));
    QElapsedTimer waited;
    waited.start();
    // A started process does not yet listen on its socket, so the probe is repeated every 50 ms
    // until a stream opens.
    while (!serverAnswers()) {
        if (waited.elapsed() > 10000 || server_->state() != QProcess::Running) {
            *error = QStringLiteral("the private pulseaudio does not answer");
            return false;
        }
        QThread::msleep(50);
    }
    return true;
}

SinkRecorder::~SinkRecorder() {
    {
        // The reader looks at stop_ after each block it reads, so with the monitor running it ends
        // about a millisecond later. It must be joined before the stream is freed, because it
        // reads from it without the lock.
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    if (reader_.joinable()) {
        reader_.join();
    }
    if (stream_ != nullptr) {
        pa_simple_free(stream_);
    }
}

bool SinkRecorder::start(QString *error) {
    const pa_sample_spec format = monoFormat();
    pa_buffer_attr attributes{};
    attributes.maxlength = static_cast<uint32_t>(-1);
    // One millisecond in bytes: 48000 / 1000 = 48 samples of 2 bytes, 96 in all. Larger fragments
    // would arrive in lumps and blur the arrival times.
    attributes.fragsize = kRate / 1000 * sizeof(short);
    int code = 0;
    stream_ = pa_simple_new(nullptr, "suite-test", PA_STREAM_RECORD, "@DEFAULT_MONITOR@",
                            "sink monitor", &format, nullptr, &attributes, &code);
    if (stream_ == nullptr) {
        *error = QStringLiteral("cannot record the sink: ") + QString::fromUtf8(pa_strerror(code));
        return false;
    }
    reader_ = std::thread([this] { record(); });
    // The monitor first hands over what it had buffered, in a burst: the recording
    // is live once blocks arrive at the pace of time.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 5000) {
        QThread::msleep(100);
        const Clock::time_point now = Clock::now();
        const std::lock_guard lock(mutex_);
        // At one block per millisecond, the last 300 ms hold about 300 blocks. A burst gives far
        // more and a stalled monitor far fewer. The first 600 ms are not trusted, so that a burst
        // at the start has left the window.
        const auto recent =
            std::count_if(blocks_.begin(), blocks_.end(), [now](const Block &block) {
                return now - block.arrived < std::chrono::milliseconds(300);
            });
        if (waited.elapsed() > 600 && recent > 200 && recent < 400) {
            return true;
        }
    }
    *error = QStringLiteral("the sink's monitor does not record at the pace of time");
    // The reader thread is still running here; the destructor stops it.
    return false;
}

void SinkRecorder::record() {
    const std::size_t perBlock = kRate / 1000;
    for (;;) {
        Block block;
        block.samples.resize(perBlock);
        int code = 0;
        // The read blocks until the whole millisecond is there, so it is done outside the lock; a
        // failed read ends the recording and keeps the blocks already stored.
        if (pa_simple_read(stream_, block.samples.data(), perBlock * sizeof(short), &code) < 0) {
            return;
        }
        // Taken before the lock, so that waiting for a reader of blocks_ does not make the block
        // look late.
        block.arrived = Clock::now();
        const std::lock_guard lock(mutex_);
        if (stop_) {
            return;
        }
        blocks_.push_back(std::move(block));
    }
}

QList<SinkRecorder::Span> SinkRecorder::loudSpans(Clock::time_point from, double gapMs) const {
    const std::lock_guard lock(mutex_);
    QList<Span> spans;
    const auto sampleTime = std::chrono::duration<double>(1.0 / kRate);
    for (const Block &block : blocks_) {
        if (block.arrived < from) {
            continue;
        }
        const auto count = static_cast<long>(block.samples.size());
        for (long i = 0; i < count; ++i) {
            if (std::abs(int(block.samples[std::size_t(i)])) < 3277) {
                continue;
            }
            // The arrival time belongs to the last sample of the block, and earlier ones are
            // counted back from it: in a block of 48, sample 0 lies 47 / 48000 s, about 0.98 ms,
            // before the arrival.
            const auto at = block.arrived - std::chrono::duration_cast<Clock::duration>(
                                                sampleTime * (count - 1 - i));
            // A wave passes through zero twice a period, so quiet samples alone do not end a span.
            // With a gap of 15 ms, loud samples 10 ms apart stay in one span and samples 20 ms
            // apart make two.
            if (!spans.isEmpty() &&
                std::chrono::duration<double, std::milli>(at - spans.last().end).count() < gapMs) {
                spans.last().end = at;
            } else {
                spans.append({at, at});
            }
        }
    }
    return spans;
}

std::optional<double> SinkRecorder::delayToSound(Clock::time_point from) const {
    const QList<Span> spans = loudSpans(from);
    if (spans.isEmpty()) {
        return std::nullopt;
    }
    return std::chrono::duration<double, std::milli>(spans.first().start - from).count();
}
