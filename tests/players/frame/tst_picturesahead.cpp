#include "picturesahead.h"
#include "testmain.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

// Pictures decoded ahead are handed over without their files being read again,
// at the scale asked for; what was not asked for ahead is read when it is wanted.
class TestPicturesAhead : public QObject {
    Q_OBJECT

    QString picture(const QString &name, QSize size) {
        const QString path = dir_.filePath(name);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::blue);
        image.save(path, "PNG");
        return path;
    }

    QTemporaryDir dir_;

private Q_SLOTS:
    void decodedAheadAtTheirScaleThenHandedOverOnce() {
        const QString background = picture(QStringLiteral("fond.png"), QSize(400, 300));
        const QString item = picture(QStringLiteral("pomme.png"), QSize(60, 40));
        PicturesAhead ahead;
        ahead.decode({{background, 0.5}, {item}});
        QCOMPARE(ahead.take(background, 0.5).size(), QSize(200, 150));
        // The first picture taken waits for the whole screen's decoding.
        QVERIFY(QFile::remove(item));
        QCOMPARE(ahead.take(item).size(), QSize(60, 40));
        QVERIFY(ahead.take(item).isNull());
    }
    void aPictureAtAnotherScaleOrNotAskedForIsReadNow() {
        const QString background = picture(QStringLiteral("ciel.png"), QSize(400, 300));
        const QString other = picture(QStringLiteral("mer.png"), QSize(80, 80));
        PicturesAhead ahead;
        ahead.decode({{background, 0.5}});
        QCOMPARE(ahead.take(background, 0.25).size(), QSize(100, 75));
        QCOMPARE(ahead.take(other, 0.5).size(), QSize(40, 40));
        QCOMPARE(ahead.take(background, 0.5).size(), QSize(200, 150));
    }
    void aMissingPictureIsNull() {
        PicturesAhead ahead;
        const QString missing = dir_.filePath(QStringLiteral("absente.jpg"));
        ahead.decode({{missing, 0.5}});
        QVERIFY(ahead.take(missing, 0.5).isNull());
        QVERIFY(ahead.take(missing).isNull());
    }
    // The next screen's pictures are decoded while the screen shown still takes its
    // own from its batch; the batch after that one lets the first go.
    void theScreenShownKeepsItsBatchWhileTheNextIsDecoded() {
        const QString first = picture(QStringLiteral("un.png"), QSize(30, 30));
        const QString second = picture(QStringLiteral("deux.png"), QSize(50, 50));
        const QString third = picture(QStringLiteral("trois.png"), QSize(70, 70));
        PicturesAhead ahead;
        ahead.decode({{first}, {second}});
        ahead.decode({{third}});
        QCOMPARE(ahead.take(first).size(), QSize(30, 30));
        QCOMPARE(ahead.take(third).size(), QSize(70, 70));
        QCOMPARE(ahead.decodedAtOnce(), 0);
        ahead.decode({{first}});
        QVERIFY(QFile::remove(second));
        QVERIFY(ahead.take(second).isNull());
        QCOMPARE(ahead.decodedAtOnce(), 1);
    }
};

SUITE_TEST_MAIN(TestPicturesAhead)
#include "tst_picturesahead.moc"
