/*
 * Plays the correction of a word with one wrong syllable. The line gives the right syllable, a
 * blank, then the word cut by dots with the wrong part in brackets. The box of that part keeps the
 * right syllable in its Tag; a click writes it in, lays the row out again and makes the next click
 * on a syllable close the screen. Expected places are computed from measured text, so they follow
 * the font metrics of the machine.
 */
#include "desktopsetup.h"
#include "picturebox.h"
#include "r8_syllabe_fausse.h"
#include "richtextbox.h"
#include "screenfixture.h"
#include "testmain.h"
#include "twipsstage.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>

namespace {

QRect placeOf(const QWidget *widget) {
    return TwipsStage::twipsOf(widget);
}

// Font and size have to be those of the boxes. This holds for short words only, as a long one is
// written smaller than 36 points.
int measured(const QString &text) {
    return RichTextBox::measure(text, QStringLiteral("Arial"), 36);
}

} // namespace

class TestR8 : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenFixture> fixture_;

private Q_SLOTS:
    void initTestCase() { DesktopSetup::prepare(*qApp); }
    void init() { fixture_ = std::make_unique<ScreenFixture>(); }

    void theWrongSyllableIsCorrectedInPlace() {
        fixture_->addPicture(QStringLiteral("bateau"));
        const auto screen =
            fixture_->open<R8_syllabe_fausse>(QStringLiteral("r8   {t}eau ba.[to]"));
        QCOMPARE(screen->Illustration->property("Tag").toString(), QStringLiteral("bateau"));
        QCOMPARE(screen->boxes.size(), 2);
        RichTextBox *ba = screen->boxes.at(0);
        RichTextBox *to = screen->boxes.at(1);
        QCOMPARE(ba->word(), QStringLiteral("ba"));
        QCOMPARE(to->word(), QStringLiteral("to"));
        // The Tag keeps the braces, since they are needed later to write the "t" of "teau" in red.
        QCOMPARE(to->property("Tag").toString(), QStringLiteral("{t}eau"));
        QCOMPARE(ba->property("Tag").toString(), QString());
        const QRect first = placeOf(ba);
        // Centring counts text + 200 for each box, yet a box is text + 250 wide and the next
        // starts 100 after it. With texts of 600 and 500 the row starts at (13755 - 1500) / 2 =
        // 6127, the first box is 850 wide and the second starts at 7077.
        QCOMPARE(first, QRect((13755 - (measured("ba") + 200 + measured("to") + 200)) / 2, 4380,
                              measured("ba") + 250, 975));
        QCOMPARE(placeOf(to).left(), first.left() + first.width() + 100);
        QVERIFY(screen->Btn_Ok->isHidden());
        // A right syllable is an error, every time, and the button does not go on.
        ScreenFixture::clickBox(ba);
        QCOMPARE(screen->Btn_Ok->bitmapNumber(), 240);
        QCOMPARE(screen->Btn_Ok->property("Tag").toString(), QStringLiteral("erreur"));
        QCOMPARE(fixture_->sound->played.last(),
                 fixture_->ressource(QStringLiteral("b_echec.mp3")));
        QVERIFY(!fixture_->context->exerciseSuccess);
        // Made before the button is pressed and kept to the end, so it proves both that "erreur"
        // does not close the screen and that the last click does.
        QSignalSpy closed(screen.get(), &QDialog::accepted);
        QTest::mouseClick(screen->Btn_Ok, Qt::LeftButton);
        QCOMPARE(closed.count(), 0);
        ScreenFixture::clickBox(to);
        QCOMPARE(to->word(), QStringLiteral("teau"));
        QCOMPARE(to->colourAt(0), QColor(Qt::red));
        // The box is measured anew for the longer syllable.
        QCOMPARE(placeOf(to).width(), measured("teau") + 250);
        // The row grows to the right from the first box, not centred again.
        QCOMPARE(placeOf(ba), first);
        QCOMPARE(placeOf(to).left(), first.left() + first.width() + 100);
        QCOMPARE(screen->Btn_Ok->bitmapNumber(), 230);
        QCOMPARE(screen->Btn_Ok->property("Tag").toString(), QStringLiteral("suite"));
        QCOMPARE(fixture_->sound->played.last(),
                 fixture_->ressource(QStringLiteral("b_reussi.mp3")));
        // Any syllable now goes on.
        ScreenFixture::clickBox(ba);
        QCOMPARE(closed.count(), 1);
    }

    // Each bracketed syllable takes the right one, and correcting either is enough: here only the
    // second is clicked and the exercise succeeds.
    void twoBracketedSyllablesAreBothTheWrongOne() {
        const auto screen =
            fixture_->open<R8_syllabe_fausse>(QStringLiteral("r8   teau [to].[ti]"));
        QCOMPARE(screen->boxes.at(1)->property("Tag").toString(), QStringLiteral("teau"));
        ScreenFixture::clickBox(screen->boxes.at(1));
        QCOMPARE(screen->boxes.at(1)->word(), QStringLiteral("teau"));
        QVERIFY(fixture_->context->exerciseSuccess);
    }

    void aLongWordIsWrittenSmallerInsideTheWindow() {
        const auto screen = fixture_->open<R8_syllabe_fausse>(
            QStringLiteral("r8   tions an.ti.cons.ti.tu.tion.nel.le.ment.pa.ra.chu.[tian]"));
        // 100 twips are the least margin on either side of the window, which is 13755 wide.
        QVERIFY(placeOf(screen->boxes.first()).left() >= 100);
        QVERIFY(screen->boxes.first()->wordPoints() < 36);
        // Corrected, the longer syllable still stands inside.
        ScreenFixture::clickBox(screen->boxes.last());
        QCOMPARE(screen->boxes.last()->word(), QStringLiteral("tions"));
        const QRect last = placeOf(screen->boxes.last());
        // "tions" takes the place of "tian", so the room has to suffice after the correction too.
        // Left + width is used because QRect::right() is one less.
        QVERIFY(last.left() + last.width() <= 13755 - 100);
    }

    // Two parts are needed, and the bracket has to be in the word, not in the right syllable.
    void refusals_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("refused");
        QTest::addRow("a right syllable and a word") << "r8   teau ba.[to]" << false;
        QTest::addRow("no blank") << "r8   ba.[to]" << true;
        QTest::addRow("no bracketed syllable") << "r8   teau ba.to" << true;
        QTest::addRow("a bracket only in the right syllable") << "r8   [teau] ba.to" << true;
        // The fourth blank after the code ends an empty right syllable, so there would be nothing
        // to write in the box.
        QTest::addRow("no right syllable") << "r8    ba.[to]" << true;
    }
    void refusals() {
        QFETCH(QString, line);
        QFETCH(bool, refused);
        QCOMPARE(!R8_syllabe_fausse::refusal(LessonLine(line)).isEmpty(), refused);
    }
};

SUITE_TEST_MAIN(TestR8)
#include "tst_r8_syllabe_fausse.moc"
