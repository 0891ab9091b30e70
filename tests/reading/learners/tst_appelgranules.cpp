/*
 * Drives the lesson chooser over a temporary folder of lesson files and one learner's results, and
 * checks what it selects, shows, refuses and records. The three basic lessons are written once,
 * while each test that uses the shared folder first rewrites the results file and then opens the
 * window. A ScriptedRunner stands in for the lesson itself: its list of runs seen tells whether
 * the start button really started something.
 */
#include "appelgranules.h"
#include "clicklabel.h"
#include "picturebox.h"
#include "recorders.h"
#include "scriptedrunner.h"
#include "services.h"
#include "testmain.h"
#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

class TestAppelGranules : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    RecordingSoundChannel *sound_ = nullptr;
    std::unique_ptr<TilvanoContext> context_;

    void writeLesson(const QString &name, const QStringList &lines) {
        QVERIFY(TextFile::write(dir_.filePath(QStringLiteral("Progressions/") + name),
                                TextFile::joinLines(lines)));
    }
    // The header line goes before the given rows, so an empty list stands for a learner who has
    // done nothing yet. The columns are separated by tabs and the note has a decimal comma.
    void writeResults(const QStringList &lines) {
        QVERIFY(TextFile::write(
            dir_.filePath(QStringLiteral("Bilans/AB.csv")),
            TextFile::joinLines(
                QStringList{QStringLiteral("Num\tDate\tLeçon\tItems\tErreurs\tNote")} + lines)));
    }

