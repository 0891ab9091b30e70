#pragma once

#include "sortingexercise.h"

#include <QSize>

class ExerciseReport;

// What Tamsor refuses or reads its own way in a screen of a sorting exercise.
void checkScreen(ExerciseReport &report, int n, const SortingScreen &screen, const QSize &picture);
