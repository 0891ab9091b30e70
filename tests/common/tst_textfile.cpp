/*
 * Checks how shared text files are decoded, split, read and written, above all when a write is cut
 * short, the disk is full or other writers are at work. Most tests put a temporary folder in the
 * state that such an event leaves, make one or more calls, then look at the answer, at the content
 * and often at what else remains in the folder. The methods work together on that state: a read or
 * a write must cope with what an interrupted one left behind. Each test has its own folder or
 * small disk, so none depends on another.
 */
#include "fulldisk.h"
#include "testmain.h"
#include "textfile.h"

#include <atomic>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

// Reads the raw bytes without TextFile, so that an error in its decoding cannot hide one in its
// writing. A missing file gives an empty array, so comparing with some content also proves that
// the file is there.
QByteArray bytesOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole content with these exact bytes, with no conversion and no line end added, to
// make files that TextFile itself would not write, such as one with a cut last line.
void putBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
    }
}

} // namespace

class TestTextFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The rows fix the order of the choice: bytes that are valid UTF-8 throughout are read as
    // UTF-8, without their byte order mark, and any others are read as Windows-1252 from end to
    // end.
    void decode_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addRow("ascii") << QByteArray("chat\r\n") << QStringLiteral("chat\r\n");
        QTest::addRow("windows-1252 accents")
            << QByteArray("Le\xe7on \xe9t\xe9") << QStringLiteral("Leçon été");
        QTest::addRow("windows-1252 euro and oe")
            << QByteArray("\x80 \x9c\x75\x66") << QStringLiteral("€ œuf");
        QTest::addRow("utf-8 from a Linux editor")
            << QByteArray("Le\xc3\xa7on \xc3\xa9t\xc3\xa9") << QStringLiteral("Leçon été");
        QTest::addRow("utf-8 with a byte order mark")
            << QByteArray("\xef\xbb\xbf\xc3\xa0 bient\xc3\xb4t") << QStringLiteral("à bientôt");
        // C9 BB is one character in UTF-8 (9 * 64 + 59 = 0x27B) and two in Windows-1252. Such
        // bytes can be read both ways, and UTF-8 wins.
        QTest::addRow("windows-1252 bytes that also form utf-8 read as utf-8")
            << QByteArray("0\xc9\xbb.") << QStringLiteral("0\u027B.");
        // The first two bytes would be an é in UTF-8, but the last one begins a sequence that
        // never ends. One such byte turns the whole text to Windows-1252, so the first two become
        // two characters.
        QTest::addRow("invalid utf-8 is windows-1252")
            << QByteArray("\xc3\xa9t\xe9") << QStringLiteral("Ã©té");
    }
    void decode() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(TextFile::decode(bytes), text);
    }

    // This check is stricter than decode(), which gives some text for bytes that are refused here.
    void isWindows1252OrUtf8_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("text");
        QTest::addRow("ascii") << QByteArray("ti   Les sons\r\n") << true;
        QTest::addRow("windows-1252") << QByteArray("Le\xe7on \x80 \x9c") << true;
        QTest::addRow("utf-8") << QByteArray("Le\xc3\xa7on") << true;
        QTest::addRow("utf-8 with a byte order mark") << QByteArray("\xef\xbb\xbf\xc3\xa0") << true;
        // 0x81 stands for no character in Windows-1252, and the lone E9 at the end rules out
        // UTF-8: neither reading is left.
        QTest::addRow("undefined windows-1252 byte") << QByteArray("Le\x81on \xe9") << false;
        // The length is given because the literal holds NUL bytes: without it the array would stop
        // at the first one and the row would test only three bytes.
        QTest::addRow("utf-16") << QByteArray("\xff\xfet\0i\0", 6) << false;
        QTest::addRow("nul in ascii") << QByteArray("ti\0 ", 4) << false;
        QTest::addRow("empty") << QByteArray() << true;
        // Each of these bytes has a character in Windows-1252, yet the mix is refused: the valid
        // pair C3 A7 shows UTF-8, and the lone E9 breaks it.
        QTest::addRow("utf-8 beside a stray windows-1252 byte")
            << QByteArray("Le\xc3\xa7on d'\xe9t\xe9") << false;
        // The literal is cut after some escapes because \x takes every hexadecimal digit that
        // follows: the c of "cole" would otherwise become part of the number.
        QTest::addRow("windows-1252 letters that are no utf-8")
            << QByteArray("\xe0 l'\xe9"
                          "cole, \xe7"
                          "a \xe9"
                          "crit \xab\xa0oui\xa0\xbb")
            << true;
    }
    void isWindows1252OrUtf8() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, text);
        QCOMPARE(TextFile::isWindows1252OrUtf8(bytes), text);
    }

    void encodeKeepsWindows1252AndMarksTheRest() {
        QCOMPARE(TextFile::encode(QStringLiteral("Leçon € œ ÿ")),
                 QByteArray("Le\xe7on \x80 \x9c \xff"));
        // U+0100 has no place in Windows-1252: it becomes one question mark, and the letters
        // around it are kept.
        QCOMPARE(TextFile::encode(QStringLiteral("a\u0100b")), QByteArray("a?b"));
    }

    void splitLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::addRow("crlf") << QStringLiteral("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::addRow("lone lf") << QStringLiteral("a\nb") << QStringList{"a", "b"};
        QTest::addRow("lone cr") << QStringLiteral("a\rb\r") << QStringList{"a", "b"};
        // CR LF is one line end, but LF CR is two: after b the LF ends its line and the CR ends an
        // empty one, which gives the second empty string.
        QTest::addRow("mixed with empty lines")
            << QStringLiteral("a\r\n\r\nb\n\rc") << QStringList{"a", "", "b", "", "c"};
        // A last line with no end still counts, while an end after the last line opens no further
        // one: the first row gives two lines, not three.
        QTest::addRow("partial last line") << QStringLiteral("a\r\nb") << QStringList{"a", "b"};
        QTest::addRow("empty") << QString() << QStringList{};
    }
    void splitLines() {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(TextFile::splitLines(text), lines);
    }

    void writtenFileIsWindows1252WithCrLfAndReadsBack() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("AB.csv"));
        const QStringList lines{QStringLiteral("Num\tDate\tLeçon"), QStringLiteral("001\tété")};
        QVERIFY(TextFile::write(path, TextFile::joinLines(lines)));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The bytes are compared as they are on the disk: each accent takes one byte, and
        // joinLines() ends the last line too, so that the next append starts on a line of its own.
        QCOMPARE(file.readAll(), QByteArray("Num\tDate\tLe\xe7on\r\n001\t\xe9t\xe9\r\n"));
        QCOMPARE(TextFile::readLines(path), lines);
    }

    void appendAddsAtTheEndAndCreatesAMissingFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("new.txt"));
        // The file does not exist yet: the first append makes it and the second must add to it.
        // The text brings its own line end.
        QVERIFY(TextFile::append(path, QStringLiteral("un\r\n")));
        QVERIFY(TextFile::append(path, QStringLiteral("deux\r\n")));
        QCOMPARE(TextFile::readLines(path), (QStringList{"un", "deux"}));
    }

    void missingFileReadsEmptyAndUnwritablePathFails() {
        QTemporaryDir dir;
        // A missing file reads like an empty one, so a caller of read() cannot tell them apart by
        // the text.
        QCOMPARE(TextFile::read(dir.filePath(QStringLiteral("absent.txt"))), QString());
        // The folders on the way are not created: the call answers false, and so does the append
        // below.
        QVERIFY(!TextFile::write(dir.filePath(QStringLiteral("no/such/folder.txt")),
                                 QStringLiteral("x")));
        QVERIFY(!TextFile::append(dir.filePath(QStringLiteral("no/such/folder.txt")),
                                  QStringLiteral("x")));
    }

    // What a kill during a save left is removed at the next start, once old; a save
    // under way keeps its file, and nothing else is touched.
    // Writers appending to one results file at once (a class on one server): every
    // line is there once, whole, and each writer was told its line was written.
    void writersAtOnceLoseNoLine() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("AB.csv"));
        QVERIFY(TextFile::create(path, QStringLiteral("Num\tDate\r\n")));
        constexpr int kWriters = 4;
        constexpr int kLines = 150;
        std::atomic<int> failures{0};
        std::vector<std::thread> writers;
        for (int writer = 0; writer < kWriters; ++writer) {
            // The writer's number is copied, since the loop changes it while the threads run. The
            // rest is taken by reference and lives until the threads are joined.
            writers.emplace_back([&, writer] {
                for (int line = 0; line < kLines; ++line) {
                    if (!TextFile::append(path, QStringLiteral("%1\t%2\tune leçon entière\r\n")
                                                    .arg(writer)
                                                    .arg(line, 3, 10, QLatin1Char('0')))) {
                        // Failures are only counted here and checked after the join: a QVERIFY in
                        // a thread would leave the lambda, not the test.
                        ++failures;
                    }
                }
            });
        }
        for (std::thread &writer : writers) {
            writer.join();
        }
        QCOMPARE(failures.load(), 0);
        QStringList lines = TextFile::readLines(path);
        QCOMPARE(lines.takeFirst(), QStringLiteral("Num\tDate"));
        // The lines are counted before and after duplicates are removed, and both counts must be 4
        // * 150 = 600. The first alone would miss one line lost and another doubled; the second
        // alone would miss a doubled one. This works because the writer and the line number make
        // each line unique.
        QCOMPARE(lines.size(), kWriters * kLines);
        lines.removeDuplicates();
        QCOMPARE(lines.size(), kWriters * kLines);
        for (const QString &line : std::as_const(lines)) {
            QVERIFY2(line.endsWith(QStringLiteral("\tune leçon entière")), qPrintable(line));
        }
        // No lock is left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"AB.csv"});
    }

    // A list that is there but cannot be read whole is not replaced by a merge
    // with nothing, which would drop every name it holds.
    void anUpdateLeavesAFileItCannotRead_data() {
        QTest::addColumn<QString>("how");
        QTest::addRow("larger than a text may be") << "large";
        QTest::addRow("not a regular file") << "pipe";
    }
    void anUpdateLeavesAFileItCannotRead() {
        QFETCH(QString, how);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ZTR_ELV.TXT"));
        if (how == u"large") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            const QByteArray line(99, 'a');
            // The loop stops at the first size above 4 MiB (4,194,304 bytes): with 100 bytes a
            // line that is 41,944 lines, or 4,194,400 bytes.
            while (file.size() <= 4 * 1024 * 1024) {
                file.write(line + '\n');
            }
        } else {
            // Opening a pipe to read normally blocks until something opens it to write, and
            // nothing does here: an update that did so would hang the test instead of failing it.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        const QFileInfo before(path);
        bool changed = false;
        QVERIFY(!TextFile::update(path, [&changed](const QString &text) {
            changed = true;
            return text + QStringLiteral("Camille\r\n");
        }));
        // The change must not even be asked for: it would be given an empty or partial text, and
        // its result would then look like a list worth saving.
        QVERIFY(!changed);
        // The reason is checked as well, because a false answer alone could come from another
        // failure, such as a lock that was not obtained.
        QCOMPARE(TextFile::lastError(),
                 QStringLiteral("le fichier déjà là n'a pas pu être lu en entier"));
        const QFileInfo after(path);
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.isFile(), before.isFile());
    }

    // Nothing to read and unable to read are different cases: an absent or empty file is a valid
    // start, whereas one that is there but unreadable makes the update fail.
    void anUpdateOfAMissingOrEmptyFileStartsFromNothing() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ZTR_ELV.TXT"));
        const auto add = [](const QString &text) {
            return text + QStringLiteral("Léa\r\n");
        };
        QVERIFY(TextFile::update(path, add));
        QVERIFY(TextFile::write(path, QString()));
        QVERIFY(TextFile::update(path, add));
        // One name, not two: the file was emptied between the updates, so the second one also
        // started from an empty text.
        QCOMPARE(TextFile::readLines(path), QStringList{"Léa"});
    }

    // Another machine that replaces the list can make it look missing for a moment
    // through a client of the school's server: the names it holds are not lost.
    void aFileMissingForAMomentIsWaitedFor() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ZTR_ELV.TXT"));
        const QString aside = dir.filePath(QStringLiteral("ailleurs"));
        QVERIFY(TextFile::write(aside, QStringLiteral("Léa\r\nNoé\r\n")));
        // The list comes back 90 ms after the thread starts, while the update is looking for it.
        // QFile::rename() does not replace an existing file, so if the update wrote at once, Léa
        // and Noé would stay under the other name and the final check would find Inès alone.
        std::thread other([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(90));
            QFile::rename(aside, path);
        });
        const bool updated = TextFile::update(
            path, [](const QString &text) { return text + QStringLiteral("Inès\r\n"); });
        // The thread is joined before any check: a failed QVERIFY returns from the test, and
        // destroying a std::thread that is not joined ends the whole program.
        other.join();
        QVERIFY(updated);
        QCOMPARE(TextFile::readLines(path), (QStringList{"Léa", "Noé", "Inès"}));
    }

    // A client that lost the school's server for a moment shows no folder at all:
    // the list is read once the folder is back, never taken for an empty one.
    void aFolderGoneForAMomentIsWaitedFor() {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("classe"));
        const QString away = dir.filePath(QStringLiteral("ailleurs"));
        QVERIFY(QDir().mkdir(folder));
        const QString path = folder + QStringLiteral("/ZTR_ELV.TXT");
        QVERIFY(TextFile::write(path, QStringLiteral("Léa\r\nNoé\r\n")));
        QVERIFY(QDir().rename(folder, away));
        // For 300 ms the path has no parent folder, so neither the list nor a lock beside it can
        // exist. The update must wait for both, then add to the two names already saved.
        std::thread other([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            QDir().rename(away, folder);
        });
        const bool updated = TextFile::update(
            path, [](const QString &text) { return text + QStringLiteral("Inès\r\n"); });
        other.join();
        QVERIFY(updated);
        QCOMPARE(TextFile::readLines(path), (QStringList{"Léa", "Noé", "Inès"}));
    }

    // A machine switched off while its file stood aside for its replacement (a
    // server that cannot rename over a file): the file is read where it stands,
    // and the next write under its lock starts from it and puts it back.
    void aWriteCutWhileTheFileStoodAsideLosesNothing_data() {
        QTest::addColumn<QString>("write");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QStringList>("after");
        const QStringList before{"Léa", "Noé"};
        QTest::newRow("update") << "update" << true << before + QStringList{"Inès"};
        QTest::newRow("append") << "append" << true << before + QStringList{"Inès"};
        // A list that stands aside counts as existing, so create() refuses and adds nothing. It
        // still puts the list back in its place, as the checks common to the three rows require.
        QTest::newRow("create") << "create" << false << before;
    }

    void aWriteCutWhileTheFileStoodAsideLosesNothing() {
        QFETCH(QString, write);
        QFETCH(bool, written);
        QFETCH(QStringList, after);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ZTR_ELV.TXT"));
        // Only the aside file exists at this point, as after a stop between moving the old list
        // away and putting the new one in.
        QVERIFY(TextFile::write(TextFile::asidePath(path), QStringLiteral("Léa\r\nNoé\r\n")));
        // Reading finds the names before any write has repaired the folder, so a program that only
        // reads sees the list too.
        QCOMPARE(TextFile::readLines(path), (QStringList{"Léa", "Noé"}));
        const QString line = QStringLiteral("Inès\r\n");
        const bool done =
            write == u"update"
                ? TextFile::update(path, [&line](const QString &text) { return text + line; })
            : write == u"append" ? TextFile::append(path, line)
                                 : TextFile::create(path, line);
        QCOMPARE(done, written);
        QCOMPARE(TextFile::readLines(path), after);
        QVERIFY(QFileInfo(path).isFile());
        // The aside file must be gone: reads fall back on it when the list is missing, so an
        // outdated copy could later pass for the current names.
        QVERIFY(!QFileInfo::exists(TextFile::asidePath(path)));
    }

    void aFileInItsPlaceIsReadRatherThanItsFormerSelf() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ZTR_ELV.TXT"));
        // The older list is put aside first and the newer one written in place after it: the
        // reader must get Noé, whatever has become of the aside file.
        QVERIFY(TextFile::write(TextFile::asidePath(path), QStringLiteral("Léa\r\n")));
        QVERIFY(TextFile::write(path, QStringLiteral("Noé\r\n")));
        QCOMPARE(TextFile::readLines(path), QStringList{"Noé"});
    }

    void leftoversOfCutWritesAreRemoved() {
        QTemporaryDir dir;
        const auto make = [&dir](const QString &name, int minutesAgo) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("x");
            // The bytes are flushed before the date is set: written later, when the file closes,
            // they would set the modification time back to now and the file would not look old.
            file.flush();
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutesAgo),
                                     QFileDevice::FileModificationTime));
        };
        make(QStringLiteral(".enregistrement-a1B2c3"), 60);
        // The same kind of name as the one above, but just written: a save may still be using it,
        // so its age is what keeps it.
        make(QStringLiteral(".enregistrement-d4E5f6"), 0);
        // Old and with the right beginning, but followed by words instead of six letters and
        // digits: the prefix alone does not make a file a leftover.
        make(QStringLiteral(".enregistrement-notes-du-maitre"), 60);
        make(QStringLiteral("AB.csv"), 60);
        TextFile::removeLeftovers(dir.path());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{QStringLiteral(".enregistrement-d4E5f6"),
                              QStringLiteral(".enregistrement-notes-du-maitre"),
                              QStringLiteral("AB.csv")}));
    }

    void aFullDiskKeepsTheOldFileAndSaysSo() {
        FullDisk disk;
        if (!disk.mounted()) {
            QSKIP("a small disk can only be mounted as root");
        }
        const QString names = disk.path(QStringLiteral("ZTR_ELV.TXT"));
        const QString results = disk.path(QStringLiteral("AB.csv"));
        QVERIFY(TextFile::write(names, QStringLiteral("Léa\r\nPaul\r\n")));
        QVERIFY(TextFile::create(results, QStringLiteral("Num\tDate\r\n001\tlundi\r\n")));
        // Both files are written while there is still room, so that each failure below has an
        // earlier content to preserve.
        disk.fill();
        // The new list must not be written over the old one: with no room left, that would lose
        // names already saved. The old bytes are checked in full just after.
        QVERIFY(!TextFile::write(names, QStringLiteral("Léa\r\nPaul\r\nZoé\r\n")));
        QCOMPARE(bytesOf(names), QByteArray("L\xe9"
                                            "a\r\nPaul\r\n"));
        // An append adds to the file itself, and a part of the text could still find room: after
        // the failure the file must have exactly its former bytes, with no piece of the long line.
        QVERIFY(!TextFile::append(results, QString(8000, u'x') + QStringLiteral("\r\n")));
        QCOMPARE(bytesOf(results), QByteArray("Num\tDate\r\n001\tlundi\r\n"));
        QVERIFY(!TextFile::create(disk.path(QStringLiteral("CD.csv")), QString(3000, u'x')));
        // A failed create() must not leave an empty or partial file: the next create() would find
        // the name taken and refuse it.
        QVERIFY(!QFile::exists(disk.path(QStringLiteral("CD.csv"))));
        // Nothing of the failed saves is left behind.
        QCOMPARE(QDir(disk.path(QString())).entryList(QDir::Files | QDir::Hidden).size(), 3);
    }

    void aTornLastLineIsEndedBeforeTheNextOne() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("AB.csv"));
        // The last line has no end, as when a writer stopped halfway. Added directly, the next one
        // would give "Les syllabes et003" and spoil both. The cut line is kept as it is, so four
        // lines are read.
        putBytes(path, "Num\r\n001\t2\r\n002\tLes syllabes et");
        QVERIFY(TextFile::append(path, QStringLiteral("003\t8\r\n")));
        QCOMPARE(TextFile::readLines(path),
                 (QStringList{"Num", "001\t2", "002\tLes syllabes et", "003\t8"}));
    }

    void aNewFileNeverReplacesAnother() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("AB.csv"));
        putBytes(path, "Num\r\n001\tLes sons\r\n");
        // The refusal is what lets several machines try one new code at once: the one whose
        // create() answers true has it, and the others learn that it is taken.
        QVERIFY(!TextFile::create(path, QStringLiteral("Num\r\n")));
        QCOMPARE(bytesOf(path), QByteArray("Num\r\n001\tLes sons\r\n"));
    }

    void aSavedFileKeepsItsPermissions() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ZTR_ELV.TXT"));
        putBytes(path, "Paul\r\n");
        // chmod() sets the mode exactly, whereas the mode of a newly created file is reduced by
        // the umask. 0660 lets the group write, which a replacement made with default rights could
        // lose for the other users of the list.
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0660), 0);
        QVERIFY(TextFile::write(path, QStringLiteral("Paul\r\nZoé\r\n")));
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
        // The mask drops the file type that st_mode also holds and keeps the permission bits with
        // the set-id and sticky ones.
        QCOMPARE(info.st_mode & 07777, mode_t(0660));
    }

    void aPlantedLinkIsNeverWrittenThrough() {
        QTemporaryDir dir;
        const QString victim = dir.filePath(QStringLiteral("victime.txt"));
        putBytes(victim, "secret\r\n");
        const QString vosk = dir.filePath(QStringLiteral("vosk.dat"));
        const QString names = dir.filePath(QStringLiteral("ZTR_ELV.TXT"));
        QVERIFY(QFile::link(victim, vosk));
        QVERIFY(QFile::link(victim, names));
        // write() replaces what bears the name: the link gives way to a regular file, and the file
        // it pointed to is left as it was.
        QVERIFY(TextFile::write(vosk, QStringLiteral("ok\r\n")));
        // append() has to add to what is already there, and create() needs a free name: with a
        // link in the place, both refuse instead of following it.
        QVERIFY(!TextFile::append(names, QStringLiteral("Léa\r\n")));
        QVERIFY(!TextFile::create(names, QStringLiteral("Léa\r\n")));
        QCOMPARE(bytesOf(victim), QByteArray("secret\r\n"));
        // Reading the content is not enough, since a read follows links: this check shows that the
        // name is now a file of its own.
        QVERIFY(!QFileInfo(vosk).isSymLink());
        QCOMPARE(bytesOf(vosk), QByteArray("ok\r\n"));
    }
};

SUITE_TEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
