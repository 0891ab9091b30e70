#pragma once

#include <QFile>
#include <QRegularExpression>

// The program's resident memory in megabytes, from /proc/self/status: the whole
// (VmRSS), its own data (RssAnon: heap, pictures, sounds) and the files mapped
// (RssFile: the program and its libraries, shared with other programs). -1 when
// it cannot be read.
struct ResidentMemory {
    double total = -1;
    double data = -1;
    double files = -1;
};

inline ResidentMemory residentMemory() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QString text = QString::fromLatin1(status.readAll());
    const auto megabytes = [&text](const QString &key) {
        const QRegularExpression line(key + QStringLiteral(":\\s*(\\d+)\\s*kB"));
        const QRegularExpressionMatch match = line.match(text);
        return match.hasMatch() ? match.captured(1).toDouble() / 1024.0 : -1;
    };
    return {megabytes(QStringLiteral("VmRSS")), megabytes(QStringLiteral("RssAnon")),
            megabytes(QStringLiteral("RssFile"))};
}
