// The village drawn straight into its first frame, then from the scene kept for
// the frames after it: both must show the same village and the same Tobrin.
#include "board.h"
#include "testmain.h"
#include "villageboard.h"

#include <QPainter>
#include <QTest>

namespace {

QPixmap picture() {
    QPixmap tobrin(300, 200);
    tobrin.fill(Qt::darkBlue);
    QPainter(&tobrin).fillRect(0, 0, 150, 100, Qt::red);
    return tobrin;
}

} // namespace

class TestVillageBoard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theKeptSceneShowsWhatTheFirstFrameShowed_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("withPicture");
        QTest::addColumn<int>("square");
        QTest::addRow("a drawn fox at the start") << QSize(800, 600) << false << 0;
        QTest::addRow("a picture on a challenge") << QSize(1280, 1024) << true << 4;
        QTest::addRow("a picture at the finish") << QSize(1920, 1080) << true << 39;
    }
    void theKeptSceneShowsWhatTheFirstFrameShowed() {
        QFETCH(QSize, size);
        QFETCH(bool, withPicture);
        QFETCH(int, square);
        const Board board(40, 2);
        VillageBoard village(board);
        village.setMascot(withPicture ? picture() : QPixmap());
        village.showAt(square);
        village.resize(size);
        QVERIFY(!village.keepsScene());
        const QImage first = village.grab().toImage();
        QTRY_VERIFY(village.keepsScene());
        const QImage kept = village.grab().toImage();
        QCOMPARE(kept.size(), size);
        QCOMPARE(kept, first);

        // A new size: drawn straight again, as a village of that size at its start.
        village.resize(size / 2);
        QVERIFY(!village.keepsScene());
        const QImage smaller = village.grab().toImage();
        VillageBoard fresh(board);
        fresh.setMascot(withPicture ? picture() : QPixmap());
        fresh.showAt(square);
        fresh.resize(size / 2);
        QCOMPARE(smaller, fresh.grab().toImage());
        QTRY_VERIFY(village.keepsScene());
        QCOMPARE(village.grab().toImage(), smaller);
    }
};

SUITE_TEST_MAIN(TestVillageBoard)
#include "tst_villageboard.moc"
