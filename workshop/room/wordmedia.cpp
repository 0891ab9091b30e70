#include "wordmedia.h"

#include "mp3encoder.h"
#include "picturefile.h"
#include "speech.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QTemporaryDir>

namespace {

bool fail(QString *error, const QString &reason) {
    *error = reason;
    return false;
}

// The file made in a scratch folder beside the target, then put in its place.
bool putInPlace(const QString &made, const QString &target, QString *error) {
    QFile::remove(target + QStringLiteral(".ancien"));
    const bool hadOne = QFileInfo::exists(target);
    if (hadOne && !QFile::rename(target, target + QStringLiteral(".ancien"))) {
        return fail(error, QStringLiteral("%1 ne peut pas être remplacé.").arg(target));
    }
    if (!QFile::rename(made, target)) {
        if (hadOne) {
            QFile::rename(target + QStringLiteral(".ancien"), target);
        }
        return fail(error, QStringLiteral("%1 ne peut pas être écrit.").arg(target));
    }
    QFile::remove(target + QStringLiteral(".ancien"));
    return true;
}

bool wantsMp3(const QString &path) {
    return path.endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive);
}

// A wave file made in the scratch folder becomes the target's sound.
bool waveToTarget(const QString &wave, const QTemporaryDir &scratch, const QString &target,
                  QString *error) {
    if (!wantsMp3(target)) {
        return putInPlace(wave, target, error);
    }
    const QString mp3 = scratch.filePath(QStringLiteral("son.mp3"));
    if (!Mp3Encoder::encode(wave, mp3)) {
        return fail(error, QStringLiteral("Le son n'a pas pu être converti en mp3 "
                                          "(le programme lame est-il installé ?)."));
    }
    return putInPlace(mp3, target, error);
}

// A scratch folder beside the target, in its own folder made when missing.
QString scratchPattern(const QString &target) {
    const QString folder = QFileInfo(target).absolutePath();
    QDir().mkpath(folder);
    return folder + QStringLiteral("/.son-XXXXXX");
}

bool scratchBeside(const QString &target, QTemporaryDir *scratch, QString *error) {
    if (!scratch->isValid()) {
        return fail(error, QStringLiteral("Le dossier %1 ne peut pas être écrit.")
                               .arg(QFileInfo(target).absolutePath()));
    }
    return true;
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
    const QImage fitted = picture.width() > kPictureSide || picture.height() > kPictureSide
                              ? picture.scaled(kPictureSide, kPictureSide, Qt::KeepAspectRatio,
                                               Qt::SmoothTransformation)
                              : picture;
    QDir().mkpath(QFileInfo(target).absolutePath());
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || !fitted.save(&file, "JPG", 90) || !file.commit()) {
        return fail(error, QStringLiteral("L'image %1 ne peut pas être écrite.").arg(target));
    }
    return true;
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
    QTemporaryDir scratch(scratchPattern(target));
    if (!scratchBeside(target, &scratch, error)) {
        return false;
    }
    QSaveFile file(scratch.filePath(QStringLiteral("son.wav")));
    if (!file.open(QIODevice::WriteOnly) || file.write(wave) != wave.size() || !file.commit()) {
        return fail(error, QStringLiteral("Le son ne peut pas être écrit."));
    }
    return waveToTarget(file.fileName(), scratch, target, error);
}

bool importSound(const QString &source, const QString &target, QString *error) {
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        return fail(error, QStringLiteral("%1 ne peut pas être lu.").arg(source));
    }
    const QByteArray head = file.peek(12);
    const bool isWave = head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
    const bool isMp3 = head.startsWith("ID3") || (head.size() >= 2 && uchar(head.at(0)) == 0xFF &&
                                                  (uchar(head.at(1)) & 0xE0) == 0xE0);
    if (!isWave && !isMp3) {
        return fail(error, QStringLiteral("Choisissez un son mp3 ou wav."));
    }
    QTemporaryDir scratch(scratchPattern(target));
    if (!scratchBeside(target, &scratch, error)) {
        return false;
    }
    const QString copy =
        scratch.filePath(isWave ? QStringLiteral("son.wav") : QStringLiteral("son.mp3"));
    if (!QFile::copy(source, copy)) {
        return fail(error, QStringLiteral("%1 ne peut pas être copié.").arg(source));
    }
    return isWave ? waveToTarget(copy, scratch, target, error) : putInPlace(copy, target, error);
}

} // namespace WordMedia
