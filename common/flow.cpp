/*
 * Plays queued steps and waits in order from one loop, advance(), which goes on until the queue is
 * empty, a wait begins or the flow is held. The timer or the end of a sound calls endWait(), which
 * clears the wait and enters the loop again. Every added entry tries the loop at once, so a step
 * may run before then() returns.
 */
#include "flow.h"

#include "soundchannel.h"

namespace {
int tick = 30;
// A sound that neither ends nor fails within this time no longer holds the flow.
constexpr int kLongestSoundMs = 5 * 60 * 1000;
} // namespace

Flow::Flow(QObject *parent) : QObject(parent) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &Flow::endWait);
}

void Flow::setTickMs(int milliseconds) {
    tick = milliseconds;
}

int Flow::tickMs() {
    return tick;
}

Flow &Flow::then(Step step) {
    add({Entry::Kind::Run, std::move(step)});
    return *this;
}

Flow &Flow::wait(int ticks) {
    add({Entry::Kind::Wait, {}, ticks});
    return *this;
}

Flow &Flow::waitForSound(SoundChannel &channel) {
    add({Entry::Kind::Sound, {}, 0, &channel});
    return *this;
}

void Flow::add(Entry entry) {
    if (running_) {
        added_.push_back(std::move(entry));
        return;
    }
    steps_.push_back(std::move(entry));
    advance();
}

void Flow::advance() {
    if (running_ || waiting_ || held_) {
        return;
    }
    while (!steps_.empty() && !waiting_ && !held_) {
        Entry entry = std::move(steps_.front());
        steps_.pop_front();
        switch (entry.kind) {
        case Entry::Kind::Run:
            running_ = true;
            entry.step();
            running_ = false;
            // Steps added by the one that just ran go first: with B queued, a step adding X then Y
            // leaves X, Y, B.
            steps_.insert(steps_.begin(), std::make_move_iterator(added_.begin()),
                          std::make_move_iterator(added_.end()));
            added_.clear();
            break;
        case Entry::Kind::Wait:
            // Zero ticks start no wait: the loop goes straight on, and settled() is not owed for
            // it.
            if (entry.ticks > 0) {
                waiting_ = true;
                waited_ = true;
                timer_.start(entry.ticks * tick);
            }
            break;
        case Entry::Kind::Sound:
            if (entry.channel->isPlaying()) {
                waiting_ = true;
                waited_ = true;
                soundEnded_ = connect(entry.channel, &SoundChannel::ended, this, &Flow::endWait);
                // Whichever comes first, the sound's end or this limit, ends the wait.
                timer_.start(kLongestSoundMs);
            }
            break;
        }
    }
    if (waited_ && steps_.empty() && !waiting_ && !held_) {
        // Cleared before the signal, so that a slot adding a new wait gets its own settled().
        waited_ = false;
        Q_EMIT settled();
    }
}

void Flow::endWait() {
    timer_.stop();
    disconnect(soundEnded_);
    if (!waiting_) {
        return;
    }
    waiting_ = false;
    advance();
}

void Flow::hold() {
    if (held_) {
        return;
    }
    held_ = true;
    if (timer_.isActive()) {
        remainingMs_ = timer_.remainingTime();
        timer_.stop();
    }
}

void Flow::release() {
    if (!held_) {
        return;
    }
    held_ = false;
    // A sound may have ended during the hold: the wait is then over, and advance() goes on without
    // restarting the timer.
    if (waiting_ && remainingMs_ >= 0) {
        timer_.start(remainingMs_);
    }
    remainingMs_ = -1;
    advance();
}

void Flow::cancel() {
    steps_.clear();
    added_.clear();
    timer_.stop();
    disconnect(soundEnded_);
    waiting_ = false;
    held_ = false;
    waited_ = false;
    remainingMs_ = -1;
}
