/*
 * Runs a private cupsd whose settings, spool and output lie in a temporary folder, and reads back
 * the PDF that a print job leaves there. start() writes the settings, launches the server, waits
 * for its socket and then adds the printer with lpadmin; waitForPdf() polls the queue and the
 * output folder. The socket path links the parts: the server listens on it and the clients find it
 * through CUPS_SERVER. One settings file lies outside the folder, so the destructor removes it
 * itself.
 */
#include "printqueue.h"

#include "fixtures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <unistd.h>

namespace {

const QString kCupsd = QStringLiteral("/usr/sbin/cupsd");
const QString kBackend = QStringLiteral("/usr/lib/cups/backend/cups-pdf");
const QString kPpd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd");
const QString kPrinter = QStringLiteral("TilvanoPDF");

} // namespace

PrivatePrintQueue::~PrivatePrintQueue() {
    // The server is stopped here, while its folders still exist: dir_ is destroyed only after this
    // body. There is no server if start() was not called or failed before launching it.
    if (server_) {
        server_->terminate();
        server_->waitForFinished(5000);
    }
    if (!instanceConf_.isEmpty()) {
        QFile::remove(instanceConf_);
    }
}

QString PrivatePrintQueue::unavailable() {
    if (geteuid() != 0) {
        return QStringLiteral("the PDF printer's backend runs only as root");
    }
    // The first missing file decides the message.
    for (const QString &needed : {kCupsd, kBackend, kPpd}) {
        if (!QFileInfo::exists(needed)) {
            return needed + QStringLiteral(" is not installed");
        }
    }
    return {};
}

QProcessEnvironment PrivatePrintQueue::clientEnvironment() const {
    // A copy of the environment: lpadmin and lpstat reach this queue even before start() has set
    // CUPS_SERVER for the process itself.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CUPS_SERVER"), socket_);
    return environment;
}

bool PrivatePrintQueue::run(const QString &program, const QStringList &arguments,
                            QString *error) const {
    QProcess process;
    process.setProcessEnvironment(clientEnvironment());
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        *error =
            program + QStringLiteral(": ") + QString::fromLocal8Bit(process.readAllStandardError());
        return false;
    }
    return true;
}

bool PrivatePrintQueue::start(QString *error) {
    const QString root = dir_.path();
    // The filters run as the lp user: they must reach the spool.
    QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                    QFile::ExeOther);
    for (const char *folder : {"etc/ppd", "spool/tmp", "cache", "state", "out"}) {
        QDir(root).mkpath(QLatin1String(folder));
    }
    socket_ = root + QStringLiteral("/cups.sock");
    // The socket is the one address listened on. No login is asked for and the policy allows every
    // operation, so lpadmin can add the printer without a password prompt.
    const QByteArray conf = "Listen " + socket_.toLocal8Bit() +
                            "\nLogLevel warn\nBrowsing No\nDefaultAuthType None\nWebInterface No\n"
                            "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                            "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n"
                            "  </Limit>\n</Policy>\n";
    const QByteArray r = root.toLocal8Bit();
    const QByteArray files = "RequestRoot " + r + "/spool\nTempDir " + r + "/spool/tmp\nCacheDir " +
                             r + "/cache\nStateDir " + r + "/state\nErrorLog " + r +
                             "/error_log\nAccessLog " + r + "/access_log\nPageLog " + r +
                             "/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                             "SystemGroup root\n";
    // cups-pdf reads the settings of an instance from /etc/cups/cups-pdf-<name>.conf:
    // this queue's PDF files go to its own folder.
    const QString instance = QStringLiteral("tilvanotest%1").arg(getpid());
    // The process number keeps test programs running at once apart: process 4321 uses
    // /etc/cups/cups-pdf-tilvanotest4321.conf. The path is kept before the file is written, so the
    // destructor also removes it after a failed start.
    instanceConf_ = QStringLiteral("/etc/cups/cups-pdf-%1.conf").arg(instance);
    if (!Fixtures::writeFile(root + QStringLiteral("/etc/cupsd.conf"), conf) ||
        !Fixtures::writeFile(root + QStringLiteral("/etc/cups-files.conf"), files) ||
        !Fixtures::writeFile(instanceConf_, "Out " + r + "/out\nGrp root\n")) {
        *error = QStringLiteral("the print queue's settings cannot be written");
        return false;
    }
    server_ = std::make_unique<QProcess>();
    server_->setProcessChannelMode(QProcess::ForwardedChannels);
    // With -f cupsd stays in the foreground, so this QProcess remains the server itself and the
    // destructor can end it.
    server_->start(kCupsd, {QStringLiteral("-f"), QStringLiteral("-c"),
                            root + QStringLiteral("/etc/cupsd.conf"), QStringLiteral("-s"),
                            root + QStringLiteral("/etc/cups-files.conf")});
    QElapsedTimer waited;
    waited.start();
    // lpadmin needs a server to talk to; the socket file appearing is the sign that it can be
    // reached.
    while (!QFileInfo::exists(socket_)) {
        if (waited.elapsed() > 10000 || server_->state() == QProcess::NotRunning) {
            *error = QStringLiteral("cupsd did not start");
            return false;
        }
        QThread::msleep(50);
    }
    // The end of the device address names the instance, which makes cups-pdf read the settings
    // file written above. -E after -p enables the printer and lets it accept jobs; the second call
    // makes it the default.
    if (!run(QStringLiteral("lpadmin"),
             {QStringLiteral("-p"), kPrinter, QStringLiteral("-E"), QStringLiteral("-v"),
              QStringLiteral("cups-pdf:/") + instance, QStringLiteral("-P"), kPpd},
             error) ||
        !run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), kPrinter}, error)) {
        return false;
    }
    // Set last, so that a failed start leaves this process's printing where it was.
    qputenv("CUPS_SERVER", socket_.toLocal8Bit());
    return true;
}

QString PrivatePrintQueue::waitForPdf(int milliseconds) const {
    const QDir out(dir_.path() + QStringLiteral("/out"));
    QElapsedTimer waited;
    waited.start();
    // The time is checked between rounds, and one round may itself wait up to ten seconds for
    // lpstat.
    while (waited.elapsed() < milliseconds) {
        QProcess jobs;
        jobs.setProcessEnvironment(clientEnvironment());
        jobs.start(QStringLiteral("lpstat"), {QStringLiteral("-o"), kPrinter});
        jobs.waitForFinished(10000);
        const QStringList pdfs = out.entryList({QStringLiteral("*.pdf")}, QDir::Files);
        // Both conditions are needed: the queue is also empty before the job arrives, and a PDF
        // may be there while its job is still being worked on.
        if (!pdfs.isEmpty() && jobs.readAllStandardOutput().trimmed().isEmpty()) {
            return out.filePath(pdfs.first());
        }
        QThread::msleep(200);
    }
    return {};
}
