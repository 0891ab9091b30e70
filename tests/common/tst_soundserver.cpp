// What a child hears: the sound channel played through a real sound server, its
// sink recorded. The server is the one $PULSE_SERVER names, or a private
// PulseAudio with a null sink started for this test.
#include "fixtures.h"
#include "pcmsound.h"
#include "sdlsoundchannel.h"
#include "soundrecorder.h"
#include "soundserver.h"
#include "speech.h"
#include "testmain.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

// The listening tests share one server, one recorder and one channel, and mark their own start
// time to find their part of the recording. Sound from one test can still be at the sink when the
// next begins.
class TestSoundServer : public QObject {
    Q_OBJECT

    using Clock = SinkRecorder::Clock;

    // Declared first so that it is destroyed last: members go in reverse order, and the recorder
    // and the channel use the server until they are gone.
    PrivateSoundServer server_;
    std::unique_ptr<SinkRecorder> recorder_;
    std::unique_ptr<SdlSoundChannel> channel_;
    QTemporaryDir dir_;
    QString wav_;
    QString mp3_;
    QString long_;

    static double since(Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    }

private Q_SLOTS:
    // The server comes first, as the recorder and the channel connect to it. The driver check
    // matters because the recorder would not hear a channel that plays through anything but
    // PulseAudio. A failure here makes Qt Test skip the tests.
    void initTestCase() {
        QString error;
        QVERIFY2(server_.start(&error), qPrintable(error));
        recorder_ = std::make_unique<SinkRecorder>();
        QVERIFY2(recorder_->start(&error), qPrintable(error));
        channel_ = std::make_unique<SdlSoundChannel>();
        QCOMPARE(channel_->driver(), QStringLiteral("pulseaudio"));
        wav_ = Fixtures::makeTone(dir_.path(), QStringLiteral("trouve.wav"), 0.3, &error);
        mp3_ = Fixtures::makeTone(dir_.path(), QStringLiteral("Chat.MP3"), 0.3, &error);
        long_ = Fixtures::makeTone(dir_.path(), QStringLiteral("long.mp3"), 4.0, &error);
        QVERIFY2(!wav_.isEmpty() && !mp3_.isEmpty() && !long_.isEmpty(), qPrintable(error));
    }

    void everyRepeatedPlayIsHeardAtOnce_data() {
        QTest::addColumn<bool>("mp3");
        QTest::addColumn<bool>("prepared");
        QTest::addRow("the same wav") << false << false;
        QTest::addRow("the same mp3") << true << false;
        QTest::addRow("the same mp3, prepared") << true << true;
    }
    // Plays a 300 ms tone every 450 ms. That leaves about 150 ms of quiet before the next call, so
    // a delay measured from a call belongs to that play and not to the tail of the one before.
    void everyRepeatedPlayIsHeardAtOnce() {
        QFETCH(bool, mp3);
        QFETCH(bool, prepared);
        const QString file = mp3 ? mp3_ : wav_;
        if (prepared) {
            channel_->prepare(file);
        }
        int heard = 0;
        QList<double> late;
        for (int play = 0; play < 20; ++play) {
            const Clock::time_point called = Clock::now();
            channel_->JoueSon(file);
            QTest::qWait(450);
            // An empty delay means that no sound followed the call. A play heard after 82 ms
            // counts in both heard and late, so a lost play and a slow one fail on different
            // checks.
            const auto delay = recorder_->delayToSound(called);
            heard += delay ? 1 : 0;
            if (delay && *delay > 70) {
                late.append(*delay);
            }
        }
        QCOMPARE(heard, 20);
        QVERIFY2(late.isEmpty(), qPrintable(QStringLiteral("%1 plays later than 70 ms, first %2 ms")
                                                .arg(late.size())
                                                .arg(late.value(0))));
    }

    void aNewSoundCutsThePlayingOne() {
        const Clock::time_point called = Clock::now();
        channel_->JoueSon(long_);
        QTest::qWait(300);
        channel_->JoueSon(wav_);
        QTest::qWait(1200);
        const QList<SinkRecorder::Span> spans = recorder_->loudSpans(called);
        QVERIFY(!spans.isEmpty());
        // 300 ms of the long tone, then the 300 ms of the short one, then silence.
        const double end = since(called, spans.last().end);
        // The sound should end near 600 ms. A long tone that was not cut would still be loud when
        // the waiting stops at 1500 ms, and a short tone that never played would let the sound end
        // near 300 ms.
        QVERIFY2(end > 550 && end < 750, qPrintable(QString::number(end)));
        QVERIFY(!channel_->isPlaying());
    }

