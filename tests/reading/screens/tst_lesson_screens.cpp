/*
 * Plays whole lessons from a text file on disk to the line written in the report. Each test writes
 * a lesson into the fixture's folder, fills a ScreenTable and lets LessonSequence run it while a
 * ScreenChild answers the screens and records their names. The outcome is then compared on several
 * sides: the screens opened and their order, the counts returned, the report file and the warnings
 * shown. The child must exist before the lesson starts, since LanceLecon returns only with the
 * finished result.
 */
#include "clicklabel.h"
#include "desktopsetup.h"
#include "exercisescreen.h"
#include "lessonsequence.h"
#include "picturebox.h"
#include "screenchild.h"
#include "screenfixture.h"
#include "screenregistry.h"
#include "screentable.h"
#include "testmain.h"
#include "textfile.h"

#include <QApplication>

class TestLessonScreens : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        DesktopSetup::prepare(*qApp);
        // The report lines expected below write marks with a decimal comma, as in 06,25, so the
        // locale is fixed here and not taken from the machine.
        QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
    }

    void aLessonOfEveryScreenRunsToItsResult() {
        ScreenFixture fixture;
        // The lesson is written in the first folder and the report in the second, so both are made
        // before anything runs.
        QDir(fixture.dir.path()).mkpath(QStringLiteral("Progressions"));
        QDir(fixture.dir.path()).mkpath(QStringLiteral("Bilans"));
        // The number in the file name comes back as the first field of the report line, here 001.
        const QString lesson = fixture.dir.path() + QStringLiteral("/Progressions/LEC_001.TXT");
        // Twenty lines, of which sixteen are exercises: the ti line gives the title found in the
        // report, and the three mi lines open no screen in the list below and count as no item.
        QVERIFY(TextFile::write(lesson, TextFile::joinLines({
                                            QStringLiteral("ti   Tous les écrans"),
                                            QStringLiteral("mi   _CONS01_Compte les syllabes."),
                                            QStringLiteral("e1   cha peau"),
                                            QStringLiteral("mi   Entends-tu [ch] ?"),
                                            QStringLiteral("e2   [{ch}at |  | k"),
                                            QStringLiteral("e4   [chat] lapin [chaise]"),
                                            QStringLiteral("e7   lune [sac] moto |  | h"),
                                            QStringLiteral("e5   le [chat] boit du lait"),
                                            QStringLiteral("c2   [le] chat boit [le] lait"),
                                            QStringLiteral("mi   Remets les syllabes en ordre."),
                                            QStringLiteral("o1   [ba].[teau] lo"),
                                            QStringLiteral("d1   ba.teau ba.lle cha.teau"),
                                            QStringLiteral("d2   ba teau |  | m"),
                                            QStringLiteral("d4   la.pin ba.teau"),
                                            QStringLiteral("r1   chat lapin moto"),
                                            QStringLiteral("r2   chien [chat] rat"),
                                            QStringLiteral("r4   chat chien rat"),
                                            QStringLiteral("r5   chat bu lo"),
                                            QStringLiteral("r8   teau ba.[to]"),
                                            QStringLiteral("r7   pin la.[pa]"),
                                        })));
        fixture.context->Fichier_Bilan = QStringLiteral("AB.csv");
        ScreenTable table;
        registerExerciseScreens(table);
        // The child answers wrongly on the screens named here. R8_syllabe_fausse is opened twice,
        // by r8 and r7, yet the six names give six errors, so a name costs one error and not one
        // per opening.
        ScreenChild child(
            {QStringLiteral("E1_nb_syllabes"), QStringLiteral("E2_entends"),
             QStringLiteral("R1_mots_vers_images"), QStringLiteral("R4_occurrences_mot"),
             QStringLiteral("R5_Mot_dans_grille"), QStringLiteral("R8_syllabe_fausse")});
        LessonSequence sequence(*fixture.context, table);
        const LessonSequence::Result result = sequence.LanceLecon(lesson, 0, QDate(2026, 12, 13));
        // Sixteen exercises use thirteen screens: e7 shares the screen of e4, c2 that of e5 and r7
        // that of r8. That is why three names stand twice in a row.
        QCOMPARE(child.screens,
                 (QStringList{"E1_nb_syllabes", "E2_entends", "E4_commence_fini",
                              "E4_commence_fini", "E5_montrer", "E5_montrer", "O1_remise_en_ordre",
                              "D1_Recycle_syllabes", "D2_decouper_le_mot", "D4_Mots_melanges",
                              "R1_mots_vers_images", "R2_trouver_la_legende", "R4_occurrences_mot",
                              "R5_Mot_dans_grille", "R8_syllabe_fausse", "R8_syllabe_fausse"}));
        QCOMPARE(result.items, 16);
        QCOMPARE(result.errors, 6);
        // The fields, separated by tabs, are number, date, title, items, errors and mark. The mark
        // is the share of right answers out of ten: (16 - 6) / 16 x 10 = 6.25, written 06,25.
        QCOMPARE(
            TextFile::readLines(fixture.context->folders.Chemin_Bilans + QStringLiteral("AB.csv")),
            QStringList{QStringLiteral("001\t2026/12/13\tTous les écrans\t16\t06\t06,25")});
        // A refused line would have been reported as a warning, so this shows that every line of
        // the lesson was accepted.
        QVERIFY(fixture.dialogs->warnings.isEmpty());
    }

    // A short lesson with a single wrong answer, where the counts are small enough to show the
    // padding of the report: 4 items are written 04 and 1 error 01.
    void aLessonOfTheSyllableScreensCountsItsWrongAnswer() {
        ScreenFixture fixture;
        QDir(fixture.dir.path()).mkpath(QStringLiteral("Progressions"));
        QDir(fixture.dir.path()).mkpath(QStringLiteral("Bilans"));
        const QString lesson = fixture.dir.path() + QStringLiteral("/Progressions/LEC_003.TXT");
        QVERIFY(TextFile::write(lesson, TextFile::joinLines({
                                            QStringLiteral("ti   Les syllabes"),
                                            QStringLiteral("mi   Fabrique le mot."),
                                            QStringLiteral("d1   ba.teau ba.lle cha.{t}eau"),
                                            QStringLiteral("mi   Coupe le mot."),
                                            QStringLiteral("d2   pa pil lon |  | m"),
                                            QStringLiteral("d4   la.pin ba.teau"),
                                            QStringLiteral("o1   [ro].[bot] lo"),
                                        })));
        fixture.context->Fichier_Bilan = QStringLiteral("AB.csv");
        ScreenTable table;
        registerExerciseScreens(table);
        // One name, hence the one error expected below; the three other screens are answered
        // rightly.
        ScreenChild child({QStringLiteral("D4_Mots_melanges")});
        LessonSequence sequence(*fixture.context, table);
        const LessonSequence::Result result = sequence.LanceLecon(lesson, 0, QDate(2026, 12, 13));
        // The four exercise lines open their screens in file order, and the wrong answer on D4
        // neither repeats that screen nor stops the lesson before O1.
        QCOMPARE(child.screens, (QStringList{"D1_Recycle_syllabes", "D2_decouper_le_mot",
                                             "D4_Mots_melanges", "O1_remise_en_ordre"}));
        QCOMPARE(result.items, 4);
        QCOMPARE(result.errors, 1);
        QVERIFY(fixture.dialogs->warnings.isEmpty());
        // Three right answers out of four make 3 / 4 x 10 = 7.5, padded to 07,50.
        QCOMPARE(
            TextFile::readLines(fixture.context->folders.Chemin_Bilans + QStringLiteral("AB.csv")),
            QStringList{QStringLiteral("001\t2026/12/13\tLes syllabes\t04\t01\t07,50")});
    }

    // Two refused lines come before a good one, so the test also shows that the lesson goes on
    // after a refusal and does not end at the first.
    void aLineTheScreenCannotTakeIsRefusedAndSkipped() {
        ScreenFixture fixture;
        QDir(fixture.dir.path()).mkpath(QStringLiteral("Progressions"));
        QDir(fixture.dir.path()).mkpath(QStringLiteral("Bilans"));
        const QString lesson = fixture.dir.path() + QStringLiteral("/Progressions/LEC_002.TXT");
        // The e1 line has seven pieces where the full lesson above has two, and the e4 line has
        // lost the third word it has there. Only the e2 line can be played.
        QVERIFY(TextFile::write(lesson, TextFile::joinLines({QStringLiteral("ti   Trop long"),
                                                             QStringLiteral("e1   a b c d e f g"),
                                                             QStringLiteral("e4   [chat] lapin"),
                                                             QStringLiteral("e2   [chat")})));
        fixture.context->Fichier_Bilan = QStringLiteral("AB.csv");
        ScreenTable table;
        registerExerciseScreens(table);
        ScreenChild child;
        LessonSequence sequence(*fixture.context, table);
        const LessonSequence::Result result = sequence.LanceLecon(lesson, 1, QDate(2026, 12, 13));
        QCOMPARE(child.screens, QStringList{"E2_entends"});
        // A refused line is not an item, so it weighs neither on the count nor on the mark.
        QCOMPARE(result.items, 1);
        // Checked before the warnings are read, because at(0) and at(1) need both to exist.
        QCOMPARE(fixture.dialogs->warnings.size(), 2);
        QVERIFY(fixture.dialogs->warnings.at(0).text.contains(
            QStringLiteral("LEC_002.TXT, ligne 2 : « e1   a b c d e f g »")));
        QVERIFY(fixture.dialogs->warnings.at(1).text.contains(
            QStringLiteral("LEC_002.TXT, ligne 3 : « e4   [chat] lapin »")));
    }
};

SUITE_TEST_MAIN(TestLessonScreens)
#include "tst_lesson_screens.moc"
