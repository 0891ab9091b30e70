/*
 * Converts a wave file by running lame as a separate process, blocking the caller until it ends.
 */
#include "mp3encoder.h"

#include <QProcess>

namespace Mp3Encoder {

bool encode(const QString &wavPath, const QString &mp3Path) {
    QProcess lame;
    lame.start(QStringLiteral("lame"), {QStringLiteral("--quiet"), QStringLiteral("-b"),
                                        QStringLiteral("64"), wavPath, mp3Path});
    // Also false when lame could not start, without waiting the 30 s.
    if (!lame.waitForFinished(30000)) {
        lame.kill();
        lame.waitForFinished(1000);
        return false;
    }
    return lame.exitStatus() == QProcess::NormalExit && lame.exitCode() == 0;
}

} // namespace Mp3Encoder
