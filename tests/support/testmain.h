#pragma once

#include "fixtures.h"

#include <QTest>

// The main() of a test program: HOME, the XDG folders and the platform are the
// program's own before anything else runs, so that no test reads or writes the
// user's files.
#define SUITE_TEST_MAIN(TestObject)                                                                \
    QTEST_MAIN_WRAPPER(TestObject, Fixtures::isolateEnvironment(); QTEST_MAIN_SETUP())
#define SUITE_TEST_GUILESS_MAIN(TestObject)                                                        \
    QTEST_MAIN_WRAPPER(TestObject, Fixtures::isolateEnvironment();                                 \
                       QTEST_QAPP_SETUP(QCoreApplication))
