/*
 * Reads the demo exercises of five players with the same readers the exercise headers declare, and
 * checks that they are complete: backgrounds, spoken instructions, pictures, positions and enough
 * items to play with. Positions are in twips within a picture area of 9600 x 7200, which is 640 x
 * 480 pixels at 15 twips each. Names found in exercise files go through resolveWindowsName, while
 * the players' own sounds and pictures are looked up exactly as spelled. The last two tests
 * examine the pixels of the pictures themselves.
 */
#include "exercisefile.h"
#include "fileservices.h"
#include "linkingexercise.h"
#include "pointingexercise.h"
#include "randomsource.h"
#include "sequenceexercise.h"
#include "sortingexercise.h"
#include "tableexercise.h"
#include "testmain.h"
#include "windowsname.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTest>

// The tests share no state: each builds its own paths and, where a reader needs one, its own
// RandomSource. A failed check leaves the whole test at once, so later files of that player are
// not looked at in that run.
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
            // Ties the data file to its player; the comparison is sensitive to case.
            QCOMPARE(file.value(QStringLiteral("[EXECUTABLE_ASSOCIE]")),
                     QStringLiteral("QUIVET.EXE"));
            const PointingExercise exercise = PointingExercise::read(file, random);
            QVERIFY2(exercise.order.count >= 1, qPrintable(name));
            // Screens are numbered from 1, so index 0 is passed over.
            for (int n = 1; n <= 10; ++n) {
                const PointingScreen &screen = exercise.screens[static_cast<std::size_t>(n)];
                // An empty background name marks a screen that the exercise does not use, and
                // nothing else on it is checked.
                if (screen.fond.isEmpty()) {
                    continue;
                }
                QImageReader background(resolveWindowsName(parties, screen.fond));
                // QImageReader gives the size without decoding the picture; a missing or
                // unreadable file gives an invalid size and fails here too.
                QCOMPARE(background.size(), QSize(640, 480));
                QVERIFY2(FichierExiste(resolveWindowsName(parties, screen.consigneOrale)),
                         qPrintable(screen.consigneOrale));
                int toFind = 0;
                for (const PointingZone &zone : screen.zones) {
                    // Only zones with gagne equal to 1 count as things to find; other values are
                    // allowed but cannot make the screen complete by themselves.
                    toFind += zone.gagne == 1 ? 1 : 0;
                    QVERIFY(QRectF(0, 0, 9600, 7200).contains(zone.place));
                    // 300 twips are 20 pixels at design size, so each zone must be larger than
                    // that both ways.
                    QVERIFY(zone.place.width() > 300 && zone.place.height() > 300);
                }
                QVERIFY2(toFind >= 1, qPrintable(name));
            }
        }
        for (const char *own :
             {"trouve.wav", "loupe.wav", "pointe.wav", "magie2.wav", "gagne_01.wav", "perdu_01.wav",
              "gagne.bmp", "perdu.bmp", "btn_ab_r.bmp", "btn_ab_e.bmp"}) {
            QVERIFY2(FichierExiste(ressourc + QLatin1String(own)), own);
        }
    }

    void brindelExercisesAreComplete() {
        const QString parties = QStringLiteral(DEMO_ROOT "/brindel/parties/");
        const QStringList files = QDir(parties).entryList({QStringLiteral("*.dat")}, QDir::Files);
        QVERIFY(files.size() >= 2);
        RandomSource random;
        for (const QString &name : files) {
            const ExerciseFile file = ExerciseFile::read(parties + name);
            QCOMPARE(file.value(QStringLiteral("[EXECUTABLE_ASSOCIE]")),
                     QStringLiteral("BRINDEL.EXE"));
            const LinkingExercise exercise = LinkingExercise::read(file, random);
            QVERIFY2(exercise.order.count >= 1, qPrintable(name));
            for (int n = 1; n <= 10; ++n) {
                const LinkingScreen &screen = exercise.screens[static_cast<std::size_t>(n)];
                if (screen.fond.isEmpty()) {
                    continue;
                }
                QCOMPARE(QImageReader(resolveWindowsName(parties, screen.fond)).size(),
                         QSize(640, 480));
                QVERIFY2(FichierExiste(resolveWindowsName(parties, screen.consigneOrale)),
                         qPrintable(screen.consigneOrale));
                // Without this check an empty list would skip the loop below and pass unnoticed.
                QVERIFY2(!screen.pairs.isEmpty(), qPrintable(name));
                for (const LinkingPair &pair : screen.pairs) {
                    for (const QString &place : {pair.gauche, pair.droite}) {
                        // The places are kept as text and parsed here. Only the top left corner
                        // has to lie in the area; QRect counts its last column as 9599, so a
                        // corner at x = 9600 fails.
                        QVERIFY(QRect(0, 0, 9600, 7200)
                                    .contains(ExerciseScreens::rectangle(place).topLeft()));
                    }
                }
            }
        }
        const QString ressourc = QStringLiteral(DEMO_ROOT "/brindel/ressourc/");
        for (const char *own : {"trouve.wav", "loupe.wav", "pointe.wav", "plouf.wav", "magie2.wav",
                                "gagne.bmp", "perdu.bmp"}) {
            QVERIFY2(FichierExiste(ressourc + QLatin1String(own)), own);
        }
    }

    void tamsorExercisesAreComplete() {
        const QString parties = QStringLiteral(DEMO_ROOT "/tamsor/parties/");
        const QStringList files = QDir(parties).entryList({QStringLiteral("*.dat")}, QDir::Files);
        QVERIFY(!files.isEmpty());
        RandomSource random;
        for (const QString &name : files) {
            const SortingExercise exercise =
                SortingExercise::read(ExerciseFile::read(parties + name), random);
            for (int n = 1; n <= 10; ++n) {
                const SortingScreen &screen = exercise.screens[static_cast<std::size_t>(n)];
                if (screen.fond.isEmpty()) {
                    continue;
                }
                // The noBackground value is a legal choice with no file behind it, so it is tested
                // first and the image is read only for other names.
                QVERIFY(screen.fond == SortingExercise::noBackground() ||
                        QImageReader(resolveWindowsName(parties, screen.fond)).size() ==
                            QSize(640, 480));
                const QSize photo = QImageReader(resolveWindowsName(parties, screen.photo)).size();
                // Must come before the remainders below, because an unreadable photo has a size of
                // -1 x -1, which says nothing about cells.
                QVERIFY2(photo.isValid(), qPrintable(screen.photo));
                // Whole cells, each inside the picture area where it belongs.
                QCOMPARE(photo.width() % screen.columns, 0);
                // The photo is cut into equal cells, so a remainder would leave a strip that
                // belongs to none: 300 pixels in 4 rows give 75 each, while 7 rows would leave 6
                // over.
                QCOMPARE(photo.height() % screen.rows, 0);
                for (const SortingCell &cell : screen.cells) {
                    QVERIFY(QRect(0, 0, 9600, 7200).contains(cell.place));
                }
                QVERIFY2(FichierExiste(resolveWindowsName(parties, screen.consigneOrale)),
                         qPrintable(screen.consigneOrale));
            }
        }
        const QString ressourc = QStringLiteral(DEMO_ROOT "/tamsor/ressourc/");
        for (const char *own : {"ote.wav", "fin_saxo.wav", "annule.wav", "trouve.wav", "loupe.wav",
                                "plouf.wav", "magie2.wav", "gagne.bmp", "perdu.bmp"}) {
            QVERIFY2(FichierExiste(ressourc + QLatin1String(own)), own);
        }
    }

    void zalmonExercisesAreComplete() {
        const QString parties = QStringLiteral(DEMO_ROOT "/zalmon/parties/");
        const QStringList files = QDir(parties).entryList({QStringLiteral("*.dat")}, QDir::Files);
        QVERIFY(files.size() >= 3);
        RandomSource random;
        for (const QString &name : files) {
            const SequenceExercise exercise =
                SequenceExercise::read(ExerciseFile::read(parties + name), random);
            // Only the first screen is examined for this player, and it must be in use, since
            // there is no skip for an empty background.
            const SequenceScreen &screen = exercise.screens[1];
            QCOMPARE(QImageReader(resolveWindowsName(parties, screen.fond)).size(),
                     QSize(640, 480));
            QVERIFY2(FichierExiste(resolveWindowsName(parties, screen.consigneOrale)),
                     qPrintable(screen.consigneOrale));
            int toOrder = 0;
            for (const SequenceItem &item : screen.items) {
                // Turned into twips at design size, so a picture of 100 x 80 pixels takes 1500 x
                // 1200. An unreadable file gives -15 x -15, which is still invalid and is caught
                // by the next check.
                const QSize picture =
                    QImageReader(resolveWindowsName(parties, item.picture)).size() * 15;
                QVERIFY2(picture.isValid(), qPrintable(item.picture));
                const QRect area(0, 0, 9600, 7200);
                // The whole picture must fit, not just its corner: one 1500 twips wide may stand
                // at x = 8100 at most.
                QVERIFY(area.contains(QRect(item.place, picture)));
                if (item.kind == SequenceItem::Kind::ToOrder) {
                    // Items to be ordered have a second position, where they lie at the start, and
                    // the picture must fit there as well. Other kinds are checked at their place
                    // only.
                    QVERIFY(area.contains(QRect(item.start, picture)));
                    ++toOrder;
                }
            }
            QVERIFY2(toOrder >= 3, qPrintable(name));
        }
    }

    void kestrinExercisesAreComplete() {
        const QString parties = QStringLiteral(DEMO_ROOT "/kestrin/parties/");
        const QStringList files = QDir(parties).entryList({QStringLiteral("*.dat")}, QDir::Files);
        QVERIFY(files.size() >= 2);
        RandomSource random;
        for (const QString &name : files) {
            const TableExercise exercise =
                TableExercise::read(ExerciseFile::read(parties + name), random);
            // As with the sequence exercises, only screen 1 is checked and it has to be filled in.
            const TableScreen &screen = exercise.screens[1];
            QCOMPARE(QImageReader(resolveWindowsName(parties, screen.fond)).size(),
                     QSize(640, 480));
            QVERIFY2(FichierExiste(resolveWindowsName(parties, screen.consigneOrale)),
                     qPrintable(screen.consigneOrale));
            int toPlace = 0;
            for (const TableItem &item : screen.items) {
                const QSize picture =
                    QImageReader(resolveWindowsName(parties, item.picture)).size() * 15;
                QVERIFY2(picture.isValid(), qPrintable(item.picture));
                // The cell gives the top left corner, and the picture's own size gives the extent,
                // so a picture too large for the last column or row fails here.
                QVERIFY(QRect(0, 0, 9600, 7200).contains(QRect(item.cell, picture)));
                // Every item must have a readable picture that fits, but only those of kind Image
                // count towards the three required.
                toPlace += item.kind == TableItem::Kind::Image ? 1 : 0;
            }
            QVERIFY2(toPlace >= 3, qPrintable(name));
        }
        const QString ressourc = QStringLiteral(DEMO_ROOT "/kestrin/ressourc/");
        for (const char *own : {"POUB_F.BMP", "POUB_O.BMP", "appphoto.wav", "wiipp.wav",
                                "loupe.wav", "plouf.wav", "magie2.wav"}) {
            QVERIFY2(FichierExiste(ressourc + QLatin1String(own)), own);
        }
    }

    // The white success rate of game mode is written at 2820, 6060 twips, 3855 x 615:
    // the end pictures leave that place dark and without words.
    void theSuccessRateCanBeReadOverTheEndPictures() {
        const QString ressourc = QStringLiteral(DEMO_ROOT "/quivet/ressourc/");
        // In pixels this is x 188, y 404, 257 wide and 41 high. All four divisions come out even,
        // so nothing is lost to rounding.
        const QRect score(2820 / 15, 6060 / 15, 3855 / 15, 615 / 15);
        for (const char *name : {"gagne.bmp", "perdu.bmp"}) {
            const QImage picture(ressourc + QLatin1String(name));
            // Also stops a picture that failed to load, whose size is 0 x 0, before pixel is
            // called with positions outside it.
            QCOMPARE(picture.size(), QSize(640, 480));
            // right() and bottom() are the last pixels inside the rectangle, hence <=. Both are
            // 444, and steps of 4 land on them exactly, from 404 down and from 188 across.
            for (int y = score.top(); y <= score.bottom(); y += 4) {
                for (int x = score.left(); x <= score.right(); x += 4) {
                    // qGray runs from 0 for black to 255 for white, so each sampled point must be
                    // dark enough for white text.
                    QVERIFY2(qGray(picture.pixel(x, y)) < 90, name);
                }
            }
        }
    }

    // Where the exercises put their quit and replay zones, the scenes show something
    // to click: the zones are not plain sky or ground.
    void theScenesShowTheQuitAndReplayZones() {
        const QString parties = QStringLiteral(DEMO_ROOT "/quivet/parties/");
        for (const QString &name : QDir(parties).entryList({QStringLiteral("*.jpg")})) {
            const QImage scene(parties + name);
            // The divisions drop the fraction: the zones start at x 593 and x 8, both at y 433,
            // and with 40 pixels a side they end inside a 640 x 480 scene.
            for (const QRect &zone :
                 {QRect(8900 / 15, 6500 / 15, 40, 40), QRect(120 / 15, 6500 / 15, 40, 40)}) {
                // Sampled two pixels up and left of the corner, outside the zone, to stand for the
                // surroundings. Move a zone to within two pixels of the left or top edge and this
                // position leaves the image.
                const QRgb ground = scene.pixel(zone.left() - 2, zone.top() - 2);
                int drawn = 0;
                for (int y = zone.top(); y < zone.bottom(); ++y) {
                    for (int x = zone.left(); x < zone.right(); ++x) {
                        // Counts a pixel when its grey differs from the ground by more than 40 in
                        // either direction, so both light and dark drawings are noticed.
                        drawn += std::abs(qGray(scene.pixel(x, y)) - qGray(ground)) > 40 ? 1 : 0;
                    }
                }
                // A tenth of 40 x 40 is 160, so at least 161 pixels must stand out; a few specks
                // of image noise are not enough.
                QVERIFY2(drawn > zone.width() * zone.height() / 10, qPrintable(name));
            }
        }
    }
};

SUITE_TEST_GUILESS_MAIN(TestDemoPlayers)
#include "tst_demo_players.moc"
