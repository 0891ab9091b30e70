#pragma once

#include <memory>
#include <QProcess>
#include <QString>

// An X display of the test's own (Xvfb, on the first free display number), for the
// tests that start the suite's programs as separate processes and play them as a
// child does: a click at a place, a key, through xdotool.
class XDisplay {
public:
    XDisplay() = default;
    ~XDisplay();
    XDisplay(const XDisplay &) = delete;
    XDisplay &operator=(const XDisplay &) = delete;

    // Starts the display at that size; false, with the reason, when it cannot.
    bool start(int width, int height, QString *error);
    // ":<number>", for DISPLAY.
    QString name() const { return name_; }
    // Points the programs started from now on at this display (DISPLAY and the
    // xcb platform); the test's own windows stay where they are.
    void useForChildren() const;
    // True once a window whose title or class is that word is shown, within the time.
    bool waitForWindow(const QString &title, int milliseconds) const;
    bool click(int x, int y) const;
    // A key (xdotool's name: "Escape", "space") to the newest window shown whose
    // title or class is that word (any case): a program's question over its main
    // window, if any.
    bool key(const QString &window, const QString &keyName) const;

private:
    // The newest window shown whose title or class is that word (any case); empty
    // when there is none.
    QString newestWindow(const QString &word) const;
    bool xdotool(const QStringList &arguments, QString *output = nullptr) const;

    QString name_;
    std::unique_ptr<QProcess> server_;
};
