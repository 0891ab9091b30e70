/*
 * Checks how a pointing exercise is read from its text and how a played screen is marked, without
 * opening a window. The reading tests build a small exercise text with gaps or extreme numbers and
 * look at the screens and zones that come out. The marking test turns short tags into zone states
 * and compares the report and the score, row by row.
 */
#include "pointingexercise.h"
#include "randomsource.h"
#include "testmain.h"

#include <QTest>

class TestPointingExercise : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsScreensAndZones() {
        const QString text =
            QStringLiteral("[TITRE]Les animaux\r\n"
                           "[01_FOND]ferme.jpg\r\n[01_NB_ZONES]2\r\n"
                           "[01_CONSIGNE_ECRITE]Montre les vaches\r\n[01_CONSIGNE_COULEUR]12\r\n"
                           "[01_CONSIGNE_TAILLE]14\r\n[01_CONSIGNE_X]120.5\r\n"
                           "[01_01_ZONE_X]100\r\n[01_01_ZONE_Y]200\r\n[01_01_ZONE_L]300\r\n"
                           "[01_01_ZONE_H]400\r\n[01_01_ZONE_GAGNE]1\r\n"
                           "[01_02_ZONE_GAGNE]0\r\n"
                           "[03_FOND]mer.jpg\r\n[03_NB_ZONES]40\r\n");
        RandomSource random;
        const PointingExercise exercise = PointingExercise::read(ExerciseFile(text), random);
        // Screen 2 is not in the text, so the order skips it and the count is 2. The screens keep
        // their own numbers as indexes, and entry 2 exists with an empty background.
        QCOMPARE(exercise.order.screens, (QList<int>{1, 3}));
        QCOMPARE(exercise.order.count, 2);
        const PointingScreen &first = exercise.screens[1];
        QCOMPARE(first.fond, QStringLiteral("ferme.jpg"));
        QCOMPARE(first.consigneEcrite, QStringLiteral("Montre les vaches"));
        QCOMPARE(first.consigneCouleur, 12);
        QCOMPARE(first.consigneX, 120.5);
        QCOMPARE(first.zones.size(), 2);
        QCOMPARE(first.zones.at(0).place, QRectF(100, 200, 300, 400));
        QCOMPARE(first.zones.at(0).gagne, 1);
        // The second zone gives no place, which makes its rectangle empty; the zone still counts
        // in the list.
        QCOMPARE(first.zones.at(1).place, QRectF());
        // The 40 of the text is cut to 25 in the count itself.
        QCOMPARE(exercise.screens[3].nbZones, 25);
        QVERIFY(exercise.screens[2].fond.isEmpty());
    }

    void hugePlacesAreKeptWithinAScreen() {
        const QString text =
            QStringLiteral("[01_FOND]a.jpg\r\n[01_NB_ZONES]1\r\n[01_CONSIGNE_X]-99999999999\r\n"
                           "[01_01_ZONE_X]100000000000\r\n[01_01_ZONE_Y]1500000000\r\n"
                           "[01_01_ZONE_L]1500000000\r\n[01_01_ZONE_H]100000000000000000000\r\n");
        RandomSource random;
        const PointingExercise exercise = PointingExercise::read(ExerciseFile(text), random);
        const PointingScreen &screen = exercise.screens[1];
        // Each value is cut to 32767 on its own, whether or not it would have fitted an int.
        QCOMPARE(screen.zones.at(0).place, QRectF(32767, 32767, 32767, 32767));
        QCOMPARE(screen.consigneX, -32768.0);
        // The zone's rectangle converts without overflow.
        const QRect place = screen.zones.at(0).place.toRect();
        // 1500000000 fits an int, but such a left edge plus such a width would not. After the cut
        // the sum is 32767 + 32767 = 65534; QRect::right() is one less than left plus width, hence
        // the + 1.
        QCOMPARE(place.right() + 1, 65534);
    }

    void screenLines_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<bool>("allToFind");
        QTest::addColumn<int>("outside");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<float>("score");
        // The score fits 100 * (found - errors) / found: (4 - 2) / 4 gives 50. Here the errors are
        // the two traps, and the click beside is reported but costs nothing.
        QTest::addRow("two traps clicked and a click beside")
            << 3 << QStringList{"G", "P", "G", "G", "P", "G"} << false << 1
            << "$[R]Ecran n°3 : 2 échecs et 4 réussites parmi 6 zones.\r\n"
               "  ===> Erreur sur : 02 - 05\r\n"
               "  ===> Nombre de clics hors zone : 1\r\n"
            << 50.0F;
        // With allToFind set the click beside becomes the error, so (2 - 1) / 2 gives 50, and the
        // line for clicks outside the zones is left out.
        QTest::addRow("all to find: clicks beside are the errors")
            << 1 << QStringList{"G", "G"} << true << 1
            << "$[R]Ecran n°1 : 1 échec et 2 réussites parmi 2 zones.\r\n"
            << 50.0F;
        // An untouched zone counts among the 2 zones but is neither found nor an error, so 1 found
        // of 1 gives 100.
        QTest::addRow("no error") << 7 << QStringList{"G", "0"} << false << 0
                                  << "$[V]Ecran n°7 : 1 réussite parmi 2 zones.\r\n"
                                  << 100.0F;
        // Five errors against four found would give a negative score, which stops at 0.
        QTest::addRow("more errors than found scores 0")
            << 2 << QStringList{"G", "G", "G", "G"} << true << 5
            << "$[R]Ecran n°2 : 5 échecs et 4 réussites parmi 4 zones.\r\n"
            << 0.0F;
        QTest::addRow("singular words")
            << 4 << QStringList{"G", "P"} << false << 0
            << "$[R]Ecran n°4 : 1 échec et 1 réussite parmi 2 zones.\r\n"
               "  ===> Erreur sur : 02\r\n"
            << 0.0F;
        // With nothing found there is nothing to divide by, and the score has to be 0. French
        // keeps the singular for zero, hence "0 réussite".
        QTest::addRow("nothing found") << 5 << QStringList{"P"} << false << 0
                                       << "$[R]Ecran n°5 : 1 échec et 0 réussite parmi 1 zone.\r\n"
                                          "  ===> Erreur sur : 01\r\n"
                                       << 0.0F;
    }
    void screenLines() {
        QFETCH(int, screen);
        QFETCH(QStringList, tags);
        QFETCH(bool, allToFind);
        QFETCH(int, outside);
        QFETCH(QString, lines);
        QFETCH(float, score);
        // The zones as the design tags them: "G" found, "P" missed, else untouched.
        QList<ZoneState> zones;
        // The position of a tag gives the number of its zone, counted from 1, which is why the
        // second and fifth tags of the first row are reported as 02 and 05.
        for (const QString &tag : std::as_const(tags)) {
            zones.append(tag == QLatin1String("G")   ? ZoneState::Found
                         : tag == QLatin1String("P") ? ZoneState::Missed
                                                     : ZoneState::Untouched);
        }
        const ScreenResult result = scoreScreen(screen, zones, allToFind, outside);
        QCOMPARE(result.lines, lines);
        QCOMPARE(result.score, score);
    }
};

// No widget is used here, so the variant without a graphical application is enough.
SUITE_TEST_GUILESS_MAIN(TestPointingExercise)
#include "tst_pointingexercise.moc"
