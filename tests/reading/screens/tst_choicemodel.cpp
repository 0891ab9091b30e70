/*
 * Drives ChoiceModel without any widget: boxes are toggled, then one button is pressed, and what
 * it does depends on the state. It judges, clears a wrong answer or goes on after a right one.
 * Under RightBoxes the chosen boxes themselves must be right, while under Count only their number
 * matters. The last test feeds the model's own right and wrong choices back into it.
 */
#include "choicemodel.h"
#include "testmain.h"

class TestChoiceModel : public QObject {
    Q_OBJECT

    static void chooseAll(ChoiceModel &model, const QList<int> &boxes) {
        for (const int box : boxes) {
            model.toggle(box);
        }
    }

private Q_SLOTS:
    // Two boxes are right, so the button stays hidden until two are chosen, and pressing it before
    // then does nothing. After a wrong verdict the next press only clears the boxes. The second
    // try picks 2 before 0: the order does not matter.
    void rightBoxesAreJudgedOnceAsManyAreChosen() {
        ChoiceModel model({true, false, true}, ChoiceModel::Rule::RightBoxes);
        model.toggle(0);
        QCOMPARE(model.button(), AnswerButton::Hidden);
        QCOMPARE(model.press(), ChoiceModel::Press::Nothing);
        model.toggle(1);
        QCOMPARE(model.button(), AnswerButton::Judge);
        QCOMPARE(model.press(), ChoiceModel::Press::Wrong);
        QCOMPARE(model.button(), AnswerButton::TryAgain);
        QCOMPARE(model.press(), ChoiceModel::Press::Cleared);
        QCOMPARE(model.chosenCount(), 0);
        QCOMPARE(model.button(), AnswerButton::Hidden);
        chooseAll(model, {2, 0});
        QCOMPARE(model.press(), ChoiceModel::Press::Right);
        QCOMPARE(model.button(), AnswerButton::GoOn);
        QCOMPARE(model.press(), ChoiceModel::Press::Finished);
    }

    // The button appears from the first box, since waiting for two would give the number away.
    // Boxes 2 and 3 are right by their number alone, and the model then moves the choice to boxes
    // 0 and 1.
    void aCountIsJudgedFromTheFirstBoxAndShowsTheRightBoxes() {
        ChoiceModel model({true, true, false, false}, ChoiceModel::Rule::Count);
        model.toggle(3);
        QCOMPARE(model.button(), AnswerButton::Judge);
        QCOMPARE(model.press(), ChoiceModel::Press::Wrong);
        // Clears the wrong answer. Without it box 3 would still be chosen and the next toggle
        // would take it back.
        model.press();
        chooseAll(model, {2, 3});
        QCOMPARE(model.press(), ChoiceModel::Press::Right);
        QVERIFY(model.isChosen(0) && model.isChosen(1));
        QVERIFY(!model.isChosen(2) && !model.isChosen(3));
    }

    // A second toggle releases the box. With none left, there is nothing to judge and the button
    // hides again.
    void givingBackABoxTakesTheVerdictAway() {
        ChoiceModel model({true, false}, ChoiceModel::Rule::Count);
        model.toggle(1);
        model.toggle(1);
        QCOMPARE(model.button(), AnswerButton::Hidden);
    }

    // The rule is stored as a number and cast to the enum, so these rows depend on the order of
    // its values.
    void theAnswersTheModelGivesAreJudgedAsSaid_data() {
        QTest::addColumn<QList<bool>>("right");
        QTest::addColumn<int>("rule");
        QTest::addColumn<bool>("wrongExists");
        QTest::addRow("two of three") << QList<bool>{true, false, true} << 0 << true;
        // Three boxes must be chosen before judging and all three are right, so no wrong answer
        // can be given.
        QTest::addRow("every word right") << QList<bool>{true, true, true} << 0 << false;
        QTest::addRow("no word right") << QList<bool>{false, false} << 0 << false;
        QTest::addRow("two syllables of six")
            << QList<bool>{true, true, false, false, false, false} << 1 << true;
        // Under the counting rule fewer than six can be chosen and judged, so a wrong answer
        // exists even though every box is right.
        QTest::addRow("six syllables of six") << QList<bool>(6, true) << 1 << true;
    }
    void theAnswersTheModelGivesAreJudgedAsSaid() {
        QFETCH(QList<bool>, right);
        QFETCH(int, rule);
        QFETCH(bool, wrongExists);
        // Each call builds a fresh model, so the boxes toggled for the right answer do not mix
        // with those for the wrong one.
        const auto judged = [&](bool rightAnswer) {
            ChoiceModel model(right, static_cast<ChoiceModel::Rule>(rule));
            const QList<int> boxes = rightAnswer ? model.rightChoice() : model.wrongChoice();
            chooseAll(model, boxes);
            return model.press();
        };
        const ChoiceModel model(right, static_cast<ChoiceModel::Rule>(rule));
        // An empty choice leaves no box to toggle, so it is not judged.
        if (!model.rightChoice().isEmpty()) {
            QCOMPARE(judged(true), ChoiceModel::Press::Right);
        }
        QCOMPARE(!model.wrongChoice().isEmpty(), wrongExists);
        if (wrongExists) {
            QCOMPARE(judged(false), ChoiceModel::Press::Wrong);
        }
    }
};

SUITE_TEST_GUILESS_MAIN(TestChoiceModel)
#include "tst_choicemodel.moc"
