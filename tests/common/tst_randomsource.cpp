/*
 * Checks that a fixed seed makes the draws repeat, even though seedFromClock() is called before
 * each series, and that uniform() reaches its whole range with both ends included.
 */
#include "randomsource.h"
#include "testmain.h"

#include <QSet>
#include <QTest>

class TestRandomSource : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fixedSeedRepeatsTheDraws() {
        RandomSource random;
        random.setFixedSeed(1234);
        random.seedFromClock();
        QList<int> first;
        for (int i = 0; i < 20; ++i) {
            first.append(random.uniform(1, 20));
        }
        random.seedFromClock();
        QList<int> second;
        for (int i = 0; i < 20; ++i) {
            second.append(random.uniform(1, 20));
        }
        QCOMPARE(first, second);
    }

    void drawsCoverTheRangeAndStayInIt() {
        RandomSource random;
        random.seedFromClock();
        QSet<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = random.uniform(1, 20);
            QVERIFY(value >= 1 && value <= 20);
            seen.insert(value);
        }
        // With 2000 draws, the chance of missing one of 20 equally likely values is about 20 ×
        // 0.95^2000, which is practically zero.
        QCOMPARE(seen.size(), 20);
    }
};

SUITE_TEST_GUILESS_MAIN(TestRandomSource)
#include "tst_randomsource.moc"
