/*
 * Checks the building of one to three words from a single mixed row of syllables, first on
 * MixedWordsModel and then on the D4 screen. A click on a syllable hides it and adds it to the
 * current word box; when that word has its number of syllables, the next box takes over. Nothing
 * is judged until the last word is full, and a syllable of the wrong word is accepted on the way.
 * The order of the row is drawn from the shared random source, so tests look syllables up by their
 * Tag instead of by position.
 */
#include "d4_mots_melanges.h"
#include "desktopsetup.h"
#include "picturebox.h"
#include "randomsource.h"
#include "screenfixture.h"
#include "services.h"
#include "testmain.h"
#include "twipsstage.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>

namespace {

QRect placeOf(const QWidget *widget) {
    return TwipsStage::twipsOf(widget);
}

// The row's box that holds this syllable, as written.
RichTextBox *syllable(const D4_Mots_melanges &screen, const QString &written) {
    // The Tag keeps the braces, so a syllable with a red letter is asked for as "{b}a". A hidden
    // box is found as well, the first match wins, and nullptr means that the row holds no such
    // syllable.
    for (RichTextBox *box : screen.RichSyllBox) {
        if (box->property("Tag").toString() == written) {
            return box;
        }
    }
    return nullptr;
}

} // namespace

class TestD4 : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenFixture> fixture_;

