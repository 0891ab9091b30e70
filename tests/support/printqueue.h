#pragma once

#include <memory>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A CUPS server of the test's own, listening on a socket in a temporary folder,
// with one PDF printer (cups-pdf) as its default: what the program prints through
// it comes out as a PDF file. It needs root, as cups-pdf's backend does, and
// cupsd with cups-pdf installed.
class PrivatePrintQueue {
public:
    PrivatePrintQueue() = default;
    ~PrivatePrintQueue();
    PrivatePrintQueue(const PrivatePrintQueue &) = delete;
    PrivatePrintQueue &operator=(const PrivatePrintQueue &) = delete;

    // Why the queue cannot be made on this machine, or empty.
    static QString unavailable();
    // Starts the server and its printer, and points this process's printing at
    // it (CUPS_SERVER); false, with the reason, when it cannot.
    bool start(QString *error);
    // The PDF of the first job, once the queue has finished it; empty after the time.
    QString waitForPdf(int milliseconds) const;

private:
    // The environment of a CUPS client of this queue (lpadmin, lpstat).
    QProcessEnvironment clientEnvironment() const;
    bool run(const QString &program, const QStringList &arguments, QString *error) const;

    QTemporaryDir dir_;
    QString socket_;
    QString instanceConf_;
    std::unique_ptr<QProcess> server_;
};