    void aWaitedSoundLastsItsLength() {
#ifdef SUITE_SANITIZED
        QSKIP("the sanitizers slow the sound thread past its deadlines: the length heard is "
              "measured in the normal build");
#endif
        QString error;
        const QString tone =
            Fixtures::makeTone(dir_.path(), QStringLiteral("attente.wav"), 0.6, &error);
        QVERIFY2(!tone.isEmpty(), qPrintable(error));
        const Clock::time_point called = Clock::now();
        QSignalSpy ended(channel_.get(), &SoundChannel::ended);
        channel_->JoueSon(tone);
        // The signal may have come before wait() is entered, and wait() looks for a new one, so
        // the spy is checked first.
        QVERIFY(!ended.isEmpty() || ended.wait(5000));
        const double waited = since(called, Clock::now());
        QTest::qWait(200);
        const QList<SinkRecorder::Span> spans = recorder_->loudSpans(called);
        QCOMPARE(spans.size(), 1);
        QVERIFY2(std::abs(spans.first().milliseconds() - 600) < 30,
                 qPrintable(QString::number(spans.first().milliseconds())));
        // The wait ends with the sound at the sink, not before it, not long after it.
        const double heardTo = since(called, spans.first().end);
        // With sound heard to 640 ms, a wait from 630 ms to just under 700 ms passes.
        QVERIFY2(
            waited >= heardTo - 10 && waited < heardTo + 60,
            qPrintable(QStringLiteral("waited %1 ms, heard to %2 ms").arg(waited).arg(heardTo)));
    }

    void aDamagedFileBreaksNothingAfterIt() {
        const QString damaged = dir_.filePath(QStringLiteral("abime.mp3"));
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The ID3 mark makes the file begin like a tagged mp3, while the repeated byte after it
        // holds no sound to decode.
        file.write(QByteArray("ID3") + QByteArray(4096, '\x5a'));
        file.close();
        const Clock::time_point before = Clock::now();
        channel_->JoueSon(damaged);
        QTest::qWait(300);
        QVERIFY(!recorder_->delayToSound(before));
        const Clock::time_point called = Clock::now();
        channel_->JoueSon(wav_);
        QTest::qWait(450);
        QVERIFY(recorder_->delayToSound(called));
    }

    void speechIsHeard() {
        EspeakSpeech speech(*channel_);
        QSignalSpy ended(channel_.get(), &SoundChannel::ended);
        const Clock::time_point called = Clock::now();
        speech.speak(QStringLiteral("Montre les vaches."));
        QVERIFY(ended.wait(10000));
        QTest::qWait(200);
        const QList<SinkRecorder::Span> spans = recorder_->loudSpans(called);
        QVERIFY(!spans.isEmpty());
        QVERIFY(since(spans.first().start, spans.last().end) > 300);
    }

    // Qt Test runs this last, after the two tests declared below it, so they still have the
    // channel and the recorder. Both are released while the server is still there.
    void cleanupTestCase() {
        channel_.reset();
        recorder_.reset();
    }

    // A word said at the microphone becomes a wave file. The private server's
    // microphone is its sink's monitor: what the channel plays is what is said.
    void aWordSaidIsRecorded() {
        SoundRecorder recorder;
        QString error;
        QVERIFY2(recorder.start(&error), qPrintable(error));
        QVERIFY(recorder.isRecording());
        channel_->JoueSon(long_);
        QTest::qWait(900);
        // Stopped by hand, since the four-second tone would otherwise sound on into the next test.
        // The recording should hold about 0.9 s, and the wide limits leave room for delay at both
        // ends.
        channel_->stop();
        const QByteArray wave = recorder.stop();
        QVERIFY(!recorder.isRecording());
        const std::shared_ptr<const PcmSound> heard = PcmSound::decodeWave(wave);
        QVERIFY(heard != nullptr);
        QVERIFY2(heard->seconds() > 0.6 && heard->seconds() < 2.0,
                 qPrintable(QString::number(heard->seconds())));
    }

    // A recording that starts well but hears silence must come back empty, not as a wave of zeros.
    // The quiet check reads the clock again at each try, so its 500 ms window moves on until the
    // earlier tone has left it.
    void aSilentRecordingIsNone() {
        // The sink quiet first: what an earlier test played has left it.
        QTRY_VERIFY_WITH_TIMEOUT(
            recorder_->loudSpans(Clock::now() - std::chrono::milliseconds(500)).isEmpty(), 5000);
        SoundRecorder recorder;
        QString error;
        QVERIFY2(recorder.start(&error), qPrintable(error));
        QTest::qWait(400);
        QVERIFY(recorder.stop().isEmpty());
    }
};

SUITE_TEST_MAIN(TestSoundServer)
#include "tst_soundserver.moc"
