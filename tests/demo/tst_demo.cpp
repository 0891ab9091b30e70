/*
 * Walks through the demo data in DEMO_DIR and checks that the lesson lines can be played with the
 * files present. initTestCase fills the screen table first, since the line test asks that table
 * which codes it knows, whether it refuses a line and which pictures the line needs. Pictures are
 * decoded, while sounds are judged by their size and first bytes.
 */
#include "fileservices.h"
#include "lessonline.h"
#include "lessonlist.h"
#include "screenregistry.h"
#include "screentable.h"
#include "testmain.h"
#include "tilvanofolders.h"
#include "windowsname.h"
#include "wordhelpers.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTest>

namespace {

bool isPicture(const QString &path) {
    QImageReader reader(path);
    // canRead alone does not decode the image, so read is called as well and a null result counts
    // as a failure.
    return reader.canRead() && !reader.read().isNull();
}

bool isMp3(const QString &path) {
    QFile file(path);
    // The size test also guarantees that the read below has bytes to return, so head.at(0) stays
    // in range on a readable file.
    if (!file.open(QIODevice::ReadOnly) || file.size() < 1000) {
        return false;
    }
    const QByteArray head = file.read(3);
    // Accepts an ID3 tag or a first byte of 0xFF, with which an MPEG audio frame begins. The cast
    // matters where char is signed: the byte would otherwise compare as -1, not 255.
    return head == "ID3" || (static_cast<unsigned char>(head.at(0)) == 0xFF);
}

} // namespace

class TestDemo : public QObject {
    Q_OBJECT

    TilvanoFolders folders_{QStringLiteral(DEMO_DIR)};
    // Stays without screens until initTestCase registers them.
    ScreenTable table_;

private Q_SLOTS:
    void initTestCase() {
        registerExerciseScreens(table_);
        QVERIFY2(DossierExiste(folders_.Chemin_Progressions), DEMO_DIR);
    }

    void everyLessonIsListedWithATitle() {
        const QList<LessonList::Entry> entries =
            LessonList::RemplitLecons(folders_.Chemin_Progressions, QString());
        QVERIFY(entries.size() >= 5);
        for (const LessonList::Entry &entry : entries) {
            QVERIFY2(!entry.text.mid(4).startsWith(u'.'), qPrintable(entry.text));
        }
    }

    void lessonsAreWindows1252WithCrLf() {
        QFile file(folders_.Chemin_Progressions + QStringLiteral("LEC_003.TXT"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // In Windows-1252 the accented letter is the single byte E9, where UTF-8 would hold two.
        // The literal is split because the b of "but" is a hex digit and would be taken into the
        // escape.
        QVERIFY(bytes.contains("d\xe9"
                               "but"));
        // Equal counts mean that no line feed stands without its carriage return.
        QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
    }

    void everyLineIsTakenAndEveryWordHasItsFiles() {
        int exercises = 0;
        QSet<QString> codes;
        for (const QString &name : LessonList::lessonFiles(folders_.Chemin_Progressions)) {
            for (const QString &line : ChargeLignes(folders_.Chemin_Progressions + name)) {
                const LessonLine parsed(line);
                // Instruction lines are looked at before the table is asked, so their sound is
                // checked even if the table does not know the code. A line without a sound code is
                // allowed.
                if (parsed.code == QLatin1String("mi")) {
                    const InstructionLine instruction(line);
                    if (!instruction.soundCode.isEmpty()) {
                        QVERIFY2(isMp3(folders_.ressource(instruction.soundCode +
                                                          QStringLiteral(".mp3"))),
                                 qPrintable(line));
                    }
                }
                // Lines with codes the table does not know are not counted as exercises.
                if (!table_.knows(parsed.code)) {
                    continue;
                }
                ++exercises;
                codes.insert(parsed.code);
                // An empty refusal means the line is accepted; otherwise its text goes into the
                // failure message.
                QVERIFY2(table_.refusal(line).isEmpty(),
                         qPrintable(name + QStringLiteral(": ") + line + QStringLiteral(" - ") +
                                    table_.refusal(line)));
                // One stem stands for two files, a .jpg and an .mp3 of the same name, and both
                // must be there.
                for (const QString &stem : table_.pictureStems(line)) {
                    QVERIFY2(isPicture(folders_.base(stem + QStringLiteral(".jpg"))),
                             qPrintable(stem));
                    QVERIFY2(isMp3(folders_.base(stem + QStringLiteral(".mp3"))), qPrintable(stem));
                }
            }
        }
        QVERIFY(exercises >= 20);
        // Every code whose screen exists has demo lines.
        for (const char *code : {"e1", "e2", "e4", "e7", "e5", "c2", "d1", "d2", "d4", "o1", "r1",
                                 "r2", "r4", "r5", "r8", "r7"}) {
            QVERIFY2(codes.contains(QLatin1String(code)), code);
        }
    }

    void everySoundAndPictureTheProgramNamesExists() {
        for (const char *sound :
             {"0A", "0B", "0C", "0D", "0E", "0F", "0G", "0H", "b_reussi", "b_echec"}) {
            QVERIFY2(isMp3(folders_.ressource(QLatin1String(sound) + QStringLiteral(".mp3"))),
                     sound);
        }
        QVERIFY(isPicture(folders_.ressource(QStringLiteral("etoile_ok.jpg"))));
        QVERIFY(isPicture(folders_.ressource(QStringLiteral("etoile_sombre.jpg"))));
        // Written with a backslash and resolved from the application folder, so this also passes
        // through the Windows name lookup.
        QVERIFY(isPicture(
            resolveWindowsName(folders_.Chemin_Appli, QStringLiteral("ressources\\tobrin.jpg"))));
    }
};

SUITE_TEST_MAIN(TestDemo)
#include "tst_demo.moc"
