/*
 * Checks the score out of 100 that a series earns and the lines it adds to the record, both
 * computed from plain numbers.
 */
#include "seriesresult.h"
#include "testmain.h"

#include <QTest>

class TestSeriesResult : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The score is not a simple proportion: one error costs 50 points out of 3 elements but 30 out
    // of 4, and four errors out of 5 leave nothing.
    void scoreTable_data() {
        QTest::addColumn<int>("elements");
        QTest::addColumn<int>("errors");
        QTest::addColumn<float>("score");
        QTest::addRow("no error") << 5 << 0 << 100.0F;
        QTest::addRow("2 elements, 1 error") << 2 << 1 << 0.0F;
        QTest::addRow("3 elements, 1 error") << 3 << 1 << 50.0F;
        QTest::addRow("3 elements, 2 errors") << 3 << 2 << 0.0F;
        QTest::addRow("4 elements, 1 error") << 4 << 1 << 70.0F;
        QTest::addRow("4 elements, 3 errors") << 4 << 3 << 30.0F;
        QTest::addRow("4 elements, 4 errors") << 4 << 4 << 0.0F;
        QTest::addRow("5 elements, 2 errors") << 5 << 2 << 50.0F;
        QTest::addRow("5 elements, 4 errors") << 5 << 4 << 0.0F;
        // A series without elements must still get a score: one error gives 70, as with 4
        // elements.
        QTest::addRow("no element, 1 error") << 0 << 1 << 70.0F;
    }
    void scoreTable() {
        QFETCH(int, elements);
        QFETCH(int, errors);
        QFETCH(float, score);
        QCOMPARE(SeriesResult::score(elements, errors), score);
    }

    void linesStayPlural() {
        // The arguments are the screen, the elements, the errors and the clicks outside. No error
        // gives the "$[V]" mark, and no click outside leaves out the second line.
        QCOMPARE(SeriesResult::lines(3, 1, 0, 0),
                 QStringLiteral("$[V]Ecran n°3 : aucune erreur sur une suite de 1 éléments à "
                                "trouver.\r\n"));
        QCOMPARE(SeriesResult::lines(2, 4, 2, 3),
                 QStringLiteral("$[R]Ecran n°2 : 2 erreurs sur une suite de 4 éléments à "
                                "trouver.\r\n  ===> Nombre de clics hors zone : 3\r\n"));
    }
};

SUITE_TEST_GUILESS_MAIN(TestSeriesResult)
#include "tst_seriesresult.moc"
