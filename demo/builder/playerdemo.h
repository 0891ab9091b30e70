#pragma once

#include <QString>

// A player's demo folder: exercises in parties/ with their backgrounds and spoken
// instructions, and the players' own sounds and pictures in ressourc/.
bool buildPlayerDemo(const QString &source, const QString &target);
