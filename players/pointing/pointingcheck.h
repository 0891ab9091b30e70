#pragma once

#include "pointingexercise.h"

#include <QSize>

class ExerciseReport;

// What Quivet refuses or reads its own way in a screen of a pointing exercise.
void checkScreen(ExerciseReport &report, int n, const PointingScreen &screen, const QSize &picture);
