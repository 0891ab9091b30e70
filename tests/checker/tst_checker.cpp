/*
 * Tests the checker that goes through program folders and lists the faults in lessons, exercise
 * files and settings. The tests up to demoIsClean call FolderCheck::check on the fixture, the demo
 * or a temporary folder they build, and look at the findings it returns. The later ones reach the
 * same check through the text report and the window. Several tests count on the exact content of
 * the fixture, so a fault added to it changes the expected list, the number of groups and the
 * total in the window together.
 */
#include "brokenexercises.h"
#include "fixtures.h"
#include "foldercheck.h"
#include "keyfile.h"
#include "playerstate.h"
#include "recorders.h"
#include "screenregistry.h"
#include "screentable.h"
#include "services.h"
#include "testmain.h"
#include "textreport.h"
#include "verificateurwindow.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTreeWidget>
#include <sys/stat.h>

namespace {

// FIXTURE_DIR and, further down, DEMO_ROOT must be macros that expand to string literals, since
// they are pasted into QStringLiteral.
const QString kFixture = QStringLiteral(FIXTURE_DIR);

// An exercise file of the player: its title, its player, screen 1 on fond.png
// (lines 1 to 3), then the lines given.
QByteArray exercise(const char *player, const QStringList &lines) {
    const QStringList all =
        QStringList{QStringLiteral("[TITRE]Essai"),
                    QStringLiteral("[EXECUTABLE_ASSOCIE]") + QLatin1String(player),
                    QStringLiteral("[01_FOND]fond.png")} +
        lines;
    return all.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

// One finding the fixture must give. The text is UTF-8 with accents and guillemets, so it is
// decoded with fromUtf8, while the file names are plain ASCII and can be read as Latin-1.
struct Expected {
    const char *file;
    // Counted from 1; 0 stands for the file as a whole, as when its text cannot be decoded.
    int line;
    const char *says; // a part of the message that names the fault
};

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the rows for the test of
// the same name, which then runs once a row.
class TestChecker : public QObject {
    Q_OBJECT

    ScreenTable screens_;

private Q_SLOTS:
    // Runs once, before the first test. The checks need the filled table to know which exercises
    // have a screen.
    void initTestCase() { registerExerciseScreens(screens_); }

    // One fault of each kind, each at its file and line, and nothing else: the
    // clean lines, the lines that "vv" skips and the zones inside the picture are
    // not listed.
    void fixtureListsEachFaultOnce() {
        // Listed in the order in which the check must report them, by path and then by line,
        // because the comparison below goes index by index. The twelve faults lie in five files;
        // windowOpensTheFileOfALine repeats both numbers.
        const QList<Expected> expected = {
            {"lecteur/parties/paires.dat", 5, "le type de zones 7 n'existe pas"},
            {"lecteur/parties/paires.dat", 9, "l'image de fond de l'écran 2 est introuvable"},
            {"lecteur/parties/paires.dat", 11, "l'écran 2 n'a aucune paire à relier"},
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
        // The fixture's two programs are the folders lecteur and tilvano.
        QCOMPARE(result.programs, 2);
        QStringList found;
        for (const Finding &finding : result.findings) {
            // Gathered only to print the whole list when a comparison fails, which shows at once a
            // finding that is missing or one too many.
            found.append(finding.text());
        }
        // A failed QCOMPARE returns from the test, so the loop below cannot index past the end of
        // a shorter list.
        QCOMPARE(result.findings.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const Finding &finding = result.findings.at(i);
            QCOMPARE(finding.shown, QLatin1String(expected.at(i).file));
            QCOMPARE(finding.line, expected.at(i).line);
            QVERIFY2(finding.message.contains(QString::fromUtf8(expected.at(i).says)),
                     qPrintable(found.join(u'\n')));
        }
    }

    // Each fault that a player's file can hold, at its line, and content that the
    // players take as it is, which is not listed.
    void exerciseFaults_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("expected"); // "line|part of the message"
        QStringList quivetZones{QStringLiteral("[01_NB_ZONES]26")};
        for (int z = 1; z <= 26; ++z) {
            for (const char *key : {"X", "Y", "L", "H"}) {
                // The zone number is padded to two digits: zone 3 and key X give [01_03_ZONE_X]10.
                quivetZones.append(
                    QStringLiteral("[01_%1_ZONE_%2]10").arg(z, 2, 10, QChar(u'0')).arg(key));
            }
        }
        quivetZones.append(QStringLiteral("[01_01_ZONE_GAGNE]1"));
        // A zone to find, after the lines of the row (a screen without one is refused).
        const QStringList zone{"[01_NB_ZONES]1",    "[01_01_ZONE_X]10",  "[01_01_ZONE_Y]10",
                               "[01_01_ZONE_L]100", "[01_01_ZONE_H]100", "[01_01_ZONE_GAGNE]1"};
        // A complete pair that lies inside the picture: the right element ends at 900 + 300 =
        // 1200, short of the 1500 twips of width. A row that adds it can only be at fault through
        // its own lines.
        const QStringList pair{"[01_NB_ZONES]1", "[01_01_GAUCHE_XYLH]100|100|300|300",
                               "[01_01_DROITE_XYLH]900|100|300|300"};
        QTest::addRow("colour of a written instruction")
            << exercise("QUIVET.EXE",
                        QStringList{"[01_CONSIGNE_ECRITE]Clique", "[01_CONSIGNE_COULEUR]16"} + zone)
            << QStringList{"5|la couleur 16 n'est pas dans la palette (0 à 15)"};
        // The same bad colour without a text to write in it is not listed: nothing would use it.
        QTest::addRow("colour without a written instruction")
            << exercise("QUIVET.EXE", QStringList{"[01_CONSIGNE_COULEUR]16"} + zone)
            << QStringList{};
        // Two faults from one instruction, at the line of the size and at the line of x. No y is
        // given, and the message shows it as 0.
        QTest::addRow("written instruction too large and off the picture")
            << exercise("QUIVET.EXE",
                        QStringList{"[01_CONSIGNE_ECRITE]Clique", "[01_CONSIGNE_TAILLE]500",
                                    "[01_CONSIGNE_X]20000"} +
                            zone)
            << QStringList{"5|la consigne écrite en taille 500 ne tiendrait pas dans l'image : "
                           "elle sera écrite en taille 72",
                           "6|la consigne écrite (20000, 0 twips) est hors de l'image : elle "
                           "sera placée au bord de l'image"};
        QTest::addRow("more zones than Quivet shows")
            << exercise("QUIVET.EXE", quivetZones)
            << QStringList{"4|l'écran 1 a 26 zones : seules les 25 premières"};
        QTest::addRow("negative count") << exercise("ZALMON.EXE", {"[01_NB_ZONES]-1"})
                                        << QStringList{"4|le nombre -1 est négatif"};
        QTest::addRow("no such player")
            << exercise("PAINT.EXE", {})
            << QStringList{"2|« PAINT.EXE » n'est le nom d'aucun lecteur"};
        // Written as raw bytes, since exercise() would encode the text as valid UTF-8. Byte 0x81
        // has no character in Windows-1252 and cannot begin one in UTF-8. The letter after the
        // escape matters: a digit or a letter from a to f would be read as part of the number.
        QTest::addRow("neither Windows-1252 nor UTF-8")
            << QByteArray("[TITRE]Le\x81on\r\n[EXECUTABLE_ASSOCIE]QUIVET.EXE\r\n")
            << QStringList{"0|ni en Windows-1252 ni en UTF-8"};
        // fiche.txt is written for each row, so the file is found, and what is wrong is its kind.
        QTest::addRow("spoken instruction that is not a sound")
            << exercise("QUIVET.EXE", QStringList{"[01_CONSIGNE_ORALE]fiche.txt"} + zone)
            << QStringList{"4|la consigne orale de l'écran 1 n'est pas un son (wave ou mp3) : "
                           "parties/fiche.txt"};
        QTest::addRow("unreadable background")
            << exercise("QUIVET.EXE", zone).replace("fond.png", "casse.png")
            << QStringList{"3|l'image de fond de l'écran 1 est introuvable ou illisible : "
                           "parties/casse.png"};
        QTest::addRow("Brindel dot off the picture")
            << exercise("BRINDEL.EXE",
                        {"[01_TYPE_ZONE]4", "[01_NB_ZONES]1", "[01_01_GAUCHE_XYLH]100|100|0|0",
                         "[01_01_DROITE_XYLH]2000|100|0|0"})
            << QStringList{"7|l'élément droit de la paire 1 (2000, 100 twips) est hors de "
                           "l'image (1500 × 1200 twips)"};
        // As written the zone would fit, ending at 1300 + 100 = 1400. Enlarged to 400 it ends at
        // 1700, past the edge at 1500, so the check must measure the zone as it is shown.
        QTest::addRow("Brindel narrow zone made bigger past the edge")
            << exercise("BRINDEL.EXE",
                        {"[01_TYPE_ZONE]0", "[01_NB_ZONES]1", "[01_01_GAUCHE_XYLH]1300|100|100|100",
                         "[01_01_DROITE_XYLH]100|100|300|300"})
            << QStringList{"6|l'élément gauche de la paire 1 (1300, 100, 400 × 400 twips) "
                           "dépasse"};
        QTest::addRow("Brindel pair without its place")
            << exercise("BRINDEL.EXE",
                        {"[01_TYPE_ZONE]0", "[01_NB_ZONES]1", "[01_01_GAUCHE_XYLH]100|100|300|300"})
            << QStringList{"5|la place de l'élément droit de la paire 1 n'est pas donnée"};
        QTest::addRow("Brindel label colour without labels")
            << exercise("BRINDEL.EXE",
                        QStringList{"[01_TYPE_ZONE]0", "[01_ETIQUETTE_TRANSPARENTE]1",
                                    "[01_ETIQUETTE_COULEUR]99"} +
                            pair)
            << QStringList{};
        QTest::addRow("Brindel label colour of its labels")
            << exercise("BRINDEL.EXE",
                        QStringList{"[01_TYPE_ZONE]2", "[01_ETIQUETTE_TRANSPARENTE]1",
                                    "[01_ETIQUETTE_COULEUR]99"} +
                            pair)
            << QStringList{"6|le fond des étiquettes sera noir"};
        // exercise() always writes a background, so it is replaced afterwards. The search runs on
        // into the next key so that only the background changes, and not the photo, which is also
        // fond.png.
        QTest::addRow("Tamsor without a background")
            << exercise("TAMSOR.EXE", {"[01_PHOTO]fond.png", "[01_NB_COL]2", "[01_NB_LIGN]2",
                                       "[01_00_VUE_TYPE]Active"})
                   .replace("fond.png\r\n[01_PHOTO]", "Pas de fond\r\n[01_PHOTO]")
            << QStringList{};
        // Another case is understood but still listed, with the spelling to write; a kind that
        // matches nothing, as "actif" two rows further on, gets a different message.
        QTest::addRow("Tamsor kind in another case")
            << exercise("TAMSOR.EXE", {"[01_PHOTO]fond.png", "[01_NB_COL]2", "[01_NB_LIGN]2",
                                       "[01_00_VUE_TYPE]active"})
            << QStringList{"7|le type « active » est lu comme « Active » : écrivez-le ainsi"};
        QTest::addRow("Tamsor grid without rows")
            << exercise("TAMSOR.EXE", {"[01_PHOTO]fond.png", "[01_NB_COL]2", "[01_NB_LIGN]0"})
            << QStringList{"6|il n'y a aucune pièce à placer"};
        QTest::addRow("Kestrin item of a kind it does not know")
            << exercise("KESTRIN.EXE", {"[01_NB_ZONES]1", "[01_01_VUE_TYPE]rien"})
            << QStringList{"5|l'élément 1 a le type « rien », que Kestrin ne connaît pas"};
        QTest::addRow("Tamsor cell of a kind it does not show")
            << exercise("TAMSOR.EXE", {"[01_PHOTO]fond.png", "[01_NB_COL]2", "[01_NB_LIGN]2",
                                       "[01_00_VUE_TYPE]Active", "[01_01_VUE_TYPE]actif"})
            << QStringList{"8|la case 1 a le type « actif », que Tamsor ne montre pas"};
        QTest::addRow("Kestrin kind in another case")
            << exercise("KESTRIN.EXE",
                        {"[01_NB_ZONES]1", "[01_01_VUE_TYPE]Image", "[01_01_VUE_FICHIER]fond.png"})
            << QStringList{"5|le type « Image » est lu comme « image » : écrivez-le ainsi"};
        QTest::addRow("Kestrin picture missing")
            << exercise("KESTRIN.EXE", {"[01_NB_ZONES]1", "[01_01_VUE_TYPE]image",
                                        "[01_01_VUE_FICHIER]absent.png"})
            << QStringList{"6|l'image de l'élément 1 est introuvable ou illisible"};
        // fiche.sh exists in the folder, so it is turned down for its kind and not as missing. The
        // next row gives a text file under the same key and expects nothing.
        QTest::addRow("teaching sheet that is a program")
            << exercise("QUIVET.EXE", QStringList{"[FICHE_PEDAGOGIQUE]fiche.sh"} + zone)
            << QStringList{"4|la fiche pédagogique « fiche.sh » n'est pas un document"};
        QTest::addRow("teaching sheet")
            << exercise("QUIVET.EXE", QStringList{"[FICHE_PEDAGOGIQUE]fiche.txt"} + zone)
            << QStringList{};
    }
    // Writes the row's text as the only exercise of a new program folder, checks that folder and
    // compares the findings in order.
    void exerciseFaults() {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, expected);
        QTemporaryDir program;
        const QString parties = program.filePath(QStringLiteral("parties"));
        QVERIFY(QDir().mkpath(parties));
        // 100 × 80 pixels at 15 twips a pixel make the 1500 × 1200 twips that the Brindel rows
        // reckon with; another size here would change their results.
        QImage(100, 80, QImage::Format_RGB32).save(parties + QStringLiteral("/fond.png"));
        // The files beside the exercise are there for every row, whether it names them or not.
        // They must not give findings of their own, which the test of finding.shown below makes
        // sure of.
        const QList<std::pair<const char *, QByteArray>> files = {
            {"casse.png", "\x89PNG\r\n\x1a\n pas une image"},
            {"fiche.sh", "#!/bin/sh\necho\n"},
            {"fiche.txt", "Une fiche pour le maître.\n"},
            {"exercice.dat", text}};
        for (const auto &[name, bytes] : files) {
            QFile file(parties + u'/' + QLatin1String(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        QStringList found;
        for (const Finding &finding : FolderCheck::check(program.path(), screens_).findings) {
            QCOMPARE(finding.shown, QStringLiteral("parties/exercice.dat"));
            found.append(QString::number(finding.line) + u'|' + finding.message);
        }
        QCOMPARE(found.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const QString line = expected.at(i).section(u'|', 0, 0) + u'|';
            QVERIFY2(found.at(i).startsWith(line) &&
                         found.at(i).contains(expected.at(i).section(u'|', 1)),
                     qPrintable(found.join(u'\n')));
        }
    }

    // Tobrin's settings in a school's folder beside the players' folders: each value
    // it would not take, at its line, and each game whose exercises are not there.
    void tobrinSettings_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QStringList>("expected"); // "line|part of the message|refuses"
        // The only exercise the test writes is ferme.dat, which both the plain name and the
        // pattern F*.DAT must find, the latter in spite of its capitals.
        QTest::addRow("all good: a file, a pattern, any case")
            << QByteArray("[SEUIL]70\r\n[JEU_01]Quivet ferme.dat\r\n[JEU_02]quivet F*.DAT\r\n")
            << QStringList{};
        // A value out of range and an unknown key are listed without refusing, so they end in 0; a
        // player that does not exist refuses and ends in 1.
        QTest::addRow("values and keys that Tobrin does not take")
            << QByteArray("[SEUIL]150\r\n[CASE]20\r\n[JEU_01]Tilvano x.dat\r\n")
            << QStringList{"1|Le seuil de réussite (en %) doit être un nombre entier de 1 à "
                           "100, et non « 150 »|0",
                           "2|Tobrin ne connaît pas la clé [CASE]|0",
                           "3|« Tilvano » n'est pas un joueur de la suite|1"};
        // The folder of Quivet is there but holds neither name, so both games are refused.
        QTest::addRow("exercises that are not there")
            << QByteArray("[JEU_01]Quivet lune.dat\r\n[JEU_02]Quivet z*.dat\r\n")
            << QStringList{"1|aucun exercice de Quivet ne répond à « lune.dat »|1",
                           "2|aucun exercice de Quivet ne répond à « z*.dat »|1"};
        // Here the player's folder itself is absent, so nothing can be said about its exercises:
        // the line is listed but, unlike in the row above, does not refuse.
        QTest::addRow("a player whose folder is not there")
            << QByteArray("[JEU_01]Zalmon *.dat\r\n")
            << QStringList{"1|le dossier des exercices de Zalmon n'est pas trouvé|0"};
    }
    void tobrinSettings() {
        QFETCH(QByteArray, settings);
        QFETCH(QStringList, expected);
        QTemporaryDir school;
        QVERIFY(QDir().mkpath(school.filePath(QStringLiteral("tobrin"))));
        // quivet stands beside tobrin, not in it. Only tobrin is handed to the check, which has to
        // find the neighbouring folder by itself.
        QVERIFY(QDir().mkpath(school.filePath(QStringLiteral("quivet/parties"))));
        QVERIFY(
            Fixtures::writeFile(school.filePath(QStringLiteral("tobrin/reglages.txt")), settings));
        QVERIFY(Fixtures::writeFile(school.filePath(QStringLiteral("quivet/parties/ferme.dat")),
                                    "[TITRE]x\r\n"));
        QStringList found;
        for (const Finding &finding :
             FolderCheck::check(school.filePath(QStringLiteral("tobrin")), screens_).findings) {
            QCOMPARE(finding.shown, QStringLiteral("reglages.txt"));
            // Built in the same form as the expected strings: line, message, then 1 when the
            // finding refuses.
            found.append(QStringLiteral("%1|%2|%3")
                             .arg(finding.line)
                             .arg(finding.message)
                             .arg(finding.refuses ? 1 : 0));
        }
        QCOMPARE(found.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            // Splitting into three works because no expected message holds a bar itself. Number
            // and refusal are compared whole at the two ends, the message only in part.
            const QStringList parts = expected.at(i).split(u'|');
            QVERIFY2(found.at(i).startsWith(parts[0] + u'|') && found.at(i).contains(parts[1]) &&
                         found.at(i).endsWith(u'|' + parts[2]),
                     qPrintable(found.join(u'\n')));
        }
    }

    // Each exercise that a player refuses when it reads it is named at the key it is
    // about, as a fault that keeps the file from being played.
    void brokenExercisesAreNamed_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("says");
        // The rows come from brokenExercises(), so a mistake added there is tested here without
        // further code.
        for (const BrokenExercise &broken : brokenExercises()) {
            QTest::addRow("%s: %s", broken.player, broken.mistake)
                << "[TITRE]Essai\r\n[EXECUTABLE_ASSOCIE]" +
                       PlayerState::executableOf(QLatin1String(broken.player)).toLatin1() + "\r\n" +
                       broken.lines
                << broken.key << broken.says;
        }
    }
    void brokenExercisesAreNamed() {
        QFETCH(QByteArray, text);
        QFETCH(QString, key);
        QFETCH(QString, says);
        QTemporaryDir program;
        const QString parties = program.filePath(QStringLiteral("parties/"));
        QVERIFY(QDir().mkpath(parties));
        QImage background(640, 480, QImage::Format_RGB32);
        background.fill(Qt::darkGreen);
        // Both pictures are on disk before the check, so that an exercise naming them is not
        // refused for a missing file.
        QVERIFY(background.save(parties + QStringLiteral("fond.png")));
        QVERIFY(background.scaled(60, 60).save(parties + QStringLiteral("piece.png")));
        QFile file(parties + QStringLiteral("exercice.dat"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        // Closed before the check, so that the bytes are on disk and not still in the file's
        // buffer.
        file.close();
        const QList<Finding> findings = FolderCheck::check(program.path(), screens_).findings;
        QStringList found;
        // Points into findings, which is const and lives to the end of the test. Only the first
        // refusing finding is compared; others may be there and are merely printed on failure.
        const Finding *refusal = nullptr;
        for (const Finding &finding : findings) {
            found.append(finding.text());
            if (finding.refuses && refusal == nullptr) {
                refusal = &finding;
            }
        }
        // Must come before the pointer is used: on failure it leaves the test.
        QVERIFY2(refusal != nullptr, qPrintable(found.join(u'\n')));
        QCOMPARE(refusal->shown, QStringLiteral("parties/exercice.dat"));
        QCOMPARE(refusal->key, key);
        QVERIFY2(refusal->message.contains(says), qPrintable(found.join(u'\n')));
        // At the line of its key, or of its screen's count of items when the file
        // does not write the key, or of none for the whole file.
        const QString text16 = QString::fromUtf8(text);
        const int line = key.isEmpty() ? 0
                         : KeyFile::lineOf(key, text16) > 0
                             ? KeyFile::lineOf(key, text16)
                             : KeyFile::lineOf(QStringLiteral("[01_NB_ZONES]"), text16);
        QCOMPARE(refusal->line, line);
    }

    // A link to a device, a link out of the folder, a pipe as a picture: named at
    // once, never read.
    void specialFilesAreNeverRead() {
        QTemporaryDir program;
        // A second temporary folder, so that the link made below really leaves the program's
        // folder.
        QTemporaryDir outside;
        const QString parties = program.filePath(QStringLiteral("parties/"));
        QVERIFY(QDir().mkpath(parties));
        const QString elsewhere = outside.filePath(QStringLiteral("ailleurs.dat"));
        QFile away(elsewhere);
        QVERIFY(away.open(QIODevice::WriteOnly));
        away.write(exercise("QUIVET.EXE", {}));
        away.close();
        // The target is an ordinary file, so what has to be named is that the link leads outside.
        QVERIFY(QFile::link(elsewhere, parties + QStringLiteral("dehors.dat")));
        // /dev/zero has no end: a check that read it to the end would never come back.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), parties + QStringLiteral("zero.dat")));
        // Opening a pipe to read waits until someone opens it to write, which nobody does here. A
        // check that tried would hang, not fail.
        QCOMPARE(
            ::mkfifo(QFile::encodeName(parties + QStringLiteral("tube.png")).constData(), 0600), 0);
        QFile piped(parties + QStringLiteral("tube.dat"));
        // A complete exercise with its zone, whose one fault is that its background is the pipe.
        QVERIFY(piped.open(QIODevice::WriteOnly));
        piped.write(exercise("QUIVET.EXE",
                             {"[01_NB_ZONES]1", "[01_01_ZONE_X]10", "[01_01_ZONE_Y]10",
                              "[01_01_ZONE_L]100", "[01_01_ZONE_H]100", "[01_01_ZONE_GAGNE]1"})
                        .replace("fond.png", "tube.png"));
        piped.close();
        // Announced before the check, as the warning comes during it. Qt Test also fails the test
        // if the warning never comes, which proves that the read was refused.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("lecture refusée")));
        QStringList found;
        for (const Finding &finding : FolderCheck::check(program.path(), screens_).findings) {
            found.append(finding.shown + u'|' + finding.message);
        }
        // Three findings for four files in the folder: the pipe is not listed by itself, only
        // through the exercise that names it. They come in order of name: dehors, tube, zero.
        QVERIFY2(found.size() == 3, qPrintable(found.join(u'\n')));
        QVERIFY2(found.at(0).startsWith(QStringLiteral("parties/dehors.dat|le fichier est un lien "
                                                       "vers un fichier hors du dossier")),
                 qPrintable(found.join(u'\n')));
        QVERIFY2(found.at(1).startsWith(QStringLiteral("parties/tube.dat|l'image de fond de "
                                                       "l'écran 1 est introuvable ou illisible")),
                 qPrintable(found.join(u'\n')));
        QVERIFY2(found.at(2).startsWith(QStringLiteral("parties/zero.dat|ce n'est pas un fichier "
                                                       "ordinaire")),
                 qPrintable(found.join(u'\n')));
    }

    void demoIsClean() {
        // The number of programs is tested as well as the empty list, since a folder in which no
        // program was recognised would have no findings either.
        const FolderCheck::Result result = FolderCheck::check(QStringLiteral(DEMO_ROOT), screens_);
        // Tilvano, the five players and Tobrin.
        QCOMPARE(result.programs, 7);
        QStringList found;
        for (const Finding &finding : result.findings) {
            found.append(finding.text());
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // Three exit codes are expected: 0 when nothing is wrong, 1 when there are faults, 2 when
    // there was nothing to check.
    void textReport_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("says");
        // The report must write the path with the folder in front, as it was given, and the line
        // after it.
        QTest::addRow("faults") << kFixture << 1
                                << kFixture + QStringLiteral("/tilvano/Progressions/LEC_001.TXT, "
                                                             "ligne 7 : l'exercice d2");
        QTest::addRow("demo") << QStringLiteral(DEMO_ROOT) << 0
                              << QStringLiteral("Aucun problème.");
        // This folder lies inside a program's folder but is not one itself, so the answer is 2 and
        // not a clean report.
        QTest::addRow("no lessons") << QStringLiteral(DEMO_ROOT "/tilvano/Progressions") << 2
                                    << QStringLiteral("ni les leçons de Tilvano");
        QTest::addRow("no folder") << QString() << 2 << QStringLiteral("Aucun dossier à vérifier");
    }

    void textReport() {
        QFETCH(QString, folder);
        QFETCH(int, exitCode);
        QFETCH(QString, says);
        QString text;
        QTextStream out(&text);
        // An empty name in the row stands for a call without any folder, so it becomes an empty
        // list and not a list with one empty name.
        const QStringList folders = folder.isEmpty() ? QStringList() : QStringList{folder};
        QCOMPARE(TextReport::run(folders, screens_, out), exitCode);
        QVERIFY2(text.contains(says), qPrintable(text));
    }

    // The window groups the findings by file; activating a line opens its file.
    void windowOpensTheFileOfALine() {
        // The recorder takes the place of the real service before the window exists, so activating
        // a line opens no program and leaves a trace to compare.
        auto *documents = install<RecordingDocuments>(Services::setDocuments);
        VerificateurWindow window(screens_, {kFixture});
        auto *list = window.findChild<QTreeWidget *>(QStringLiteral("Liste_problemes"));
        QVERIFY(list != nullptr);
        QCOMPARE(list->topLevelItemCount(), 5);
        QTreeWidgetItem *lesson = list->topLevelItem(3);
        QVERIFY(lesson->text(0).endsWith(QStringLiteral("tilvano/Progressions/LEC_001.TXT")));
        QCOMPARE(lesson->childCount(), 4);
        QCOMPARE(lesson->child(3)->text(0), QStringLiteral("ligne 7"));
        // Emitting the signal directly does what a double click or the Enter key would lead to,
        // without the window having to be shown.
        emit list->itemActivated(lesson->child(3), 1);
        QCOMPARE(documents->openedAsText,
                 QStringList{kFixture + QStringLiteral("/tilvano/Progressions/LEC_001.TXT")});
        QVERIFY(window.findChild<QLabel *>(QStringLiteral("Etiqu_resume"))
                    ->text()
                    .contains(QStringLiteral("12 problèmes")));
    }

    // Without a text editor, the teacher is told so, with the file's place.
    void withoutAnEditorTheWindowSaysSo() {
        auto *documents = install<RecordingDocuments>(Services::setDocuments);
        // The recorder answers as a desktop that has no program for the file, which is what must
        // bring up the warning.
        documents->result = DocumentOpener::NoAssociation;
        auto *dialogs = install<RecordingDialogs>(Services::setDialogs);
        VerificateurWindow window(screens_, {kFixture});
        auto *list = window.findChild<QTreeWidget *>(QStringLiteral("Liste_problemes"));
        emit list->itemActivated(list->topLevelItem(0)->child(0), 1);
        QCOMPARE(dialogs->warnings.size(), 1);
        QVERIFY2(dialogs->warnings.first().text.contains(
                     QStringLiteral("Aucun éditeur de texte n'est installé")),
                 qPrintable(dialogs->warnings.first().text));
        QVERIFY(dialogs->warnings.first().text.contains(QStringLiteral("paires.dat")));
        QVERIFY(dialogs->warnings.first().text.contains(QStringLiteral("à la ligne 5")));
    }
};

// The class has Q_OBJECT and is declared in a .cpp file, so its generated moc code has to be
// included at the end, after the class is complete.
SUITE_TEST_MAIN(TestChecker)
#include "tst_checker.moc"
