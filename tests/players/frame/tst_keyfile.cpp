/*
 * Checks the reading and writing of the bracketed-key text files that exercises and hand-off files
 * use. A file is read into text with uniform CRLF line ends, a value is looked up or replaced in
 * that text, and the result is written back. The key functions work on text alone, so most tests
 * need no file. Number parsing, the colour table and multi-line values are covered as well, since
 * they turn such values into usable data.
 */
#include "keyfile.h"
#include "palette.h"
#include "recorders.h"
#include "services.h"
#include "testmain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace KeyFile;

class TestKeyFile : public QObject {
    Q_OBJECT

    RecordingDialogs *dialogs_ = nullptr;

private Q_SLOTS:
    // A new recorder for each row lets the tests tell a lookup that stays silent from one that
    // warns.
    void init() { dialogs_ = install<RecordingDialogs>(Services::setDialogs); }

    // A value runs from the end of its key to the next CRLF, or to the end of the text, and is
    // trimmed.
    void litCle_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        QTest::addRow("spaces trimmed") << "[TITRE]"
                                        << "[TITRE]  Les animaux  \r\n"
                                        << "Les animaux";
        QTest::addRow("no separator needed") << "[TITRE]"
                                             << "[TITRE]Les animaux"
                                             << "Les animaux";
        // Brackets after the key belong to the value; only a CRLF ends it.
        QTest::addRow("brackets inside the value") << "[TITRE]"
                                                   << "[TITRE]Les [grands] animaux]\r\n"
                                                   << "Les [grands] animaux]";
        // The whole key is searched for, so [1_FOND] on the line above does not answer for
        // [01_FOND].
        QTest::addRow("two digits differ from one") << "[01_FOND]"
                                                    << "[1_FOND]y.bmp\r\n[01_FOND]x.bmp\r\n"
                                                    << "x.bmp";
        QTest::addRow("case counts") << "[TITRE]"
                                     << "[titre]Les animaux\r\n"
                                     << "";
        QTest::addRow("first occurrence wins") << "[NB]"
                                               << "[NB]3\r\n[NB]4\r\n"
                                               << "3";
        // The key need not begin its line; whatever stands before it is ignored.
        QTest::addRow("anywhere in a line") << "[NB]"
                                            << "texte [NB] 7 \r\n"
                                            << "7";
        QTest::addRow("absent") << "[NB]"
                                << "[TITRE]x\r\n"
                                << "";
        // A bare LF does not end a value. This is why files have to go through LitFichier, which
        // turns every line end into CRLF, before they are searched.
        QTest::addRow("lone LF stays in the value") << "[A]"
                                                    << "[A]un\ndeux\r\n"
                                                    << "un\ndeux";
    }
    void litCle() {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(QString, value);
        QCOMPARE(LitCle(key, text), value);
        // An absent key is an ordinary case and gives an empty value without a warning.
        QVERIFY(dialogs_->warnings.isEmpty());
    }

    void lineOfTheKeyThatLitCleReads_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("line");
        QTest::addRow("first line") << "[TITRE]" << 1;
        QTest::addRow("first occurrence") << "[NB]" << 3;
        QTest::addRow("inside a line") << "[X]" << 4;
        // Lines are counted from 1, so 0 is free to mean that the key is absent.
        QTest::addRow("absent") << "[FOND]" << 0;
    }
    void lineOfTheKeyThatLitCleReads() {
        QFETCH(QString, key);
        QFETCH(int, line);
        const QString text = QStringLiteral("[TITRE]a\r\n\r\n[NB]3\r\ntexte [X]1 [NB]4\r\n");
        QCOMPARE(KeyFile::lineOf(key, text), line);
    }

    // A key without its opening bracket is reported but still searched for as given, so the value
    // x is found.
    void malformedKeyWarnsAndGoesOn() {
        QCOMPARE(LitCle(QStringLiteral("TITRE]"), QStringLiteral("TITRE]x\r\n")),
                 QStringLiteral("x"));
        QCOMPARE(dialogs_->warnings.size(), 1);
        QCOMPARE(dialogs_->warnings.first().title, QStringLiteral("Débogage programme."));
        QCOMPARE(
            dialogs_->warnings.first().text,
            QStringLiteral(
                "Attention : Erreur dans la clé TITRE]\r\nLe programme va néanmoins continuer."));
    }

    void ecritCle_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("result");
        // Appending always puts a CRLF first, even to an empty text.
        QTest::addRow("new file") << ""
                                  << "0"
                                  << "\r\n[SCORE]0";
        // All that follows the key on its line is replaced, and the final CRLF of the text is
        // dropped. Writing the file adds it back.
        QTest::addRow("replaces the rest of the line")
            << "[TITRE]x\r\n[SCORE]065 ancien\r\n[FIN]1\r\n"
            << "075"
            << "[TITRE]x\r\n[SCORE]075\r\n[FIN]1";
        QTest::addRow("appends when absent") << "[TITRE]x"
                                             << "075"
                                             << "[TITRE]x\r\n[SCORE]075";
        // Only the first occurrence changes, the same one that LitCle reads, so a value written is
        // the value read next.
        QTest::addRow("changes only the first") << "[SCORE]1\r\n[SCORE]2\r\n"
                                                << "9"
                                                << "[SCORE]9\r\n[SCORE]2";
    }
    void ecritCle() {
        QFETCH(QString, text);
        QFETCH(QString, value);
        QFETCH(QString, result);
        QCOMPARE(EcritCle(QStringLiteral("[SCORE]"), text, value), result);
    }

    // EcritCle removes the last line end and EcritFichier adds one. Two rounds are needed to see
    // that these balance: otherwise each save would add an empty line at the end.
    void fileRoundTripKeepsOneFinalLineEnd() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("PRESENTE.FLG"));
        QVERIFY(EcritFichier(
            path, EcritCle(QStringLiteral("[SCORE]"), LitFichier(path), QStringLiteral("065"))));
        QVERIFY(EcritFichier(
            path, EcritCle(QStringLiteral("[SCORE]"), LitFichier(path), QStringLiteral("070"))));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("\r\n[SCORE]070\r\n"));
    }

    void litFichierEndsEveryLineWithCrLf() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ex.dat"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Mixes a lone CR, CRLF, lone LF, an empty line and a last line without an end. The byte
        // E7 must be read as ç, so the file is taken as single-byte text and not as UTF-8.
        file.write(
            "[TITRE]Le\xe7on\r[NIVEAU_CLASSE]CP\r\n[X]1\n[EXECUTABLE_ASSOCIE]QUIVET.EXE\n\n[Y]2");
        file.close();
        const QString text = LitFichier(path);
        // Each kind of line end becomes one CRLF, the empty line is kept, and the unfinished last
        // line receives its end.
        QCOMPARE(text, QStringLiteral("[TITRE]Leçon\r\n[NIVEAU_CLASSE]CP\r\n[X]1\r\n"
                                      "[EXECUTABLE_ASSOCIE]QUIVET.EXE\r\n\r\n[Y]2\r\n"));
        // A file saved with LF line ends gives each key its own value.
        QCOMPARE(LitCle(QStringLiteral("[X]"), text), QStringLiteral("1"));
        // A missing file reads as empty text, which lets a first save start from nothing.
        QCOMPARE(LitFichier(dir.filePath(QStringLiteral("absent.dat"))), QString());
    }

    void longTextsAreReadWhole() {
        // 40000 characters go past 32767, the limit of a signed 16-bit length, so a position held
        // in such a number would miss the key.
        const QString text = QString(40000, u'x') + QStringLiteral("\r\n[FIN]oui\r\n");
        QCOMPARE(LitCle(QStringLiteral("[FIN]"), text), QStringLiteral("oui"));
    }

    void numbers_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("number");
        QTest::addColumn<int>("integer");
        QTest::addRow("integer") << "12" << 12.0 << 12;
        // Reading stops at the first character that cannot belong to the number. The integer is 2
        // because a half goes to the even neighbour.
        QTest::addRow("leading decimal") << "2.5cm" << 2.5 << 2;
        // Here the even neighbour is above, so 3.5 gives 4; in the negative row below, -4.5 gives
        // -4.
        QTest::addRow("half to even up") << "3.5" << 3.5 << 4;
        // A comma ends the number: the fraction is dropped before any rounding, and so the result
        // is 7 and not 8.
        QTest::addRow("comma is no point") << "7,9" << 7.0 << 7;
        QTest::addRow("empty") << "" << 0.0 << 0;
        QTest::addRow("not a number") << "abc" << 0.0 << 0;
        QTest::addRow("negative") << "-4.5" << -4.5 << -4;
        // The integer is held at 32767, the largest signed 16-bit value, while the decimal form
        // keeps the full number.
        QTest::addRow("too large") << "99999" << 99999.0 << 32767;
    }
    void numbers() {
        QFETCH(QString, value);
        QFETCH(double, number);
        QFETCH(int, integer);
        QCOMPARE(KeyFile::number(value), number);
        QCOMPARE(KeyFile::integer(value), integer);
    }

    void palette_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QColor>("colour");
        QTest::addRow("black") << 0 << QColor(0, 0, 0);
        QTest::addRow("brown") << 6 << QColor(128, 128, 0);
        QTest::addRow("light grey") << 7 << QColor(192, 192, 192);
        QTest::addRow("light red") << 12 << QColor(255, 0, 0);
        QTest::addRow("white") << 15 << QColor(255, 255, 255);
        // Indexes run from 0 to 15, and one outside on either side gives black instead of failing.
        QTest::addRow("outside") << 16 << QColor(0, 0, 0);
        QTest::addRow("below") << -1 << QColor(0, 0, 0);
    }
    void palette() {
        QFETCH(int, index);
        QFETCH(QColor, colour);
        QCOMPARE(Palette::couleur(index), colour);
    }

    // A value has to fit on one line of the file, so a bar marks each line break and is turned
    // into CRLF for display.
    void multiLineValues() {
        QCOMPARE(multiLine(QStringLiteral("lire|écrire")), QStringLiteral("lire\r\nécrire"));
    }
};

SUITE_TEST_MAIN(TestKeyFile)
#include "tst_keyfile.moc"
