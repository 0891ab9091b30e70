/*
 * Runs an Xvfb server for the programs under test and plays the user on it through xdotool.
 * start() must succeed first, since it sets the display name that the other methods hand to their
 * processes. Windows are looked up afresh for each key, so that a dialog opened meanwhile receives
 * it.
 */
#include "xdisplay.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

XDisplay::~XDisplay() {
    if (server_ != nullptr) {
        // A polite end rather than a kill lets Xvfb remove its lock file and socket, which leaves
        // the number free for a later start().
        server_->terminate();
        server_->waitForFinished(3000);
    }
}

bool XDisplay::start(int width, int height, QString *error) {
    for (int number = 90; number < 140; ++number) {
        // A lock file marks a number as taken, perhaps by another test running at the same time.
        if (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))) {
            continue;
        }
        server_ = std::make_unique<QProcess>();
        server_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_->start(QStringLiteral("Xvfb"),
                       {QStringLiteral(":%1").arg(number), QStringLiteral("-screen"),
                        QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(width).arg(height),
                        QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                        // No reset when the last window closes: a program started just
                        // then would find no display.
                        QStringLiteral("-noreset")});
        // A program that cannot be launched would fail for each number alike, so the search ends
        // here.
        if (!server_->waitForStarted(5000)) {
            *error = QStringLiteral("Xvfb cannot start: ") + server_->errorString();
            server_.reset();
            return false;
        }
        const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
        QElapsedTimer waited;
        waited.start();
        // The socket appears once Xvfb is ready for clients; a program started earlier could find
        // no display.
        while (!QFileInfo::exists(socket) && server_->state() == QProcess::Running &&
               waited.elapsed() < 10000) {
            QThread::msleep(20);
        }
        if (QFileInfo::exists(socket) && server_->state() == QProcess::Running) {
            name_ = QStringLiteral(":%1").arg(number);
            return true;
        }
        server_.reset(); // another server took that number meanwhile
    }
    *error = QStringLiteral("no free X display number");
    return false;
}

void XDisplay::useForChildren() const {
    // Needs a successful start(): name_ is empty until then.
    qputenv("DISPLAY", name_.toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
}

bool XDisplay::xdotool(const QStringList &arguments, QString *output) const {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Only the tool's own environment is changed, so this works without useForChildren().
    environment.insert(QStringLiteral("DISPLAY"), name_);
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral("xdotool"), arguments);
    // Also false when xdotool could not be started at all.
    if (!tool.waitForFinished(10000)) {
        tool.kill();
        tool.waitForFinished();
        return false;
    }
    if (output != nullptr) {
        *output = QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

QString XDisplay::newestWindow(const QString &word) const {
    QString found;
    // The word is used as a regular expression, anchored at both ends so that "Tobrin" does not
    // match a window called "Tobrin 2". When nothing matches, xdotool fails and the answer is
    // empty.
    if (!xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                  QStringLiteral("--name"), QStringLiteral("--classname"),
                  QStringLiteral("^%1$").arg(word)},
                 &found)) {
        return {};
    }
    // One window number per line, the last one taken: "41\n57" gives "57". This relies on
    // xdotool() trimming the final line break, without which the last section would be empty.
    return found.section(u'\n', -1);
}

bool XDisplay::waitForWindow(const QString &title, int milliseconds) const {
    QElapsedTimer waited;
    waited.start();
    // Looks at least once, even with a time of 0.
    do {
        if (!newestWindow(title).isEmpty()) {
            return true;
        }
        QThread::msleep(100);
    } while (waited.elapsed() < milliseconds);
    return false;
}

bool XDisplay::click(int x, int y) const {
    // Both steps go in one xdotool call, so the pointer is in place before button 1 is pressed.
    // True means that the click was sent, not that a window reacted.
    return xdotool({QStringLiteral("mousemove"), QString::number(x), QString::number(y),
                    QStringLiteral("click"), QStringLiteral("1")});
}

bool XDisplay::key(const QString &window, const QString &keyName) const {
    // The key goes to whichever window has the focus, so the focus is set first and waited for. If
    // no window is found or the focus fails, no key is sent.
    const QString newest = newestWindow(window);
    return !newest.isEmpty() &&
           xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), newest}) &&
           xdotool({QStringLiteral("key"), keyName});
}
