/*
 * Holds the caller in a nested event loop, which a repeating timer quits after the given number of
 * ticks; zero or less returns at once.
 */
#include "attente.h"

#include <QEventLoop>
#include <QTimer>

namespace {
// A count, since waits can nest.
int running = 0;
int tickMs = 30;
} // namespace

namespace Attente {

void wait(int ticks) {
    if (ticks <= 0) {
        return;
    }
    ++running;
    QEventLoop loop;
    QTimer timer;
    int left = ticks;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        if (--left <= 0) {
            loop.quit();
        }
    });
    timer.start(tickMs);
    loop.exec();
    --running;
}

bool isWaiting() {
    return running > 0;
}

void setTickMs(int milliseconds) {
    tickMs = milliseconds;
}

} // namespace Attente
