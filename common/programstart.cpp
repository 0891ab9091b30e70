/*
 * Runs the start-up steps in order, keeping the instance only when it is the first, which is what
 * goesOn() tests.
 */
#include "programstart.h"

#include "commandlinehelp.h"
#include "desktopsetup.h"
#include "singleinstance.h"

#include <QApplication>

ProgramStart::ProgramStart(int &argc, char *argv[], const QString &help,
                           const QString &instanceName) {
    if (CommandLineHelp::printIfAsked(argc, argv, help)) {
        return;
    }
    app_ = std::make_unique<QApplication>(argc, argv);
    DesktopSetup::prepare(*app_);
    auto instance = std::make_unique<SingleInstance>(instanceName);
    if (instance->isFirst()) {
        instance_ = std::move(instance);
    }
}

// Defined here, where the types the header only declares are complete.
ProgramStart::~ProgramStart() = default;
