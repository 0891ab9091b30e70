#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A disk of 64 KiB mounted for the test (as root) on a folder of its own, or on the
// folder given (made if needed), then filled to the last byte when asked.
class FullDisk {
public:
    explicit FullDisk(const QString &folder = {})
        : folder_(folder.isEmpty() ? own_.path() : folder) {
        QDir().mkpath(folder_);
        mounted_ =
            QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=64k"), QStringLiteral("tmpfs"), folder_}) == 0;
    }
    ~FullDisk() {
        if (mounted_) {
            QProcess::execute(QStringLiteral("umount"), {folder_});
        }
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    bool mounted() const { return mounted_; }
    QString path(const QString &name) const { return QDir(folder_).filePath(name); }
    void fill() const {
        QFile filler(path(QStringLiteral("remplissage")));
        if (filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            const QByteArray block(512, 'x');
            while (filler.write(block) == block.size()) {
            }
            while (filler.write("x", 1) == 1) {
            }
        }
    }

private:
    QTemporaryDir own_;
    QString folder_;
    bool mounted_ = false;
};
