/*
 * Follows a sentence from text to wave bytes to the sound channel. The first tests look at the
 * bytes synthesize() returns and at what speak() hands to a recording channel. The last one plays
 * through a real SdlSoundChannel and compares the time taken with the length worked out from the
 * wave.
 */
#include "fixtures.h"
#include "recorders.h"
#include "sdlsoundchannel.h"
#include "speech.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtEndian>
#include <QTest>

class TestSpeech : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void frenchSentenceBecomesAWave() {
        const QByteArray wave =
            EspeakSpeech::synthesize(QStringLiteral("Clique sur le mot écrit."));
        QVERIFY(wave.startsWith("RIFF"));
        QCOMPARE(wave.mid(8, 8), QByteArray("WAVEfmt "));
        const auto rate = qFromLittleEndian<quint32>(wave.constData() + 24);
        // In a plain 44-byte wave header the data size stands at byte 40. With one channel of
        // 16-bit samples, as many bytes as the rate last half a second: 22050 bytes at 44100 bytes
        // a second.
        const auto dataSize = qFromLittleEndian<quint32>(wave.constData() + 40);
        QCOMPARE(qsizetype(dataSize) + 44, wave.size());
        // Half a second at least of spoken sound.
        QVERIFY2(dataSize > rate, qPrintable(QString::number(dataSize)));
    }

    void nothingToSayGivesNothing() {
        QVERIFY(EspeakSpeech::synthesize(QStringLiteral("   ")).isEmpty());
        RecordingSoundChannel channel;
        EspeakSpeech speech(channel);
        speech.speak(QString());
        QVERIFY(channel.played.isEmpty());
    }

    void speechGoesThroughTheSoundChannel() {
        RecordingSoundChannel channel;
        EspeakSpeech speech(channel);
        speech.speak(QStringLiteral("Bonjour"));
        QCOMPARE(channel.played, QStringList{QStringLiteral("<wave>")});
    }

    void theChannelEndsWhenTheSentenceIsSpoken() {
        SdlSoundChannel channel;
        EspeakSpeech speech(channel);
        const QString sentence = QStringLiteral("Montre les mots qui commencent par le son a.");
        const QByteArray wave = EspeakSpeech::synthesize(sentence);
        // Leaves out the 44-byte header: 88244 bytes give 88200 * 1000 / 44100 = 2000 ms.
        // Multiplying first keeps the milliseconds that an earlier division would drop.
        const qint64 duration = qint64(wave.size() - 44) * 1000 / (2 * 22050);
        QSignalSpy ended(&channel, &SoundChannel::ended);
        QElapsedTimer timer;
        timer.start();
        speech.speak(sentence);
        // The call returns at once; the program goes on while the sentence plays.
        QVERIFY(timer.elapsed() < duration / 2);
        QVERIFY(channel.isPlaying());
        QVERIFY(ended.wait(int(duration) + 5000));
        // For a 2000 ms sentence, the signal may not come before 1600 ms.
        QVERIFY2(timer.elapsed() >= duration * 8 / 10,
                 qPrintable(QStringLiteral("%1 of %2 ms").arg(timer.elapsed()).arg(duration)));
        QVERIFY(!channel.isPlaying());
    }
};

SUITE_TEST_MAIN(TestSpeech)
#include "tst_speech.moc"
