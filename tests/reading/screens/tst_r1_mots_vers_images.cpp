/*
 * Checks the exercise where words are matched with pictures: where the pictures, zones and words
 * stand, then a whole round from the first click to the closing of the screen. A click on a word
 * picks it, a click on a zone puts it there, and the button appears when every word is placed,
 * whether rightly or not. Zone i lies under the picture of word i, so an answer is right when word
 * and zone share an index, wherever the shuffle put the picture.
 */
#include "clicklabel.h"
#include "desktopsetup.h"
#include "picturebox.h"
#include "r1_mots_vers_images.h"
#include "randomsource.h"
#include "screenfixture.h"
#include "services.h"
#include "symbolglyphs.h"
#include "testmain.h"
#include "twipsstage.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>

namespace {

QRect placeOf(const QWidget *widget) {
    return TwipsStage::twipsOf(widget);
}

// The frame is read from the "cadre" property of the picture box, not from the widget's own place.
int frameLeft(const R1_mots_vers_images &screen, int word) {
    return screen.Illustration[word]->property("cadre").toRect().left();
}

} // namespace

class TestR1 : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenFixture> fixture_;

    // The word must be at home: a click on a word already placed sends it back, as the end of the
    // round below shows.
    void drop(R1_mots_vers_images &screen, int word, int zone) {
        ScreenFixture::clickBox(screen.boxes[word]);
        QTest::mouseClick(screen.Dest[zone], Qt::LeftButton);
    }

