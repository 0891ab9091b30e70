/*
 * Checks the exercise chooser: how it lists a player's files, shows their details, opens teaching
 * sheets, deletes with a password, and picks a file when file names come in as arguments. Before
 * each test, and each row of a data table, a new fixture supplies a folder that is filled with
 * small tagged files. The tests then drive the real dialog by clicks and keys, and compare its
 * widgets, its result and the files left on disk. Recorders installed in place of the dialog and
 * document services supply typed answers and keep the warnings and opened documents for checking.
 * What is remembered between two dialogs travels through the shared player state.
 */
#include "choisitexercice.h"
#include "choix_exo.h"
#include "handoff.h"
#include "modalwatch.h"
#include "playerfixture.h"
#include "randomsource.h"
#include "recorders.h"
#include "services.h"
#include "testmain.h"
#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TestChoixExo : public QObject {
    Q_OBJECT

    std::unique_ptr<PlayerFixture> fixture_;
    // The dialog and ChoisitExercice write back into this object: the tests read
    // rememberedPosition and threshold from it after the calls. A second dialog built on it starts
    // from what the first one left.
    PlayerState state_;
    // Set again by init before each test; the tests never delete it.
    RecordingDialogs *dialogs_ = nullptr;

    // The name is appended directly, so partiesFolder has to end with a slash. A failing QVERIFY
    // here marks the test as failed but leaves only this helper: the caller carries on.
    void exercise(const QString &name, const QString &content) {
        QVERIFY(TextFile::write(state_.partiesFolder + name, content));
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so files deleted or
    // rewritten by one test do not reach the next.
    void init() {
        fixture_ = std::make_unique<PlayerFixture>(QStringLiteral("QUIVET.EXE"));
        state_ = fixture_->state;
        // Row 1 of the list in its first order. The bar in the description stands for a line
        // break, and the sheet's path is written with a backslash; the details test expects both
        // to be converted.
        exercise(
            QStringLiteral("Ferme.dat"),
            QStringLiteral("[TITRE]La ferme\r\n[NIVEAU_CLASSE]CP\r\n[DISCIPLINE]Lecture\r\n"
                           "[EXECUTABLE_ASSOCIE]QUIVET.EXE\r\n[DESCRIPTIF]Trouver|les vaches\r\n"
                           "[FICHE_PEDAGOGIQUE]fiches\\ferme.pdf\r\n"));
        exercise(QStringLiteral("mer.dat"),
                 QStringLiteral("[TITRE]La mer\r\n[NIVEAU_CLASSE]CP\r\n"
                                "[DISCIPLINE]Lecture\r\n[EXECUTABLE_ASSOCIE]QUIVET.EXE\r\n"));
        // No title, level or subject: the file is still listed, with question marks in their
        // place.
        exercise(QStringLiteral("sans.dat"), QStringLiteral("[EXECUTABLE_ASSOCIE]QUIVET.EXE\r\n"));
        // The executable's name differs only in case from the player's, and that is enough to keep
        // this file off the list.
        exercise(QStringLiteral("minuscule.dat"),
                 QStringLiteral("[TITRE]x\r\n[EXECUTABLE_ASSOCIE]quivet.exe\r\n"));
        exercise(QStringLiteral("autre.dat"),
                 QStringLiteral("[TITRE]y\r\n[EXECUTABLE_ASSOCIE]BRINDEL.EXE\r\n"));
        dialogs_ = install<RecordingDialogs>(Services::setDialogs);
    }

    // The sort number decides which column leads: 0 the level, 1 the subject, 2 the title. The
    // file's path stays last, after a bar. Columns are padded to a fixed width so that the lines
    // align: "Lecture" is filled up to 15 characters before its separating space.
    void listLines_data() {
        QTest::addColumn<int>("sort");
        QTest::addColumn<QString>("line");
        QTest::addRow("level")
            << 0 << "CP | Lecture         | La ferme                                 |/p/f.dat";
        QTest::addRow("subject")
            << 1 << "Lecture         | CP | La ferme                                 |/p/f.dat";
        QTest::addRow("title")
            << 2 << "La ferme                                 | CP | Lecture         |/p/f.dat";
    }
    void listLines() {
        QFETCH(int, sort);
        QFETCH(QString, line);
        QCOMPARE(Choix_exo::listLine(sort, QStringLiteral("La ferme"), QStringLiteral("CP"),
                                     QStringLiteral("Lecture"), QStringLiteral("/p/f.dat")),
                 line);
        // Empty fields become question marks, two for the level and three for the subject.
        QVERIFY(Choix_exo::listLine(0, QString(), QString(), QString(), QString())
                    .startsWith(QStringLiteral("?? | ??? ")));
    }

    void listsOnlyThisPlayersFilesSorted() {
        Choix_exo choice(state_);
        // Five files are written by init; the lower-case executable and the other player's file
        // drop out, leaving Ferme.dat, mer.dat and sans.dat.
        QCOMPARE(choice.Liste_titres->count(), 3);
        // Same level and subject: the titles break the tie.
        QVERIFY(choice.Liste_titres->item(1)->text().contains(QStringLiteral("La ferme")));
        QVERIFY(choice.Liste_titres->item(2)->text().contains(QStringLiteral("La mer")));
        // A question mark sorts before the letters, so the file without tags comes first, in this
        // order and in the order by title.
        QVERIFY(choice.Liste_titres->item(0)->text().startsWith(QStringLiteral("?? | ???")));
        choice.Option_tri[2]->click();
        QVERIFY(choice.Liste_titres->item(0)->text().startsWith(QStringLiteral("???")));
        QVERIFY(choice.Liste_titres->item(1)->text().startsWith(QStringLiteral("La ferme")));
        QVERIFY(choice.btn_Ok->isEnabled());
    }

    // A link to a device among the exercises: the list is made at once without it.
    void aLinkToADeviceIsNotRead() {
        // Reading this device never reaches an end, so a chooser that tried to load it whole would
        // hang here.
        const QString zero = state_.partiesFolder + QStringLiteral("zero.dat");
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), zero));
        // Has to be announced before the dialog is built, as the folder is read in the
        // constructor. The test also fails if the warning never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("lecture refusée")));
        Choix_exo choice(state_);
        QCOMPARE(choice.Liste_titres->count(), 3);
        QVERIFY(QFile::remove(zero));
    }

    void aFileSavedWithLinuxLineEndsIsListed() {
        // Written as raw bytes so that the bare line feeds reach the disk unchanged.
        QFile file(state_.partiesFolder + QStringLiteral("linux.dat"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[TITRE]Le potager\n[NIVEAU_CLASSE]CE1\n[EXECUTABLE_ASSOCIE]QUIVET.EXE\n");
        file.close();
        Choix_exo choice(state_);
        QCOMPARE(choice.Liste_titres->count(), 4);
        // The level is cut to two characters, CE1 giving "CE", and the missing subject shows as
        // question marks.
        QVERIFY(!choice.Liste_titres
                     ->findItems(QStringLiteral("CE | ???             | Le potager "),
                                 Qt::MatchStartsWith)
                     .isEmpty());
    }

    void detailsAndTeachingSheet() {
        auto *documents = install<RecordingDocuments>(Services::setDocuments);
        Choix_exo choice(state_);
        // A child widget counts as visible only once its window is shown, so the checks on the
        // sheet's button need this.
        choice.show();
        choice.Liste_titres->setCurrentRow(1);
        QCOMPARE(choice.Etiqu_titre->text(), QStringLiteral("La ferme"));
        QCOMPARE(choice.Etiqu_descriptif->text(), QStringLiteral("Trouver\r\nles vaches"));
        // The label gives the name in lower case although the file is Ferme.dat; the chosen name
        // keeps the case on disk.
        QCOMPARE(choice.Etiqu_nomfic->text(), QStringLiteral("ferme.dat"));
        QVERIFY(choice.btn_fiche_peda->isVisible());
        QTest::mouseClick(choice.btn_fiche_peda, Qt::LeftButton);
        QCOMPARE(documents->opened,
                 QStringList{state_.partiesFolder + QStringLiteral("fiches/ferme.pdf")});
        // mer.dat names no teaching sheet, so the button goes away.
        choice.Liste_titres->setCurrentRow(2);
        QVERIFY(!choice.btn_fiche_peda->isVisible());
        QCOMPARE(state_.rememberedPosition, 2);
    }

    void aTeachingSheetOutsideTheExercisesIsRefused_data() {
        QTest::addColumn<QString>("sheet");
        // The first ".." comes back from fiches to the exercises folder, the second leaves it.
        QTest::addRow("climbing out") << "fiches\\..\\..\\secret.pdf";
        QTest::addRow("absolute") << "/etc/passwd";
        QTest::addRow("a drive") << "C:\\fiches\\ferme.pdf";
        // The name alone looks like a file inside the folder; only following the link shows that
        // it leads outside.
        QTest::addRow("a link out of the folder") << "lien.pdf";
    }
    void aTeachingSheetOutsideTheExercisesIsRefused() {
        QFETCH(QString, sheet);
        QFile::link(QStringLiteral("/etc/hostname"),
                    state_.partiesFolder + QStringLiteral("lien.pdf"));
        // Replaces the file written by init, and must come before the dialog is built to be listed
        // with this sheet.
        exercise(QStringLiteral("Ferme.dat"),
                 QStringLiteral("[TITRE]La ferme\r\n[NIVEAU_CLASSE]CP\r\n[DISCIPLINE]Lecture\r\n"
                                "[EXECUTABLE_ASSOCIE]QUIVET.EXE\r\n[FICHE_PEDAGOGIQUE]") +
                     sheet + QStringLiteral("\r\n"));
        auto *documents = install<RecordingDocuments>(Services::setDocuments);
        Choix_exo choice(state_);
        choice.show();
        choice.Liste_titres->setCurrentRow(1);
        QTest::mouseClick(choice.btn_fiche_peda, Qt::LeftButton);
        QVERIFY(documents->opened.isEmpty());
        QCOMPARE(dialogs_->warnings.size(), 1);
        // The warning quotes the sheet as the file spells it, backslashes included.
        QVERIFY(dialogs_->warnings.first().text.contains(sheet));
    }

    void okGivesTheFileNameAndTheLineIsRemembered() {
        Choix_exo choice(state_);
        choice.show();
        choice.Liste_titres->setCurrentRow(2);
        QTest::mouseClick(choice.btn_Ok, Qt::LeftButton);
        QCOMPARE(choice.chosen().value_or(QString()), QStringLiteral("mer.dat"));
        // A new dialog on the same state opens on the line chosen before. Escape then leaves no
        // chosen value at all, rather than an empty name.
        Choix_exo again(state_);
        QCOMPARE(again.Liste_titres->currentRow(), 2);
        QTest::keyClick(&again, Qt::Key_Escape);
        QVERIFY(!again.chosen().has_value());
    }

    void theKeyboardChoosesFromTheStart() {
        Choix_exo choice(state_);
        choice.show();
        // Qt reports no focus widget until the window is active, so the keys would have no target
        // without this wait.
        QVERIFY(QTest::qWaitForWindowActive(&choice));
        QWidget *keys = QApplication::focusWidget();
        QCOMPARE(keys, choice.Liste_titres);
        // The list opens with row 0 current, so one step down reaches La ferme.
        QTest::keyClick(keys, Qt::Key_Down);
        QCOMPARE(choice.Liste_titres->currentRow(), 1);
        QTest::keyClick(keys, Qt::Key_Return);
        QVERIFY(!choice.isVisible());
        QCOMPARE(choice.chosen().value_or(QString()), QStringLiteral("Ferme.dat"));
    }

    void deletion_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("deleted");
        QTest::addRow("the password in any case") << "plumetis" << true << true;
        QTest::addRow("a wrong password") << "plume" << true << false;
        // The password is right but the input was cancelled, so the file must stay.
        QTest::addRow("cancelled") << "PLUMETIS" << false << false;
    }
    void deletion() {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(bool, deleted);
        // The answer has to be in place before the Delete key is pressed, because the dialog asks
        // for it during that key press.
        dialogs_->typedText = typed;
        dialogs_->textAccepted = accepted;
        Choix_exo choice(state_);
        choice.show();
        choice.Liste_titres->setCurrentRow(2);
        QTest::keyClick(choice.Liste_titres, Qt::Key_Delete);
        QCOMPARE(dialogs_->inputs.size(), 1);
        QCOMPARE(dialogs_->inputs.first().text,
                 QStringLiteral("Entrez le mot de passe pour supprimer le fichier mer.dat"));
        QVERIFY(dialogs_->lastInputSecret);
        QCOMPARE(QFile::exists(state_.partiesFolder + QStringLiteral("mer.dat")), !deleted);
        QCOMPARE(choice.Liste_titres->count(), deleted ? 2 : 3);
        // A wrong password or a cancelled input is passed over without a message.
        QVERIFY(dialogs_->warnings.isEmpty());
    }

    void aBarInAFileNameNeitherPlaysNorDeletesAnotherFile() {
        exercise(QStringLiteral("ferme|animaux.dat"),
                 QStringLiteral(
                     "[TITRE]Zoo\r\n[NIVEAU_CLASSE]ZZ\r\n[EXECUTABLE_ASSOCIE]QUIVET.EXE\r\n"));
        // A decoy: list lines use the bar as separator, so cutting "ferme|animaux.dat" at its bar
        // would give this file's name. It names no executable and is therefore not listed itself.
        exercise(QStringLiteral("animaux.dat"), QStringLiteral("[TITRE]Autre\r\n"));
        dialogs_->typedText = QStringLiteral("PLUMETIS");
        Choix_exo choice(state_);
        choice.show();
        const QList<QListWidgetItem *> zoo =
            choice.Liste_titres->findItems(QStringLiteral("ZZ |"), Qt::MatchStartsWith);
        QCOMPARE(zoo.size(), 1);
        choice.Liste_titres->setCurrentItem(zoo.first());
        QCOMPARE(choice.Etiqu_nomfic->text(), QStringLiteral("ferme|animaux.dat"));
        QTest::keyClick(choice.Liste_titres, Qt::Key_Delete);
        QVERIFY(!QFile::exists(state_.partiesFolder + QStringLiteral("ferme|animaux.dat")));
        QVERIFY(QFile::exists(state_.partiesFolder + QStringLiteral("animaux.dat")));
    }

    void passwordIsASetting() {
        qputenv("PLAYERS_DELETE_PASSWORD", "Secret");
        QCOMPARE(Choix_exo::deletionPassword(), QStringLiteral("Secret"));
        // The variable is read at each call, so removing it brings the default back at once, also
        // for the tests that follow.
        qunsetenv("PLAYERS_DELETE_PASSWORD");
        QCOMPARE(Choix_exo::deletionPassword(), QStringLiteral("PLUMETIS"));
    }

    void deletingTheLastFileEmptiesTheDetails() {
        // Clears out the files from init so that the single file below is the first line, current
        // from the start, and also the last one left.
        QDir(state_.partiesFolder).removeRecursively();
        QDir().mkpath(state_.partiesFolder);
        exercise(QStringLiteral("seul.dat"),
                 QStringLiteral("[TITRE]Seul\r\n[EXECUTABLE_ASSOCIE]QUIVET.EXE\r\n"));
        dialogs_->typedText = QStringLiteral("PLUMETIS");
        Choix_exo choice(state_);
        choice.show();
        QTest::keyClick(choice.Liste_titres, Qt::Key_Delete);
        QCOMPARE(choice.Liste_titres->count(), 0);
        QCOMPARE(choice.Etiqu_titre->text(), QString());
        // Only the title is emptied; the name of the deleted file stays on its label.
        QCOMPARE(choice.Etiqu_nomfic->text(), QStringLiteral("seul.dat"));
        QVERIFY(!choice.btn_Ok->isEnabled());
    }

    void aMissingExercisesFolderIsNamed() {
        state_.partiesFolder = state_.programFolder + QStringLiteral("absent/parties/");
        state_.folderVariable = QStringLiteral("QUIVET_DIR");
        // Prepared before the call because ChoisitExercice, given no arguments, opens the dialog
        // and returns only once it is closed.
        const auto closed = onModal<Choix_exo>(
            [](Choix_exo *choice) { QTest::mouseClick(choice->btn_annuler, Qt::LeftButton); });
        QCOMPARE(ChoisitExercice(state_, {}, nullptr), QString());
        QCOMPARE(dialogs_->warnings.size(), 1);
        QVERIFY(dialogs_->warnings.first().text.contains(QStringLiteral("absent/parties/")));
        QVERIFY(dialogs_->warnings.first().text.contains(QStringLiteral("QUIVET_DIR")));
    }

    void gameModeTakesTheCommandLine() {
        // A plain file name is returned as it stands, without the dialog.
        QCOMPARE(ChoisitExercice(state_, {QStringLiteral("mer.dat")}, nullptr),
                 QStringLiteral("mer.dat"));
        QCOMPARE(state_.threshold, 65);
        QVERIFY(TextFile::write(Handoff::presentePath(), QStringLiteral("[SCORE]80\r\n")));
        QSet<QString> drawn;
        // Fixed seeds make the draws the same at each run. The pattern also draws autre.dat,
        // another player's file, so the executable does not filter here. At least four different
        // names are expected over the 40 draws.
        for (unsigned seed = 0; seed < 40; ++seed) {
            Services::random().setFixedSeed(seed);
            drawn.insert(ChoisitExercice(state_, {QStringLiteral("*.dat")}, nullptr));
        }
        // The generator is shared through Services, so the fixed seed is lifted again.
        Services::random().setFixedSeed(std::nullopt);
        QVERIFY(drawn.contains(QStringLiteral("autre.dat")));
        QVERIFY(drawn.size() >= 4);
        // The threshold now follows the score of 80 written to the handoff file, where it was 65
        // before.
        QCOMPARE(state_.threshold, 80);
        // A pattern that matches no file gives an empty name.
        QCOMPARE(ChoisitExercice(state_, {QStringLiteral("rien?.dat")}, nullptr), QString());
    }
};

SUITE_TEST_MAIN(TestChoixExo)
#include "tst_choix_exo.moc"
