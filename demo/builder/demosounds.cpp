/*
 * Makes sound files from espeak-ng speech or from notes synthesised by sox. Both ways first write
 * a wave, under a temporary name when an mp3 is wanted, and then share one last step that encodes
 * it and removes the temporary file.
 */
#include "demosounds.h"

#include "mp3encoder.h"
#include "speech.h"

#include <QFile>
#include <QProcess>

namespace {

bool run(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    // A program that cannot start, runs past 60 seconds, crashes or returns a non-zero code counts
    // as failed.
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

bool isMp3(const QString &path) {
    return path.endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive);
}

// A wave made at wavPath becomes the file at path (encoded when it is an mp3).
bool finish(const QString &wavPath, const QString &path) {
    if (!isMp3(path)) {
        return true;
    }
    const bool encoded = Mp3Encoder::encode(wavPath, path);
    QFile::remove(wavPath);
    return encoded;
}

QString wavFor(const QString &path) {
    // "a.mp3" is first made as "a.mp3.wav", while "a.wav" is written in place.
    return isMp3(path) ? path + QStringLiteral(".wav") : path;
}

} // namespace

namespace DemoSounds {

bool speak(const QString &text, const QString &path) {
    const QByteArray wave = EspeakSpeech::synthesize(text);
    QFile file(wavFor(path));
    if (wave.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(wave) != wave.size()) {
        return false;
    }
    // Closing flushes the data, so the encoder reads the whole wave.
    file.close();
    return finish(wavFor(path), path);
}

bool tune(const QStringList &notes, double seconds, const QString &shape, const QString &path) {
    QStringList arguments{QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("22050"),
                          QStringLiteral("-c"), QStringLiteral("1"),  QStringLiteral("-b"),
                          QStringLiteral("16"), wavFor(path)};
    const QString length = QString::number(seconds);
    for (qsizetype i = 0; i < notes.size(); ++i) {
        // One effects chain per note: synthesised, faded out over its last 0.04 seconds and
        // lowered by 8 dB.
        arguments += {QStringLiteral("synth"),
                      length,
                      shape,
                      notes.at(i),
                      QStringLiteral("fade"),
                      QStringLiteral("0"),
                      length,
                      QStringLiteral("0.04"),
                      QStringLiteral("gain"),
                      QStringLiteral("-8")};
        if (i + 1 < notes.size()) {
            // A colon starts the next chain, whose sound follows in the same output. C5 and E5
            // give "synth ... C5 ... : synth ... E5 ...", with no colon after the last note.
            arguments += QStringLiteral(":");
        }
    }
    return run(QStringLiteral("sox"), arguments) && finish(wavFor(path), path);
}

} // namespace DemoSounds