private Q_SLOTS:
    void initTestCase() { DesktopSetup::prepare(*qApp); }
    void init() { fixture_ = std::make_unique<ScreenFixture>(); }
    void cleanup() { Services::random().setFixedSeed(std::nullopt); }

    void thePicturesStandInAnotherOrderThanTheWords() {
        // Each seed gives another shuffle and is set before the screens are opened, because they
        // draw their order while being built.
        for (unsigned seed = 0; seed < 30; ++seed) {
            Services::random().setFixedSeed(seed);
            const auto two = fixture_->open<R1_mots_vers_images>(QStringLiteral("r1   chat lapin"));
            // Two words: always the other way round.
            QCOMPARE(frameLeft(*two, 0), 2 * 13755 / 3 - 1500);
            QCOMPARE(frameLeft(*two, 1), 13755 / 3 - 1500);
            const auto three =
                fixture_->open<R1_mots_vers_images>(QStringLiteral("r1   chat lapin moto"));
            QList<int> lefts{frameLeft(*three, 0), frameLeft(*three, 1), frameLeft(*three, 2)};
            // Must come before the sort, which loses track of which word owns which place.
            QVERIFY(!(lefts.at(0) < lefts.at(1) && lefts.at(1) < lefts.at(2)));
            std::sort(lefts.begin(), lefts.end());
            QCOMPARE(lefts, (QList<int>{1000, 5377, 9755}));
            // A picture framed at 1000 has its zone at 603. The words do not follow the shuffle:
            // they stand at 1085, 4980 and 8875 for every seed.
            for (int i = 0; i < 3; ++i) {
                // Each zone under its own picture, the words at home in their order.
                QCOMPARE(placeOf(three->Dest[i]),
                         QRect(frameLeft(*three, i) - 397, 4260, 3795, 735));
                QCOMPARE(placeOf(three->boxes[i]).topLeft(), QPoint(1085 + i * 3895, 5940));
                QCOMPARE(three->Illustration[i]->property("cadre").toRect().top(), 1080);
            }
        }
    }

    void wordsAreDroppedOnZonesAndJudgedByTheirPictures() {
        const auto screen =
            fixture_->open<R1_mots_vers_images>(QStringLiteral("r1   {ch}at la.pin |  | h"));
        // The dot between syllables is shown as a space.
        QCOMPARE(screen->boxes[1]->word(), QStringLiteral("la pin"));
        QCOMPARE(screen->boxes[1]->familyAt(0), QStringLiteral("habits"));
        // A zone before any word does nothing.
        QTest::mouseClick(screen->Dest[0], Qt::LeftButton);
        QCOMPARE(placeOf(screen->boxes[0]).top(), 5940);
        QVERIFY(screen->Dest[0]->text().isEmpty());
        ScreenFixture::clickBox(screen->boxes[0]);
        QVERIFY(screen->boxes[0]->hasBorder());
        const QString arrow = SymbolGlyphs::text(QStringLiteral("Wingdings"), QChar(0xE8));
        // Picking a word puts an arrow in both zones, as either can take it.
        QCOMPARE(screen->Dest[0]->text(), arrow);
        QCOMPARE(screen->Dest[1]->text(), arrow);
        QTest::mouseClick(screen->Dest[1], Qt::LeftButton);
        QCOMPARE(placeOf(screen->boxes[0]).topLeft(), placeOf(screen->Dest[1]).topLeft());
        QVERIFY(!screen->boxes[0]->hasBorder());
        // The word stays picked: another zone moves it again.
        QTest::mouseClick(screen->Dest[0], Qt::LeftButton);
        QCOMPARE(placeOf(screen->boxes[0]).topLeft(), placeOf(screen->Dest[0]).topLeft());
        // One word of two is placed, so there is nothing to judge yet.
        QVERIFY(screen->Btn_Ok->isHidden());
        // Both words on one zone fill the row, and are wrong.
        drop(*screen, 1, 0);
        // The button counts placed words, not filled zones: it appears although zone 1 is empty.
        QVERIFY(screen->Btn_Ok->isVisible());
        QCOMPARE(screen->Btn_Ok->bitmapNumber(), 100);
        QTest::mouseClick(screen->Btn_Ok, Qt::LeftButton);
        QCOMPARE(screen->Btn_Ok->bitmapNumber(), 240);
        QCOMPARE(screen->Btn_Ok->property("Tag").toString(), QStringLiteral("corrige"));
        // Judging the answer also takes the arrows away.
        QVERIFY(screen->Dest[0]->text().isEmpty());
        QVERIFY(!fixture_->context->exerciseSuccess);
        // The press after a wrong answer sends the words home and hides the button, so both must
        // be dropped again.
        QTest::mouseClick(screen->Btn_Ok, Qt::LeftButton);
        QCOMPARE(placeOf(screen->boxes[1]).top(), 5940);
        QVERIFY(screen->Btn_Ok->isHidden());
        drop(*screen, 0, 0);
        drop(*screen, 1, 1);
        QTest::mouseClick(screen->Btn_Ok, Qt::LeftButton);
        QCOMPARE(screen->Btn_Ok->bitmapNumber(), 230);
        QCOMPARE(screen->Btn_Ok->property("Tag").toString(), QStringLiteral("suite"));
        QCOMPARE(fixture_->sound->played.last(),
                 fixture_->ressource(QStringLiteral("b_reussi.mp3")));
        // The words stay active: one sent home is dropped and judged again.
        ScreenFixture::clickBox(screen->boxes[1]);
        QCOMPARE(placeOf(screen->boxes[1]).top(), 5940);
        // Taking a word back undoes the judged state: the button goes, then returns with bitmap
        // 100, and needs one press to judge and another to close.
        QVERIFY(screen->Btn_Ok->isHidden());
        drop(*screen, 1, 1);
        QCOMPARE(screen->Btn_Ok->bitmapNumber(), 100);
        QTest::mouseClick(screen->Btn_Ok, Qt::LeftButton);
        // Created after the judging press, so it counts just the press that closes the screen.
        QSignalSpy closed(screen.get(), &QDialog::accepted);
        QTest::mouseClick(screen->Btn_Ok, Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
    }

    void refusals_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("refused");
        QTest::addRow("two words") << "r1   chat lapin" << false;
        QTest::addRow("three words") << "r1   chat lapin moto" << false;
        QTest::addRow("one word cannot be shuffled") << "r1   chat" << true;
        // Three pictures are the most this screen takes, and two the fewest, as a single word has
        // no other order.
        QTest::addRow("four words") << "r1   chat lapin moto vache" << true;
        QTest::addRow("handwriting") << "r1   chat lapin |  | h" << false;
        QTest::addRow("hidden letters") << "r1   chat lapin |  | k" << false;
        QTest::addRow("an unknown option would hide the words") << "r1   chat chien |  | x" << true;
        // The option m is accepted by the d2 lines of the lesson tests but refused here, so the
        // options allowed depend on the screen.
        QTest::addRow("no model in this screen") << "r1   chat chien |  | m" << true;
    }
    void refusals() {
        QFETCH(QString, line);
        QFETCH(bool, refused);
        QCOMPARE(!R1_mots_vers_images::refusal(LessonLine(line)).isEmpty(), refused);
    }
};

SUITE_TEST_MAIN(TestR1)
#include "tst_r1_mots_vers_images.moc"
