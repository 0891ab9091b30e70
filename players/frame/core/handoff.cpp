/*
 * Passes the threshold, score and answer through two temporary files. The threshold and the score
 * share the key [SCORE], so threshold() has to be called before a score is stored over it.
 */
#include "handoff.h"

#include "keyfile.h"
#include "resultsrecord.h"
#include "tempfolder.h"
#include "textfile.h"

#include <QFile>

namespace {

const QString kScore = QStringLiteral("[SCORE]");

bool setScore(const QString &value) {
    const QString path = Handoff::presentePath();
    // The whole text is read first so that the other entries survive the rewrite.
    const QString text = KeyFile::LitFichier(path);
    if (KeyFile::EcritFichier(path, KeyFile::EcritCle(kScore, text, value))) {
        return true;
    }
    // An older score must not pass for this exercise's.
    if (!KeyFile::LitCle(kScore, text).isEmpty()) {
        QFile::remove(path);
    }
    return false;
}

} // namespace

namespace Handoff {

QString presentePath() {
    return DossierTemp() + QStringLiteral("PRESENTE.FLG");
}

QString voskPath() {
    return DossierTemp() + QStringLiteral("vosk.dat");
}

int threshold() {
    const int read = KeyFile::integer(KeyFile::LitCle(kScore, KeyFile::LitFichier(presentePath())));
    // KeyFile::integer gives 0 for a missing file, key or number alike, so one test covers them
    // all.
    return read == 0 ? 65 : read;
}

QString formatScore(double average) {
    return QStringLiteral("%1").arg(ResultsRecord::roundedUp(average), 3, 10, QLatin1Char('0'));
}

bool storeScore(double average) {
    return setScore(formatScore(average));
}

bool storeAbandon() {
    return setScore(QStringLiteral("0"));
}

bool succeeded(double average, int threshold) {
    // The average is compared unrounded: 64.6 fails a threshold of 65 although formatScore shows
    // "065".
    return average >= threshold;
}

bool writeVosk(bool success) {
    if (TextFile::write(voskPath(),
                        success ? QStringLiteral("ok\r\n") : QStringLiteral("quit\r\n"))) {
        return true;
    }
    // An older "ok" must not pass for this exercise's answer.
    QFile::remove(voskPath());
    return false;
}

} // namespace Handoff
