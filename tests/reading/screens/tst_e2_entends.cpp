/*
 * Plays the two-ear screen by clicking its widgets and compares what it shows, plays and records
 * with what a one-line exercise text should give. Each case writes that line into a fresh fixture,
 * builds the screen from the fixture's context, then reads the widgets, the context's success flag
 * and the list of sounds played. The line has to be set before the screen is constructed, since
 * several cases check the word and the picture straight after the constructor, without showing the
 * window.
 */
#include "clicklabel.h"
#include "desktopsetup.h"
#include "e2_entends.h"
#include "picturebox.h"
#include "scopedscale.h"
#include "screenfixture.h"
#include "testmain.h"
#include "twipsstage.h"

#include <QApplication>
#include <QSignalSpy>

class TestE2 : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenFixture> fixture_;

private Q_SLOTS:
    void initTestCase() { DesktopSetup::prepare(*qApp); }
    // Qt Test calls this before every test function and again for each data row, so the success
    // flag and the played sounds never carry over from one row to the next.
    void init() { fixture_ = std::make_unique<ScreenFixture>(); }

    void earsAreJudged_data() {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<bool>("heard");
        QTest::addRow("marked word: I hear it") << "[chapeau]" << true;
        QTest::addRow("unmarked word: I do not") << "lapin" << false;
        // Only a bracket that opens the payload marks the word: here it comes after "ma", so the
        // right ear is the same as for plain "lapin".
        QTest::addRow("marked in the middle counts as unmarked") << "ma[ch]ine" << false;
    }
    void earsAreJudged() {
        QFETCH(QString, payload);
        QFETCH(bool, heard);
        fixture_->setLine(QStringLiteral("e2   ") + payload);
        E2_entends screen(*fixture_->context, nullptr);
        screen.show();
        QCOMPARE(screen.Btn_Entend->bitmapNumber(), 300);
        QCOMPARE(screen.btn_EntendPas->bitmapNumber(), 310);
        // The ears are centred on three quarters and one quarter of the 13755 twip width: 10316 -
        // 667 = 9649 for this one and 3438 - 667 = 2771 for the other. The integer divisions must
        // stay as written to give the same rounding.
        QCOMPARE(TwipsStage::twipsOf(screen.Btn_Entend).left(), 13755 * 3 / 4 - 1335 / 2);
        QCOMPARE(TwipsStage::twipsOf(screen.btn_EntendPas).left(), 13755 / 4 - 1335 / 2);
        QVERIFY(screen.Btn_Ok->isHidden());
        // The roles are swapped by the row, so one body covers both answers and the pictures 340
        // and 341 are checked on either ear.
        PictureBox *rightEar = heard ? screen.Btn_Entend : screen.btn_EntendPas;
        PictureBox *wrongEar = heard ? screen.btn_EntendPas : screen.Btn_Entend;

        QTest::mouseClick(wrongEar, Qt::LeftButton);
        // The second click shows that a wrong ear stays clickable and is judged again: the failure
        // sound must be counted twice, while the success flag stays false.
        QTest::mouseClick(wrongEar, Qt::LeftButton);
        QCOMPARE(wrongEar->bitmapNumber(), 341);
        QVERIFY(!fixture_->context->exerciseSuccess);
        QCOMPARE(fixture_->sound->played.count(fixture_->ressource(QStringLiteral("b_echec.mp3"))),
                 2);
        QVERIFY(screen.Btn_Ok->isHidden());

        QTest::mouseClick(rightEar, Qt::LeftButton);
        QCOMPARE(rightEar->bitmapNumber(), 340);
        // Once the right ear is found the wrong one disappears, so no later click can turn the
        // result back.
        QVERIFY(wrongEar->isHidden());
        QVERIFY(screen.Btn_Ok->isVisible());
        QCOMPARE(screen.Btn_Ok->bitmapNumber(), 120);
        QCOMPARE(fixture_->sound->played.last(),
                 fixture_->ressource(QStringLiteral("b_reussi.mp3")));
        // The spy is attached only after the right answer, so it counts just the closing click: a
        // second click on the right ear accepts the dialog, as the arrow does.
        QSignalSpy closed(&screen, &QDialog::accepted);
        QTest::mouseClick(rightEar, Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
    }

    void arrowClosesTheScreen() {
        // The closing bracket is left out on purpose in this line; the opening one is enough to
        // make Btn_Entend the right answer.
        fixture_->setLine(QStringLiteral("e2   [chat"));
        E2_entends screen(*fixture_->context, nullptr);
        screen.show();
        QTest::mouseClick(screen.Btn_Entend, Qt::LeftButton);
        QVERIFY(fixture_->context->exerciseSuccess);
        QSignalSpy closed(&screen, &QDialog::accepted);
        QTest::mouseClick(screen.Btn_Ok, Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
    }

    void wordIsShownByTheOption_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("redBefore");
        QTest::addRow("plain") << "e2   [{ch}at"
                               << "chat"
                               << "Arial" << false;
        // The third field, after two bars, is the display option. With "m" the braced letters are
        // red from the start, whereas the row without an option shows them black until the answer.
        QTest::addRow("model: coloured") << "e2   [{ch}at |  | m"
                                         << "chat"
                                         << "Arial" << true;
        QTest::addRow("handwriting") << "e2   [{ch}at |  | h"
                                     << "chat"
                                     << "habits" << false;
        // Each letter becomes one underscore, so "chat" gives four. The size comparison made after
        // the click relies on that one-to-one replacement.
        QTest::addRow("hidden letters") << "e2   [{ch}at |  | k"
                                        << "____"
                                        << "Arial" << false;
        QTest::addRow("point is a space") << "e2   [pomme.de.terre"
                                          << "pomme de terre"
                                          << "Arial" << false;
    }
    void wordIsShownByTheOption() {
        QFETCH(QString, line);
        QFETCH(QString, before);
        QFETCH(QString, family);
        QFETCH(bool, redBefore);
        fixture_->setLine(line);
        E2_entends screen(*fixture_->context, nullptr);
        screen.show();
        QCOMPARE(screen.RichTextBox1->word(), before);
        QCOMPARE(screen.RichTextBox1->familyAt(0), family);
        QCOMPARE(screen.RichTextBox1->colourAt(0) == QColor(Qt::red), redBefore);
        // All the rows have an opening bracket, so this ear is right each time and the click
        // brings the word to its final form.
        QTest::mouseClick(screen.Btn_Entend, Qt::LeftButton);
        // After the right answer the word is written plainly, braced letters in red.
        QCOMPARE(screen.RichTextBox1->familyAt(0), QStringLiteral("Arial"));
        QCOMPARE(screen.RichTextBox1->word().size(), before.size());
        // The "pomme de terre" row has no braces and so nothing to check in red. In "{ch}at"
        // indexes 0 and 1 are red, and index 2, the "a", is the first black letter.
        if (before == QLatin1String("chat") || before == QLatin1String("____")) {
            QCOMPARE(screen.RichTextBox1->word(), QStringLiteral("chat"));
            QCOMPARE(screen.RichTextBox1->colourAt(0), QColor(Qt::red));
            QCOMPARE(screen.RichTextBox1->colourAt(2), QColor(Qt::black));
        }
    }

    void aLongWordIsShownWholeAndCentred_data() {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("smaller");
        QTest::addRow("three words") << "[pomme.de.terre"
                                     << "pomme de terre" << false;
        QTest::addRow("four words with red letters") << "ma.{ch}ine.à.laver"
                                                     << "ma chine à laver" << false;
        QTest::addRow("wider than the window")
            << "anticonstitutionnellement.extraordinairement"
            << "anticonstitutionnellement extraordinairement" << true;
    }
    void aLongWordIsShownWholeAndCentred() {
        QFETCH(QString, payload);
        QFETCH(QString, shown);
        QFETCH(bool, smaller);
        // The scale is fixed at 1.0 before the screen is built, so that the measured text and the
        // box sizes don't depend on the machine's display.
        const ScopedScale scale(1.0);
        fixture_->setLine(QStringLiteral("e2   ") + payload);
        E2_entends screen(*fixture_->context, nullptr);
        const QRect box = TwipsStage::twipsOf(screen.RichTextBox1);
        const double points = screen.RichTextBox1->wordPoints();
        QCOMPARE(screen.RichTextBox1->word(), shown);
        QVERIFY2(box.width() >= RichTextBox::widthFor(shown, QStringLiteral("Arial"), points),
                 qPrintable(QString::number(box.width())));
        QVERIFY(box.left() >= 0 && box.left() + box.width() <= 13755);
        // A tolerance of one twip absorbs the rounding of the integer halves; the target is 13755
        // / 2 = 6877.
        QVERIFY(std::abs(box.center().x() - 13755 / 2) <= 1);
        // 48 points is the full size. It may be reduced only when the word can't fit the window,
        // so the two shorter rows also guard against needless shrinking.
        QCOMPARE(points < 48, smaller);
    }

    void pictureIsNamedFromTheWord() {
        fixture_->addPicture(QStringLiteral("pommedeterre"), QSize(100, 200));
        fixture_->setLine(QStringLiteral("e2   [pomme.de.terre"));
        E2_entends screen(*fixture_->context, nullptr);
        QCOMPARE(screen.Illustration->property("Tag").toString(), QStringLiteral("pommedeterre"));
        // The frame is a 3000 twip square starting at 5377, 960. A picture of 100 by 200 fills its
        // height and takes half its width, so it is 1500 wide and moved right by 750, to 6127.
        QCOMPARE(TwipsStage::twipsOf(screen.Illustration),
                 QRect((13755 - 3000) / 2 + 750, 960, 1500, 3000));
    }
};

// Q_OBJECT is used in a source file here, so the moc output has to be included after the class, as
// is done just below.
SUITE_TEST_MAIN(TestE2)
#include "tst_e2_entends.moc"
