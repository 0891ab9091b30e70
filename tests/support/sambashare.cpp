/*
 * Runs a private smbd on a loopback port and mounts its one share through smbnetfs, once for each
 * simulated machine. start() must succeed first: it picks the port and password that
 * mountForMachine() then gives to each client. Every mount has its own home folder and smbnetfs
 * process, so a test can watch several machines work on the same files. Server and clients keep
 * their files under one temporary folder, and the destructor unmounts the clients before it stops
 * the server.
 */
#include "sambashare.h"

#include "fixtures.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUuid>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const QString kSmbd = QStringLiteral("/usr/sbin/smbd");
const QString kSmbpasswd = QStringLiteral("/usr/bin/smbpasswd");
const QString kSmbnetfs = QStringLiteral("/usr/bin/smbnetfs");

sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A port of the loopback address that nothing listens on now.
int freePort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system pick a free port, which getsockname() then reads back. The result is
    // 0 if either call fails.
    sockaddr_in address = loopback(0);
    socklen_t size = sizeof address;
    int port = 0;
    if (::bind(socket, reinterpret_cast<sockaddr *>(&address), size) == 0 &&
        ::getsockname(socket, reinterpret_cast<sockaddr *>(&address), &size) == 0) {
        port = ntohs(address.sin_port);
    }
    ::close(socket);
    return port;
}

// Tries a real connection and closes it at once, which shows that the server accepts clients and
// not merely that its process exists.
bool listens(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = loopback(port);
    const bool connected =
        ::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(socket);
    return connected;
}

} // namespace

SambaShare::~SambaShare() {
    // Unmounted while the server still runs, and before the temporary folder that holds the mount
    // points is removed. With -l a mount is detached even if something still uses it.
    for (const QString &mount : std::as_const(mounts_)) {
        QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), mount});
    }
    if (server_) {
        server_->terminate();
        server_->waitForFinished(5000);
    }
}

QString SambaShare::unavailable() {
    if (geteuid() != 0) {
        return QStringLiteral("a file server and its clients are started only as root");
    }
    // The clients are FUSE file systems, hence the device among the programs.
    for (const QString &needed : {kSmbd, kSmbpasswd, kSmbnetfs, QStringLiteral("/dev/fuse")}) {
        if (!QFileInfo::exists(needed)) {
            return needed + QStringLiteral(" is missing");
        }
    }
    return {};
}

QString SambaShare::serverFolder() const {
    // The folder that the [classe] share serves: a file put here directly shows up in the
    // machines' mounts without passing through a client.
    return dir_.filePath(QStringLiteral("partage"));
}

bool SambaShare::start(QString *error) {
    const QString root = dir_.path();
    for (const char *folder : {"partage", "private", "lock", "state", "cache", "pid", "rpc"}) {
        QDir(root).mkpath(QLatin1String(folder));
    }
    // Chosen before the settings are written, since they contain it.
    port_ = freePort();
    // A new password for each run. It has only hexadecimal digits and hyphens, so it fits between
    // the quotes of the client's settings without escaping.
    password_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QByteArray r = root.toLocal8Bit();
    const QByteArray conf =
        "[global]\n  server role = standalone server\n  interfaces = 127.0.0.1\n"
        "  bind interfaces only = yes\n  smb ports = " +
        QByteArray::number(port_) + "\n  private dir = " + r + "/private\n  lock directory = " + r +
        "/lock\n  state directory = " + r + "/state\n  cache directory = " + r +
        "/cache\n  pid directory = " + r + "/pid\n  ncalrpc dir = " + r +
        "/rpc\n  passdb backend = tdbsam:" + r +
        "/private/passdb.tdb\n  log level = 0\n  load printers = no\n  printcap name = "
        "/dev/null\n  disable spoolss = yes\n  server min protocol = SMB2\n"
        "[classe]\n  path = " +
        r + "/partage\n  read only = no\n  valid users = root\n";
    const QString confPath = root + QStringLiteral("/smb.conf");
    if (!Fixtures::writeFile(confPath, conf)) {
        *error = QStringLiteral("cannot write ") + confPath;
        return false;
    }
    QProcess passwords;
    passwords.start(kSmbpasswd, {QStringLiteral("-c"), confPath, QStringLiteral("-a"),
                                 QStringLiteral("-s"), QStringLiteral("root")});
    // With -s smbpasswd reads the new password and its confirmation from standard input, hence the
    // same line twice; closing the channel marks the end of the input.
    passwords.write((password_ + u'\n' + password_ + u'\n').toUtf8());
    passwords.closeWriteChannel();
    if (!passwords.waitForFinished(30000) || passwords.exitCode() != 0) {
        *error = QStringLiteral("smbpasswd: ") + QString::fromLocal8Bit(passwords.readAll());
        return false;
    }
    server_ = std::make_unique<QProcess>();
    server_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server_->setStandardOutputFile(root + QStringLiteral("/smbd.log"));
    // In the foreground smbd stays the child that the destructor can end. Its messages go to
    // standard output, and so to smbd.log, which the error below quotes.
    server_->start(kSmbd, {QStringLiteral("--foreground"), QStringLiteral("--debug-stdout"),
                           QStringLiteral("-s"), confPath});
    QElapsedTimer waited;
    waited.start();
    // The server gives no other sign of being ready, so its port is tried every 50 ms, for up to
    // 20 seconds.
    while (!listens(port_)) {
        if (waited.elapsed() > 20000 || server_->state() == QProcess::NotRunning) {
            QFile log(root + QStringLiteral("/smbd.log"));
            log.open(QIODevice::ReadOnly);
            *error =
                QStringLiteral("smbd did not listen: ") + QString::fromLocal8Bit(log.readAll());
            return false;
        }
        QThread::msleep(50);
    }
    return true;
}

