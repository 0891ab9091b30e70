#pragma once

#include "sequenceexercise.h"

#include <QSize>

class ExerciseReport;

// What Zalmon refuses or reads its own way in a screen of an ordering exercise.
void checkScreen(ExerciseReport &report, int n, const SequenceScreen &screen, const QSize &picture);
