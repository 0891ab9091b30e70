/*
 * Checks the playing, decoding and caching of sounds in three suites that main() runs with one
 * application object. The first uses a recording channel and looks at the stops, paths and volumes
 * that reach it, without real sound. The second plays generated tones through SDL and measures how
 * long they last. The third decodes files directly and looks at their length, their onset and the
 * memory the cache keeps. The tones come from Fixtures::makeTone; an empty path from it means
 * failure, with the reason in the error string.
 */
#include "fixtures.h"
#include "pcmsound.h"
#include "recorders.h"
#include "sdlsoundchannel.h"
#include "soundcache.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The rules of the channel, on a recording back end.
class TestSoundChannelRules : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString existing_;

private Q_SLOTS:
    void initTestCase() {
        // An empty file is enough despite its extension: this suite looks at what the channel
        // records and never at decoded sound.
        existing_ = dir_.filePath(QStringLiteral("chat.mp3"));
        QFile file(existing_);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    void everyCallStopsThePreviousSound() {
        RecordingSoundChannel channel;
        channel.JoueSon(existing_);
        channel.JoueSon(dir_.filePath(QStringLiteral("absent.mp3")));
        // Two calls make two stops: the first call stops too, with nothing playing before it. The
        // missing file also counts, and its path is recorded like the other.
        QCOMPARE(channel.stops, 2);
        QCOMPARE(channel.played,
                 (QStringList{existing_, dir_.filePath(QStringLiteral("absent.mp3"))}));
    }

    void volumeSon_data() {
        QTest::addColumn<QString>("channelName");
        QTest::addColumn<int>("volume");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        // The last two columns are the pair expected after the change. Both sides start at 100, so
        // setting the left one to 40 gives 40 and 100.
        QTest::addRow("left") << "left" << 40 << "Success" << 40 << 100;
        QTest::addRow("RIGHT in capitals") << "RIGHT" << 0 << "Success" << 100 << 0;
        QTest::addRow("another word sets both") << "all" << 70 << "Success" << 70 << 70;
        QTest::addRow("100 is the top") << "left" << 100 << "Success" << 100 << 100;
        QTest::addRow("101 is refused") << "left" << 101 << "out of volume" << 100 << 100;
        QTest::addRow("below 0 is refused") << "right" << -1 << "out of volume" << 100 << 100;
    }
    void volumeSon() {
        QFETCH(QString, channelName);
        QFETCH(int, volume);
        QFETCH(QString, result);
        QFETCH(int, left);
        QFETCH(int, right);
        RecordingSoundChannel channel;
        channel.JoueSonImmediat(existing_, 100, 100);
        // Drops the pair recorded by the start of the sound, so that an empty list after a refused
        // volume shows that nothing was passed on.
        channel.volumes.clear();
        QCOMPARE(channel.VolumeSon(channelName, volume), result);
        if (result == QLatin1String("Success")) {
            QCOMPARE(channel.volumes.last(), qMakePair(left, right));
        } else {
            QVERIFY(channel.volumes.isEmpty());
        }
    }

    void playVolumesReachTheBackEnd() {
        RecordingSoundChannel channel;
        channel.JoueSonImmediat(existing_, 30, 60);
        QCOMPARE(channel.volumes.last(), qMakePair(30, 60));
        channel.JoueSonImmediat(existing_, 101, 50);
        // A start volume of 101 is brought down to 100 and the sound still starts, whereas
        // VolumeSon refuses the same value.
        QCOMPARE(channel.volumes.last(), qMakePair(100, 50));
    }
};

// The real back end, decoding real files made by sox and lame.
class TestSdlSoundChannel : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString mp3_;
    QString wav_;
    QString longMp3_;

    // From the call to the channel's end signal; a sound that cannot be played ends
    // at once.
    static qint64 timeToEnd(SdlSoundChannel &channel, const QString &path) {
        QElapsedTimer timer;
        timer.start();
        // The end of the sound it cuts comes within the call.
        channel.JoueSon(path);
        // The spy is created after the call, so it can catch only the end of the new sound and not
        // that of the one just cut.
        QSignalSpy ended(&channel, &SoundChannel::ended);
        // A file that cannot be played is already over here. Without this check the wait would
        // last its full 20 seconds, as no further signal would come.
        if (channel.isPlaying()) {
            ended.wait(20000);
        }
        return timer.elapsed();
    }