QString SambaShare::mountForMachine(QString *error) {
    // Numbered from the mounts made so far, in two digits: client-01, then client-02. A client
    // that fails to start is not counted, so the next call takes its number again.
    const QString machine =
        dir_.filePath(QStringLiteral("client-%1").arg(mounts_.size() + 1, 2, 10, QLatin1Char('0')));
    const QString mountPoint = machine + QStringLiteral("/reseau");
    QDir().mkpath(mountPoint);
    QDir().mkpath(machine + QStringLiteral("/.smb"));
    // The client's own settings: the server's port, and the password of the run,
    // readable by its owner alone.
    const QString settings = machine + QStringLiteral("/.smb/smbnetfs.conf");
    if (!Fixtures::writeFile(
            machine + QStringLiteral("/.smb/smb.conf"),
            "[global]\n  client min protocol = SMB2\n  name resolve order = host\n") ||
        !Fixtures::writeFile(settings, "auth \"127.0.0.1\" \"root\" \"" + password_.toUtf8() +
                                           "\"\nsmb_query_browsers false\n") ||
        !QFile::setPermissions(settings, QFile::ReadOwner | QFile::WriteOwner)) {
        *error = QStringLiteral("cannot write the client's settings in ") + machine;
        return {};
    }
    // Its cache of failures kept 10 ms rather than 3 s: it would answer "taken" for
    // three seconds for a lock once found taken, whatever the server says
    // meanwhile. (Without the cache at all, smbnetfs does not start.)
    QProcess client;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The client looks for .smb in its home folder, so each machine finds its own settings. Only
    // the child's environment changes.
    environment.insert(QStringLiteral("HOME"), machine);
    client.setProcessEnvironment(environment);
    client.setProcessChannelMode(QProcess::MergedChannels);
    // The zero timeouts keep the kernel from remembering names, attributes and failed lookups, and
    // direct_io goes past its page cache; otherwise one machine could go on seeing what another
    // has already changed.
    client.start(kSmbnetfs,
                 {mountPoint, QStringLiteral("-o"),
                  QStringLiteral("config=%1,log_file=%2/smbnetfs.log,neg_cache_timeout=10,"
                                 "entry_timeout=0,attr_timeout=0,negative_timeout=0,direct_io")
                      .arg(settings, machine)});
    // smbnetfs goes into the background once it has mounted, so the end of this process with code
    // 0 means success, not that the client is gone.
    if (!client.waitForFinished(30000) || client.exitCode() != 0) {
        *error = QStringLiteral("smbnetfs: ") + QString::fromLocal8Bit(client.readAll());
        return {};
    }
    // Noted before the share is looked for, so that the destructor also unmounts a client whose
    // share never appears.
    mounts_.append(mountPoint);
    const QString shared = mountPoint + QStringLiteral("/127.0.0.1:%1/classe").arg(port_);
    QElapsedTimer waited;
    waited.start();
    // A new QFileInfo each round, as one object may keep its first answer.
    while (!QFileInfo(shared).isDir()) {
        if (waited.elapsed() > 20000) {
            *error = QStringLiteral("the share does not show in ") + mountPoint;
            return {};
        }
        QThread::msleep(50);
    }
    return shared;
}
