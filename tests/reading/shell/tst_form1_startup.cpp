/*
 * Builds Form1 on a throwaway program folder and checks what start-up leaves behind: the folder
 * paths in its context, the results folder on disk, the warnings raised, and the place and content
 * of the home frame. Tests that need folders or files on disk make them before constructing Form1,
 * because the paths and the results folder are already settled when the constructor returns.
 * Dialogs go to a recorder put in place before each test and read back through dialogs_.
 */
#include "clicklabel.h"
#include "desktopsetup.h"
#include "fixtures.h"
#include "form1.h"
#include "picturebox.h"
#include "programexit.h"
#include "recorders.h"
#include "scopedscale.h"
#include "services.h"
#include "testmain.h"
#include "twipsstage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestForm1Startup : public QObject {
    Q_OBJECT

    RecordingDialogs *dialogs_ = nullptr;

private Q_SLOTS:
    void initTestCase() { DesktopSetup::prepare(*qApp); }

    // Qt Test calls init before each test function and each data row, so a warning counted in one
    // test is not carried into the next through dialogs_.
    void init() { dialogs_ = install<RecordingDialogs>(Services::setDialogs); }

    void foldersComeFromTheProgramFolder_data() {
        QTest::addColumn<bool>("trailingSlash");
        QTest::addRow("without trailing slash") << false;
        QTest::addRow("with trailing slash") << true;
    }
    void foldersComeFromTheProgramFolder() {
        QFETCH(bool, trailingSlash);
        QTemporaryDir dir;
        const QString appli = dir.path() + u'/';
        // One row passes the bare path and the other the path ending in a slash. Both must give
        // the same Chemin_Appli, with exactly one slash at its end.
        Form1 form(trailingSlash ? appli : dir.path());
        const TilvanoFolders &folders = form.context().folders;
        QCOMPARE(folders.Chemin_Appli, appli);
        QCOMPARE(folders.Chemin_Bases, appli + QStringLiteral("bases/"));
        QCOMPARE(folders.Chemin_Bilans, appli + QStringLiteral("Bilans/"));
        QCOMPARE(folders.Chemin_Ressources, appli + QStringLiteral("Ressources/"));
        QCOMPARE(folders.Chemin_Progressions, appli + QStringLiteral("Progressions/"));
        QVERIFY(form.context().exerciseSuccess);
    }

    void foldersCopiedFromWindowsKeepTheirCase() {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("BASES"));
        QDir(dir.path()).mkpath(QStringLiteral("bilans"));
        QDir(dir.path()).mkpath(QStringLiteral("ressources"));
        // The folders exist before the form is built, so the constructor has to find them whatever
        // their case and take over the spelling on disk: BASES, not bases.
        Form1 form(dir.path());
        const TilvanoFolders &folders = form.context().folders;
        QCOMPARE(folders.Chemin_Bases, dir.path() + QStringLiteral("/BASES/"));
        QCOMPARE(folders.Chemin_Bilans, dir.path() + QStringLiteral("/bilans/"));
        QCOMPARE(folders.Chemin_Ressources, dir.path() + QStringLiteral("/ressources/"));
        QVERIFY(!QFileInfo::exists(dir.path() + QStringLiteral("/Bilans")));
    }

    void resultsFolderIsCreatedOnceAndKept() {
        QTemporaryDir dir;
        {
            // The inner block destroys the first form before the second is built, as if the
            // program had been closed and started again.
            Form1 first(dir.path());
            QVERIFY(QFileInfo(dir.path() + QStringLiteral("/Bilans")).isDir());
        }
        QFile learner(dir.path() + QStringLiteral("/Bilans/AB.csv"));
        QVERIFY(learner.open(QIODevice::WriteOnly));
        learner.write("Num\tDate\r\n");
        learner.close();
        Form1 second(dir.path());
        // The line written is 10 bytes: Num, a tab, Date, then CR and LF. The same size after the
        // second start shows that the file was neither emptied nor replaced.
        QCOMPARE(TextFileSize(dir.path() + QStringLiteral("/Bilans/AB.csv")), qint64(10));
        QVERIFY(dialogs_->warnings.isEmpty());
    }

    void resultsFolderThatCannotBeMadeIsReportedAndTheHomeFrameShown() {
        QTemporaryDir dir;
        // An ordinary file takes the name Bilans, so a folder of that name cannot be created.
        QFile blocker(dir.path() + QStringLiteral("/Bilans"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        Form1 form(dir.path());
        // QCOMPARE leaves the test when it fails, so first() below is not reached on an empty
        // list.
        QCOMPARE(dialogs_->warnings.size(), 1);
        QCOMPARE(dialogs_->warnings.first().title, QStringLiteral("Problème !"));
        QVERIFY(dialogs_->warnings.first().text.contains(dir.path() + QStringLiteral("/Bilans/")));
        form.show();
        QVERIFY(form.findChild<QWidget *>(QStringLiteral("Support_Choix"))->isVisible());
    }

    void homeFrameIsCentredWithItsControls() {
        QTemporaryDir dir;
        const ScopedScale scale(1.0);
        Form1 form(dir.path());
        form.resize(1000, 700);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *frame = form.findChild<QWidget *>(QStringLiteral("Support_Choix"));
        QVERIFY(frame->isVisible());
        // At scale 1.0 a pixel is 15 twips, so 1000 x 700 pixels are 15000 x 10500 twips. Integer
        // division puts the frame at (5062, 3592).
        QCOMPARE(TwipsStage::twipsOf(frame),
                 QRect((15000 - 4875) / 2, (10500 - 3315) / 2, 4875, 3315));

        auto *question = form.findChild<ClickLabel *>(QStringLiteral("Label1(2)"));
        QCOMPARE(question->text(), QStringLiteral("On se connait ?"));
        QCOMPARE(TwipsStage::twipsOf(question), QRect(960, 240, 3255, 315));
        QCOMPARE(question->property("Tag").toString(), QStringLiteral("0A"));
        auto *non = form.findChild<PictureBox *>(QStringLiteral("Btn_ConnaitNon"));
        auto *oui = form.findChild<PictureBox *>(QStringLiteral("Btn_ConnaitOui"));
        QCOMPARE(non->bitmapNumber(), 130);
        QCOMPARE(oui->bitmapNumber(), 100);
        QCOMPARE(non->toolTip(), QStringLiteral("On choisit un code secret"));
        QCOMPARE(oui->toolTip(), QStringLiteral("On s'identifie avec son code secret"));
        QCOMPARE(TwipsStage::twipsOf(oui), QRect(3060, 840, 960, 960));
        QCOMPARE(form.findChild<ClickLabel *>(QStringLiteral("Label1(0)"))->text(),
                 QStringLiteral("NON"));
        QCOMPARE(form.findChild<ClickLabel *>(QStringLiteral("Label1(1)"))->text(),
                 QStringLiteral("OUI"));
        QCOMPARE(form.findChild<ClickLabel *>(QStringLiteral("Label2"))->text(),
                 QStringLiteral("Tilvano V5"));
        auto *hp = form.findChild<ClickLabel *>(QStringLiteral("btn_HP"));
        QCOMPARE(hp->toolTip(), QStringLiteral("Information"));
        QCOMPARE(hp->palette().color(QPalette::WindowText), QColor(Qt::red));
        auto *site = form.findChild<ClickLabel *>(QStringLiteral("btn_site"));
        QCOMPARE(site->text(), QStringLiteral("?"));
        QCOMPARE(TwipsStage::twipsOf(site), QRect(4560, 2700, 255, 255));
    }

    void homeFrameStaysCentredWhenTheWindowChanges() {
        QTemporaryDir dir;
        const ScopedScale scale(2.0);
        Form1 form(dir.path());
        form.resize(1600, 1200);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *frame = form.findChild<QWidget *>(QStringLiteral("Support_Choix"));
        QCOMPARE(TwipsStage::twipsOf(frame).topLeft(),
                 QPoint((12000 - 4875) / 2, (9000 - 3315) / 2));
        // At scale 2.0 a pixel is 7.5 twips. The corner (3562, 2842) falls at 474.9 and 378.9,
        // rounded to 475 and 379, and 4875 x 3315 twips make 650 x 442 pixels.
        QCOMPARE(frame->geometry(), QRect(475, 379, 650, 442));
    }

    void quitCrossEndsTheProgramAtOnce() {
        QTemporaryDir dir;
        int ended = 0;
        // The replacement action only counts, so the click can be checked while the test process
        // keeps running.
        ProgramExit::setAction([&ended] { ++ended; });
        Form1 form(dir.path());
        form.show();
        auto *cross = form.findChild<ClickLabel *>(QStringLiteral("Bnt_Fin"));
        QCOMPARE(cross->toolTip(), QStringLiteral("Quitter le programme"));
        QTest::mouseClick(cross, Qt::LeftButton);
        QCOMPARE(ended, 1);
        QVERIFY(dialogs_->questions.isEmpty());
        ProgramExit::setAction({});
    }

private:
    // QFileInfo gives size 0 for a file that does not exist, so a lost file fails the comparison
    // too. Being outside the slots section, it is not run as a test.
    static qint64 TextFileSize(const QString &path) { return QFileInfo(path).size(); }
};

SUITE_TEST_MAIN(TestForm1Startup)
#include "tst_form1_startup.moc"
