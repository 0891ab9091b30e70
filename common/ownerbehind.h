#pragma once

#include <functional>
#include <QObject>
#include <QPointer>

class QWidget;

// Shows a program's main window only once the first window over it (its first
// dialog) has drawn its first frame: the dialog that the child answers first does
// not wait for the full-screen window behind it. Then the dialog is given back the
// top and the keyboard, which a main window mapped after it takes where no window
// manager keeps a dialog above its owner (a kiosk session). Ends its work there.
class OwnerBehind : public QObject {
public:
    // show shows the owner as the program shows its main window.
    OwnerBehind(QWidget &owner, std::function<void()> show);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showOwner();

    QWidget &owner_;
    std::function<void()> show_;
    QPointer<QWidget> first_;
};
