/*
 * Covers the helpers that stand between a lesson file and the screen: splitting lesson and
 * instruction lines, folding and masking words, counting patterns, shuffling pieces, loading
 * lines, and showing words and pictures. The text helpers are compared with tables of expected
 * strings, and the shuffle is tried over many fixed seeds so that a failure can be repeated. The
 * display tests read a real widget back, through its letters and colours, its drawn pixels or its
 * position in twips.
 */
#include "lessonline.h"
#include "randomsource.h"
#include "richtextbox.h"
#include "testmain.h"
#include "twipsstage.h"
#include "worddisplay.h"
#include "wordhelpers.h"
#include "wordmarks.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

class TestWordHelpers : public QObject {
    Q_OBJECT

    static QImage drawn(const QString &word, const QString &family) {
        RichTextBox box;
        box.resize(260, 65);
        box.show();
        AfficheMot(word, &box, family, 36, BracedLetters::Black);
        return box.grab().toImage();
    }
    // Gives the smallest rectangle holding all pixels darker than mid grey. It starts as a null
    // rectangle, which the union ignores, so the first dark pixel sets it. If nothing was drawn it
    // stays empty.
    static QRect inkOf(const QImage &image) {
        QRect ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 128) {
                    ink |= QRect(x, y, 1, 1);
                }
            }
        }
        return ink;
    }

