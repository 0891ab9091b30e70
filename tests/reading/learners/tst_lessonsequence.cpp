/*
 * Runs small lesson files through LessonSequence::LanceLecon, with a scripted runner answering the
 * exercises and recorded dialogs catching the warnings. Each test writes its lesson into a
 * temporary folder shared by the whole class, runs it, then checks the returned result, the lines
 * the runner saw, the context or the learner's file. The init() slot renews the dialogs and the
 * context and deletes the learner's file, so that no test sees the results of an earlier one.
 */
#include "lessonsequence.h"
#include "recorders.h"
#include "scriptedrunner.h"
#include "services.h"
#include "testmain.h"
#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestLessonSequence : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Replaced by init() before each test, so the warnings counted are those of the current test
    // alone.
    RecordingDialogs *dialogs_ = nullptr;
    std::unique_ptr<TilvanoContext> context_;

    // Each call overwrites the same LEC_003.TXT, so a test has one lesson on disk at a time.
    QString lesson(const QStringList &lines) {
        const QString path = dir_.filePath(QStringLiteral("Progressions/LEC_003.TXT"));
        // A lesson that cannot be written is a path to nothing: the test fails there.
        return TextFile::write(path, TextFile::joinLines(lines)) ? path : QString();
    }
    // The two parts are joined as they are, with no separator added. A name holding a folder, such
    // as absent/AB.csv, therefore leads into that folder.
    QString learnerFile() const {
        return context_->folders.Chemin_Bilans + context_->Fichier_Bilan;
    }

