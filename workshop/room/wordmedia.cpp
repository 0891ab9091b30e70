/*
 * Brings a word's picture or sound to its target file, with each successful path ending in
 * writeTarget(). Speech is synthesized to a wave in memory and handed to saveWave(), which writes
 * it directly or, for an mp3 target, through a scratch file and waveToTarget(). Imported sounds
 * are sorted by their first bytes, and pictures are shrunk and encoded in memory. A failed step
 * returns false with its reason in *error, and success leaves *error untouched.
 */
#include "wordmedia.h"

#include "mp3encoder.h"
#include "pcmsound.h"
#include "picturefile.h"
#include "speech.h"
#include "textfile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

namespace {

// Lets a caller set the reason and return false in one statement. `error` must point to a string,
// as it is written unconditionally.
bool fail(QString *error, const QString &reason) {
    *error = reason;
    return false;
}

// The bytes written at the target by the suite's safe write, its folder made
// when missing.
bool writeTarget(const QString &target, const QByteArray &bytes, QString *error) {
    QDir().mkpath(QFileInfo(target).absolutePath());
    if (!TextFile::replaceWith(target, bytes)) {
        return fail(error, QStringLiteral("%1 ne peut pas être écrit : %2")
                               .arg(QDir::toNativeSeparators(target), TextFile::lastError()));
    }
    return true;
}

bool copyToTarget(const QString &made, const QString &target, QString *error) {
    QFile file(made);
    if (!file.open(QIODevice::ReadOnly)) {
        return fail(error, QStringLiteral("%1 ne peut pas être lu.").arg(made));
    }
    return writeTarget(target, file.readAll(), error);
}

// The target's name alone decides the format, in either case of letters: "son.MP3" asks for an
// mp3.
bool wantsMp3(const QString &path) {
    return path.endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive);
}

// A wave file becomes the target's sound: as it is, or encoded when the target is
// an mp3.
bool waveToTarget(const QString &wave, const QString &target, QString *error) {
    if (!wantsMp3(target)) {
        return copyToTarget(wave, target, error);
    }
    // The folder and the mp3 in it are removed when scratch is destroyed, so the copy to the
    // target has to be finished before this function returns.
    const QTemporaryDir scratch;
    const QString mp3 = scratch.filePath(QStringLiteral("son.mp3"));
    if (!scratch.isValid() || !Mp3Encoder::encode(wave, mp3)) {
        return fail(error, QStringLiteral("Le son n'a pas pu être converti en mp3 "
                                          "(le programme lame est-il installé ?)."));
    }
    return copyToTarget(mp3, target, error);
}

} // namespace

namespace WordMedia {

bool importPicture(const QString &source, const QString &target, QString *error) {
    const QImage picture = PictureFile::read(source);
    if (picture.isNull()) {
        return fail(
            error,
            QStringLiteral("%1 n'est pas une image lisible.").arg(QFileInfo(source).fileName()));
    }
    // Only a picture too large is scaled, its proportions kept: 1200 by 900 becomes 400 by 300.
    // One of 300 by 200 stays as it is, because scaled() would enlarge it.
    const QImage fitted = picture.width() > kPictureSide || picture.height() > kPictureSide
                              ? picture.scaled(kPictureSide, kPictureSide, Qt::KeepAspectRatio,
                                               Qt::SmoothTransformation)
                              : picture;
    // Encoded in memory first, so a failed encoding leaves the target as it was. The format is
    // named here and does not follow the target's suffix.
    QBuffer jpeg;
    jpeg.open(QIODevice::WriteOnly);
    if (!fitted.save(&jpeg, "JPG", 90)) {
        return fail(error, QStringLiteral("L'image %1 ne peut pas être écrite.").arg(target));
    }
    return writeTarget(target, jpeg.data(), error);
}

bool speak(const QString &text, const QString &target, QString *error) {
    const QByteArray wave = EspeakSpeech::synthesize(text);
    if (wave.isEmpty()) {
        return fail(error, QStringLiteral("La voix française n'est pas installée "
                                          "(paquet espeak-ng-data)."));
    }
    return saveWave(wave, target, error);
}

bool saveWave(const QByteArray &wave, const QString &target, QString *error) {
    if (!wantsMp3(target)) {
        return writeTarget(target, wave, error);
    }
    const QTemporaryDir scratch;
    QFile file(scratch.filePath(QStringLiteral("son.wav")));
    // A write that stops short counts as a failure, so a truncated wave never reaches the encoder.
    if (!scratch.isValid() || !file.open(QIODevice::WriteOnly) || file.write(wave) != wave.size()) {
        return fail(error, QStringLiteral("Le son ne peut pas être écrit."));
    }
    // Closing flushes the buffered bytes; the encoder opens the file by name and could otherwise
    // find it incomplete.
    file.close();
    return waveToTarget(file.fileName(), target, error);
}

bool importSound(const QString &source, const QString &target, QString *error) {
    if (!PcmSound::isSound(source)) {
        return fail(error, QStringLiteral("Choisissez un son mp3 ou wav."));
    }
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        return fail(error, QStringLiteral("%1 ne peut pas être lu.").arg(source));
    }
    // peek() leaves the position at the start, so readAll() below still gives the whole file. A
    // wave has "RIFF" in bytes 0 to 3 and "WAVE" in bytes 8 to 11, so one named .mp3 is still
    // recognized.
    const QByteArray head = file.peek(12);
    const bool isWave = head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
    return isWave ? waveToTarget(source, target, error)
                  : writeTarget(target, file.readAll(), error);
}

} // namespace WordMedia
