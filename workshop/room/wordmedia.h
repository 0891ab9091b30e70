#pragma once

#include <QString>

// The picture and the sound of a word in the word base, made from the lesson
// room: a picture brought from a file and scaled to the size the screens show, a
// sound spoken by the French voice or brought from a file. Each is written whole
// beside its place, then put in place; false with the reason on failure.
namespace WordMedia {

// The largest side of a word picture: the screens' frames at twice their size.
constexpr int kPictureSide = 400;

bool importPicture(const QString &source, const QString &target, QString *error);
bool speak(const QString &text, const QString &target, QString *error);
// A wave file held in memory (a recording) as the word's sound.
bool saveWave(const QByteArray &wave, const QString &target, QString *error);
// An mp3 is copied; a wave file is encoded.
bool importSound(const QString &source, const QString &target, QString *error);

} // namespace WordMedia
