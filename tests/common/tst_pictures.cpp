/*
 * Checks the numbered pictures, the star, the cursors, the picture box and the reading of picture
 * files by what they give: sizes, colours at chosen points and counts of painted pixels, with no
 * reference images. A method ending in _data fills a table, and the test of the same name runs
 * once for each of its rows. The tests share no state: each makes its own pictures, widgets and
 * temporary folder, so they can run alone or in any order.
 */
#include "picturebox.h"
#include "picturefile.h"
#include "pictures.h"
#include "testmain.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Counts the pixels that are not fully transparent. A null pixmap gives an image of height 0, so
// it counts 0 like a blank one and fails the same thresholds.
int paintedPixels(const QPixmap &pixmap) {
    const QImage image = pixmap.toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        }
    }
    return count;
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyNumberIsDrawn_data() {
        QTest::addColumn<int>("number");
        for (int number : {100, 120, 130, 210, 220, 230, 240, 300, 310, 340, 341}) {
            QTest::addRow("%d", number) << number;
        }
    }
    void everyNumberIsDrawn() {
        QFETCH(int, number);
        const QPixmap pixmap = Pictures::bitmap(number, QSize(64, 64));
        QCOMPARE(pixmap.size(), QSize(64, 64));
        const int painted = paintedPixels(pixmap);
        // A 64 by 64 picture has 4096 pixels, so 300 is about 7 in 100: enough to tell a drawing
        // from a blank pixmap of the right size, which the size check alone lets through.
        QVERIFY2(painted > 300, qPrintable(QString::number(painted)));
    }

    void picturesDifferFromOneAnother() {
        // Both pictures are asked at one size, so that a difference can only come from what is
        // drawn and not from the dimensions.
        QCOMPARE(Pictures::bitmap(230, {48, 48}).toImage() ==
                     Pictures::bitmap(240, {48, 48}).toImage(),
                 false);
        QCOMPARE(Pictures::bitmap(300, {48, 48}).toImage() ==
                     Pictures::bitmap(310, {48, 48}).toImage(),
                 false);
    }

    void starsAreGoldOrGrey() {
        // The point is close to the middle, inside the star. Gold has much red and little blue;
        // grey has them within 30 of each other. White would also pass that test (255 - 255 = 0),
        // hence the limit of 230 on red.
        const QColor lit = Pictures::star(true, 64).pixelColor(32, 34);
        const QColor dark = Pictures::star(false, 64).pixelColor(32, 34);
        QVERIFY2(lit.red() > 200 && lit.blue() < 100, qPrintable(lit.name()));
        QVERIFY2(std::abs(dark.red() - dark.blue()) < 30 && dark.red() < 230,
                 qPrintable(dark.name()));
        // A corner pixel is outside the star and must be opaque white: the colours are compared
        // with their alpha.
        QCOMPARE(Pictures::star(true, 64).pixelColor(1, 1), QColor(Qt::white));
    }

    void unknownNumberIsEmpty() {
        // The two answers must agree: a number reported as having no bitmap gives a null pixmap,
        // not a blank one of the size asked.
        QVERIFY(!Pictures::hasBitmap(101));
        QVERIFY(Pictures::bitmap(101, {64, 64}).isNull());
    }

    void cursors_data() {
        QTest::addColumn<QString>("name");
        // The hot spot is the pixel of the cursor that points, counted from its top left corner:
        // (1, 31) is low on the left side.
        QTest::addColumn<QPoint>("hotSpot");
        QTest::addRow("pointing hand") << "CURSEURDOIGTPOINTE" << QPoint(11, 1);
        QTest::addRow("pencil") << "CURSEURCRAYON" << QPoint(1, 31);
    }
    // Asked again (each window asks once per zone), a cursor is still its own.
    void cursors() {
        QFETCH(QString, name);
        QFETCH(QPoint, hotSpot);
        for (int ask = 0; ask < 2; ++ask) {
            const QCursor cursor = Pictures::cursor(name);
            // An unknown name falls back to the arrow, which has another shape, so this line fails
            // if a known name is no longer recognised.
            QCOMPARE(cursor.shape(), Qt::BitmapCursor);
            QVERIFY(paintedPixels(cursor.pixmap()) > 60);
            QCOMPARE(cursor.hotSpot(), hotSpot);
        }
    }

    void unknownCursorIsTheArrow() {
        QCOMPARE(Pictures::cursor(QStringLiteral("CURSEURINCONNU")).shape(), Qt::ArrowCursor);
    }

    void pictureBoxDrawsAtItsSize_data() {
        QTest::addColumn<QSize>("size");
        QTest::addRow("small") << QSize(30, 30);
        QTest::addRow("large") << QSize(240, 240);
    }
    void pictureBoxDrawsAtItsSize() {
        QFETCH(QSize, size);
        PictureBox box;
        box.setBitmap(230);
        box.resize(size);
        QCOMPARE(box.bitmapNumber(), 230);
        QImage shown = box.grab().toImage();
        QCOMPARE(shown.size(), size);
        // The green tick is drawn over the box at its size.
        PictureBox empty;
        empty.resize(size);
        const QImage blank = empty.grab().toImage();
        // The point is set on a grid of 64 and scaled to the box: 13, 21 at size 30 and 105, 168
        // at size 240. The product comes before the division because 30 / 64 is 0 in integers.
        const QPoint onTheTick(size.width() * 28 / 64, size.height() * 45 / 64);
        const QColor tick = shown.pixelColor(onTheTick);
        QVERIFY2(tick.green() > tick.red() + 40, qPrintable(tick.name()));
        QVERIFY(shown != blank);
        // Number 0 takes the picture away: the box must then look the same as one that was never
        // given any.
        box.setBitmap(0);
        QCOMPARE(box.grab().toImage(), blank);
    }
    // A teacher's picture is read by its content: a name that lies about its
    // format, or a format the first bytes do not show, still reads.
    void pictureFileReadsByContent_data() {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QString>("name");
        QTest::addRow("jpeg named .bmp") << QByteArray("JPG") << QStringLiteral("photo.bmp");
        QTest::addRow("bmp named .jpg") << QByteArray("BMP") << QStringLiteral("fond.jpg");
        QTest::addRow("png named .gif") << QByteArray("PNG") << QStringLiteral("chat.gif");
        QTest::addRow("png with no extension") << QByteArray("PNG") << QStringLiteral("lune");
        QTest::addRow("ppm named .bmp") << QByteArray("PPM") << QStringLiteral("rat.bmp");
    }
    void pictureFileReadsByContent() {
        QFETCH(QByteArray, format);
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QImage drawn(120, 80, QImage::Format_RGB32);
        drawn.fill(QColor(200, 30, 40));
        // The format is given explicitly, because save() would otherwise choose it from the
        // extension and the name would no longer lie.
        QVERIFY(drawn.save(path, format.constData()));
        QCOMPARE(PictureFile::size(path), QSize(120, 80));
        const QImage whole = PictureFile::read(path);
        QCOMPARE(whole.size(), QSize(120, 80));
        // JPEG loses a little colour, so the red may differ from 200 by less than 20.
        QVERIFY(qAbs(qRed(whole.pixel(60, 40)) - 200) < 20);
        QCOMPARE(PictureFile::read(path, QSize(60, 40)).size(), QSize(60, 40));
    }
    void pictureFileRefusesWhatIsNoPicture_data() {
        QTest::addColumn<QByteArray>("content");
        // An empty content stands for no file at all: the test then skips the writing and asks for
        // a path that does not exist.
        QTest::addRow("missing") << QByteArray();
        QTest::addRow("text") << QByteArray("pas une image\r\n");
        // This row and the next begin as a real format does and stop there: recognising the first
        // bytes is not enough to accept a file.
        QTest::addRow("jpeg cut after its marker") << QByteArray::fromHex("ffd8ffe000104a46494600");
        QTest::addRow("bmp header alone") << QByteArray::fromHex("424d36000000");
    }
    void pictureFileRefusesWhatIsNoPicture() {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("image.bmp"));
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QVERIFY(PictureFile::size(path).isEmpty());
        QVERIFY(PictureFile::read(path).isNull());
        QVERIFY(PictureFile::read(path, QSize(10, 10)).isNull());
    }
};

SUITE_TEST_MAIN(TestPictures)
#include "tst_pictures.moc"
