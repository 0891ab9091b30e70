#pragma once

#include <functional>
#include <QObject>
#include <QTimer>

// Shows a thing on and off at a steady pace, a number of times or until stopped.
// It holds nothing back: the child may answer while it blinks.
class Blinker : public QObject {
    Q_OBJECT

public:
    // Shows the thing on (true) or off (false).
    using Show = std::function<void(bool on)>;

    explicit Blinker(QObject *parent = nullptr);

    // From the state `on`, every period the thing changes, `changes` times (for ever
    // when negative); one period after the last change it is shown on for good.
    void start(int periodMs, int changes, Show show, bool on = true);
    // Shows the thing on and stops.
    void stop();
    bool isBlinking() const { return timer_.isActive(); }

private:
    void step();

    QTimer timer_;
    Show show_;
    int left_ = 0;
    bool on_ = true;
};
