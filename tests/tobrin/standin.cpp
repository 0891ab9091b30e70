// A stand-in for a player in game mode, for Tobrin's tests: it reads the threshold
// from PRESENTE.FLG and answers as a player does, through the suite's own hand-off.
// Its one argument says how the child played:
//   a number   the child's average score: the player stores it and answers
//              "ok" when it reaches the threshold, else "quit";
//   abandon    the child left: score "0" and "quit";
//   silent     the player ends without a word (as Tamsor after an abandon);
//   crash      the player ends after its first answer, "quit" (as every player
//              writes when it starts in game mode), with no score;
//   slow<n>    a number as above, answered after half a second.
// Each start is added to standin.txt in the temporary folder: the program's name,
// its argument and the threshold it read.
#include "handoff.h"
#include "tempfolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QThread>

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const QString how = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int threshold = Handoff::threshold();
    QFile journal(DossierTemp() + QStringLiteral("standin.txt"));
    if (journal.open(QIODevice::Append)) {
        journal.write(QStringLiteral("%1 %2 %3\n")
                          .arg(QFileInfo(QString::fromLocal8Bit(argv[0])).fileName(), how)
                          .arg(threshold)
                          .toUtf8());
        journal.close();
    }
    if (how == QLatin1String("silent")) {
        return 0;
    }
    if (how == QLatin1String("crash")) {
        return Handoff::writeVosk(false) ? 2 : 1;
    }
    if (how == QLatin1String("abandon")) {
        return Handoff::storeAbandon() && Handoff::writeVosk(false) ? 0 : 1;
    }
    QString score = how;
    if (score.startsWith(QLatin1String("slow"))) {
        QThread::msleep(500);
        score = score.mid(4);
    }
    const double average = score.toDouble();
    const bool stored = Handoff::storeScore(average);
    return stored && Handoff::writeVosk(Handoff::succeeded(average, threshold)) ? 0 : 1;
}
