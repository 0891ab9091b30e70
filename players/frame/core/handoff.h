#pragma once

#include <QString>

// The two files that a player exchanges with the companion game in the user's
// temporary folder: PRESENTE.FLG ("[SCORE]": the success threshold in, the
// average score out) and vosk.dat ("ok" or "quit").
namespace Handoff {

QString presentePath();
QString voskPath();

// The success threshold of game mode, read from PRESENTE.FLG when the player
// starts, a percentage: 65 when the file, the value or the number is missing, or 0.
int threshold();
// Stores the average score on three digits ("075"), or "0" after an abandon.
// False when the file could not be written: then no score of an earlier exercise
// stays in it for the companion game to read (TextFile::lastError says why).
[[nodiscard]] bool storeScore(double average);
[[nodiscard]] bool storeAbandon();
// Writes vosk.dat whole: "ok" when the average reaches the threshold, else "quit".
// False when it could not be written: then no earlier answer is left behind.
[[nodiscard]] bool writeVosk(bool succeeded);
bool succeeded(double average, int threshold);
// The average as "000", a half rounded up.
QString formatScore(double average);

} // namespace Handoff
