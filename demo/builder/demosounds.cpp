#include "demosounds.h"

#include "speech.h"

#include <QFile>
#include <QProcess>

namespace {

bool run(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

bool encode(const QString &wavPath, const QString &mp3Path) {
    const bool encoded =
        run(QStringLiteral("lame"), {QStringLiteral("--quiet"), QStringLiteral("-b"),
                                     QStringLiteral("64"), wavPath, mp3Path});
    QFile::remove(wavPath);
    return encoded;
}

} // namespace

namespace DemoSounds {

bool speak(const QString &text, const QString &mp3Path) {
    const QByteArray wave = EspeakSpeech::synthesize(text);
    const QString wavPath = mp3Path + QStringLiteral(".wav");
    QFile file(wavPath);
    if (wave.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(wave) != wave.size()) {
        return false;
    }
    file.close();
    return encode(wavPath, mp3Path);
}

bool jingle(Jingle kind, const QString &mp3Path) {
    const QString wavPath = mp3Path + QStringLiteral(".wav");
    // Success: a bright rising arpeggio; failure: two low falling notes.
    const QStringList notes =
        kind == Jingle::Success
            ? QStringList{QStringLiteral("0.12"),  QStringLiteral("pluck"), QStringLiteral("C5"),
                          QStringLiteral("pluck"), QStringLiteral("E5"),    QStringLiteral("pluck"),
                          QStringLiteral("G5"),    QStringLiteral("pluck"), QStringLiteral("C6")}
            : QStringList{QStringLiteral("0.25"), QStringLiteral("triangle"), QStringLiteral("E3"),
                          QStringLiteral("triangle"), QStringLiteral("C3")};
    QStringList arguments{QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("22050"),
                          QStringLiteral("-c"), QStringLiteral("1"),  wavPath};
    const QString length = notes.first();
    QStringList parts;
    for (qsizetype i = 1; i + 1 < notes.size(); i += 2) {
        parts.append(QStringLiteral("synth %1 %2 %3 fade 0 %1 0.05 gain -8 : ")
                         .arg(length, notes.at(i), notes.at(i + 1)));
    }
    arguments += parts.join(QString()).chopped(3).split(u' ', Qt::SkipEmptyParts);
    return run(QStringLiteral("sox"), arguments) && encode(wavPath, mp3Path);
}

} // namespace DemoSounds
