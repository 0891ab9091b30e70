#include "fixtures.h"
#include "mediasoundchannel.h"
#include "recorders.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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
        existing_ = dir_.filePath(QStringLiteral("chat.mp3"));
        QFile file(existing_);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    void everyCallStopsThePreviousSound() {
        RecordingSoundChannel channel;
        channel.JoueSon(existing_, SoundChannel::Return::AtOnce);
        channel.JoueSon(dir_.filePath(QStringLiteral("absent.mp3")), SoundChannel::Return::AtOnce);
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
        QCOMPARE(channel.volumes.last(), qMakePair(100, 50));
    }
};

// The real back end, decoding real files made by sox and lame.
class TestMediaSoundChannel : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString mp3_;
    QString wav_;
    QString longMp3_;

    static qint64 timeToEnd(MediaSoundChannel &channel, const QString &path) {
        QElapsedTimer timer;
        timer.start();
        channel.JoueSonAttente(path, 100, 100);
        return timer.elapsed();
    }

private Q_SLOTS:
    void initTestCase() {
        QString error;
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
        MediaSoundChannel channel;
        QSignalSpy started(&channel, &SoundChannel::started);
        const qint64 elapsed = timeToEnd(channel, mp3 ? mp3_ : wav_);
        QVERIFY2(elapsed >= 450, qPrintable(QString::number(elapsed)));
        QVERIFY2(elapsed < 3000, qPrintable(QString::number(elapsed)));
        QCOMPARE(started.count(), 1);
        QVERIFY(!channel.isPlaying());
        // Played again, the same file plays whole again.
        QVERIFY(timeToEnd(channel, mp3 ? mp3_ : wav_) >= 450);
    }

    void immediatePlayReturnsAtOnce() {
        MediaSoundChannel channel;
        QElapsedTimer timer;
        timer.start();
        channel.JoueSon(longMp3_, SoundChannel::Return::AtOnce);
        QVERIFY(timer.elapsed() < 1000);
        QVERIFY(channel.isPlaying());
        channel.stop();
        QVERIFY(!channel.isPlaying());
    }

    void missingFileStopsThePlayingSound() {
        MediaSoundChannel channel;
        channel.JoueSon(longMp3_, SoundChannel::Return::AtOnce);
        QTRY_VERIFY(channel.isPlaying());
        channel.JoueSon(dir_.filePath(QStringLiteral("absent.mp3")), SoundChannel::Return::AtOnce);
        QVERIFY(!channel.isPlaying());
        QTest::qWait(300);
        QVERIFY(!channel.isPlaying());
    }

    void secondSoundCutsTheFirst() {
        MediaSoundChannel channel;
        channel.JoueSon(longMp3_, SoundChannel::Return::AtOnce);
        QTRY_VERIFY(channel.isPlaying());
        // Waiting on the short sound ends with it: the long one is gone.
        const qint64 elapsed = timeToEnd(channel, wav_);
        QVERIFY2(elapsed < 2500, qPrintable(QString::number(elapsed)));
        QVERIFY(!channel.isPlaying());
    }

    void unplayableFileIsSilent() {
        const QString garbage = dir_.filePath(QStringLiteral("abime.mp3"));
        QFile file(garbage);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, '\x5a'));
        file.close();
        MediaSoundChannel channel;
        QElapsedTimer timer;
        timer.start();
        channel.JoueSonAttente(garbage, 100, 100);
        QVERIFY(timer.elapsed() < 5000);
        QVERIFY(!channel.isPlaying());
        // The channel still plays the next sound.
        QVERIFY(timeToEnd(channel, wav_) >= 450);
    }
};

int main(int argc, char *argv[]) {
    Fixtures::isolateEnvironment();
    QApplication app(argc, argv);
    TestSoundChannelRules rules;
    TestMediaSoundChannel media;
    return QTest::qExec(&rules, argc, argv) | QTest::qExec(&media, argc, argv);
}
#include "tst_soundchannel.moc"
