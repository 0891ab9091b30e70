/*
 * Checks LearnerList::merge, which combines three lists of names: the one read at opening, the one
 * this window ends with and the one on disk at saving. Each data row holds these three and the
 * list to write, so no file or window is needed.
 */
#include "learnerlist.h"
#include "testmain.h"

#include <QTest>

// What a name window writes when others changed the list while it was open.
class TestLearnerList : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void merge_data() {
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("edited");
        QTest::addColumn<QStringList>("onDisk");
        QTest::addColumn<QStringList>("written");
        const QStringList class3{"Anna", "Paul"};
        QTest::addRow("alone") << class3 << QStringList{"Anna", "Paul", "Zoé"} << class3
                               << QStringList{"Anna", "Paul", "Zoé"};
        // The order is part of the result: the edited list comes first as it stands, and David,
        // known only to the disk, goes after Paul.
        QTest::addRow("another window added a name")
            << class3 << QStringList{"Anna", "Camille", "Paul"}
            << QStringList{"Anna", "David", "Paul"}
            << QStringList{"Anna", "Camille", "Paul", "David"};
        QTest::addRow("this window removed a name")
            << class3 << QStringList{"Paul"} << QStringList{"Anna", "David", "Paul"}
            << QStringList{"Paul", "David"};
        // Paul was in the opened list, so his absence on disk counts as a removal and this window
        // does not put him back.
        QTest::addRow("another window removed a name")
            << class3 << class3 << QStringList{"Anna"} << QStringList{"Anna"};
        // An empty disk list is not taken as a removal of everyone, unlike the missing Paul above.
        QTest::addRow("a list read as nothing loses no name")
            << class3 << QStringList{"Anna", "Paul", "Zoé"} << QStringList{}
            << QStringList{"Anna", "Paul", "Zoé"};
        QTest::addRow("both added the same name")
            << class3 << QStringList{"Anna", "Paul", "Zoé"} << QStringList{"Anna", "Paul", "Zoé"}
            << QStringList{"Anna", "Paul", "Zoé"};
    }
    void merge() {
        QFETCH(QStringList, opened);
        QFETCH(QStringList, edited);
        QFETCH(QStringList, onDisk);
        QFETCH(QStringList, written);
        QCOMPARE(LearnerList::merge(opened, edited, onDisk), written);
    }
};

SUITE_TEST_GUILESS_MAIN(TestLearnerList)
#include "tst_learnerlist.moc"
