/*
 * Checks the file helpers on a real temporary folder: telling files from folders, making nested
 * folders, and refusing to read anything but a regular file within a size limit. One temporary
 * folder serves all the tests except the last, which makes a new one for each of its rows. The
 * dialogs are replaced by a recorder, so a warning can be counted and its text compared. The last
 * test asks refusedFile first, then hands the same path to the text, picture and sound readers,
 * which must give their empty results.
 */
#include "fileservices.h"
#include "pcmsound.h"
#include "picturefile.h"
#include "recorders.h"
#include "services.h"
#include "testmain.h"
#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

class TestFileServices : public QObject {
    Q_OBJECT

    RecordingDialogs *dialogs_ = nullptr;
    // Lives as long as the test object, so what one test creates is still there for the next. The
    // tests keep out of each other's way by using different names in it.
    QTemporaryDir dir_;

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so dialogs_ is set before a
    // test reads its warnings.
    void init() { dialogs_ = install<RecordingDialogs>(Services::setDialogs); }

    void fichierExiste_data() {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("exists");
        QTest::addRow("a file") << "AB.csv" << true;
        QTest::addRow("no such file") << "XY.csv" << false;
        QTest::addRow("no such folder") << "nowhere/AB.csv" << false;
        QTest::addRow("a folder is no file") << "folder" << false;
        QTest::addRow("a dangling link") << "dangling" << false;
        QTest::addRow("empty path") << "" << false;
    }
    void fichierExiste() {
        QFETCH(QString, relative);
        QFETCH(bool, exists);
        QFile file(dir_.filePath(QStringLiteral("AB.csv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QDir(dir_.path()).mkpath(QStringLiteral("folder"));
        // The link's target is never created, which leaves the link dangling. From the second row
        // on the link already exists and this call fails, so checking its result here would break
        // those rows.
        QFile::link(dir_.filePath(QStringLiteral("gone")),
                    dir_.filePath(QStringLiteral("dangling")));
        // The empty row passes a null string. Going through filePath with an empty name would give
        // the temporary folder itself, which is another case.
        QCOMPARE(FichierExiste(relative.isEmpty() ? QString() : dir_.filePath(relative)), exists);
    }

    void dossierExiste() {
        QVERIFY(DossierExiste(dir_.path()));
        // A folder's path counts as the same folder with or without its final slash; the paths
        // given to CreeDossier below use both forms.
        QVERIFY(DossierExiste(dir_.path() + u'/'));
        QVERIFY(!DossierExiste(dir_.filePath(QStringLiteral("absent"))));
        QVERIFY(!DossierExiste(QString()));
    }

    void creeDossierCreatesEveryMissingLevel() {
        const QString path = dir_.filePath(QStringLiteral("ecole/classe/Bilans/"));
        QVERIFY(CreeDossier(path));
        QVERIFY(DossierExiste(path));
        // Asked again for a folder that now exists, CreeDossier still reports success, and neither
        // call may have raised a warning.
        QVERIFY(CreeDossier(path));
        QVERIFY(dialogs_->warnings.isEmpty());
    }

    void creeDossierKeepsWhatExists() {
        const QString existing = dir_.filePath(QStringLiteral("partage"));
        QVERIFY(QDir().mkpath(existing));
        QFile marker(existing + QStringLiteral("/garde.txt"));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        QVERIFY(CreeDossier(existing + QStringLiteral("/ecole/Bilans")));
        // The marker file shows that the existing parent folder was kept and not replaced on the
        // way to the new levels.
        QVERIFY(QFile::exists(existing + QStringLiteral("/garde.txt")));
        QVERIFY(DossierExiste(existing + QStringLiteral("/ecole/Bilans")));
    }

    void creeDossierReportsAFailure() {
        // A file where a folder should be: the folder cannot be made, whoever runs the test.
        const QString blocker = dir_.filePath(QStringLiteral("blocker"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString path = blocker + QStringLiteral("/Bilans/");
        QVERIFY(!CreeDossier(path));
        QCOMPARE(dialogs_->warnings.size(), 1);
        QCOMPARE(dialogs_->warnings.first().title, QStringLiteral("Problème !"));
        const QString text = dialogs_->warnings.first().text;
        // The text opens with a fixed line, then the path exactly as it was passed, final slash
        // included, each closed by a carriage return and a line feed.
        QVERIFY2(text.startsWith(
                     QStringLiteral(
                         "Une erreur est survenue lors de la tentative de création de :\r\n") +
                     path + QStringLiteral("\r\n")),
                 qPrintable(text));
        // The fixed line takes 63 characters with its line end, and the line end after the path
        // takes 2 more. A length above path + 70 therefore asks for at least 6 characters of
        // description.
        QVERIFY2(text.size() > path.size() + 70, "the system's description follows");
    }

    // What a program reads must be a regular file within its limit: a pipe or a
    // device would block it or never end, a huge file would fill its memory. Each
    // read below returns at once.
    void onlyRegularFilesWithinTheirLimitAreRead_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("says"); // empty: the file is read
        QTest::addRow("a file") << "file"
                                << "";
        QTest::addRow("a link to a file") << "link"
                                          << "";
        QTest::addRow("a folder") << "folder"
                                  << "ce n'est pas un fichier ordinaire";
        QTest::addRow("a pipe") << "fifo"
                                << "ce n'est pas un fichier ordinaire";
        QTest::addRow("a link to /dev/zero") << "zero"
                                             << "ce n'est pas un fichier ordinaire";
        QTest::addRow("larger than a text may be") << "large"
                                                   << "le fichier dépasse 4 Mo";
        QTest::addRow("nothing") << "absent"
                                 << "le fichier est introuvable";
    }
    void onlyRegularFilesWithinTheirLimitAreRead() {
        QFETCH(QString, kind);
        QFETCH(QString, says);
        // Each row gets its own folder, because every row puts something different under the same
        // name, essai.dat.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("vrai.dat"));
        QFile written(file);
        QVERIFY(written.open(QIODevice::WriteOnly));
        written.write("[TITRE]x\r\n");
        written.close();
        const QString path = dir.filePath(QStringLiteral("essai.dat"));
        // The kind "absent" matches none of these branches, so nothing exists at path for that
        // row.
        if (kind == QLatin1String("file")) {
            QVERIFY(QFile::copy(file, path));
        } else if (kind == QLatin1String("link")) {
            QVERIFY(QFile::link(file, path));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(path));
        } else if (kind == QLatin1String("fifo")) {
            // Opening a pipe for reading normally blocks until a writer comes, and none ever does
            // here: a reader that opened it before looking at its type would hang the test.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("zero")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        } else if (kind == QLatin1String("large")) {
            QVERIFY(QFile::copy(file, path));
            QFile large(path);
            // One byte over is the smallest size that must be refused. Growing the file this way
            // adds zero bytes after the text.
            QVERIFY(large.resize(FileLimits::kText + 1));
        }
        // refusedFile gives an empty string when the file may be read, otherwise the reason. Only
        // the start of the reason is compared.
        const QString refused = refusedFile(path, FileLimits::kText);
        QVERIFY2(says.isEmpty() ? refused.isEmpty() : refused.startsWith(says),
                 qPrintable(refused));
        if (says.isEmpty()) {
            QCOMPARE(TextFile::read(path), QStringLiteral("[TITRE]x\r\n"));
            return;
        }
        // Qt Test fails a test whose announced message never comes, so the warning is announced
        // only for the kinds that log one. A missing file is passed over without it.
        if (kind != QLatin1String("absent")) {
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("lecture refusée")));
        }
        QCOMPARE(TextFile::read(path), QString());
        QVERIFY(PictureFile::read(path).isNull());
        QVERIFY(PictureFile::size(path).isEmpty());
        // The large file is left out as well: it exceeds the limit for texts, but no refusal is
        // expected from the sound reader. It still decodes to nothing, being text followed by
        // zeros.
        if (kind != QLatin1String("absent") && kind != QLatin1String("large")) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("son refusé")));
        }
        QVERIFY(!PcmSound::decodeFile(path));
        QVERIFY(!PcmSound::isSound(path));
    }
};

SUITE_TEST_MAIN(TestFileServices)
#include "tst_fileservices.moc"
