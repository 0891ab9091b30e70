/*
 * Checks the parts of a linking exercise that work without a window: the line drawn between two
 * partners, the marks of a screen, the rules of clicking and the reading of the exercise text. The
 * geometry and the marks are compared as inputs against expected outputs, from tables whose rows
 * Qt Test feeds one at a time to the method of the same name. The click test instead drives one
 * model through a long sequence, where a step starts from the state that the step before has left.
 */
#include "linkingexercise.h"
#include "linkingmodel.h"
#include "randomsource.h"
#include "testmain.h"

#include <QTest>

class TestLinkingExercise : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before linkEnds, then runs that method once per row. The column names and
    // types must match the QFETCH calls there, or the fetch fails while the test runs.
    void linkEnds_data() {
        QTest::addColumn<QRect>("left");
        QTest::addColumn<bool>("leftDot");
        QTest::addColumn<QRect>("right");
        QTest::addColumn<bool>("rightDot");
        QTest::addColumn<QLine>("line");
        QTest::addRow("partner to the right")
            << QRect(1000, 1000, 600, 400) << false << QRect(5000, 1500, 800, 200) << false
            << QLine(1600, 1200, 5000, 1600);
        QTest::addRow("partner to the left")
            << QRect(5000, 1000, 600, 400) << false << QRect(1000, 1500, 800, 200) << false
            << QLine(5000, 1200, 1800, 1600);
        // The boxes lie 200 apart across but 3000 down, so the line goes from the bottom edge,
        // 1000 + 400 = 1400 at mid width 1300, to the top edge at 4000.
        QTest::addRow("partner below")
            << QRect(1000, 1000, 600, 400) << false << QRect(1200, 4000, 800, 200) << false
            << QLine(1300, 1400, 1600, 4000);
        QTest::addRow("partner above")
            << QRect(1000, 4000, 600, 400) << false << QRect(1200, 1000, 800, 200) << false
            << QLine(1300, 4000, 1600, 1200);
        // By their top left corners the boxes lie 1000 apart both across and down. The facing
        // sides are then expected: right edge 1000 + 600 = 1600 at mid height 1200, to left edge
        // 2000 at mid height 2100.
        QTest::addRow("a tie is side by side")
            << QRect(1000, 1000, 600, 400) << false << QRect(2000, 2000, 800, 200) << false
            << QLine(1600, 1200, 2000, 2100);
        QTest::addRow("dots are joined at their centre")
            << QRect(1000, 1000, 300, 300) << true << QRect(5000, 1000, 800, 200) << true
            << QLine(1150, 1150, 5400, 1100);
        // Each end is worked out on its own: the dot gives its centre, 1000 + 300 / 2 = 1150,
        // while the label gives its facing edge, 5000.
        QTest::addRow("a dot and a label")
            << QRect(1000, 1000, 300, 300) << true << QRect(5000, 1000, 800, 200) << false
            << QLine(1150, 1150, 5000, 1100);
    }
    void linkEnds() {
        QFETCH(QRect, left);
        QFETCH(bool, leftDot);
        QFETCH(QRect, right);
        QFETCH(bool, rightDot);
        QFETCH(QLine, line);
        // The leading :: is needed: inside the class the plain name finds this test method, which
        // takes no arguments.
        QCOMPARE(::linkEnds(left, leftDot, right, rightDot), line);
    }

    void screenScores_data() {
        QTest::addColumn<int>("errors");
        QTest::addColumn<int>("links");
        QTest::addColumn<int>("outside");
        QTest::addColumn<float>("score");
        QTest::addColumn<QString>("lines");
        // The rows with errors fit 100 * (1 - 1.5 * errors / links): here 1.5 * 2 / 6 = 0.5, hence
        // 50, and four errors in six come to 0.
        QTest::addRow("two errors in six pairs")
            << 2 << 6 << 0 << 50.0F
            << "$[R]Ecran n°1 : 2 erreurs sur une série de 6 paires d'éléments à relier "
               "(50/100)\r\n";
        QTest::addRow("four errors floor at zero")
            << 4 << 6 << 0 << 0.0F
            << "$[R]Ecran n°1 : 4 erreurs sur une série de 6 paires d'éléments à relier "
               "(0/100)\r\n";
        // The score keeps its fraction while the text rounds 62.5 to 63. The click beside gets a
        // line of its own but costs nothing: 1.5 * 1 / 4 = 0.375 is the whole loss.
        QTest::addRow("one error, one click beside")
            << 1 << 4 << 1 << 62.5F
            << "$[R]Ecran n°1 : 1 erreur sur une série de 4 paires d'éléments à relier "
               "(63/100)\r\n  ===> Nombre de clics hors zone : 1\r\n";
        QTest::addRow("no error says delier")
            << 0 << 3 << 0 << 100.0F
            << "$[V]Ecran n°1 : aucune erreur sur une série de 3 paires d'éléments à delier "
               "(100/100)\r\n";
    }
    void screenScores() {
        QFETCH(int, errors);
        QFETCH(int, links);
        QFETCH(int, outside);
        QFETCH(float, score);
        QFETCH(QString, lines);
        const ScreenResult result = scoreLinkingScreen(1, errors, links, outside);
        QCOMPARE(result.score, score);
        QCOMPARE(result.lines, lines);
    }

    void pairsAreLinkedByTheirPartners() {
        using Side = LinkingModel::Side;
        using Click = LinkingModel::Click;
        LinkingModel model(3);
        // A second left item moves the selection; its partner links it.
        QCOMPARE(model.click(Side::Left, 1), Click::Picked);
        QCOMPARE(model.click(Side::Left, 2), Click::Picked);
        QCOMPARE(model.selected(Side::Left), 2);
        QCOMPARE(model.click(Side::Right, 2), Click::Linked);
        QVERIFY(model.isLinked(2));
        // Items are numbered from 1, which leaves 0 to mean that nothing is selected on that side.
        QCOMPARE(model.selected(Side::Left), 0);
        // Another pair's partner is an error and clears the selection.
        model.click(Side::Right, 1);
        QCOMPARE(model.click(Side::Left, 3), Click::Wrong);
        QCOMPARE(model.errors(), 1);
        QCOMPARE(model.selected(Side::Right), 0);
        // The same item twice stays picked.
        model.click(Side::Left, 1);
        QCOMPARE(model.click(Side::Left, 1), Click::Picked);
        // A linked item is a click beside; the selection stays.
        QCOMPARE(model.click(Side::Right, 2), Click::AlreadyLinked);
        QCOMPARE(model.outsideClicks(), 1);
        QCOMPARE(model.selected(Side::Left), 1);
        // Left item 1 is still selected, so this links pair 1; pair 3 remains, and the model is
        // not done yet.
        model.click(Side::Right, 1);
        QVERIFY(!model.isDone());
        model.click(Side::Right, 3);
        model.click(Side::Left, 3);
        QVERIFY(model.isDone());
        QCOMPARE(model.links(), 3);
        // A model without pairs has nothing left to link, yet it must not count as done.
        QVERIFY(!LinkingModel(0).isDone());
    }

    // Refused when it is checked; read no further than the window's pairs.
    void moreThanTwentyFivePairsAreReadUpToTheWindowsOwn() {
        RandomSource random;
        const ExerciseFile file(QStringLiteral("[TITRE]x\r\n[01_FOND]a.jpg\r\n[01_NB_ZONES]3\r\n"
                                               "[02_FOND]b.jpg\r\n[02_NB_ZONES]26\r\n"));
        const LinkingExercise exercise = LinkingExercise::read(file, random);
        QCOMPARE(exercise.screens[1].pairs.size(), 3);
        // The count keeps the 26 of the text, so the excess can still be noticed, while the list
        // of pairs stops at 25.
        QCOMPARE(exercise.screens[2].nbZones, 26);
        QCOMPARE(exercise.screens[2].pairs.size(), 25);
    }
};

SUITE_TEST_GUILESS_MAIN(TestLinkingExercise)
#include "tst_linkingexercise.moc"
