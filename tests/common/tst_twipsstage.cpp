/*
 * Checks the conversion between twips, in which layouts are written, and screen pixels: 15 twips
 * to a pixel at scale 1.0, proportionally fewer on a larger stage. Each test builds its own
 * TwipsStage from a scale, so none depends on another, and the data functions supply rows to the
 * test of the same name.
 */
#include "testmain.h"
#include "twipsstage.h"

#include <QLabel>
#include <QTest>
#include <QWidget>

class TestTwipsStage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void placesReadBackExactly_data() {
        QTest::addColumn<double>("scale");
        QTest::addRow("design size") << 1.0;
        QTest::addRow("1024 x 768 screen") << TwipsStage::fitScale({13755, 9420}, {1024, 740});
        QTest::addRow("4K screen") << TwipsStage::fitScale({13755, 9420}, {3840, 2100});
        QTest::addRow("small window") << 0.37;
    }
    void placesReadBackExactly() {
        QFETCH(double, scale);
        const TwipsStage stage(scale);
        // Declared before the child so that it is destroyed after it; a parent going first would
        // delete a label that lives on the stack.
        QWidget parent;
        QLabel child(&parent);
        // Places that are no multiple of 15 and would not survive a trip through pixels.
        const QRect place(1147, 833, 961, 959);
        stage.place(&child, place);
        // twipsOf receives the widget without the scale, so the exact twips have to come back
        // unrounded: 1147 / 15 is 76.47, and pixel 76 would only give 1140.
        QCOMPARE(TwipsStage::twipsOf(&child), place);
        stage.move(&child, QPoint(7, 4263));
        // A move leaves the size in twips alone, and the resize below leaves the position alone.
        QCOMPARE(TwipsStage::twipsOf(&child), QRect(7, 4263, 961, 959));
        stage.resize(&child, QSize(1, 2));
        QCOMPARE(TwipsStage::twipsOf(&child), QRect(7, 4263, 1, 2));
    }

    void designScaleIsFifteenTwipsToAPixel() {
        const TwipsStage stage(1.0);
        QWidget widget;
        stage.place(&widget, QRect(1140, 840, 960, 960));
        QCOMPARE(widget.geometry(), QRect(76, 56, 64, 64));
        // 36 points are 720 twips, and 720 / 15 is 48 pixels.
        QCOMPARE(stage.font(QStringLiteral("Arial"), 36).pixelSize(), 48);
    }

    void neighboursStillTouchWhenScaled() {
        const TwipsStage stage(1.37);
        // Keys laid 435 twips wide side by side with no gap.
        const QRect first = stage.toPixels(QRect(120, 660, 435, 495));
        // Both rectangles share the edge at 120 + 435 = 555 twips, which falls at 50.69 pixels and
        // must round alike for both.
        const QRect second = stage.toPixels(QRect(555, 660, 435, 495));
        QCOMPARE(first.x() + first.width(), second.x());
    }

    void fitScale_data() {
        QTest::addColumn<QSize>("design");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("shown");
        // The smaller ratio wins: the design is 917 x 628 pixels at scale 1.0, 1040 / 628 = 1.656
        // is below 1920 / 917 = 2.09, and 917 * 1.656 rounds to 1519.
        QTest::addRow("wide screen: height limits")
            << QSize(13755, 9420) << QSize(1920, 1040) << QSize(1519, 1040);
        QTest::addRow("tall screen: width limits")
            << QSize(9600, 7200) << QSize(800, 1280) << QSize(800, 600);
        QTest::addRow("the picture area on 4K")
            << QSize(9600, 7200) << QSize(3840, 2160) << QSize(2880, 2160);
    }
    void fitScale() {
        QFETCH(QSize, design);
        QFETCH(QSize, screen);
        QFETCH(QSize, shown);
        const TwipsStage stage(TwipsStage::fitScale(design, screen));
        const QRect area = stage.toPixels(QRect(QPoint(0, 0), design));
        QCOMPARE(area.size(), shown);
        QVERIFY(area.width() <= screen.width() && area.height() <= screen.height());
    }

    void fontsScaleWithThePlaces() {
        const TwipsStage small(1.0);
        const TwipsStage large(3.0);
        const QFont a = small.font(QStringLiteral("Arial"), 14.25, true);
        const QFont b = large.font(QStringLiteral("Arial"), 14.25, true);
        QCOMPARE(a.pixelSize(), 19);
        QCOMPARE(b.pixelSize(), 57);
        QVERIFY(b.bold());
    }

    void pixelsMapBackToTwips() {
        const TwipsStage stage(2.0);
        // At scale 2.0 a pixel covers 7.5 twips, so 100 pixels are 750 twips.
        QCOMPARE(stage.toTwips(QPoint(100, 50)), QPoint(750, 375));
        QCOMPARE(stage.toPixels(750), 100);
    }
};

SUITE_TEST_MAIN(TestTwipsStage)
#include "tst_twipsstage.moc"
