#pragma once

#include <functional>

// Ends the program at once ("End"): every file the programs write is complete when
// the operation that writes it ends, so nothing is saved here. Tests replace the
// action so that they can see that the program would end.
namespace ProgramExit {

void endNow();
// Installs another action; an empty function restores the real one.
void setAction(std::function<void()> action);

} // namespace ProgramExit
