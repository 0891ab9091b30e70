/*
 * Draws exercise screens in handwriting in real windows and judges them from their pixels, their
 * letter formats and a mouse click. The helpers turn a grabbed word box into ink counts by row or
 * an ink range by column. The tests use these to see whether a letter touches the top or bottom
 * edge, and to work out where the child must click between two letters. A lesson line's first two
 * characters choose the screen, except in the cutting test, which opens its screen class directly.
 */
#include "d2_decouper_le_mot.h"
#include "desktopsetup.h"
#include "richtextbox.h"
#include "scopedscale.h"
#include "screenfixture.h"
#include "screenregistry.h"
#include "screentable.h"
#include "testmain.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextCursor>

namespace {

// Whether a pixel is drawn ink rather than the box's background.
bool isInk(QRgb pixel, QColor background) {
    // The three channel differences are added up, so faint smoothing at a letter's edge does not
    // count. On white, a grey of 225 gives 3 x 30 = 90 and is still background, while 224 gives 93
    // and is ink.
    return std::abs(qRed(pixel) - background.red()) + std::abs(qGreen(pixel) - background.green()) +
               std::abs(qBlue(pixel) - background.blue()) >
           90;
}

// The word box as the child sees it, without its border.
QImage shown(RichTextBox *box) {
    // The viewport excludes the frame, whose lines would otherwise count as ink on the first and
    // last rows.
    return box->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The ink of each row of the picture, from the top.
QList<int> inkByRow(const QImage &image, QColor background) {
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        int ink = 0;
        for (int x = 0; x < image.width(); ++x) {
            ink += isInk(image.pixel(x, y), background) ? 1 : 0;
        }
        rows.append(ink);
    }
    return rows;
}

// The leftmost and rightmost columns with ink, or {-1, -1}.
QPair<int, int> inkColumns(const QImage &image, QColor background) {
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (isInk(image.pixel(x, y), background)) {
                // The first inked column is kept once found while last moves on with each later
                // one. The break leaves the column at its first ink pixel, as one is enough.
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

// The text drawn alone in the font, on white: how wide its ink is.
int inkWidth(const QString &text, const QFont &font) {
    const QFontMetrics metrics(font);
    // Letters may overhang their advance, so the picture leaves 20 pixels on each side and 10
    // above and below. Ink clipped here would make the measured width too small.
    QImage image(metrics.horizontalAdvance(text) + 40, metrics.height() + 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(20, 10 + metrics.ascent(), text);
    painter.end();
    const QPair<int, int> columns = inkColumns(image, Qt::white);
    // Both columns are inked, hence the + 1: ink from column 20 to 59 is 40 wide. A text without
    // ink gives 1, not 0, because both columns are then -1.
    return columns.second - columns.first + 1;
}

} // namespace

class TestHandwriting : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { DesktopSetup::prepare(*qApp); }

    // Eight lines at three scales make 24 rows. The scale is part of the row name, rounded to
    // three digits, so 1.396 reads as 1.4.
    void everyLetterStaysInsideItsBox_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<double>("scale");
        const QStringList lines{
            QStringLiteral("o1   [hi].[ppo].[po].[ta].[me] lu |  | h"),
            QStringLiteral("o1   [é].[lé].[phant] |  | h"),
            QStringLiteral("r1   hippopotame éléphant canapé |  | h"),
            QStringLiteral("r2   [hippopotame] jongleur canapé |  | h"),
            QStringLiteral("d2   hip po po ta me |  | h"),
            QStringLiteral("e2   [hippopotame |  | h"),
            QStringLiteral("e4   [jongleur] hippopotame phoque |  | h"),
            QStringLiteral("e5   le [hippopotame] plonge |  | h"),
        };
        for (const double scale : {1.0, 1.396, 1.72}) {
            for (const QString &line : lines) {
                QTest::addRow("%s at %.3g", qPrintable(line), scale) << line << scale;
            }
        }
    }
    void everyLetterStaysInsideItsBox() {
        QFETCH(QString, line);
        QFETCH(double, scale);
        // Set before the fixture and the screen are built, and destroyed after them, so the screen
        // lives at one scale throughout.
        const ScopedScale scoped(scale);
        ScreenFixture fixture;
        fixture.setLine(line);
        ScreenTable table;
        registerExerciseScreens(table);
        const std::unique_ptr<QDialog> screen = table.build(line.left(2), *fixture.context);
        screen->show();
        // The boxes are grabbed from the screen, so it has to be really on display first.
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
        // Counts the boxes examined; without it a screen showing no word at all would pass.
        int written = 0;
        for (RichTextBox *box : screen->findChildren<RichTextBox *>()) {
            // Hidden and blank boxes have no ink to show and would fail the check below.
            if (!box->isVisible() || box->word().trimmed().isEmpty()) {
                continue;
            }
            ++written;
            const QList<int> rows = inkByRow(shown(box), box->background());
            const QString name =
                box->objectName() + QStringLiteral(" « ") + box->word() + QStringLiteral(" »");
            // Comes before the edge checks: a box that drew nothing has clean edges too, and
            // first() and last() need a list that is not empty.
            QVERIFY2(std::accumulate(rows.begin(), rows.end(), 0) > 0, qPrintable(name));
            // A letter cut by an edge leaves its ink on that edge's row.
            QVERIFY2(rows.first() == 0, qPrintable(name + QStringLiteral(" cut at the top")));
            QVERIFY2(rows.last() == 0, qPrintable(name + QStringLiteral(" cut at the bottom")));
        }
        QVERIFY(written > 0);
    }

    void theRedLettersKeepTheirRedWhereTheScreenSaysSo_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QColor>("colour");
        QTest::addRow("r1") << "r1   {ch}at lapin |  | h"
                            << "RichTextBox(0)" << QColor(Qt::red);
        QTest::addRow("r2") << "r2   [{ch}at] lapin |  | h"
                            << "RichTextBox(0)" << QColor(Qt::red);
        QTest::addRow("o1") << "o1   [{ch}a].[peau] |  | h"
                            << "RichTextBox(0)" << QColor(Qt::red);
        // The braces are the same as in the rows above, yet this screen and e4 are expected to
        // ignore the colour.
        QTest::addRow("e2 writes them black") << "e2   [{ch}at |  | h"
                                              << "RichTextBox" << QColor(Qt::black);
        QTest::addRow("e4 writes them black") << "e4   [{ch}at] lapin lune |  | h"
                                              << "RichTextBox(0)" << QColor(Qt::black);
    }
    void theRedLettersKeepTheirRedWhereTheScreenSaysSo() {
        QFETCH(QString, line);
        QFETCH(QString, box);
        QFETCH(QColor, colour);
        ScreenFixture fixture;
        fixture.setLine(line);
        ScreenTable table;
        registerExerciseScreens(table);
        const std::unique_ptr<QDialog> screen = table.build(line.left(2), *fixture.context);
        auto *written = screen->findChild<RichTextBox *>(box);
        QVERIFY(written != nullptr);
        // The brackets and braces are marks of the lesson line and do not reach the word, so
        // characters 0 and 1 are the marked "ch" and 2 is the plain "a".
        QCOMPARE(written->word().left(3), QStringLiteral("cha"));
        QCOMPARE(written->familyAt(0), QStringLiteral("habits"));
        QCOMPARE(written->colourAt(0), colour);
        QCOMPARE(written->colourAt(1), colour);
        QCOMPARE(written->colourAt(2), QColor(Qt::black));
    }

