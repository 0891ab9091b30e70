#pragma once

#include <functional>
#include <memory>

class Dialogs;
class RandomSource;

// The services that the code reading files and computing needs: the message
// boxes through which it reports a problem, and random numbers. The program's
// real message boxes are installed as the default at start-up; until then a
// problem goes to the error output and a question is answered "Non".
namespace Services {

Dialogs &dialogs();
RandomSource &random();

void setDialogs(std::unique_ptr<Dialogs> dialogs);
// How the message boxes are made when none were set.
void setDefaultDialogs(std::function<std::unique_ptr<Dialogs>()> make);

} // namespace Services
