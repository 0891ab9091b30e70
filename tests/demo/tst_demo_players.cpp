#include "exercisefile.h"
#include "fileservices.h"
#include "pointingexercise.h"
#include "randomsource.h"
#include "testmain.h"
#include "windowsname.h"

#include <QDir>
#include <QImageReader>
#include <QTest>

class TestDemoPlayers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void quivetExercisesAreComplete() {
        const QString parties = QStringLiteral(DEMO_ROOT "/quivet/parties/");
        const QString ressourc = QStringLiteral(DEMO_ROOT "/quivet/ressourc/");
        const QStringList files = QDir(parties).entryList({QStringLiteral("*.dat")}, QDir::Files);
        QVERIFY(files.size() >= 2);
        RandomSource random;
        for (const QString &name : files) {
            const ExerciseFile file = ExerciseFile::read(parties + name);
            QCOMPARE(file.value(QStringLiteral("[EXECUTABLE_ASSOCIE]")),
                     QStringLiteral("QUIVET.EXE"));
            const PointingExercise exercise = PointingExercise::read(file, random);
            QVERIFY2(exercise.order.count >= 1, qPrintable(name));
            for (int n = 1; n <= 10; ++n) {
                const PointingScreen &screen = exercise.screens[static_cast<std::size_t>(n)];
                if (screen.fond.isEmpty()) {
                    continue;
                }
                QImageReader background(resolveWindowsName(parties, screen.fond));
                QCOMPARE(background.size(), QSize(640, 480));
                QVERIFY2(FichierExiste(resolveWindowsName(parties, screen.consigneOrale)),
                         qPrintable(screen.consigneOrale));
                int toFind = 0;
                for (const PointingZone &zone : screen.zones) {
                    toFind += zone.gagne == 1 ? 1 : 0;
                    QVERIFY(QRectF(0, 0, 9600, 7200).contains(zone.place));
                    QVERIFY(zone.place.width() > 300 && zone.place.height() > 300);
                }
                QVERIFY2(toFind >= 1, qPrintable(name));
            }
        }
        for (const char *own : {"trouve.wav", "loupe.wav", "pointe.wav", "magie2.wav",
                                "gagne_01.wav", "perdu_01.wav", "gagne.bmp", "perdu.bmp"}) {
            QVERIFY2(FichierExiste(ressourc + QLatin1String(own)), own);
        }
    }
};

SUITE_TEST_GUILESS_MAIN(TestDemoPlayers)
#include "tst_demo_players.moc"
