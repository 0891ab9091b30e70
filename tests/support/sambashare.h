#pragma once

#include <memory>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A school's file server on the loopback address: Samba's smbd of the test's own
// (its configuration, its port, its user with a password made for the run),
// sharing a temporary folder as "classe". Each simulated machine reaches it
// through its own SMB client: smbnetfs, a file system in user space (FUSE), with
// its own connection, so that what one machine's client keeps is not another's.
// It needs root (smbd, and mounting), smbd and smbnetfs installed, and /dev/fuse.
class SambaShare {
public:
    SambaShare() = default;
    ~SambaShare();
    SambaShare(const SambaShare &) = delete;
    SambaShare &operator=(const SambaShare &) = delete;

    // Why no share can be made on this machine, or empty.
    static QString unavailable();
    // Starts the server; false, with the reason, when it cannot.
    bool start(QString *error);
    // The shared folder as the server keeps it, to look at what the clients wrote.
    QString serverFolder() const;
    // Mounts the share for one more machine and answers the shared folder as that
    // machine sees it; empty, with the reason, when it cannot.
    QString mountForMachine(QString *error);

private:
    QTemporaryDir dir_;
    int port_ = 0;
    QString password_;
    std::unique_ptr<QProcess> server_;
    QStringList mounts_;
};
