// What a test of the Qt-Core-only libraries includes besides them.
#include "core.h"

#include <QSignalSpy>
#include <QTest>
