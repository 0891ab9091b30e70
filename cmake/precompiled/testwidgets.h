// What a test of windows includes besides them.
#include "widgets.h"

#include <QSignalSpy>
#include <QTest>
