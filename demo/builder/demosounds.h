#pragma once

#include <QString>

// The demo's sounds: French speech encoded as mp3, and two short jingles.
namespace DemoSounds {

enum class Jingle { Success, Failure };

bool speak(const QString &text, const QString &mp3Path);
bool jingle(Jingle kind, const QString &mp3Path);

} // namespace DemoSounds