    // Each row gives the letters left of the cut and the word expected after the click. "hippo"
    // covers the first two syllables, so cuts after the first syllable and further on are both
    // tried.
    void aCutInHandwritingGoesWhereTheChildClicks_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("cut");
        QTest::addColumn<double>("scale");
        for (const double scale : {1.0, 1.396, 1.72}) {
            QTest::addRow("cro|codile at %.3g", scale) << "d2   cro co dile |  | h"
                                                       << "cro"
                                                       << "cro codile" << scale;
            QTest::addRow("hippo|potame at %.3g", scale) << "d2   hip po po ta me |  | h"
                                                         << "hippo"
                                                         << "hippo potame" << scale;
            QTest::addRow("ca|napé at %.3g", scale) << "d2   ca na pé |  | h"
                                                    << "ca"
                                                    << "ca napé" << scale;
        }
    }
    void aCutInHandwritingGoesWhereTheChildClicks() {
        QFETCH(QString, line);
        QFETCH(QString, before);
        QFETCH(QString, cut);
        QFETCH(double, scale);
        const ScopedScale scoped(scale);
        ScreenFixture fixture;
        const auto screen = fixture.open<D2_decouper_le_mot>(line);
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
        RichTextBox *box = screen->box;
        QTextCursor cursor(box->document());
        // charFormat() describes the character before the cursor, so position 1 reads the first
        // letter.
        cursor.setPosition(1);
        const QFont font = cursor.charFormat().font();
        // QFontInfo gives the family really used for drawing. The width measured below means
        // something only if it is drawn in the box's own font.
        QCOMPARE(QFontInfo(font).family(), QFontInfo(QFont(QStringLiteral("habits"))).family());
        // Where the child sees the letters before the cut end: the word's ink starts
        // at its first letter, and those letters drawn alone are this wide.
        const QImage image = shown(box);
        const int start = inkColumns(image, box->background()).first;
        QVERIFY(start >= 0);
        // With ink starting at column 12 and letters 40 wide, they cover 12 to 51, end is 52 and
        // the click lands on 53, just past the last letter. Picture columns serve directly as
        // viewport coordinates, which takes one picture pixel per widget pixel.
        const int end = start + inkWidth(before, font);
        const int y = box->viewport()->height() / 2;
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(end + 1, y));
        QCOMPARE(box->word(), cut);
    }
};

// The class with Q_OBJECT is declared in a .cpp, so its generated moc code has to be included
// here, after the class.
SUITE_TEST_MAIN(TestHandwriting)
#include "tst_handwriting.moc"
