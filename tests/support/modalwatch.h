#pragma once

#include <functional>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

// Runs the action on the next modal window of the type once it opens (the click
// that opens it waits in the window's exec()). Fails the test when none opens
// within five seconds.
template <typename Window> void onModal(const std::function<void(Window *)> &action) {
    auto *poll = new QTimer;
    auto *waited = new QElapsedTimer;
    waited->start();
    QObject::connect(poll, &QTimer::timeout, [poll, waited, action] {
        auto *window = qobject_cast<Window *>(QApplication::activeModalWidget());
        if (window == nullptr && waited->elapsed() < 5000) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        delete waited;
        QVERIFY2(window != nullptr, "no modal window of the expected kind opened");
        action(window);
    });
    poll->start(10);
}
