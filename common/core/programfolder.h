#pragma once

#include <QString>

// A program's folder, ending with "/": the folder named by the environment
// variable when it is set, else the folder of the executable.
QString programFolder(const char *environmentVariable);
