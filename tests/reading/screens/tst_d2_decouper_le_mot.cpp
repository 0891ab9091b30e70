/*
 * Checks the cutting of a word into syllables, first on CuttingModel alone and then through the D2
 * screen with simulated clicks. Spaces in the lesson line mark the right cuts, and the child's
 * clicks add or remove such gaps at a caret position. That position counts the gaps already made,
 * so the order of the clicks changes the result. Once there are as many gaps as in the model, the
 * button appears, and its presses lead from judging to clearing or to closing the screen.
 */
#include "d2_decouper_le_mot.h"
#include "desktopsetup.h"
#include "picturebox.h"
#include "screenfixture.h"
#include "testmain.h"
#include "twipsstage.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>

class TestD2 : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenFixture> fixture_;

    // The position is a caret place in the text as it stands now: 2 in "bateau" lies between a and
    // t, and once the word reads "ba teau", 2 and 3 are the two sides of the gap.
    static void cutAt(D2_decouper_le_mot &screen, int position) {
        ScreenFixture::clickBox(screen.box, position);
    }

private Q_SLOTS:
    void initTestCase() { DesktopSetup::prepare(*qApp); }
    void init() { fixture_ = std::make_unique<ScreenFixture>(); }

    // The clicks are played in order on "ba teau" shown uncut. The button depends on the number of
    // gaps, not on their places, so "b ateau" can be judged while "ba te au" cannot.
    void caretRules_data() {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("text");
        QTest::addColumn<AnswerButton>("button");
        QTest::addRow("a gap between two letters")
            << QList<int>{2} << "ba teau" << AnswerButton::Judge;
        QTest::addRow("before the first letter")
            << QList<int>{0} << "bateau" << AnswerButton::Hidden;
        QTest::addRow("after the last letter") << QList<int>{6} << "bateau" << AnswerButton::Hidden;
        QTest::addRow("just before a gap takes it away")
            << QList<int>{2, 2} << "bateau" << AnswerButton::Hidden;
        QTest::addRow("just after a gap takes it away")
            << QList<int>{2, 3} << "bateau" << AnswerButton::Hidden;
        // The right-hand cut comes first: 4 gives "bate au", and 2 then still falls after "ba".
        QTest::addRow("more gaps than the model")
            << QList<int>{4, 2} << "ba te au" << AnswerButton::Hidden;
        QTest::addRow("as many gaps, elsewhere")
            << QList<int>{1} << "b ateau" << AnswerButton::Judge;
    }
    void caretRules() {
        QFETCH(QList<int>, clicks);
        QFETCH(QString, text);
        QFETCH(AnswerButton, button);
        CuttingModel model(QStringLiteral("ba teau"), CuttingModel::Start::Cutting);
        for (const int position : clicks) {
            model.click(position);
        }
        QCOMPARE(model.text(), text);
        QCOMPARE(model.button(), button);
    }

    // Follows the model through a whole round: shown, cleared, wrong, cleared, right, finished.
    // press() does a different thing at each stage, so these calls cannot be reordered.
    void theModelsVerdicts() {
        CuttingModel model(QStringLiteral("pa pil lon"), CuttingModel::Start::Model);
        QCOMPARE(model.text(), QStringLiteral("pa pil lon"));
        // While the model is on show, a click on the word changes nothing.
        model.click(3);
        QCOMPARE(model.text(), QStringLiteral("pa pil lon"));
        QCOMPARE(model.press(), ChoiceModel::Press::Cleared);
        QCOMPARE(model.text(), QStringLiteral("papillon"));
        // The cuts are listed from right to left because a gap shifts the letters after it. In
        // "papillon", 5 then 2 gives "pa pil lon"; 2 then 5 would give "pa pi llon".
        QCOMPARE(model.rightCuts(), (QList<int>{5, 2}));
        for (const int position : model.wrongCuts()) {
            model.click(position);
        }
        // The wrong cuts must be as many as the right ones, otherwise there would be no judgement
        // to ask for.
        QCOMPARE(model.press(), ChoiceModel::Press::Wrong);
        QCOMPARE(model.button(), AnswerButton::TryAgain);
        QCOMPARE(model.press(), ChoiceModel::Press::Cleared);
        QCOMPARE(model.text(), QStringLiteral("papillon"));
        for (const int position : model.rightCuts()) {
            model.click(position);
        }
        QCOMPARE(model.text(), QStringLiteral("pa pil lon"));
        QCOMPARE(model.press(), ChoiceModel::Press::Right);
        QCOMPARE(model.press(), ChoiceModel::Press::Finished);
        // A word whose every letter is a syllable cannot be cut wrongly.
        QVERIFY(CuttingModel(QStringLiteral("a i"), CuttingModel::Start::Cutting)
                    .wrongCuts()
                    .isEmpty());
    }

    // One full round on the screen: a wrong cut, a fresh start, a cut taken back, then the right
    // cut. The red letter tells the states apart: it is there before the first cut, gone while the
    // child cuts, and back after a right answer.
    void clicksInTheWordCutItAndTheCutsAreJudged() {
        fixture_->addPicture(QStringLiteral("bateau"));
        const auto screen = fixture_->open<D2_decouper_le_mot>(QStringLiteral("d2   {b}a teau"));
        QCOMPARE(TwipsStage::twipsOf(screen->box), QRect(2220, 4140, 9315, 1395));
        QCOMPARE(screen->Illustration->property("Tag").toString(), QStringLiteral("bateau"));
        QCOMPARE(screen->box->word(), QStringLiteral("bateau"));
        QCOMPARE(screen->box->colourAt(0), QColor(Qt::red));
        QCOMPARE(screen->box->familyAt(0), QStringLiteral("Arial"));
        QVERIFY(screen->Btn_Ok->isHidden());
        // One gap, as in the model but in the wrong place, so the button offers a judgement that
        // must fail.
        cutAt(*screen, 1);
        QCOMPARE(screen->box->word(), QStringLiteral("b ateau"));
        // The child's cuts are written plainly in black.
        QCOMPARE(screen->box->colourAt(0), QColor(Qt::black));
        QVERIFY(screen->Btn_Ok->isVisible());
        QCOMPARE(screen->Btn_Ok->bitmapNumber(), 100);
        QCOMPARE(screen->Btn_Ok->property("Tag").toString(), QStringLiteral("corrige"));
        QTest::mouseClick(screen->Btn_Ok, Qt::LeftButton);
        QCOMPARE(screen->Btn_Ok->bitmapNumber(), 240);
        QCOMPARE(screen->Btn_Ok->property("Tag").toString(), QStringLiteral("faux"));
        QCOMPARE(fixture_->sound->played.last(),
                 fixture_->ressource(QStringLiteral("b_echec.mp3")));
        QVERIFY(!fixture_->context->exerciseSuccess);
        // This press judges nothing: it clears the cuts and brings back the word as it was at the
        // start.
        QTest::mouseClick(screen->Btn_Ok, Qt::LeftButton);
        QCOMPARE(screen->box->word(), QStringLiteral("bateau"));
        QCOMPARE(screen->box->colourAt(0), QColor(Qt::red));
        QVERIFY(screen->Btn_Ok->isHidden());
        cutAt(*screen, 2);
        QCOMPARE(screen->box->word(), QStringLiteral("ba teau"));
        // A click just after the gap takes it away, and another puts it back.
        cutAt(*screen, 3);
        QCOMPARE(screen->box->word(), QStringLiteral("bateau"));
        QVERIFY(screen->Btn_Ok->isHidden());
        cutAt(*screen, 2);
        QTest::mouseClick(screen->Btn_Ok, Qt::LeftButton);
        QCOMPARE(screen->Btn_Ok->bitmapNumber(), 230);
        QCOMPARE(screen->Btn_Ok->property("Tag").toString(), QStringLiteral("suite"));
        QCOMPARE(screen->box->word(), QStringLiteral("ba teau"));
        QCOMPARE(screen->box->colourAt(0), QColor(Qt::red));
        // The word is locked after a right answer, so the cuts can no longer be changed.
        QVERIFY(!screen->box->isEnabled());
        QSignalSpy closed(screen.get(), &QDialog::accepted);
        QTest::mouseClick(screen->Btn_Ok, Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
    }

    // With the option m, the screen opens on the cut word and locks it until the button is
    // pressed.
    void theModelIsShownFirst() {
        const auto screen =
            fixture_->open<D2_decouper_le_mot>(QStringLiteral("d2   pa pil lon |  | m"));
        QCOMPARE(screen->box->word(), QStringLiteral("pa pil lon"));
        QVERIFY(!screen->box->isEnabled());
        QCOMPARE(screen->Btn_Ok->bitmapNumber(), 120);
        QCOMPARE(screen->Btn_Ok->property("Tag").toString(), QStringLiteral("modele"));
        QCOMPARE(screen->answerButton(), AnswerButton::Model);
        QTest::mouseClick(screen->Btn_Ok, Qt::LeftButton);
        QCOMPARE(screen->box->word(), QStringLiteral("papillon"));
        QVERIFY(screen->box->isEnabled());
        QVERIFY(screen->Btn_Ok->isHidden());
        // Looking at the model is not a wrong answer, so the success flag stays set.
        QVERIFY(fixture_->context->exerciseSuccess);
    }

    // With the option h, the word starts in another family, and its marked letters stay black.
    void theFirstCutTurnsHandwritingIntoArial() {
        const auto screen =
            fixture_->open<D2_decouper_le_mot>(QStringLiteral("d2   {ch}a peau |  | h"));
        QCOMPARE(screen->box->familyAt(0), QStringLiteral("habits"));
        QCOMPARE(screen->box->colourAt(0), QColor(Qt::black));
        // Position 3 counts letters without the braces: "cha" and "peau".
        cutAt(*screen, 3);
        QCOMPARE(screen->box->word(), QStringLiteral("cha peau"));
        QCOMPARE(screen->box->familyAt(0), QStringLiteral("Arial"));
        QCOMPARE(screen->box->wordPoints(), 48.0);
    }

    // The options come after the second bar, and the middle field may stay blank.
    void refusals_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("refused");
        QTest::addRow("a cut word") << "d2   ba teau" << false;
        QTest::addRow("a model first") << "d2   ba teau |  | m" << false;
        QTest::addRow("hidden letters could never be cut") << "d2   ba teau |  | k" << true;
        // Without a space there is no right cut to find.
        QTest::addRow("a word with no cut") << "d2   bateau" << true;
        QTest::addRow("nothing") << "d2   " << true;
    }
    void refusals() {
        QFETCH(QString, line);
        QFETCH(bool, refused);
        QCOMPARE(!D2_decouper_le_mot::refusal(LessonLine(line)).isEmpty(), refused);
    }
};

// The macro comes after the class it names, and so does the moc output that Q_OBJECT needs.
SUITE_TEST_MAIN(TestD2)
#include "tst_d2_decouper_le_mot.moc"