private Q_SLOTS:
    void initTestCase() {
        QString error;
        // The space in the name is deliberate: one row of the next test is about such a path.
        mp3_ = Fixtures::makeTone(dir_.path(), QStringLiteral("mot court.mp3"), 0.6, &error);
        QVERIFY2(!mp3_.isEmpty(), qPrintable(error));
        wav_ = Fixtures::makeTone(dir_.path(), QStringLiteral("trouve.wav"), 0.6, &error);
        QVERIFY2(!wav_.isEmpty(), qPrintable(error));
        longMp3_ = Fixtures::makeTone(dir_.path(), QStringLiteral("long.mp3"), 4.0, &error);
        QVERIFY2(!longMp3_.isEmpty(), qPrintable(error));
    }

    void realFilesPlayToTheirEnd_data() {
        QTest::addColumn<bool>("mp3");
        QTest::addRow("mp3, path with a space") << true;
        QTest::addRow("wav") << false;
    }
    void realFilesPlayToTheirEnd() {
        QFETCH(bool, mp3);
        SdlSoundChannel channel;
        QSignalSpy started(&channel, &SoundChannel::started);
        const qint64 elapsed = timeToEnd(channel, mp3 ? mp3_ : wav_);
        // The tone lasts 600 ms. The lower bound shows that it was not cut, with 150 ms of margin,
        // and the upper one that its end was noticed without a long delay.
        QVERIFY2(elapsed >= 450, qPrintable(QString::number(elapsed)));
        QVERIFY2(elapsed < 3000, qPrintable(QString::number(elapsed)));
        QCOMPARE(started.count(), 1);
        QVERIFY(!channel.isPlaying());
        // Played again, the same file plays whole again.
        QVERIFY(timeToEnd(channel, mp3 ? mp3_ : wav_) >= 450);
    }

    void immediatePlayReturnsAtOnce() {
        SdlSoundChannel channel;
        QElapsedTimer timer;
        timer.start();
        channel.JoueSon(longMp3_);
        // The tone lasts 4 seconds, so returning within one second shows that the call does not
        // wait for its end.
        QVERIFY(timer.elapsed() < 1000);
        QVERIFY(channel.isPlaying());
        channel.stop();
        QVERIFY(!channel.isPlaying());
    }

    void missingFileStopsThePlayingSound() {
        SdlSoundChannel channel;
        channel.JoueSon(longMp3_);
        QTRY_VERIFY(channel.isPlaying());
        channel.JoueSon(dir_.filePath(QStringLiteral("absent.mp3")));
        QVERIFY(!channel.isPlaying());
        // Gives the event loop time to bring in anything still pending from the first sound, which
        // must not start playing again.
        QTest::qWait(300);
        QVERIFY(!channel.isPlaying());
    }

    void secondSoundCutsTheFirst() {
        SdlSoundChannel channel;
        channel.JoueSon(longMp3_);
        QTRY_VERIFY(channel.isPlaying());
        // Waiting on the short sound ends with it: the long one is gone.
        const qint64 elapsed = timeToEnd(channel, wav_);
        // The long tone alone would take 4 seconds and the short one takes 0.6, so a result under
        // 2.5 seconds shows that the wait followed the short one.
        QVERIFY2(elapsed < 2500, qPrintable(QString::number(elapsed)));
        QVERIFY(!channel.isPlaying());
    }

    void unplayableFileIsSilent() {
        const QString garbage = dir_.filePath(QStringLiteral("abime.mp3"));
        QFile file(garbage);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, '\x5a'));
        file.close();
        SdlSoundChannel channel;
        // The limit lies well under the 20 seconds that timeToEnd would spend on a sound whose end
        // is never signalled.
        QVERIFY(timeToEnd(channel, garbage) < 5000);
        QVERIFY(!channel.isPlaying());
        // The channel still plays the next sound.
        QVERIFY(timeToEnd(channel, wav_) >= 450);
    }
};

// Decoding sound files once, and keeping them.
class TestSoundFiles : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Milliseconds from the start of the sound to its first loud sample.
    static double firstLoud(const PcmSound &sound) {
        // The samples of all channels lie one after another within a frame, so frame * kChannels
        // is the first channel's sample. A frame's time in milliseconds is its number × 1000 /
        // kRate; -1 means that no sample was louder than 0.1.
        for (qint64 frame = 0; frame < sound.frames(); ++frame) {
            if (std::abs(sound.samples[std::size_t(frame * PcmSound::kChannels)]) > 0.1F) {
                return double(frame) * 1000 / PcmSound::kRate;
            }
        }
        return -1;
    }

    // The sound's length: a wave's exactly, an mp3's with the ringing that its
    // encoder leaves after a tone cut short.
    static bool lasts(const PcmSound &sound, double seconds, bool mp3) {
        // For 0.5 seconds, a wave must last between 0.49 and 0.51 and an mp3 between 0.49 and
        // 0.58.
        return sound.seconds() > seconds - 0.01 && sound.seconds() < seconds + (mp3 ? 0.08 : 0.01);
    }