private Q_SLOTS:
    void initTestCase() {
        // The expected notes are written the French way, with a comma as in 05,00, so the default
        // locale is fixed instead of being taken from the machine.
        QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
        QDir(dir_.path()).mkpath(QStringLiteral("Progressions"));
        QDir(dir_.path()).mkpath(QStringLiteral("Bilans"));
    }

    void init() {
        dialogs_ = install<RecordingDialogs>(Services::setDialogs);
        context_ = std::make_unique<TilvanoContext>(dir_.path());
        context_->Fichier_Bilan = QStringLiteral("AB.csv");
        // This comes last because learnerFile() reads both the context and the file name set
        // above. A file left by the previous test would add its lines to those compared.
        QFile::remove(learnerFile());
    }

    // Each number in the list is how many wrong answers one exercise gets, in the order of the
    // lesson. The note is ten times the share of exercises without error: 2 items with 1 error
    // give 10 * 1 / 2, written 05,00.
    void countsItemsErrorsAndWritesTheLine_data() {
        QTest::addColumn<QList<int>>("wrong");
        QTest::addColumn<QString>("counts");
        QTest::addRow("one of two failed") << QList<int>{0, 1} << "\t02\t01\t05,00";
        // Three wrong tries at the same exercise still make one error, hence the same counts as in
        // the row above.
        QTest::addRow("wrong three times counts one error")
            << QList<int>{3, 0} << "\t02\t01\t05,00";
        QTest::addRow("all right") << QList<int>{0, 0} << "\t02\t00\t10,00";
        QTest::addRow("all wrong") << QList<int>{1, 2} << "\t02\t02\t00,00";
    }
    void countsItemsErrorsAndWritesTheLine() {
        QFETCH(QList<int>, wrong);
        QFETCH(QString, counts);
        ScriptedRunner runner;
        runner.wrongAnswers = wrong;
        LessonSequence sequence(*context_, runner);
        const auto result = sequence.LanceLecon(
            lesson({QStringLiteral("ti   Les sons [o]"),
                    QStringLiteral("mi   Compte les syllabes."), QStringLiteral("e1   cha peau"),
                    QStringLiteral("r8   ba to")}),
            2, QDate(2026, 12, 13));
        QVERIFY(result.recorded);
        // The whole file is compared, so a header or a second line would fail the test. The lesson
        // index 2 counts from zero and goes with the number 003.
        QCOMPARE(TextFile::readLines(learnerFile()),
                 QStringList{QStringLiteral("003\t2026/12/13\tLes sons [o]") + counts});
        // This holds in the row with all answers wrong too, so the flag does not follow the note.
        QVERIFY(context_->exerciseSuccess);
    }

    // The vv line opens a skip and the next == line closes it. The runner gets e4 alone, and the
    // skipped e1 and e2 do not count as items.
    void skippedBlockRunsOnlyWhatFollowsIt() {
        ScriptedRunner runner;
        LessonSequence sequence(*context_, runner);
        const auto result =
            sequence.LanceLecon(lesson({QStringLiteral("ti   T"), QStringLiteral("vv"),
                                        QStringLiteral("e1   a mi"), QStringLiteral("e2   [ma"),
                                        QStringLiteral("== fin"), QStringLiteral("e4   [a b c")}),
                                0, QDate(2026, 12, 13));
        QCOMPARE(runner.seen.size(), 1);
        QCOMPARE(runner.seen.first().code, QStringLiteral("e4"));
        QCOMPARE(result.items, 1);
    }

    // With no == line after vv the skip lasts to the end of the file, so the exercise before it is
    // the only one run and counted.
    void skipWithoutEndEndsTheLesson() {
        ScriptedRunner runner;
        LessonSequence sequence(*context_, runner);
        const auto result = sequence.LanceLecon(
            lesson({QStringLiteral("ti   T"), QStringLiteral("e1   a mi"), QStringLiteral("vv"),
                    QStringLiteral("e2   [ma"), QStringLiteral("e4   [a b c")}),
            0, QDate(2026, 12, 13));
        QCOMPARE(runner.seen.size(), 1);
        QCOMPARE(result.items, 1);
    }

    // An instruction stays in force until the next mi line, even across lessons, because it is
    // kept in the context. The runner receives raw lines: the option at the end of e1 and the
    // sound code in the mi line are not cut off here.
    void instructionsCarryOverAndLinesArePassedWhole() {
        ScriptedRunner runner;
        context_->currentInstructionLine = QStringLiteral("mi   De la leçon d'avant.");
        LessonSequence sequence(*context_, runner);
        sequence.LanceLecon(
            lesson({QStringLiteral("ti   T"), QStringLiteral("e1   a mi |  | h"),
                    QStringLiteral("mi   _CONS01_Ecoute."), QStringLiteral("e2   [ma")}),
            0, QDate(2026, 12, 13));
        QCOMPARE(runner.seen.size(), 2);
        QCOMPARE(runner.seen.at(0).instructionLine, QStringLiteral("mi   De la leçon d'avant."));
        QCOMPARE(runner.seen.at(0).exerciseLine, QStringLiteral("e1   a mi |  | h"));
        QCOMPARE(runner.seen.at(1).instructionLine, QStringLiteral("mi   _CONS01_Ecoute."));
        QCOMPARE(context_->currentInstructionLine, QStringLiteral("mi   _CONS01_Ecoute."));
    }

    void refusedLineIsShownAndNotCounted() {
        ScriptedRunner runner;
        // The value -1 makes the runner refuse the second exercise. The lesson goes on with the
        // third, which leaves 2 items out of 3 lines.
        runner.wrongAnswers = {0, -1, 0};
        LessonSequence sequence(*context_, runner);
        const auto result = sequence.LanceLecon(
            lesson({QStringLiteral("ti   T"), QStringLiteral("e1   a mi"),
                    QStringLiteral("e4   [a b"), QStringLiteral("e5   [le chat")}),
            0, QDate(2026, 12, 13));
        QCOMPARE(result.items, 2);
        QCOMPARE(result.errors, 0);
        QCOMPARE(dialogs_->warnings.size(), 1);
        const QString text = dialogs_->warnings.first().text;
        QVERIFY2(text.contains(QStringLiteral("LEC_003.TXT")) &&
                     text.contains(QStringLiteral("e4   [a b")) &&
                     text.contains(QStringLiteral("Il faut au moins trois mots.")),
                 qPrintable(text));
        // The last 12 characters are the three counted columns with their tabs: 3 for the items, 3
        // for the errors and 6 for the note. The refused line does not lower the note.
        QCOMPARE(TextFile::readLines(learnerFile()).first().right(12),
                 QStringLiteral("\t02\t00\t10,00"));
    }

    // Blank lines, comments, a == line with no skip open and codes in capitals are passed over
    // without a warning being needed. Codes are case sensitive: E1 is ignored while r7 runs.
    void otherLinesAreIgnored() {
        ScriptedRunner runner;
        LessonSequence sequence(*context_, runner);
        const auto result = sequence.LanceLecon(
            lesson({QStringLiteral("ti   T"), QString(), QStringLiteral("// un commentaire"),
                    QStringLiteral("== seul"), QStringLiteral("E1   majuscules"),
                    QStringLiteral("r7   a b")}),
            0, QDate(2026, 12, 13));
        QCOMPARE(result.items, 1);
        QCOMPARE(runner.seen.first().code, QStringLiteral("r7"));
    }

    // With zero items there is no note to work out, so no line is written and the learner's file
    // is not even created. A lesson file that does not exist ends the same way.
    void lessonWithoutExercisesRecordsNothing() {
        ScriptedRunner runner;
        LessonSequence sequence(*context_, runner);
        const auto result = sequence.LanceLecon(lesson({QStringLiteral("ti   Rien à faire")}), 0,
                                                QDate(2026, 12, 13));
        QCOMPARE(result.items, 0);
        QVERIFY(!result.recorded);
        QVERIFY(!QFile::exists(learnerFile()));
        const auto vanished = sequence.LanceLecon(dir_.filePath(QStringLiteral("LEC_404.TXT")), 0,
                                                  QDate(2026, 12, 13));
        QVERIFY(!vanished.recorded);
    }

    // The folder absent is never made, so the line cannot be appended. The lesson still returns,
    // with recorded false and one warning shown.
    void resultsThatCannotBeWrittenAreReported() {
        ScriptedRunner runner;
        context_->Fichier_Bilan = QStringLiteral("absent/AB.csv");
        LessonSequence sequence(*context_, runner);
        const auto result = sequence.LanceLecon(
            lesson({QStringLiteral("ti   T"), QStringLiteral("e1   a")}), 0, QDate(2026, 12, 13));
        QVERIFY(!result.recorded);
        QCOMPARE(dialogs_->warnings.size(), 1);
        QCOMPARE(dialogs_->warnings.first().title, QStringLiteral("Problème !"));
    }
};

// The class is declared in a .cpp file, so the moc output for Q_OBJECT has to be included below
// it.
SUITE_TEST_MAIN(TestLessonSequence)
#include "tst_lessonsequence.moc"
