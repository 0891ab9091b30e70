#include "exercisefile.h"
#include "playerwindow.h"
#include "randomsource.h"
#include "screenorder.h"
#include "testmain.h"
#include "twipsstage.h"

#include <QLabel>
#include <QSet>
#include <QTest>

using namespace ExerciseScreens;

class TestExerciseScreens : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void screenOrder_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("read");
        QTest::addRow("screens 2 and 5") << "[02_FOND]a.jpg\r\n[05_FOND]b.jpg\r\n"
                                         << "020511" << 2 << QList<int>{2, 5};
        QTest::addRow("blank background is no screen") << "[01_FOND]   \r\n[03_FOND]c.jpg\r\n"
                                                       << "0311" << 1 << QList<int>{3};
        QTest::addRow("one-digit key is not screen 1") << "[1_FOND]y.bmp\r\n"
                                                       << "11" << 0 << QList<int>{};
        QTest::addRow("shuffled pair always swaps")
            << "[ALEATOIRE]1\r\n[01_FOND]a\r\n[02_FOND]b\r\n"
            << "020111" << 2 << QList<int>{1, 2};
        QTest::addRow("empty file") << ""
                                    << "11" << 0 << QList<int>{};
    }
    void screenOrder() {
        QFETCH(QString, text);
        QFETCH(QString, order);
        QFETCH(int, count);
        QFETCH(QList<int>, read);
        RandomSource random;
        QList<int> seen;
        const Order result =
            readScreens(ExerciseFile(text), random, [&seen](int screen) { seen.append(screen); });
        QCOMPARE(result.order, order);
        QCOMPARE(result.count, count);
        QCOMPARE(seen, read);
    }

    void playingConsumesTheOrder() {
        Order order{QStringLiteral("0205") + QStringLiteral("11"), 2};
        QCOMPARE(takeNext(order), 2);
        QCOMPARE(takeNext(order), 5);
        QCOMPARE(takeNext(order), 11);
    }

    void melangeListeMovesEveryItem() {
        RandomSource random;
        const QString list = QStringLiteral("0102030405");
        for (unsigned seed = 0; seed < 100; ++seed) {
            random.setFixedSeed(seed);
            const QString shuffled = MelangeListe(list, 2, random);
            QCOMPARE(shuffled.size(), list.size());
            for (int i = 0; i < list.size(); i += 2) {
                QVERIFY2(shuffled.mid(i, 2) != list.mid(i, 2), qPrintable(shuffled));
                QVERIFY(shuffled.contains(list.mid(i, 2)));
            }
        }
    }

    void melangeListeOfOneItemComesBack() {
        RandomSource random;
        QCOMPARE(MelangeListe(QStringLiteral("07"), 2, random), QStringLiteral("07"));
    }

    void placeZone_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QRect>("place");
        QTest::addRow("four numbers") << "100|200|300|400" << true << QRect(100, 200, 300, 400);
        QTest::addRow("missing numbers read 0") << "100|200" << true << QRect(100, 200, 0, 0);
        QTest::addRow("rounded half to even") << "10.5|20.5|30|40" << true << QRect(10, 20, 30, 40);
        QTest::addRow("empty hides") << "" << false << QRect();
    }
    void placeZone() {
        QFETCH(QString, value);
        QFETCH(bool, shown);
        QFETCH(QRect, place);
        QWidget parent;
        QLabel zone(&parent);
        zone.show();
        PlayerWindow::PlaceZone(&zone, value);
        QCOMPARE(zone.isVisibleTo(&parent), shown);
        if (shown) {
            QCOMPARE(TwipsStage::twipsOf(&zone), place);
        }
    }
};

SUITE_TEST_MAIN(TestExerciseScreens)
#include "tst_exercisescreens.moc"
