#pragma once

#include <QString>

// Quivet's demo folder: exercises in parties/ with their backgrounds and spoken
// instructions, and the player's own sounds and pictures in ressourc/.
bool buildQuivetDemo(const QString &source, const QString &target);
