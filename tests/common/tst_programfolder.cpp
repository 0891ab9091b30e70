/*
 * Checks which folder a program works in, and how an installed folder is copied for the user.
 * Before each test init() builds a small installed tree under usr, and cleanup() removes it
 * together with the user's folder under home, so no test sees another's copy. Whether a folder can
 * be written is answered by a function that the test passes in, so the read-only cases need no
 * change of permissions and behave alike for every user. The folder returned ends with a slash in
 * all cases.
 */
#include "programfolder.h"
#include "recorders.h"
#include "services.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Where a program finds its folder: the variable's, an installed one, the user's
// copy of an installed one that cannot be written, or the executable's.
class TestProgramFolder : public QObject {
    Q_OBJECT

    static void write(const QString &path, const QByteArray &content) {
        // Missing parent folders are made first, and an existing file is emptied by the opening,
        // so the same call serves to create a file and to change it.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    static QByteArray read(const QString &path) {
        // A file that cannot be opened reads as empty, so a missing copy shows up as a failed
        // comparison with the expected content.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
    QString prefix_;
    QString bin_;
    QString installed_;
    QString userData_;

    // Runs the real choice on the test's folders. The function passed last ignores the path it is
    // asked about and gives the same answer for each; chosen stands for the variable's value and
    // is empty by default.
    QString resolve(bool installedWritable, const QString &chosen = {}) {
        return ProgramFolder::resolve(chosen, bin_, QStringLiteral("tilvano"), userData_,
                                      [=](const QString &) { return installedWritable; });
    }

private Q_SLOTS:
    void init() {
        QVERIFY(dir_.isValid());
        prefix_ = dir_.filePath(QStringLiteral("usr"));
        bin_ = prefix_ + QStringLiteral("/bin");
        // The installed folder is a neighbour of the executable's folder: from usr/bin the search
        // has to reach usr/share/tilvano/tilvano.
        installed_ = prefix_ + QStringLiteral("/share/tilvano/tilvano");
        userData_ = dir_.filePath(QStringLiteral("home/.local/share"));
        QDir().mkpath(bin_);
        // The byte e7 is the Latin-1 form of ç and is not valid UTF-8 before an o. A copy that
        // went through a text conversion would change it and fail the comparisons below.
        write(installed_ + QStringLiteral("/Progressions/LEC_001.TXT"), "ti   Le\xe7on 1\r\n");
        write(installed_ + QStringLiteral("/bases/chat.jpg"), "image");
    }
    void cleanup() {
        QDir(dir_.filePath(QStringLiteral("usr"))).removeRecursively();
        QDir(dir_.filePath(QStringLiteral("home"))).removeRecursively();
    }

    void theVariableNamesTheFolder() {
        const QString school = dir_.filePath(QStringLiteral("ecole"));
        // The chosen folder wins although an installed one exists, and it is returned even though
        // nothing has created it.
        QCOMPARE(resolve(false, school), school + u'/');
    }
    void withoutAnInstalledFolderTheExecutablesFolderIsUsed() {
        QDir(prefix_ + QStringLiteral("/share")).removeRecursively();
        QCOMPARE(resolve(false), bin_ + u'/');
    }
    void anInstalledFolderThatCanBeWrittenIsUsedAsItIs() {
        QCOMPARE(resolve(true), installed_ + u'/');
        // A writable installed folder must leave no copy behind in the user's folder.
        QVERIFY(!QFileInfo::exists(userData_ + QStringLiteral("/tilvano")));
    }
    void aReadOnlyInstalledFolderIsCopiedForTheUserOnce() {
        const QString own = userData_ + QStringLiteral("/tilvano/tilvano");
        QCOMPARE(resolve(false), own + u'/');
        QCOMPARE(read(own + QStringLiteral("/Progressions/LEC_001.TXT")),
                 QByteArray("ti   Le\xe7on 1\r\n"));
        QCOMPARE(read(own + QStringLiteral("/bases/chat.jpg")), QByteArray("image"));
        // The learner's results written there, and a lesson the teacher changed, stay.
        write(own + QStringLiteral("/Bilans/AB.csv"), "Num\r\n");
        write(own + QStringLiteral("/Progressions/LEC_001.TXT"), "ti   Ma le\xe7on\r\n");
        // The second call finds the finished copy and must return it as it stands. Copying again
        // would put the installed lesson back over the teacher's.
        QCOMPARE(resolve(false), own + u'/');
        QCOMPARE(read(own + QStringLiteral("/Bilans/AB.csv")), QByteArray("Num\r\n"));
        QCOMPARE(read(own + QStringLiteral("/Progressions/LEC_001.TXT")),
                 QByteArray("ti   Ma le\xe7on\r\n"));
    }
    void aCopyCutShortIsMadeAgain() {
        const QString own = userData_ + QStringLiteral("/tilvano/tilvano");
        // A copy is built under a name ending in .copie beside the final one. This leaves such a
        // folder with a truncated lesson, as an interrupted copy would.
        write(own + QStringLiteral(".copie/Progressions/LEC_001.TXT"), "ti   coup");
        QCOMPARE(resolve(false), own + u'/');
        QCOMPARE(read(own + QStringLiteral("/Progressions/LEC_001.TXT")),
                 QByteArray("ti   Le\xe7on 1\r\n"));
        // The final folder holds the full lesson and the working name is gone, so the leftovers
        // were neither taken for a finished copy nor kept.
        QVERIFY(!QFileInfo::exists(own + QStringLiteral(".copie")));
    }
    void whenNoCopyCanBeMadeTheInstalledFolderIsReadAndTheUserIsTold() {
        auto *dialogs = install<RecordingDialogs>(Services::setDialogs);
        // A file stands where the user's data folder should be.
        write(userData_ + QStringLiteral("/tilvano"), "pas un dossier");
        // The installed folder is still returned, so the lessons can be read. The user gets one
        // warning, which names the problem and gives its reason.
        QCOMPARE(resolve(false), installed_ + u'/');
        QCOMPARE(dialogs->warnings.size(), 1);
        QVERIFY2(dialogs->warnings.first().text.contains(
                     QStringLiteral("n'a pas pu être copié dans votre dossier")),
                 qPrintable(dialogs->warnings.first().text));
        QVERIFY(dialogs->warnings.first().text.contains(
            QStringLiteral("Raison : le dossier ne peut pas être écrit")));
    }
    // A link planted where a copy is made: removed itself, its target untouched,
    // and the user's copy a real folder.
    void aLinkAtTheCopysNameIsNeverFollowed() {
        const QString own = userData_ + QStringLiteral("/tilvano/tilvano");
        const QString victim = dir_.filePath(QStringLiteral("precieux"));
        write(victim + QStringLiteral("/notes.txt"), "à garder");
        QVERIFY(QDir().mkpath(userData_ + QStringLiteral("/tilvano")));
        // The link carries the working name of the copy. If it were followed, the lessons would be
        // written into precieux, and clearing old leftovers could delete the notes there.
        QVERIFY(QFile::link(victim, own + QStringLiteral(".copie")));
        QCOMPARE(resolve(false), own + u'/');
        QCOMPARE(read(victim + QStringLiteral("/notes.txt")), QByteArray("à garder"));
        QVERIFY(!QFileInfo::exists(victim + QStringLiteral("/Progressions")));
        // Renaming the link to the final name would also give readable lessons, but from the other
        // folder; this check rules that out.
        QVERIFY(!QFileInfo(own).isSymLink());
        QCOMPARE(read(own + QStringLiteral("/Progressions/LEC_001.TXT")),
                 QByteArray("ti   Le\xe7on 1\r\n"));
        // This folder lies outside usr and home, the only two that cleanup() removes.
        QDir(victim).removeRecursively();
    }
    void theNameComesFromTheVariable_data() {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("name");
        QTest::addRow("Tilvano") << QStringLiteral("TILVANO_DIR") << QStringLiteral("tilvano");
        QTest::addRow("Quivet") << QStringLiteral("QUIVET_DIR") << QStringLiteral("quivet");
    }
    void theNameComesFromTheVariable() {
        QFETCH(QString, variable);
        QFETCH(QString, name);
        // The name is the variable's without its _DIR ending and in lower case: TILVANO_DIR gives
        // tilvano.
        QCOMPARE(ProgramFolder::nameOf(variable.toLatin1().constData()), name);
    }
};

SUITE_TEST_MAIN(TestProgramFolder)
#include "tst_programfolder.moc"
