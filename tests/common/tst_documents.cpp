/*
 * Checks how documents, web addresses and text files are handed to the desktop, and which French
 * message appears when they cannot be. Most tests write a small file into a shared temporary
 * folder, pass it to an opener and then look at two records: what was launched and which warnings
 * were shown. The Lance methods return a code, above 32 on success, while the Ouvre methods turn a
 * failure into a warning. ProbedOpener stands in for the desktop, so nothing is started; two tests
 * with a desktop entry of their own replace just the choice of application and let the real
 * launching code run.
 */
#include "documents.h"
#include "recorders.h"
#include "services.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// The real opener with the desktop's answers replaced: which application it
// would use, and the launch itself.
class ProbedOpener : public DesktopDocumentOpener {
public:
    // Not empty by default, so an opening goes ahead unless a test clears it; an empty name plays
    // a desktop with no program for the type.
    QString application = QStringLiteral("libreoffice-calc.desktop");
    QList<QUrl> launched;
    // Mutable because defaultApplication() is const and still has to note the type it was asked
    // about.
    mutable QStringList asked;
    QStringList launchedWith;

protected:
    QString defaultApplication(const QString &mimeType) const override {
        asked.append(mimeType);
        return application;
    }
    bool launch(const QUrl &url) override {
        launched.append(url);
        // Reports a successful start, so the caller takes its success path although no program
        // runs.
        return true;
    }
    bool launchWith(const QString &desktopId, const QString &file) override {
        // The two values go in one after the other, so a single launch leaves two entries: the
        // desktop id, then the file.
        launchedWith << desktopId << file;
        return true;
    }
};

} // namespace

