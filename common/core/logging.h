#pragma once

#include <QLoggingCategory>

// The suite's logging categories, one per area. Warnings (a file that could not be
// written, the sound output missing) show by default; debug lines (the teacher
// lines refused) are switched on with QT_LOGGING_RULES="suite.*.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcFiles)
Q_DECLARE_LOGGING_CATEGORY(lcSound)
Q_DECLARE_LOGGING_CATEGORY(lcLessons)
