/*
 * Runs KeyDocument together with the drafts that sit on top of it: a draft reads typed values out
 * of the document's keys, the test alters them, and the draft writes them back into the same
 * document. The outcome is judged on the document's bytes, on single values, or on the lines that
 * differ from the start. Writing back what was just read must leave the document unchanged, so the
 * other tests can put each difference down to their own edit.
 */
#include "changedlines.h"
#include "exercisedraft.h"
#include "keydocument.h"
#include "pointingdraft.h"
#include "sequencedraft.h"
#include "tabledraft.h"
#include "testmain.h"
#include "textfile.h"

#include <QDir>
#include <QTest>

namespace {

// Screen 1 has two zones, the first to find and the second not, plus a key no test edits; screen 2
// has no zone and few keys. Several tests count on this order and on the CR LF ends, for instance
// on [01_FOND] being the fourth line, so an entry added here can shift what they expect.
const QByteArray kTwoScreens("[TITRE]Les fruits\r\n"
                             "; une remarque du maître\r\n"
                             "[EXECUTABLE_ASSOCIE]QUIVET.EXE\r\n"
                             "[01_FOND]fruits1.jpg\r\n"
                             "[01_NB_ZONES]2\r\n"
                             "[01_01_ZONE_X]0900\r\n"
                             "[01_01_ZONE_Y]2400\r\n"
                             "[01_01_ZONE_L]2100\r\n"
                             "[01_01_ZONE_H]2100\r\n"
                             "[01_01_ZONE_GAGNE]1\r\n"
                             "[01_02_ZONE_X]3750\r\n"
                             "[01_02_ZONE_Y]2400\r\n"
                             "[01_02_ZONE_L]2100\r\n"
                             "[01_02_ZONE_H]2100\r\n"
                             "[01_02_ZONE_GAGNE]0\r\n"
                             "[01_CLE_INCONNUE]gardée\r\n"
                             "[02_FOND]fruits2.jpg\r\n"
                             "[02_NB_ZONES]0\r\n");

} // namespace

