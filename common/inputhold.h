#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class Flow;
class QWidget;

// Holds back the child's clicks on an area of a window while the window's flow is
// busy, so that a click never answers twice: the one place where a window's waits
// decide what gets through. The controls let through still answer (the quit zone,
// which asks the abandon).
class InputHold : public QObject {
    Q_OBJECT

public:
    InputHold(QWidget *area, const Flow &flow, QObject *parent = nullptr);
    ~InputHold() override;
    InputHold(const InputHold &) = delete;
    InputHold &operator=(const InputHold &) = delete;

    void letThrough(QWidget *control);
    // Clicks are held back: the flow is busy, or a pause has just ended. A click
    // that comes within a few ticks of the end of a pause was aimed before it
    // ended, faster than a child sees what the pause brought.
    bool isHolding() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool holds(const QWidget *widget) const;

    QPointer<QWidget> area_;
    const Flow &flow_;
    QList<QPointer<QWidget>> through_;
    QTimer afterPause_;
};
