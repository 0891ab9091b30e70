/*
 * Drives a show function from a timer, one change at each timeout.
 */
#include "blinker.h"

Blinker::Blinker(QObject *parent) : QObject(parent) {
    connect(&timer_, &QTimer::timeout, this, &Blinker::step);
}

void Blinker::start(int periodMs, int changes, Show show, bool on) {
    // A blink still running is first ended through its own show function, before that is replaced.
    stop();
    show_ = std::move(show);
    left_ = changes;
    on_ = on;
    timer_.start(periodMs);
}

void Blinker::stop() {
    if (!timer_.isActive()) {
        return;
    }
    timer_.stop();
    on_ = true;
    show_(true);
}

void Blinker::step() {
    if (left_ == 0) {
        stop();
        return;
    }
    // A negative count is never lowered, so it never reaches the 0 that stops the blinking.
    if (left_ > 0) {
        --left_;
    }
    on_ = !on_;
    show_(on_);
}