class TestDocuments : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Set afresh by init(); the tests read the warnings through it.
    RecordingDialogs *dialogs_ = nullptr;

    // Creates the file, or empties and refills it if an earlier row left one, and returns its full
    // path. The QFile closes as the function returns, so the bytes are on disk before the caller
    // uses the path, even when the call is written as an argument.
    QString write(const QString &name, const QByteArray &bytes) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and each data row, so a count of one warning
    // concerns that row alone.
    void init() { dialogs_ = install<RecordingDialogs>(Services::setDialogs); }

    void messages_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::addRow("2") << 2 << "Fichier non trouvé";
        QTest::addRow("3") << 3 << "Chemin non trouvé";
        QTest::addRow("5") << 5 << "Accès refusé ou opération interrompue";
        QTest::addRow("8") << 8 << "Mémoire insuffisante";
        QTest::addRow("11") << 11 << "Erreur dans le format de fichier";
        QTest::addRow("26") << 26 << "Une violation de partage est survenue";
        QTest::addRow("27") << 27 << "Association de fichier incomplète";
        QTest::addRow("28") << 28 << "DDE Time out";
        QTest::addRow("29") << 29 << "DDE transaction failed";
        QTest::addRow("30") << 30 << "DDE busy";
        QTest::addRow("31") << 31 << "Pas d'extension de fichier ou d'association";
        QTest::addRow("32") << 32 << "DLL introuvable";
        // Codes without a text of their own, such as 0 and 17, share one general message.
        QTest::addRow("0") << 0 << "Une erreur est survenue";
        QTest::addRow("17") << 17 << "Une erreur est survenue";
    }
    void messages() {
        QFETCH(int, code);
        QFETCH(QString, message);
        QCOMPARE(DocumentOpener::messageFor(code), message);
    }

    // Targets are relative to the temporary folder. The refused files come with a non-empty
    // application, so their refusal cannot be put down to a missing program.
    void openingReportsFailures_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("application");
        QTest::addColumn<QString>("message");
        // The test creates Bilans but not the file in it, which gives the missing file message; in
        // the next row the folders themselves do not exist, which gives the missing path message.
        QTest::addRow("missing file") << "Bilans/ZZ.csv"
                                      << "calc"
                                      << "Fichier non trouvé";
        QTest::addRow("missing folder") << "Nulle/part/ZZ.csv"
                                        << "calc"
                                        << "Chemin non trouvé";
        QTest::addRow("no associated program") << "AB.csv"
                                               << ""
                                               << "Pas d'extension de fichier ou d'association";
        QTest::addRow("a shell script is never run") << "fiche.pdf.sh"
                                                     << "calc"
                                                     << "Accès refusé ou opération interrompue";
        // The extension says document but the content starts with "#!", so the name alone must not
        // decide.
        QTest::addRow("a script dressed as a document") << "fiche.doc"
                                                        << "calc"
                                                        << "Accès refusé ou opération interrompue";
        QTest::addRow("a launcher is never run") << "fiche.desktop"
                                                 << "calc"
                                                 << "Accès refusé ou opération interrompue";
        QTest::addRow("a program is never run") << "vosk"
                                                << "calc"
                                                << "Accès refusé ou opération interrompue";
        // Here there is no "#!" to go by, so the refusal has to come from something else about the
        // file.
        QTest::addRow("a script without its first line is no document")
            << "outil.py"
            << "calc"
            << "Accès refusé ou opération interrompue";
        QTest::addRow("an archive is no document") << "fiches.zip"
                                                   << "calc"
                                                   << "Accès refusé ou opération interrompue";
    }
    void openingReportsFailures() {
        QFETCH(QString, target);
        QFETCH(QString, application);
        QFETCH(QString, message);
        // All the files are laid out for every row, whichever one the row targets, so a row
        // differs from the others just by its target and application.
        QDir(dir_.path()).mkpath(QStringLiteral("Bilans"));
        write(QStringLiteral("AB.csv"), "Num\tDate\r\n");
        write(QStringLiteral("fiche.pdf.sh"), "#!/bin/sh\nrm -rf ~\n");
        write(QStringLiteral("fiche.doc"), "#!/bin/sh\necho\n");
        write(QStringLiteral("fiche.desktop"), "[Desktop Entry]\nType=Application\nExec=xterm\n");
        write(QStringLiteral("outil.py"), "import os\nos.remove('x')\n");
        write(QStringLiteral("fiches.zip"), QByteArray("PK\x03\x04", 4) + QByteArray(60, '\0'));
        // A real executable under a name without extension. QFile::copy() does not overwrite, so
        // from the second row on the copy made by the first one stays in use.
        QFile::copy(QStringLiteral("/bin/true"), dir_.filePath(QStringLiteral("vosk")));
        ProbedOpener opener;
        opener.application = application;
        opener.OuvreDocument(dir_.filePath(target));
        // Exactly one warning: a failure must be told, and not told twice.
        QCOMPARE(dialogs_->warnings.size(), 1);
        QCOMPARE(dialogs_->warnings.first().title, QStringLiteral("Problème"));
        QCOMPARE(dialogs_->warnings.first().text, message);
        // The message alone is not enough; this shows that the launch was not attempted either.
        QVERIFY(opener.launched.isEmpty());
    }

    void aDocumentWithAnApplicationIsOpened() {
        write(QStringLiteral("AB.csv"), "Num\tDate\r\n");
        ProbedOpener opener;
        // Windows-style name in another case: the real file is opened.
        opener.OuvreDocument(dir_.path() + QStringLiteral("\\ab.CSV"));
        QVERIFY(dialogs_->warnings.isEmpty());
        // The URL must carry the name as it is on disk: "\ab.CSV" after the folder has to become
        // "/AB.csv".
        QCOMPARE(opener.launched,
                 QList<QUrl>{QUrl::fromLocalFile(dir_.filePath(QStringLiteral("AB.csv")))});
        // The same file through the method that returns a code: anything above 32 means opened.
        QVERIFY(opener.LanceDocument(dir_.filePath(QStringLiteral("AB.csv"))) > 32);
    }

    void teachersDocumentsAreOpened_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        // The second line holds bytes that are not valid UTF-8, so a document must not be refused
        // for being binary.
        QTest::addRow("PDF") << "fiche.pdf" << QByteArray("%PDF-1.4\n%\xe2\xe3\n");
        QTest::addRow("text") << "consigne.txt" << QByteArray("Lire les mots.\r\n");
        QTest::addRow("web page") << "page.html" << QByteArray("<html><body>x</body></html>");
        QTest::addRow("results") << "AB.csv" << QByteArray("Num\tDate\r\n");
        // The length is given because the literal contains zero bytes: 4 for RIFF, 4 zeros and 8
        // for "WAVEfmt " make 16. Without it the array would end after RIFF.
        QTest::addRow("sound") << "mot.wav" << QByteArray("RIFF\0\0\0\0WAVEfmt ", 16);
    }
    void teachersDocumentsAreOpened() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        ProbedOpener opener;
        QVERIFY(opener.LanceDocument(write(name, bytes)) > 32);
        QCOMPARE(opener.launched.size(), 1);
    }

    void aWebAddressGoesToTheBrowser() {
        ProbedOpener opener;
        opener.OuvreDocument(QStringLiteral("https://lecture.example.org/"));
        // The address must arrive unchanged, not turned into a local file path.
        QCOMPARE(opener.launched,
                 QList<QUrl>{QUrl(QStringLiteral("https://lecture.example.org/"))});
        QVERIFY(dialogs_->warnings.isEmpty());
    }

    void aWebAddressWithoutABrowserSaysSo() {
        ProbedOpener opener;
        opener.application.clear();
        opener.OuvreDocument(QStringLiteral("https://lecture.example.org/"));
        QVERIFY(opener.launched.isEmpty());
        QCOMPARE(dialogs_->warnings.size(), 1);
        QCOMPARE(dialogs_->warnings.first().title, QStringLiteral("Problème"));
        // The expected text is taken from messageFor(), so this test checks which failure is
        // reported and leaves the wording to messages().
        QCOMPARE(dialogs_->warnings.first().text,
                 DocumentOpener::messageFor(DocumentOpener::NoAssociation));
    }

    // A lesson or exercise file goes to the text editor, whatever its extension.
    void aTextFileOpensInTheTextEditor() {
        const QString path = write(QStringLiteral("paires.dat"), "[TITRE]Des paires\r\n");
        ProbedOpener opener;
        opener.application = QStringLiteral("org.gnome.TextEditor.desktop");
        opener.OuvreTexte(path);
        QVERIFY(dialogs_->warnings.isEmpty());
        // One question, about plain text: the .dat extension plays no part in choosing the
        // program.
        QCOMPARE(opener.asked, QStringList{QStringLiteral("text/plain")});
        // The file goes through launchWith(), with the chosen editor named, and not through
        // launch(), which would leave the choice to the desktop.
        QCOMPARE(opener.launchedWith, (QStringList{QStringLiteral("org.gnome.TextEditor.desktop"),
                                                   QFileInfo(path).absoluteFilePath()}));
    }

    void withoutATextEditorTheFileIsNamed() {
        const QString path = write(QStringLiteral("LEC_001.TXT"), "e1   chat\r\n");
        ProbedOpener opener;
        opener.application.clear();
        opener.OuvreTexte(path);
        QVERIFY(opener.launchedWith.isEmpty());
        QCOMPARE(dialogs_->warnings.size(), 1);
        QVERIFY(dialogs_->warnings.first().text.contains(
            QStringLiteral("Aucun éditeur de texte n'est installé")));
        // The warning has to carry the full path of the file.
        QVERIFY(dialogs_->warnings.first().text.contains(QDir::toNativeSeparators(path)));
    }

    // The desktop entry's Exec line is run without a shell, the file in place of
    // its field code.
    void theEditorsEntryRunsOnTheFile() {
        // Plays the user's data folder: desktop entries are looked up in its applications
        // subfolder, while the script and its record sit beside it.
        QTemporaryDir data;
        QVERIFY(QDir().mkpath(data.filePath(QStringLiteral("applications"))));
        const QString record = data.filePath(QStringLiteral("arguments.txt"));
        const QString script = data.filePath(QStringLiteral("editeur.sh"));
        QFile program(script);
        QVERIFY(program.open(QIODevice::WriteOnly));
        // The script writes each argument on a line of its own, so an argument split at a space
        // would show up as extra lines.
        program.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + record.toUtf8() + "\"\n");
        // Closed before it is run: Linux refuses to execute a file that is still open for writing.
        program.close();
        program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
        QFile entry(data.filePath(QStringLiteral("applications/editeur-essai.desktop")));
        QVERIFY(entry.open(QIODevice::WriteOnly));
        // The second group has an Exec line too, naming another program; the one under [Desktop
        // Entry] must be used.
        entry.write("[Desktop Entry]\nType=Application\nName=Essai\nExec=" + script.toUtf8() +
                    " --nouvelle-fenetre %F\n[Desktop Action autre]\nExec=faux %F\n");
        entry.close();
        const QByteArray previous = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        // The spaces and the semicolon are the point of the name: a shell would cut it into
        // several words and a second command, whereas the editor must get it as one argument.
        const QString path = write(QStringLiteral("un fichier; rm -rf.dat"), "[TITRE]x\r\n");

        // Just the choice of application is replaced, so the entry is really found, read and run.
        class EntryOpener : public DesktopDocumentOpener {
        protected:
            QString defaultApplication(const QString &) const override {
                return QStringLiteral("editeur-essai.desktop");
            }
        } opener;
        QCOMPARE(opener.LanceTexte(path), int(DocumentOpener::Opened));
        qputenv("XDG_DATA_HOME", previous);
        // The editor runs on its own, perhaps after LanceTexte() has returned, hence the polling.
        // Waiting for the file to exist would be too early, as the shell creates it empty before
        // printf fills it.
        QTRY_VERIFY(QFileInfo(record).size() > 0);
        QFile written(record);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // Two arguments in order: the option from the Exec line, then the file in place of %F.
        QCOMPARE(QString::fromUtf8(written.readAll()).split(u'\n', Qt::SkipEmptyParts),
                 (QStringList{QStringLiteral("--nouvelle-fenetre"),
                              QFileInfo(path).absoluteFilePath()}));
    }

    // An editor that runs in a terminal only would open where nobody sees it.
    void anEditorOfTheTerminalIsNoEditorHere() {
        QTemporaryDir data;
        QVERIFY(QDir().mkpath(data.filePath(QStringLiteral("applications"))));
        QFile entry(data.filePath(QStringLiteral("applications/vim.desktop")));
        QVERIFY(entry.open(QIODevice::WriteOnly));
        // Terminal=true is what must rule this entry out; the rest of it is an ordinary editor
        // entry.
        entry.write("[Desktop Entry]\nType=Application\nName=Vim\nExec=vim %F\nTerminal=true\n");
        entry.close();
        const QByteArray previous = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        class EntryOpener : public DesktopDocumentOpener {
        protected:
            QString defaultApplication(const QString &) const override {
                return QStringLiteral("vim.desktop");
            }
        } opener;
        const QString path = write(QStringLiteral("exercice.dat"), "[TITRE]x\r\n");
        opener.OuvreTexte(path, 12);
        // Put back before the checks, because a failed check leaves the function at once and later
        // tests would inherit the temporary folder.
        qputenv("XDG_DATA_HOME", previous);
        QCOMPARE(dialogs_->warnings.size(), 1);
        QVERIFY(dialogs_->warnings.first().text.contains(
            QStringLiteral("Aucun éditeur de texte n'est installé")));
        // The line number given to OuvreTexte() must reach the message, so the reader still knows
        // where to look when no editor opens.
        QVERIFY(dialogs_->warnings.first().text.contains(QStringLiteral("à la ligne 12")));
    }

    void realOpenerFindsAMissingFile() {
        DesktopDocumentOpener opener;
        // The folder exists and the file does not, so the expected code is the one for a missing
        // file, not for a missing path.
        QCOMPARE(opener.LanceDocument(dir_.filePath(QStringLiteral("absent.csv"))),
                 int(DocumentOpener::FileNotFound));
    }
};

SUITE_TEST_MAIN(TestDocuments)
#include "tst_documents.moc"