// An exercise file edited one entry at a time: what did not change stays byte for
// byte, and what is new goes where the players' files keep it.
class TestKeyDocument : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every demo exercise, read and written again whole as the room does: the same
    // bytes.
    void readAndWrittenUnchanged_data() {
        QTest::addColumn<QString>("path");
        const QDir demo(QStringLiteral(DEMO_ROOT));
        for (const QString &player : demo.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QDir parties(demo.filePath(player + QStringLiteral("/parties")));
            for (const QString &name : parties.entryList({QStringLiteral("*.dat")}, QDir::Files)) {
                // The row is named after both folder and file, so files of the same name under two
                // players can still be told apart in a failure.
                QTest::addRow("%s %s", qPrintable(player), qPrintable(name))
                    << parties.filePath(name);
            }
        }
    }
    void readAndWrittenUnchanged() {
        QFETCH(QString, path);
        const QByteArray bytes = TextFile::readBytes(path);
        KeyDocument document(bytes);
        // Read and written at once, with no edit between: an entry that a draft would reformat,
        // add or drop shows up in the byte comparison at the end.
        ExerciseDraft::writeHeader(document, ExerciseDraft::readHeader(document));
        for (const int screen : ExerciseDraft::screens(document)) {
            ExerciseDraft::writeFrame(document, screen, ExerciseDraft::readFrame(document, screen));
            // Zones, items and tables use different keys, so the screen goes only through the
            // draft of the player named in the file. With another player, only the header and
            // frames are exercised.
            const QString player = document.value(QStringLiteral("[EXECUTABLE_ASSOCIE]"));
            if (player == u"QUIVET.EXE") {
                PointingDraft::write(document, screen, PointingDraft::read(document, screen));
            } else if (player == u"ZALMON.EXE") {
                SequenceDraft::write(document, screen, SequenceDraft::read(document, screen));
            } else if (player == u"KESTRIN.EXE") {
                TableDraft::write(document, screen, TableDraft::read(document, screen));
            }
        }
        // Both checks are needed: the document must not count a write of equal values as a change,
        // and its bytes must also match those read from disk.
        QVERIFY(!document.isChanged());
        QCOMPARE(document.bytes(), bytes);
    }

    void aZoneMovedChangesItsKeysOnly() {
        KeyDocument document(kTwoScreens);
        QList<PointingDraft::Zone> zones = PointingDraft::read(document, 1);
        QCOMPARE(zones.size(), 2);
        QCOMPARE(zones.at(0).place, QRectF(900, 2400, 2100, 2100));
        QVERIFY(!zones.at(1).toFind);
        // moveTo keeps the width and height, so [01_02_ZONE_L] and [01_02_ZONE_H] must not show up
        // among the changed lines. The file holds whole numbers: 4000.4 is written as 4000.
        zones[1].place.moveTo(4000.4, 1000);
        PointingDraft::write(document, 1, zones);
        QCOMPARE(changedLines(kTwoScreens, document.bytes()),
                 (QStringList{"[01_02_ZONE_X]4000", "[01_02_ZONE_Y]1000"}));
    }

    void aNewZoneGoesAfterItsScreensZones() {
        KeyDocument document(kTwoScreens);
        QList<PointingDraft::Zone> zones = PointingDraft::read(document, 1);
        zones.append({QRectF(10, 20, 30, 40), true});
        PointingDraft::write(document, 1, zones);
        const QStringList lines = TextFile::splitLines(TextFile::decode(document.bytes()));
        const qsizetype third = lines.indexOf(QStringLiteral("[01_03_ZONE_X]10"));
        // indexOf gives -1 for a line it does not find, so this check also fails when the new zone
        // was not written at all.
        QVERIFY(third > lines.indexOf(QStringLiteral("[01_02_ZONE_GAGNE]0")));
        QVERIFY(third < lines.indexOf(QStringLiteral("[02_FOND]fruits2.jpg")));
        QCOMPARE(lines.mid(third, 5),
                 (QStringList{"[01_03_ZONE_X]10", "[01_03_ZONE_Y]20", "[01_03_ZONE_L]30",
                              "[01_03_ZONE_H]40", "[01_03_ZONE_GAGNE]1"}));
        // The count is written along with the zones: appending to the list is enough, and the
        // caller does not touch [01_NB_ZONES].
        QCOMPARE(document.value(QStringLiteral("[01_NB_ZONES]")), QStringLiteral("3"));
    }

    // A zone taken away: the next ones take its number, the last one's entries go,
    // and the count follows.
    void aZoneRemovedRenumbersTheOthers() {
        KeyDocument document(kTwoScreens);
        QList<PointingDraft::Zone> zones = PointingDraft::read(document, 1);
        zones.removeFirst();
        PointingDraft::write(document, 1, zones);
        QCOMPARE(document.value(QStringLiteral("[01_NB_ZONES]")), QStringLiteral("1"));
        // The zone left over was number 2, at 3750. It is now first in the list, so its X must
        // stand under [01_01_ZONE_X] in place of 900.
        QCOMPARE(document.value(QStringLiteral("[01_01_ZONE_X]")), QStringLiteral("3750"));
        QVERIFY(!document.contains(QStringLiteral("[01_02_ZONE_X]")));
        QCOMPARE(PointingDraft::read(document, 1), zones);
        // Renumbering touches the zones' own entries only; a key of the same screen that the draft
        // does not know keeps its value.
        QCOMPARE(document.value(QStringLiteral("[01_CLE_INCONNUE]")), QStringLiteral("gardée"));
    }

    void newEntriesGoWhereThePlayersFilesKeepThem() {
        KeyDocument document(kTwoScreens);
        document.setValue(QStringLiteral("[DISCIPLINE]"), QStringLiteral("Vocabulaire"));
        // The file has no screen 3 yet: writing a frame under that number is what creates it. Only
        // the background is filled in, the other fields keep their defaults.
        ExerciseDraft::Frame third;
        third.fond = QStringLiteral("fruits3.jpg");
        ExerciseDraft::writeFrame(document, 3, third);
        const QStringList lines = TextFile::splitLines(TextFile::decode(document.bytes()));
        QCOMPARE(lines.indexOf(QStringLiteral("[DISCIPLINE]Vocabulaire")), 3);
        QVERIFY(lines.indexOf(QStringLiteral("[03_FOND]fruits3.jpg")) >
                lines.indexOf(QStringLiteral("[02_NB_ZONES]0")));
        QCOMPARE(ExerciseDraft::screens(document), (QList<int>{1, 2, 3}));
        // The part compared runs up to [EXECUTABLE_ASSOCIE], that is the title and the remark,
        // which must keep their bytes although entries were added further down.
        QVERIFY(document.bytes().startsWith(kTwoScreens.left(kTwoScreens.indexOf("[EXEC"))));
    }

    // A screen whose file leaves keys out reads them as empty or 0: written again
    // unchanged, they stay out.
    void absentKeysStayAbsent() {
        KeyDocument document(kTwoScreens);
        ExerciseDraft::Frame frame = ExerciseDraft::readFrame(document, 2);
        // Screen 2 has no [02_CONSIGNE_TAILLE], so this 0 stands for an absent key. Writing it
        // back must not add an entry with 0.
        QCOMPARE(frame.consigneTaille, 0);
        ExerciseDraft::writeFrame(document, 2, frame);
        ExerciseDraft::writeHeader(document, ExerciseDraft::readHeader(document));
        QCOMPARE(document.bytes(), kTwoScreens);
        // A value other than the one read for an absent key does create the entry, so 24 now
        // appears as a line of its own.
        frame.consigneTaille = 24;
        ExerciseDraft::writeFrame(document, 2, frame);
        QCOMPARE(changedLines(kTwoScreens, document.bytes()).first(),
                 QStringLiteral("[02_CONSIGNE_TAILLE]24"));
    }

    void multiLineTextsComeBackAsWritten() {
        KeyDocument document(kTwoScreens);
        ExerciseDraft::Header header = ExerciseDraft::readHeader(document);
        // An entry takes one line of the file, so a line break within the text is stored as a bar:
        // the two lines here become one value joined by "|", and reading splits them again.
        header.competences = QStringLiteral("Nommer des fruits\nCompter jusqu'à trois");
        ExerciseDraft::writeHeader(document, header);
        QCOMPARE(document.value(QStringLiteral("[COMPETENCES]")),
                 QStringLiteral("Nommer des fruits|Compter jusqu'à trois"));
        QCOMPARE(ExerciseDraft::readHeader(document).competences, header.competences);
    }

    // Zalmon's items: an item made a decoy gets its kind, and back to order loses it;
    // one taken out renumbers the next.
    void zalmonsItemsKeepTheirKeys() {
        // The first item has no VUE_TYPE, which makes it one to put in order; the second is
        // Inactive and has no ORIGINE keys. Between them they cover both the optional keys present
        // and the optional keys absent.
        const QByteArray file("[EXECUTABLE_ASSOCIE]ZALMON.EXE\r\n[01_FOND]f.jpg\r\n"
                              "[01_NB_ZONES]2\r\n"
                              "[01_01_VUE_FICHIER]un.png\r\n[01_01_VUE_X]100\r\n"
                              "[01_01_VUE_Y]200\r\n[01_01_ORIGINE_X]300\r\n"
                              "[01_01_ORIGINE_Y]400\r\n"
                              "[01_02_VUE_FICHIER]deux.png\r\n[01_02_VUE_TYPE]Inactive\r\n"
                              "[01_02_VUE_X]500\r\n[01_02_VUE_Y]600\r\n");
        KeyDocument document(file);
        QList<SequenceDraft::Item> items = SequenceDraft::read(document, 1);
        QCOMPARE(items.size(), 2);
        QVERIFY(items.at(0).toOrder());
        QVERIFY(!items.at(1).toOrder());
        // The start comes from ORIGINE_X and ORIGINE_Y, 300 and 400, not from VUE_X and VUE_Y,
        // which hold 100 and 200.
        QCOMPARE(items.at(0).start, QPointF(300, 400));
        SequenceDraft::write(document, 1, items);
        QCOMPARE(document.bytes(), file);
        items[0].kind = SequenceDraft::kDecoy;
        SequenceDraft::write(document, 1, items);
        QCOMPARE(changedLines(file, document.bytes()).first(),
                 QStringLiteral("[01_01_VUE_TYPE]Parasite"));
        // An empty kind takes the VUE_TYPE entry out rather than leaving it with no value;
        // otherwise the bytes could not equal the original file again.
        items[0].kind.clear();
        SequenceDraft::write(document, 1, items);
        QCOMPARE(document.bytes(), file);
        items.removeFirst();
        SequenceDraft::write(document, 1, items);
        QCOMPARE(SequenceDraft::read(document, 1), items);
        QVERIFY(!document.contains(QStringLiteral("[01_02_VUE_FICHIER]")));
        // The item moved from number 2 to number 1 brings its kind along: the old first item had
        // no VUE_TYPE, so this entry has to be added under the new number.
        QCOMPARE(document.value(QStringLiteral("[01_01_VUE_TYPE]")), QStringLiteral("Inactive"));
    }
};

SUITE_TEST_GUILESS_MAIN(TestKeyDocument)
#include "tst_keydocument.moc"
