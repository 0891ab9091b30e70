/*
 * Checks that a file name written the Windows way, with backslashes and any letter case, is turned
 * into the path of the real file on a case-sensitive disk. initTestCase builds a small tree of
 * empty files in a temporary folder, and the tests then resolve names against it without changing
 * it.
 */
#include "testmain.h"
#include "windowsname.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestWindowsName : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Ends with a slash, because touch and the tests append relative names to it directly.
    QString root_;

    // Creates an empty file and the folders above it. A failed QVERIFY returns from this helper
    // only, so the caller goes on, but the failure is still recorded.
    void touch(const QString &relative) {
        QDir(root_).mkpath(QFileInfo(relative).path());
        QFile file(root_ + relative);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

private Q_SLOTS:
    void initTestCase() {
        root_ = withTrailingSlash(dir_.path());
        touch(QStringLiteral("Ressources/Sons/Bravo.MP3"));
        // These two names differ only in case, which lets the exact match rows tell whether the
        // right twin was chosen.
        touch(QStringLiteral("parties/Lecture.dat"));
        touch(QStringLiteral("parties/LECTURE.dat"));
    }

    void resolves_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::addRow("backslashes, other case") << "RESSOURCES\\sons\\bravo.mp3"
                                                 << "Ressources/Sons/Bravo.MP3";
        QTest::addRow("slashes") << "Ressources/Sons/Bravo.MP3"
                                 << "Ressources/Sons/Bravo.MP3";
        QTest::addRow("mixed separators") << "ressources/SONS\\BRAVO.mp3"
                                          << "Ressources/Sons/Bravo.MP3";
        QTest::addRow("exact match first") << "parties\\LECTURE.dat"
                                           << "parties/LECTURE.dat";
        // The folder needs a match that ignores case while the file name has an exact one, so the
        // choice is made for each part of the path.
        QTest::addRow("exact match first, other") << "Parties\\Lecture.dat"
                                                  << "parties/Lecture.dat";
        QTest::addRow("missing file kept as written") << "Ressources\\Sons\\absent.mp3"
                                                      << "Ressources/Sons/absent.mp3";
        // When nothing matches, only the separators change; the letter case stays as given.
        QTest::addRow("missing folder kept as written") << "Images\\chat.JPG"
                                                        << "Images/chat.JPG";
        QTest::addRow("doubled separators") << "ressources\\\\SONS\\\\bravo.mp3"
                                            << "Ressources/Sons/Bravo.MP3";
        // The closing separator survives as a slash, so the result can still serve as a folder
        // prefix.
        QTest::addRow("trailing backslash") << "PARTIES\\"
                                            << "parties/";
    }
    void resolves() {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(resolveWindowsName(root_, name), root_ + expected);
    }

    void absoluteNameIgnoresTheFolder() {
        const QString name = root_ + QStringLiteral("RESSOURCES\\SONS\\BRAVO.MP3");
        // The name already starts at the root, so the folder argument must not be put in front of
        // it.
        QCOMPARE(resolveWindowsName(QStringLiteral("/elsewhere"), name),
                 root_ + QStringLiteral("Ressources/Sons/Bravo.MP3"));
    }

    void trailingSlashAddedOnce() {
        QCOMPARE(withTrailingSlash(QStringLiteral("/ecole/lecture")),
                 QStringLiteral("/ecole/lecture/"));
        // The root is already a slash and must not become a double one.
        QCOMPARE(withTrailingSlash(QStringLiteral("/")), QStringLiteral("/"));
    }
};

SUITE_TEST_GUILESS_MAIN(TestWindowsName)
#include "tst_windowsname.moc"
