#include "foldercheck.h"
#include "recorders.h"
#include "screenregistry.h"
#include "screentable.h"
#include "services.h"
#include "testmain.h"
#include "textreport.h"
#include "verificateurwindow.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTreeWidget>

namespace {

const QString kFixture = QStringLiteral(FIXTURE_DIR);

struct Expected {
    const char *file;
    int line;
    const char *says; // a part of the message that names the fault
};

} // namespace

class TestChecker : public QObject {
    Q_OBJECT

    ScreenTable screens_;

private Q_SLOTS:
    void initTestCase() { registerExerciseScreens(screens_); }

    // One fault of each kind, each at its file and line, and nothing else: the
    // clean lines, the lines that "vv" skips and the zones inside the picture are
    // not listed.
    void fixtureListsEachFaultOnce() {
        const QList<Expected> expected = {
            {"lecteur/parties/paires.dat", 5, "le type de zones 7 n'existe pas"},
            {"lecteur/parties/paires.dat", 9, "l'image de fond de l'écran 2 est introuvable"},
            {"lecteur/parties/tableau.dat", 4,
             "L'écran 1 a 27 éléments : Kestrin n'en montre que 26"},
            {"lecteur/parties/zones.dat", 3, "la fiche pédagogique « ..\\..\\tilvano"},
            {"lecteur/parties/zones.dat", 6, "la consigne orale de l'écran 1 est introuvable"},
            {"lecteur/parties/zones.dat", 13, "la zone 2 (1400, 100, 300 × 300 twips) dépasse"},
            {"tilvano/Progressions/LEC_001.TXT", 4,
             "le son de la consigne est introuvable : Ressources/ABSENT.mp3"},
            {"tilvano/Progressions/LEC_001.TXT", 5,
             "l'image du mot « lapin » est introuvable : bases/lapin.jpg"},
            {"tilvano/Progressions/LEC_001.TXT", 6,
             "le son du mot « bateau » est introuvable : bases/bateau.mp3"},
            {"tilvano/Progressions/LEC_001.TXT", 7, "l'exercice d2 ne peut pas être joué"},
            {"tilvano/Progressions/LEC_002.TXT", 0, "ni en Windows-1252 ni en UTF-8"},
        };
        const FolderCheck::Result result = FolderCheck::check(kFixture, screens_);
        QCOMPARE(result.programs, 2);
        QStringList found;
        for (const Finding &finding : result.findings) {
            found.append(finding.text());
        }
        QCOMPARE(result.findings.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const Finding &finding = result.findings.at(i);
            QCOMPARE(finding.shown, QLatin1String(expected.at(i).file));
            QCOMPARE(finding.line, expected.at(i).line);
            QVERIFY2(finding.message.contains(QString::fromUtf8(expected.at(i).says)),
                     qPrintable(found.join(u'\n')));
            QVERIFY(finding.path.startsWith(kFixture));
        }
    }

    void demoIsClean() {
        const FolderCheck::Result result = FolderCheck::check(QStringLiteral(DEMO_ROOT), screens_);
        QCOMPARE(result.programs, 6);
        QStringList found;
        for (const Finding &finding : result.findings) {
            found.append(finding.text());
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    void textReport_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("says");
        QTest::addRow("faults") << kFixture << 1
                                << kFixture + QStringLiteral("/tilvano/Progressions/LEC_001.TXT, "
                                                             "ligne 7 : l'exercice d2");
        QTest::addRow("demo") << QStringLiteral(DEMO_ROOT) << 0
                              << QStringLiteral("Aucun problème.");
        QTest::addRow("no lessons") << QStringLiteral(DEMO_ROOT "/tilvano/Progressions") << 2
                                    << QStringLiteral("ni les leçons de Tilvano");
    }

    void textReport() {
        QFETCH(QString, folder);
        QFETCH(int, exitCode);
        QFETCH(QString, says);
        QString text;
        QTextStream out(&text);
        QCOMPARE(TextReport::run({folder}, screens_, out), exitCode);
        QVERIFY2(text.contains(says), qPrintable(text));
    }

    // The window groups the findings by file; activating a line opens its file.
    void windowOpensTheFileOfALine() {
        auto *documents = install<RecordingDocuments>(Services::setDocuments);
        VerificateurWindow window(screens_, {kFixture});
        auto *list = window.findChild<QTreeWidget *>(QStringLiteral("Liste_problemes"));
        QVERIFY(list != nullptr);
        QCOMPARE(list->topLevelItemCount(), 5);
        QTreeWidgetItem *lesson = list->topLevelItem(3);
        QVERIFY(lesson->text(0).endsWith(QStringLiteral("tilvano/Progressions/LEC_001.TXT")));
        QCOMPARE(lesson->childCount(), 4);
        QCOMPARE(lesson->child(3)->text(0), QStringLiteral("ligne 7"));
        emit list->itemActivated(lesson->child(3), 1);
        QCOMPARE(documents->opened,
                 QStringList{kFixture + QStringLiteral("/tilvano/Progressions/LEC_001.TXT")});
        QVERIFY(window.findChild<QLabel *>(QStringLiteral("Etiqu_resume"))
                    ->text()
                    .contains(QStringLiteral("11 problèmes")));
    }
};

SUITE_TEST_MAIN(TestChecker)
#include "tst_checker.moc"