private Q_SLOTS:
    void filesDecodeWholeAndStartAtOnce_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("wave");
        QTest::addRow("wav") << "mot.wav"
                             << "sine";
        QTest::addRow("mp3, its encoder's silence dropped") << "mot.mp3"
                                                            << "sine";
        QTest::addRow("capital extension") << "MOT2.MP3"
                                           << "sine";
        // A harsh onset: the encoder's pre-echo before it is far louder than a sine's.
        QTest::addRow("mp3 of a harsh sound") << "dur.mp3"
                                              << "square";
    }
    void filesDecodeWholeAndStartAtOnce() {
        QFETCH(QString, name);
        QFETCH(QString, wave);
        QString error;
        const QString path = Fixtures::makeTone(dir_.path(), name, 0.5, &error, wave);
        QVERIFY2(!path.isEmpty(), qPrintable(error));
        const std::shared_ptr<const PcmSound> sound = PcmSound::decodeFile(path);
        QVERIFY(sound);
        // Any name that does not end in .wav in small letters gets the wider mp3 margin, which
        // covers MOT2.MP3 as well.
        QVERIFY2(lasts(*sound, 0.5, !name.endsWith(QLatin1String(".wav"))),
                 qPrintable(QString::number(sound->seconds())));
        // The tone must be heard within 5 ms. Silence that an encoder puts before the sound would
        // push the first loud sample later if it were kept.
        QVERIFY2(firstLoud(*sound) < 5, qPrintable(QString::number(firstLoud(*sound))));
    }

    void theContentDecidesNotTheName() {
        QString error;
        const QString mp3 =
            Fixtures::makeTone(dir_.path(), QStringLiteral("vrai.mp3"), 0.4, &error);
        QVERIFY2(!mp3.isEmpty(), qPrintable(error));
        const QString named = dir_.filePath(QStringLiteral("faux.wav"));
        // The copy holds mp3 data under a wave's name, so the mp3 margin is the right one for its
        // length.
        QVERIFY(QFile::copy(mp3, named));
        const auto sound = PcmSound::decodeFile(named);
        QVERIFY(sound);
        QVERIFY2(lasts(*sound, 0.4, true), qPrintable(QString::number(sound->seconds())));
    }

    // A file that says it lasts hours (three hours of silence in a few hundred KB)
    // or a long mp3 gives its first minute: bounded in memory and in time.
    void aLongSoundGivesItsFirstMinute_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("made"); // sox's arguments after its output file
        QTest::addRow("three hours in a FLAC named .wav")
            << "trois_heures.wav" << QStringList{"trim", "0", "3:00:00"};
        QTest::addRow("two minutes of mp3") << "deux_minutes.mp3" << QStringList{};
    }
    void aLongSoundGivesItsFirstMinute() {
        QFETCH(QString, name);
        QFETCH(QStringList, made);
        QString path;
        // Empty arguments mean a real two-minute tone from makeTone; otherwise sox is run here to
        // write silence.
        if (made.isEmpty()) {
            QString error;
            path = Fixtures::makeTone(dir_.path(), name, 120, &error);
            QVERIFY2(!path.isEmpty(), qPrintable(error));
        } else {
            const QString flac = dir_.filePath(QStringLiteral("silence.flac"));
            // With -n sox has no input file and produces silence without end, so the trim
            // arguments set the length. Three hours at 8000 samples per second are 86.4 million
            // samples.
            QCOMPARE(QProcess::execute(QStringLiteral("sox"),
                                       QStringList{QStringLiteral("-n"), QStringLiteral("-r"),
                                                   QStringLiteral("8000"), QStringLiteral("-c"),
                                                   QStringLiteral("1"), flac} +
                                           made),
                     0);
            // The file stays under 1 MB, so its size on disk gives no hint of how much memory the
            // decoded sound would take.
            QVERIFY(QFileInfo(flac).size() < 1024 * 1024);
            path = dir_.filePath(name);
            QVERIFY(QFile::rename(flac, path));
        }
        // The warning has to be announced before the decoding that logs it, and the test also
        // fails if it never comes.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("son coupé après 60")));
        QElapsedTimer clock;
        clock.start();
        const auto sound = PcmSound::decodeFile(path);
        QVERIFY(sound);
        // The sound is cut at 60 seconds and not refused. The small margins allow for a cut that
        // does not fall exactly on the minute.
        QVERIFY2(sound->seconds() > 59.9 && sound->seconds() <= 60.01,
                 qPrintable(QString::number(sound->seconds())));
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    }

    void damagedOrMissingFilesGiveNothing() {
        const QString garbage = dir_.filePath(QStringLiteral("abime.wav"));
        QFile file(garbage);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The first four bytes are those of a wave file and the rest is filler, so the file passes
        // a look at its beginning and must fail later.
        file.write(QByteArray("RIFF") + QByteArray(2048, '\x5a'));
        file.close();
        QVERIFY(!PcmSound::decodeFile(garbage));
        QVERIFY(!PcmSound::decodeFile(dir_.filePath(QStringLiteral("absent.mp3"))));
        QVERIFY(!PcmSound::decodeWave(QByteArray(100, '\x01')));
    }

    void theCacheKeepsWithinItsBoundAndSeesChangedFiles() {
        QString error;
        const QString one = Fixtures::makeTone(dir_.path(), QStringLiteral("un.wav"), 0.5, &error);
        const QString two =
            Fixtures::makeTone(dir_.path(), QStringLiteral("deux.wav"), 0.5, &error);
        QVERIFY2(!one.isEmpty() && !two.isEmpty(), qPrintable(error));
        // Room for one half-second sound only.
        SoundCache cache(PcmSound::kRate * PcmSound::kChannels * sizeof(float) * 6 / 10);
        const auto first = cache.get(one);
        // The same pointer comes back, so the second request was served from the cache and not
        // decoded again.
        QCOMPARE(cache.get(one), first);
        cache.get(two);
        // Taking in the second sound has to push out the first, since both together exceed the
        // bound.
        QVERIFY(!cache.contains(one));
        QVERIFY(cache.contains(two));
        QVERIFY(cache.bytes() <= PcmSound::kRate * PcmSound::kChannels * sizeof(float) * 6 / 10);
        // The file is replaced by a shorter one: it is decoded anew.
        QTest::qWait(20);
        QVERIFY(
            !Fixtures::makeTone(dir_.path(), QStringLiteral("deux.wav"), 0.2, &error).isEmpty());
        // The new length of 0.2 seconds shows that the cached sound of 0.5 seconds was not handed
        // out for the changed file.
        QVERIFY(lasts(*cache.get(two), 0.2, false));
    }

    // A sound decoded ahead is the one played; it counts within the bound once it is
    // decoded, even when it is never played.
    void soundsDecodedAheadArePlayedAndCounted() {
        QString error;
        const QString one = Fixtures::makeTone(dir_.path(), QStringLiteral("un.mp3"), 0.5, &error);
        const QString two =
            Fixtures::makeTone(dir_.path(), QStringLiteral("deux.mp3"), 0.5, &error);
        QVERIFY2(!one.isEmpty() && !two.isEmpty(), qPrintable(error));
        const std::size_t bound = PcmSound::kRate * PcmSound::kChannels * sizeof(float) * 6 / 10;
        SoundCache played(bound);
        played.prefetch(one);
        // get() may be called before the decoding ahead has finished; it must still return the
        // whole sound.
        const auto first = played.get(one);
        QVERIFY(first);
        QVERIFY(lasts(*first, 0.5, true));
        QCOMPARE(played.get(one), first);

        SoundCache ahead(bound);
        // The whole expression is repeated at each try, so prefetch is asked again each time
        // before bytes() is read. The count rises only once the decoded sound has been taken in.
        QTRY_VERIFY((ahead.prefetch(one), ahead.bytes() > 0));
        QVERIFY(ahead.get(two));
        // The sound decoded ahead was never requested with get(), yet it is pushed out like any
        // other when the second one needs the room.
        QVERIFY(!ahead.contains(one));
        QVERIFY(ahead.bytes() <= bound);
        // Decoding a missing file ahead does no harm: the later request simply gets a null
        // pointer.
        ahead.prefetch(dir_.filePath(QStringLiteral("absent.mp3")));
        QVERIFY(!ahead.get(dir_.filePath(QStringLiteral("absent.mp3"))));
    }
};

int main(int argc, char *argv[]) {
    // Comes before QApplication is built, because Qt reads settings such as the display platform
    // from the environment at that moment.
    Fixtures::isolateEnvironment();
    QApplication app(argc, argv);
    TestSoundChannelRules rules;
    TestSdlSoundChannel media;
    TestSoundFiles files;
    // The single | evaluates all its operands, so each suite runs even if another fails, and the
    // exit code is nonzero as soon as one has failures. With || the first failure would skip the
    // rest.
    return QTest::qExec(&rules, argc, argv) | QTest::qExec(&media, argc, argv) |
           QTest::qExec(&files, argc, argv);
}
#include "tst_soundchannel.moc"
