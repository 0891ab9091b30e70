#pragma once

#include "tableexercise.h"

#include <QSize>

class ExerciseReport;

// What Kestrin refuses or reads its own way in a screen of a table exercise.
void checkScreen(ExerciseReport &report, int n, const TableScreen &screen, const QSize &picture);
