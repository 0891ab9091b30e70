#pragma once

#include <QString>

// "--help" (or "-h") on a program's command line: its use is printed and the
// program ends, with no window and no display needed.
namespace CommandLineHelp {

// True when the command line asks for help; the text has then been printed.
bool printIfAsked(int argc, char *argv[], const QString &text);
// What every program's help says of where it finds its folder: the variable, the
// installed content or the user's copy of it, the executable's folder.
QString folderRule(const QString &program, const QString &variable);

} // namespace CommandLineHelp
