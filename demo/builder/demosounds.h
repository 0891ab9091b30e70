#pragma once

#include <QString>
#include <QStringList>

// The demo's sounds: French speech and short tunes, as wave files or as mp3
// (by the file's extension).
namespace DemoSounds {

bool speak(const QString &text, const QString &path);
// Notes played one after another, each `seconds` long, in a sox synth shape
// ("pluck", "triangle", "sine" ...).
bool tune(const QStringList &notes, double seconds, const QString &shape, const QString &path);

} // namespace DemoSounds
