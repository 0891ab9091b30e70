#pragma once

#include "linkingexercise.h"

#include <QSize>

class ExerciseReport;

// What Brindel refuses or reads its own way in a screen of a linking exercise.
void checkScreen(ExerciseReport &report, int n, const LinkingScreen &screen, const QSize &picture);
