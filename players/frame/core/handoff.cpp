#include "handoff.h"

#include "keyfile.h"
#include "resultsrecord.h"
#include "tempfolder.h"
#include "textfile.h"

namespace {

const QString kScore = QStringLiteral("[SCORE]");

void setScore(const QString &value) {
    const QString path = Handoff::presentePath();
    KeyFile::EcritFichier(path, KeyFile::EcritCle(kScore, KeyFile::LitFichier(path), value));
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
    return read == 0 ? 65 : read;
}

QString formatScore(double average) {
    return QStringLiteral("%1").arg(ResultsRecord::roundedUp(average), 3, 10, QLatin1Char('0'));
}

void storeScore(double average) {
    setScore(formatScore(average));
}

void storeAbandon() {
    setScore(QStringLiteral("0"));
}

bool succeeded(double average, int threshold) {
    return average >= threshold;
}

void writeVosk(bool success) {
    TextFile::write(voskPath(), success ? QStringLiteral("ok\r\n") : QStringLiteral("quit\r\n"));
}

} // namespace Handoff
