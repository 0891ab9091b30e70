/*
 * Checks the order in which an exercise's screens are played. Reading a file reports each screen
 * found to a callback and returns the playing order with its count; playing then takes screens off
 * that order until the end mark. The shuffle is tested apart, over many seeds.
 */
#include "exercisefile.h"
#include "randomsource.h"
#include "screenorder.h"
#include "testmain.h"

#include <QSet>
#include <QTest>

using namespace ExerciseScreens;

class TestExerciseScreens : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void screenOrder_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("read");
        // Screen numbers come from the two-digit keys and may have gaps: 02 and 05 give screens 2
        // and 5, not 1 and 2.
        QTest::addRow("screens 2 and 5") << "[02_FOND]a.jpg\r\n[05_FOND]b.jpg\r\n"
                                         << QList<int>{2, 5} << 2 << QList<int>{2, 5};
        QTest::addRow("blank background is no screen") << "[01_FOND]   \r\n[03_FOND]c.jpg\r\n"
                                                       << QList<int>{3} << 1 << QList<int>{3};
        QTest::addRow("one-digit key is not screen 1") << "[1_FOND]y.bmp\r\n"
                                                       << QList<int>{} << 0 << QList<int>{};
        // With two screens, a shuffle that leaves none in its place can only give 2, 1. The
        // callback still sees them as 1, 2, since the file is read before the order is mixed.
        QTest::addRow("shuffled pair always swaps")
            << "[ALEATOIRE]1\r\n[01_FOND]a\r\n[02_FOND]b\r\n"
            << QList<int>{2, 1} << 2 << QList<int>{1, 2};
        QTest::addRow("empty file") << "" << QList<int>{} << 0 << QList<int>{};
    }
    void screenOrder() {
        QFETCH(QString, text);
        QFETCH(QList<int>, order);
        QFETCH(int, count);
        QFETCH(QList<int>, read);
        RandomSource random;
        QList<int> seen;
        const Order result =
            readScreens(ExerciseFile(text), random, [&seen](int screen) { seen.append(screen); });
        QCOMPARE(result.screens, order);
        QCOMPARE(result.count, count);
        QCOMPARE(seen, read);
    }

    // Looking at the next screen leaves it in place, and taking it removes it. Past the end both
    // keep giving kEnd, however often they are called.
    void playingConsumesTheOrder() {
        Order order{{2, 5}, 2};
        QCOMPARE(peekNext(order), 2);
        QCOMPARE(takeNext(order), 2);
        QCOMPARE(takeNext(order), 5);
        QCOMPARE(peekNext(order), kEnd);
        QCOMPARE(takeNext(order), kEnd);
        QCOMPARE(takeNext(order), kEnd);
    }

    void melangeListeMovesEveryItem() {
        RandomSource random;
        // The values are all different, so equal size and the presence of each value prove that
        // nothing was lost or doubled.
        const QList<int> list{1, 2, 3, 4, 0};
        for (unsigned seed = 0; seed < 100; ++seed) {
            random.setFixedSeed(seed);
            const QList<int> shuffled = MelangeListe(list, random);
            QCOMPARE(shuffled.size(), list.size());
            for (int i = 0; i < list.size(); ++i) {
                QVERIFY(shuffled.at(i) != list.at(i));
                QVERIFY(shuffled.contains(list.at(i)));
            }
        }
    }

    // A single item has nowhere else to go, so the rule that every item moves cannot apply; an
    // empty list is returned empty.
    void melangeListeOfOneItemComesBack() {
        RandomSource random;
        QCOMPARE(MelangeListe({7}, random), QList<int>{7});
        QCOMPARE(MelangeListe({}, random), QList<int>{});
    }
};

SUITE_TEST_GUILESS_MAIN(TestExerciseScreens)
#include "tst_exercisescreens.moc"