private Q_SLOTS:
    void initTestCase() { DesktopSetup::prepare(*qApp); }
    void init() { fixture_ = std::make_unique<ScreenFixture>(); }
    // Qt Test calls this after each test function, even a failed one. The random source does not
    // belong to the fixture, so without this a fixed seed would stay in force for the tests that
    // follow.
    void cleanup() { Services::random().setFixedSeed(std::nullopt); }

    // The numbers given to take() are places in the row: 0 is pin, 1 is ba, 2 is la, 3 is teau.
    // Each word takes two syllables.
    void eachWordTakesItsNumberOfSyllables() {
        MixedWordsModel model({QStringLiteral("bateau"), QStringLiteral("lapin")}, {2, 2},
                              {QStringLiteral("pin"), QStringLiteral("ba"), QStringLiteral("la"),
                               QStringLiteral("teau")});
        QCOMPARE(model.take(1), MixedWordsModel::Take::Added);
        // Box 1 is already used, so the second take must not count as the word's second syllable.
        QCOMPARE(model.take(1), MixedWordsModel::Take::Ignored);
        // A syllable of the other word is taken all the same.
        QCOMPARE(model.take(0), MixedWordsModel::Take::WordDone);
        QCOMPARE(model.built(0), QStringLiteral("bapin"));
        QCOMPARE(model.currentWord(), 1);
        // The first word is full, but the button waits for the second one.
        QCOMPARE(model.button(), AnswerButton::Hidden);
        model.take(2);
        QCOMPARE(model.take(3), MixedWordsModel::Take::AllDone);
        QCOMPARE(model.button(), AnswerButton::Judge);
        QCOMPARE(model.press(), ChoiceModel::Press::Wrong);
        QCOMPARE(model.press(), ChoiceModel::Press::Cleared);
        // Clearing frees the syllables as well as emptying the words, so the row can be taken
        // again.
        QVERIFY(!model.isUsed(1));
        QCOMPARE(model.built(0), QString());
        for (const int box : model.rightOrder()) {
            model.take(box);
        }
        QCOMPARE(model.press(), ChoiceModel::Press::Right);
        QCOMPARE(model.press(), ChoiceModel::Press::Finished);
        // Word by word, in places of the row: ba (1), teau (3), la (2), pin (0).
        QCOMPARE(model.rightOrder(), (QList<int>{1, 3, 2, 0}));
        QVERIFY(!model.wrongOrder().isEmpty());
        // Two words of the same syllables can only be built right.
        const MixedWordsModel twins({QStringLiteral("lala"), QStringLiteral("lala")}, {2, 2},
                                    QStringList(4, QStringLiteral("la")));
        QVERIFY(twins.wrongOrder().isEmpty());
    }

    // The frames are 3000 wide in a window of 13755: 5377 + 1500 = 6877 is the middle, 3085 + 1500
    // = 4585 and 7670 + 1500 = 9170 are the thirds, and 9755 + 3000 leaves 1000 on the right.
    void picturesAndWordBoxes_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QList<int>>("frameLefts");
        QTest::addRow("one word, centred") << "d4   ba.teau" << QList<int>{5377};
        QTest::addRow("two on the thirds") << "d4   ba.teau la.pin" << QList<int>{3085, 7670};
        QTest::addRow("three") << "d4   ba.teau la.pin ro.bot" << QList<int>{1000, 5377, 9755};
    }
    void picturesAndWordBoxes() {
        QFETCH(QString, line);
        QFETCH(QList<int>, frameLefts);
        const auto screen = fixture_->open<D4_Mots_melanges>(line);
        for (int i = 0; i < frameLefts.size(); ++i) {
            QCOMPARE(screen->Illustration[i]->property("cadre").toRect(),
                     QRect(frameLefts.at(i), 1080, 3000, 3000));
            const QRect box = placeOf(screen->wordBoxes[i]);
            QCOMPARE(box.size(), QSize(3795, 735));
            QCOMPARE(box.top(), 4320);
            // The box is centred under its picture; one twip of difference is allowed because half
            // of an odd width is rounded.
            QVERIFY(std::abs(box.center().x() - (frameLefts.at(i) + 1500)) <= 1);
            // Only the first word box is shown, with its border.
            QCOMPARE(screen->wordBoxes[i]->isVisible(), i == 0);
            QCOMPARE(screen->wordBoxes[i]->hasBorder(), i == 0);
        }
        QVERIFY(screen->Btn_Ok->isHidden());
    }

    // Four different syllables have 24 orders, so 40 plain shuffles would be expected to meet the
    // natural one once or twice. The forty seeds therefore give a real chance of catching a row
    // left in order.
    void theRowIsNeverInTheNaturalOrder() {
        const QStringList natural{"la", "pin", "ba", "teau"};
        for (unsigned seed = 0; seed < 40; ++seed) {
            // Set before the screen opens, because the row is already laid out when it is read
            // below.
            Services::random().setFixedSeed(seed);
            const auto screen =
                fixture_->open<D4_Mots_melanges>(QStringLiteral("d4   la.pin ba.teau"));
            QStringList row;
            int previousRight = 0;
            for (int k = 0; k < 4; ++k) {
                row.append(screen->RichSyllBox[k]->property("Tag").toString());
                const QRect box = placeOf(screen->RichSyllBox[k]);
                QCOMPARE(box.top(), 6300);
                // The first box has no neighbour on its left, so the distance of 100 twips is
                // checked from the second box on.
                QVERIFY(k == 0 || box.left() == previousRight + 100);
                previousRight = box.left() + box.width();
            }
            QVERIFY(row != natural);
        }
    }

    // The first try swaps syllables between the words, "laba" and "pinteau", to show that they are
    // accepted until the judgement. The second try follows rightAnswer().
    void wordsAreBuiltInTurnAndJudgedWordByWord() {
        const auto screen =
            fixture_->open<D4_Mots_melanges>(QStringLiteral("d4   {b}a.teau la.pin"));
        RichTextBox *first = screen->wordBoxes[0];
        RichTextBox *second = screen->wordBoxes[1];
        ScreenFixture::clickBox(syllable(*screen, QStringLiteral("la")));
        QCOMPARE(first->word(), QStringLiteral("la"));
        QVERIFY(syllable(*screen, QStringLiteral("la"))->isHidden());
        ScreenFixture::clickBox(syllable(*screen, QStringLiteral("{b}a")));
        // Only the syllable just added shows its red letter.
        QCOMPARE(first->word(), QStringLiteral("laba"));
        // Letter 2 of "laba" is the b, the marked letter of the syllable that has just been added.
        QCOMPARE(first->colourAt(2), QColor(Qt::red));
        QVERIFY(!first->hasBorder());
        QVERIFY(second->isVisible());
        QVERIFY(second->hasBorder());
        ScreenFixture::clickBox(syllable(*screen, QStringLiteral("pin")));
        // Three syllables of four are placed, so the button is still missing.
        QVERIFY(screen->Btn_Ok->isHidden());
        ScreenFixture::clickBox(syllable(*screen, QStringLiteral("teau")));
        QCOMPARE(second->word(), QStringLiteral("pinteau"));
        QVERIFY(screen->Btn_Ok->isVisible());
        QCOMPARE(screen->Btn_Ok->bitmapNumber(), 100);
        QTest::mouseClick(screen->Btn_Ok, Qt::LeftButton);
        QCOMPARE(screen->Btn_Ok->bitmapNumber(), 240);
        QCOMPARE(screen->Btn_Ok->property("Tag").toString(), QStringLiteral("corrige"));
        QCOMPARE(fixture_->sound->played.last(),
                 fixture_->ressource(QStringLiteral("b_echec.mp3")));
        QVERIFY(!fixture_->context->exerciseSuccess);
        QTest::mouseClick(screen->Btn_Ok, Qt::LeftButton);
        QCOMPARE(first->word(), QString());
        // After a wrong answer the screen goes back to its opening state, with the second word box
        // out of sight.
        QVERIFY(second->isHidden());
        QVERIFY(syllable(*screen, QStringLiteral("la"))->isVisible());
        QVERIFY(screen->Btn_Ok->isHidden());
        for (const ScreenClick &click : screen->rightAnswer()) {
            ScreenFixture::click(click);
        }
        QTest::mouseClick(screen->Btn_Ok, Qt::LeftButton);
        QCOMPARE(screen->Btn_Ok->bitmapNumber(), 230);
        QCOMPARE(screen->Btn_Ok->property("Tag").toString(), QStringLiteral("suite"));
        QCOMPARE(first->word(), QStringLiteral("bateau"));
        // The mark of ba shows again although teau was added after it: a right answer brings back
        // the red letters.
        QCOMPARE(first->colourAt(0), QColor(Qt::red));
        QCOMPARE(second->word(), QStringLiteral("lapin"));
        QSignalSpy closed(screen.get(), &QDialog::accepted);
        QTest::mouseClick(screen->Btn_Ok, Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
    }

    // The click falls on the second word, yet the first one is emptied too: a word box restarts
    // the exercise, not just its own word.
    void aClickOnAWordBoxStartsAgain() {
        const auto screen = fixture_->open<D4_Mots_melanges>(QStringLiteral("d4   ba.teau la.pin"));
        // Three clicks of four leave the first word finished and the second one begun.
        for (const ScreenClick &click : screen->rightAnswer().mid(0, 3)) {
            ScreenFixture::click(click);
        }
        QCOMPARE(screen->model().currentWord(), 1);
        ScreenFixture::clickBox(screen->wordBoxes[1]);
        QCOMPARE(screen->model().currentWord(), 0);
        QVERIFY(screen->wordBoxes[1]->isHidden());
        QCOMPARE(screen->wordBoxes[0]->word(), QString());
        QVERIFY(screen->wordBoxes[0]->hasBorder());
        for (int k = 0; k < 4; ++k) {
            QVERIFY(screen->RichSyllBox[k]->isVisible());
        }
    }

    // Three words of four syllables make twelve boxes, the last at index 11. The row must keep 100
    // twips free at both ends, which it gets by writing in less than 28 points.
    void aLongRowIsWrittenSmallerInsideTheWindow() {
        const auto screen = fixture_->open<D4_Mots_melanges>(
            QStringLiteral("d4   chan.teur.trans.plan cha.peau.bran.chon gron.dant.ment.trois"));
        const QRect first = placeOf(screen->RichSyllBox[0]);
        const QRect last = placeOf(screen->RichSyllBox[11]);
        QVERIFY(first.left() >= 100);
        QVERIFY(last.left() + last.width() <= 13755 - 100);
        QVERIFY(screen->RichSyllBox[0]->wordPoints() < 28);
    }

    void refusals_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("refused");
        QTest::addRow("one word of two syllables") << "d4   ba.teau" << false;
        QTest::addRow("a single syllable") << "d4   chat" << true;
        QTest::addRow("four words") << "d4   ba.teau la.pin ro.bot mo.to" << true;
        // 5 + 4 + 4 syllables, one more than the twelve of the long row above.
        QTest::addRow("thirteen syllables") << "d4   a.b.c.d.e f.g.h.i j.k.l.m" << true;
        QTest::addRow("nothing") << "d4   " << true;
    }
    void refusals() {
        QFETCH(QString, line);
        QFETCH(bool, refused);
        // An empty refusal means that the line can be played.
        QCOMPARE(!D4_Mots_melanges::refusal(LessonLine(line)).isEmpty(), refused);
    }
};

SUITE_TEST_MAIN(TestD4)
#include "tst_d4_mots_melanges.moc"