private Q_SLOTS:
    // The code is the first two characters and the payload starts at the sixth, whatever stands
    // between: both three spaces and a dash between spaces are dropped. An option is the exact
    // ending space, bar, two spaces, bar, space and one letter. It is cut from the payload and its
    // letter chooses the display.
    void lessonLine_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("payload");
        QTest::addColumn<LessonLine::Display>("display");
        QTest::addRow("plain") << "e1   {ch}o co lat"
                               << "e1"
                               << "{ch}o co lat" << LessonLine::Display::Plain;
        QTest::addRow("option k") << "e2 - [{ch}at |  | k"
                                  << "e2"
                                  << "[{ch}at" << LessonLine::Display::Masked;
        QTest::addRow("option h") << "e5   le chat |  | h"
                                  << "e5"
                                  << "le chat" << LessonLine::Display::Handwriting;
        // With a single space between the bars the ending is ordinary text, so it stays in the
        // payload and the display is plain.
        QTest::addRow("one space less: no option") << "e5   le chat | | h"
                                                   << "e5"
                                                   << "le chat | | h" << LessonLine::Display::Plain;
        // The ending without its letter is not an option either, and even its last space is kept.
        QTest::addRow("marker without letter keeps it")
            << "e5   le chat |  | "
            << "e5"
            << "le chat |  | " << LessonLine::Display::Plain;
        QTest::addRow("option m") << "e1   cha peau |  | m"
                                  << "e1"
                                  << "cha peau" << LessonLine::Display::Model;
        // A letter with no display of its own is still cut off, and is told apart from having no
        // option.
        QTest::addRow("another letter") << "e4   a b c |  | z"
                                        << "e4"
                                        << "a b c" << LessonLine::Display::Other;
        // A line shorter than six characters gives an empty payload instead of reading past its
        // end.
        QTest::addRow("short line") << "ti"
                                    << "ti"
                                    << "" << LessonLine::Display::Plain;
    }
    void lessonLine() {
        QFETCH(QString, line);
        QFETCH(QString, code);
        QFETCH(QString, payload);
        QFETCH(LessonLine::Display, display);
        const LessonLine parsed(line);
        QCOMPARE(parsed.code, code);
        QCOMPARE(parsed.payload, payload);
        QCOMPARE(parsed.display, display);
    }

    // An underscore anywhere in the text makes it count as recorded. The sound code is then the
    // six characters after the first, and the text starts at the ninth: _CONS01_Montre gives
    // CONS01 and Montre.
    void instructionLine_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<QString>("text");
        QTest::addRow("spoken") << "mi   Clique sur le dessin."
                                << ""
                                << "Clique sur le dessin.";
        QTest::addRow("recorded") << "mi   _CONS01_Montre les mots."
                                  << "CONS01"
                                  << "Montre les mots.";
        // The underscores here only stand for a hidden word, yet the line is split at the same
        // fixed places. T is dropped, the next six characters become the sound code, the l is
        // dropped, and the text starts at the e of le.
        QTest::addRow("underscore for another reason") << "mi   Trouve le mot ___ caché."
                                                       << "rouve "
                                                       << "e mot ___ caché.";
    }
    void instructionLine() {
        QFETCH(QString, line);
        QFETCH(QString, sound);
        QFETCH(QString, text);
        const InstructionLine parsed(line);
        QCOMPARE(parsed.soundCode, sound);
        QCOMPARE(parsed.text, text);
    }

    // One text goes through four functions. SansAccents lowers the case and folds accents but
    // keeps marks and spaces. RetireBalises removes braces, brackets, points and spaces but keeps
    // case and accents. MasqueLettres turns characters into underscores and keeps spaces.
    // WordMarks::stem gives what the first two would give together, which suits comparing words.
    void folding_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sansAccents");
        QTest::addColumn<QString>("retireBalises");
        QTest::addColumn<QString>("masque");
        QTest::addColumn<QString>("stem");
        QTest::addRow("capital accent") << "Éléphant"
                                        << "elephant"
                                        << "Éléphant"
                                        << "________"
                                        << "elephant";
        // Braces vanish from the mask, so {ch}o gives three underscores and not five.
        QTest::addRow("syllables and braces") << "{ch}o co lat"
                                              << "{ch}o co lat"
                                              << "chocolat"
                                              << "___ __ ___"
                                              << "chocolat";
        // Unlike braces, brackets and the point are masked like letters: nine characters give nine
        // underscores.
        QTest::addRow("brackets and point") << "[le.chat]"
                                            << "[le.chat]"
                                            << "lechat"
                                            << "_________"
                                            << "lechat";
        QTest::addRow("point is no space") << "le.chat"
                                           << "le.chat"
                                           << "lechat"
                                           << "_______"
                                           << "lechat";
        QTest::addRow("every accent") << "àâäéèêëîïôûùç"
                                      << "aaaeeeeiiouuc"
                                      << "àâäéèêëîïôûùç"
                                      << "_____________"
                                      << "aaaeeeeiiouuc";
        // The folding covers only the accents of the row above. Here œ and ü keep their form and
        // are merely put in lower case.
        QTest::addRow("others unchanged") << "Œuf über"
                                          << "œuf über"
                                          << "Œufüber"
                                          << "___ ____"
                                          << "œufüber";
        QTest::addRow("syllables with accents") << "é lé phant"
                                                << "e le phant"
                                                << "éléphant"
                                                << "_ __ _____"
                                                << "elephant";
    }
    void folding() {
        QFETCH(QString, text);
        QFETCH(QString, sansAccents);
        QFETCH(QString, retireBalises);
        QFETCH(QString, masque);
        QFETCH(QString, stem);
        QCOMPARE(SansAccents(text), sansAccents);
        QCOMPARE(RetireBalises(text), retireBalises);
        QCOMPARE(MasqueLettres(text), masque);
        QCOMPARE(WordMarks::stem(text), stem);
    }

    // Matches may overlap: aa is found in aaaa at positions 0, 1 and 2, which makes 3. A match at
    // position 0 counts, and an empty text gives 0.
    void compteOccurrences_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("count");
        QTest::addRow("single characters") << "{ch}o{co}lat"
                                           << "{" << 2;
        QTest::addRow("overlapping") << "aaaa"
                                     << "aa" << 3;
        QTest::addRow("at the very start") << "a b"
                                           << "a" << 1;
        QTest::addRow("none") << "chat"
                              << "z" << 0;
        QTest::addRow("empty text") << ""
                                    << "a" << 0;
    }
    void compteOccurrences() {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(int, count);
        QCOMPARE(CompteOccurrences(text, pattern), count);
    }

    // The first argument is the last index, so 1 means two pieces. They have only two orders and
    // the natural one is refused, which leaves 1, 0 for every seed.
    void permutationOfTwoIsAlwaysReversed() {
        RandomSource random;
        for (unsigned seed = 0; seed < 50; ++seed) {
            random.setFixedSeed(seed);
            QCOMPARE(PermutationAleatoire(1, random), (QList<int>{1, 0}));
        }
    }

    void permutationIsNeverTheNaturalOrder_data() {
        QTest::addColumn<int>("n");
        QTest::addRow("3 pieces") << 2;
        QTest::addRow("6 pieces") << 5;
        QTest::addRow("12 pieces") << 11;
    }
    void permutationIsNeverTheNaturalOrder() {
        QFETCH(int, n);
        RandomSource random;
        QList<int> natural;
        for (int i = 0; i <= n; ++i) {
            natural.append(i);
        }
        // Collects the different orders met, to show that the seed really changes the result.
        QSet<QList<int>> seen;
        for (unsigned seed = 0; seed < 200; ++seed) {
            random.setFixedSeed(seed);
            const QList<int> order = PermutationAleatoire(n, random);
            QVERIFY(order != natural);
            QList<int> sorted = order;
            std::sort(sorted.begin(), sorted.end());
            // Once sorted, the order must equal 0 to n: each index appears exactly once, with none
            // missing or repeated.
            QCOMPARE(sorted, natural);
            seen.insert(order);
        }
        // Without this check a function that returned one fixed shuffled order would pass.
        QVERIFY(seen.size() > 1);
    }

    // A single piece has no order but the natural one, so refusing it here would mean drawing for
    // ever. It is returned as it is.
    void permutationOfOnePieceReturns() {
        RandomSource random;
        QCOMPARE(PermutationAleatoire(0, random), QList<int>{0});
    }

    void chargeLignesKeepsEmptyLines() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("LEC_001.TXT"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Latin-1 bytes with CRLF ends, as in a lesson file. The blank line in the middle must
        // survive as an empty string, while the final line end must not add a fourth line.
        file.write("ti   Le\xe7on\r\n\r\ne1   cha peau\r\n");
        file.close();
        QCOMPARE(ChargeLignes(path), (QStringList{QStringLiteral("ti   Leçon"), QString(),
                                                  QStringLiteral("e1   cha peau")}));
        // A missing file gives an empty list, the same as a file without lines.
        QVERIFY(ChargeLignes(dir.filePath(QStringLiteral("LEC_404.TXT"))).isEmpty());
    }

    // Braces mark the letters to colour and are not shown, so positions are counted in chocolat
    // and not in the marked text. The first pair covers letters 0 and 1, the second covers 3 and
    // 4.
    void afficheMotColoursBracedLetters() {
        RichTextBox box;
        AfficheMot(QStringLiteral("{ch}o{co}lat"), &box, QStringLiteral("Arial"), 48,
                   BracedLetters::Red);
        QCOMPARE(box.word(), QStringLiteral("chocolat"));
        const QString expected = QStringLiteral("RRBRRBBB");
        for (int i = 0; i < expected.size(); ++i) {
            const QColor colour = box.colourAt(i);
            QCOMPARE(colour, expected.at(i) == u'R' ? QColor(Qt::red) : QColor(Qt::black));
        }
        QVERIFY(box.isCentred());
        QCOMPARE(box.familyAt(0), QStringLiteral("Arial"));
    }

    // The braces are removed even when no colour is asked for, and the letters they held stay
    // black like the others.
    void afficheMotWithoutColourIsBlack() {
        RichTextBox box;
        AfficheMot(QStringLiteral("{ch}at"), &box, QStringLiteral("habits"), 56,
                   BracedLetters::Black);
        QCOMPARE(box.word(), QStringLiteral("chat"));
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(box.colourAt(i), QColor(Qt::black));
        }
        QCOMPARE(box.familyAt(1), QStringLiteral("habits"));
    }

    void lettersAreCentredInTheBox_data() {
        QTest::addColumn<QString>("family");
        QTest::addRow("Arial") << "Arial";
        QTest::addRow("handwriting") << "habits";
    }
    void lettersAreCentredInTheBox() {
        QFETCH(QString, family);
        const QImage shown = drawn(QStringLiteral("lune"), family);
        const QRect ink = inkOf(shown);
        // Checked first, because the edges and the centre of an empty rectangle would say nothing
        // about the letters.
        QVERIFY(!ink.isEmpty());
        // Not cut at the bottom nor at the top, and centred along the box.
        QVERIFY2(ink.top() > 0 && ink.bottom() < shown.height() - 2,
                 qPrintable(QStringLiteral("%1..%2").arg(ink.top()).arg(ink.bottom())));
        // The ink may be off centre by less than 10 pixels, since letters do not fill their
        // advance width evenly on both sides.
        QVERIFY2(std::abs(ink.center().x() - shown.width() / 2) < 10,
                 qPrintable(QString::number(ink.center().x())));
    }

    // The picture keeps its proportions, fills the 2000 twip frame along its longer side and is
    // centred along the other. For 200 by 100 pixels the height is 1000, so the top moves from 700
    // to 700 + (2000 - 1000) / 2 = 1200.
    void placeImage_data() {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<QRect>("expected");
        QTest::addRow("twice as wide as high") << QSize(200, 100) << QRect(300, 1200, 2000, 1000);
        // Small pictures are enlarged too: 50 pixels fill the whole frame.
        QTest::addRow("square") << QSize(50, 50) << QRect(300, 700, 2000, 2000);
        // The height fills the frame, the width is 2000 * 100 / 400 = 500, and the left edge is
        // 300 + (2000 - 500) / 2 = 1050.
        QTest::addRow("portrait") << QSize(100, 400) << QRect(1050, 700, 500, 2000);
    }
    void placeImage() {
        QFETCH(QSize, pixels);
        QFETCH(QRect, expected);
        QTemporaryDir dir;
        QImage image(pixels, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString path = dir.filePath(QStringLiteral("chat.jpg"));
        QVERIFY(image.save(path, "JPG"));
        QLabel picture;
        QVERIFY(PlaceImage(&picture, QRect(300, 700, 2000, 2000), path));
        // The label itself is moved and resized, so its geometry is read back in twips and
        // compared with the rectangle worked out by hand.
        QCOMPARE(TwipsStage::twipsOf(&picture), expected);
        QVERIFY(!picture.pixmap().isNull());
    }

    void placeImageLeavesMissingOrDamagedPicturesEmpty() {
        QTemporaryDir dir;
        QLabel picture;
        // The label starts with a picture so that the test can tell clearing it from merely not
        // loading a new one. Otherwise the previous word's picture could stay on screen.
        picture.setPixmap(QPixmap(10, 10));
        QVERIFY(!PlaceImage(&picture, QRect(0, 0, 1500, 1500),
                            dir.filePath(QStringLiteral("absent.jpg"))));
        QVERIFY(picture.pixmap().isNull());
        const QString damaged = dir.filePath(QStringLiteral("abime.jpg"));
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The first two bytes are those of a real JPEG and the rest is text. The file exists and
        // looks right at its start, but decoding it fails.
        file.write("\xff\xd8 not really a picture");
        file.close();
        QVERIFY(!PlaceImage(&picture, QRect(0, 0, 1500, 1500), damaged));
        QVERIFY(picture.pixmap().isNull());
    }
};

SUITE_TEST_MAIN(TestWordHelpers)
#include "tst_wordhelpers.moc"
