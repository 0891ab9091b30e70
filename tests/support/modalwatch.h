#pragma once

#include <functional>
#include <memory>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

// Runs the action on the next modal window of the type once it opens (the click
// that opens it waits in the window's exec()). The watch lives as long as the
// window may come: when it ends without the window having opened within five
// seconds, the test fails.
template <typename Window> class ModalWatch {
public:
    explicit ModalWatch(std::function<void(Window *)> action) : action_(std::move(action)) {
        waited_.start();
        QObject::connect(&poll_, &QTimer::timeout, [this] { look(); });
        poll_.start(10);
    }
    ~ModalWatch() {
        if (!answered_) {
            QTest::qFail("the expected modal window never opened", __FILE__, __LINE__);
        }
    }
    ModalWatch(const ModalWatch &) = delete;
    ModalWatch &operator=(const ModalWatch &) = delete;

private:
    void look() {
        auto *window = qobject_cast<Window *>(QApplication::activeModalWidget());
        if (window == nullptr) {
            if (waited_.elapsed() >= 5000) {
                poll_.stop();
            }
            return;
        }
        poll_.stop();
        answered_ = true;
        action_(window);
    }

    std::function<void(Window *)> action_;
    QTimer poll_;
    QElapsedTimer waited_;
    bool answered_ = false;
};

template <typename Window>
[[nodiscard]] std::unique_ptr<ModalWatch<Window>>
onModal(const std::function<void(Window *)> &action) {
    return std::make_unique<ModalWatch<Window>>(action);
}
