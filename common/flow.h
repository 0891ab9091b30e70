#pragma once

#include <deque>
#include <functional>
#include <QObject>
#include <QTimer>

class SoundChannel;

// The timed steps of a screen's play: a step runs, then the next one after so many
// 30 ms ticks, or once the sound playing has ended, and in between the program is
// back in its event loop. A step that adds steps has them run before the steps
// already waiting behind it, as the lines after a call in a procedure.
//
// While steps wait their turn the flow is busy: the window that owns it holds the
// child's clicks back, so that a click never answers twice. The abandon question
// holds the flow: nothing fires while it is open, and the wait goes on after "non".
class Flow : public QObject {
    Q_OBJECT

public:
    using Step = std::function<void()>;

    explicit Flow(QObject *parent = nullptr);

    // Runs the step now when nothing waits, else after the steps already waiting.
    Flow &then(Step step);
    // The next step runs so many ticks later.
    Flow &wait(int ticks);
    // The next step runs once the sound now playing on the channel has ended.
    Flow &waitForSound(SoundChannel &channel);

    // Steps wait their turn: the child's answers are held back.
    bool isBusy() const { return waiting_ || !steps_.empty(); }
    // Nothing fires until release(); a wait keeps the time it had left.
    void hold();
    void release();
    // Every step waiting is dropped: nothing scheduled fires afterwards.
    void cancel();

    // The length of a tick, 30 ms; tests shorten it.
    static void setTickMs(int milliseconds);
    static int tickMs();

Q_SIGNALS:
    // The last wait is over and the steps after it have run.
    void settled();

private:
    struct Entry {
        enum class Kind { Run, Wait, Sound } kind;
        Step step;
        int ticks = 0;
        SoundChannel *channel = nullptr;
    };

    void add(Entry entry);
    void advance();
    void endWait();

    std::deque<Entry> steps_;
    // Steps added by the step that runs, put in front of the others when it returns.
    std::deque<Entry> added_;
    QTimer timer_;
    QMetaObject::Connection soundEnded_;
    bool running_ = false; // a step runs now
    bool waiting_ = false; // a wait is under way
    bool held_ = false;
    bool waited_ = false; // a wait ran since the flow last settled
    int remainingMs_ = -1;
};