private Q_SLOTS:
    void initTestCase() {
        // The notes are written with a decimal comma, as in 10,00, so the default locale is set to
        // French before a window is built.
        QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
        QDir(dir_.path()).mkpath(QStringLiteral("Progressions"));
        QDir(dir_.path()).mkpath(QStringLiteral("Bilans"));
        writeLesson(QStringLiteral("LEC_001.TXT"),
                    {QStringLiteral("ti   Les voyelles"), QStringLiteral("e1   a mi")});
        writeLesson(QStringLiteral("LEC_002.TXT"),
                    {QStringLiteral("ti   Les sons [o]"), QStringLiteral("e1   mo to")});
        writeLesson(QStringLiteral("LEC_003.TXT"),
                    {QStringLiteral("ti   Le son [ch]"), QStringLiteral("e1   chat")});
    }

    void init() {
        sound_ = install<RecordingSoundChannel>(Services::setSound);
        context_ = std::make_unique<TilvanoContext>(dir_.path());
        context_->Fichier_Bilan = QStringLiteral("AB.csv");
    }

    void newLearnerStartsOnTheFirstLesson() {
        writeResults({});
        ScriptedRunner runner;
        Appel_granules lessons(*context_, runner);
        QCOMPARE(lessons.liste_Exos->count(), 3);
        QCOMPARE(lessons.liste_Exos->currentRow(), 0);
        // The title fills a column of 28 characters, here 12 of text and 16 dots; then come a
        // space and the note, empty for a lesson not yet done.
        QCOMPARE(lessons.liste_Exos->item(1)->text(),
                 QStringLiteral("002 Les sons [o]................ "));
        QCOMPARE(lessons.Btn_Travailler->bitmapNumber(), 230);
        QCOMPARE(lessons.Btn_Travailler->property("Tag").toString(), QStringLiteral("True"));
        QVERIFY(lessons.etiq_reussi->isHidden());
        QCOMPARE(lessons.liste_Exos->font().family(), QStringLiteral("Courier New"));
        QVERIFY(lessons.liste_Exos->font().bold());
        QCOMPARE(lessons.windowTitle(), QStringLiteral("Tilvano"));
    }

    void theSelectedLessonShowsItsWholeTitle() {
        writeResults({});
        const QString title =
            QStringLiteral("Les mots de la famille de chat, de chien et de cheval, à lire à deux");
        writeLesson(QStringLiteral("LEC_004.TXT"),
                    {QStringLiteral("ti   ") + title, QStringLiteral("e1   a mi")});
        ScriptedRunner runner;
        Appel_granules lessons(*context_, runner);
        lessons.show();
        // Sizes and positions are only final once the window is on the screen, and they are
        // measured below.
        QVERIFY(QTest::qWaitForWindowExposed(&lessons));
        QCOMPARE(lessons.Etiq_Titre->text(), QStringLiteral("Les voyelles"));
        lessons.liste_Exos->setCurrentRow(3);
        // The cut comes at a word: 25 characters up to "de", the ellipsis and 2 dots make 28,
        // while "chat," would have gone past the column.
        QCOMPARE(lessons.liste_Exos->item(3)->text(),
                 QStringLiteral("004 Les mots de la famille de….. "));
        QCOMPARE(lessons.Etiq_Titre->text(), title);
        // Whole on the screen: its lines fit the label's height, between the list
        // and the start button.
        QVERIFY(lessons.Etiq_Titre->heightForWidth(lessons.Etiq_Titre->width()) <=
                lessons.Etiq_Titre->height());
        QVERIFY(lessons.Etiq_Titre->geometry().bottom() < lessons.Btn_Travailler->y());
        QVERIFY(lessons.Etiq_Titre->y() > lessons.liste_Exos->geometry().bottom());
        // The folder is shared by the tests, so the fourth lesson must not stay for the next ones.
        QFile::remove(dir_.filePath(QStringLiteral("Progressions/LEC_004.TXT")));
    }

    void passedLessonIsRefusedUntilAnotherIsChosen() {
        writeResults({QStringLiteral("001\t2026/12/01\tLes voyelles\t02\t00\t10,00"),
                      QStringLiteral("002\t2026/12/02\tLes sons [o]\t04\t00\t09,00")});
        ScriptedRunner runner;
        Appel_granules lessons(*context_, runner);
        lessons.show();
        // The window opens on the second lesson, the last with a note, although 09,00 is already a
        // pass. The button then shows picture 240 instead of 230 and its Tag turns False.
        QCOMPARE(lessons.liste_Exos->currentRow(), 1);
        QCOMPARE(lessons.Btn_Travailler->bitmapNumber(), 240);
        QCOMPARE(lessons.Btn_Travailler->property("Tag").toString(), QStringLiteral("False"));
        QVERIFY(lessons.etiq_reussi->isVisible());
        QCOMPARE(lessons.etiq_reussi->text(), QStringLiteral("Déja réussi - choisis autre chose"));
        // Refused means both that nothing ran and that the window stays open for another choice.
        QTest::mouseClick(lessons.Btn_Travailler, Qt::LeftButton);
        QVERIFY(runner.seen.isEmpty());
        QVERIFY(lessons.isVisible());

        QTest::mouseClick(lessons.etiq_reussi, Qt::LeftButton);
        QCOMPARE(sound_->played.size(), 1);
        QVERIFY(sound_->played.first().endsWith(QLatin1String("/Ressources/0E.mp3")));

        const QRect third = lessons.liste_Exos->visualItemRect(lessons.liste_Exos->item(2));
        // A list widget receives its mouse clicks in its viewport, and visualItemRect() gives
        // coordinates of that viewport, so the click goes there and not to the list itself.
        QTest::mouseClick(lessons.liste_Exos->viewport(), Qt::LeftButton, {}, third.center());
        QCOMPARE(lessons.liste_Exos->currentRow(), 2);
        QCOMPARE(lessons.Btn_Travailler->bitmapNumber(), 230);
        QVERIFY(lessons.etiq_reussi->isHidden());
    }

    void startRunsTheChosenLessonAndRecordsIt() {
        writeResults({QStringLiteral("001\t2026/12/01\tLes voyelles\t02\t00\t10,00")});
        ScriptedRunner runner;
        Appel_granules lessons(*context_, runner);
        lessons.show();
        lessons.liste_Exos->setCurrentRow(2);
        QTest::mouseClick(lessons.Btn_Travailler, Qt::LeftButton);
        QCOMPARE(runner.seen.size(), 1);
        QCOMPARE(runner.seen.first().exerciseLine, QStringLiteral("e1   chat"));
        QCOMPARE(lessons.result(), int(QDialog::Accepted));
        QVERIFY(lessons.lessonResult().recorded);
        const QStringList lines =
            TextFile::readLines(dir_.filePath(QStringLiteral("Bilans/AB.csv")));
        // The new row is checked at both ends, because the date between them is that of the day.
        // One item without an error gives 01, 00 and 10,00.
        QVERIFY(lines.last().startsWith(QStringLiteral("003\t")));
        QVERIFY(lines.last().endsWith(QStringLiteral("\tLe son [ch]\t01\t00\t10,00")));
    }

    void crossGoesBackWithoutALesson() {
        writeResults({});
        ScriptedRunner runner;
        Appel_granules lessons(*context_, runner);
        lessons.show();
        QCOMPARE(lessons.Btn_Quitter->toolTip(), QStringLiteral("Retour à l'accueil"));
        QTest::mouseClick(lessons.Btn_Quitter, Qt::LeftButton);
        QCOMPARE(lessons.result(), int(QDialog::Rejected));
        QVERIFY(!lessons.lessonResult().recorded);
    }

    void emptyListStartsNothing() {
        // A folder of its own, with no Progressions folder in it, gives an empty list and leaves
        // the shared lessons untouched. The start button then shows picture 220, and a click must
        // neither run a lesson nor close the window.
        QTemporaryDir empty;
        TilvanoContext context(empty.path());
        context.Fichier_Bilan = QStringLiteral("AB.csv");
        ScriptedRunner runner;
        Appel_granules lessons(context, runner);
        lessons.show();
        QCOMPARE(lessons.liste_Exos->count(), 0);
        QCOMPARE(lessons.Btn_Travailler->bitmapNumber(), 220);
        QTest::mouseClick(lessons.Btn_Travailler, Qt::LeftButton);
        QVERIFY(runner.seen.isEmpty());
        QVERIFY(lessons.isVisible());
    }
};

SUITE_TEST_MAIN(TestAppelGranules)
#include "tst_appelgranules.moc"
