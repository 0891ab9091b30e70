/*
 * Defines the categories, each letting information messages through but not debug.
 */
#include "logging.h"

Q_LOGGING_CATEGORY(lcFiles, "suite.files", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSound, "suite.sound", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLessons, "suite.lessons", QtInfoMsg)
