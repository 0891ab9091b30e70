/*
 * Checks the text of a result record, from the lines that open and close it to the pieces it is
 * cut into for the page. The functions take their dates, durations and measure of width as
 * arguments, so the tests need no clock, font or window. Lines end in "\r\n", and a mark such as
 * "$[A]", "$[V]" or "$[R]" at their start gives their look: the building functions write these
 * marks and pieces() turns them into a colour. The tests share nothing but kRecord, which is
 * constant.
 */
#include "resultsrecord.h"
#include "testmain.h"

#include <QTest>

using namespace ResultsRecord;

namespace {

// One unit per character: widths are easy to reason about.
double characters(const QString &text, const Look &) {
    // The look is ignored, so a width of 10 means ten characters whatever the colour or weight of
    // the line.
    return double(text.size());
}

// Eleven lines, five of them marked, with both kinds of rule and one line of clicks. Several
// expected counts below depend on this, so a line added here changes them.
const QString kRecord = QStringLiteral("$[A]11 décembre 26 - Léa\r\n"
                                       "$[A]Lecture - Les animaux\r\n"
                                       "--------------------------------------------------\r\n"
                                       "Compétences : lire\r\n"
                                       "--------------------------------------------------\r\n"
                                       "$[V]Ecran n°1 : 2 zones trouvées\r\n"
                                       "  ===> Nombre de clics hors zone : 3\r\n"
                                       "$[R]Ecran n°2 : 1 erreur\r\n"
                                       "==================================================\r\n"
                                       "Durée : 12:03\r\n"
                                       "$[A]Score : 7/10\r\n");

} // namespace

class TestResultsRecord : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void frenchDates_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("text");
        QTest::addRow("december") << QDate(2026, 12, 11) << "11 décembre 26";
        // The day is padded to two digits and the year cut to two: 3 February 2027 gives "03
        // février 27".
        QTest::addRow("february") << QDate(2027, 2, 3) << "03 février 27";
        QTest::addRow("august") << QDate(2030, 8, 15) << "15 août 30";
    }
    void frenchDates() {
        QFETCH(QDate, date);
        QFETCH(QString, text);
        QCOMPARE(frenchDate(date), text);
    }

    void durations_data() {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        // Seconds are cut, not rounded: 9500 ms gives 9 seconds.
        QTest::addRow("seconds") << qint64(9500) << "00:09";
        // The minutes start again at each hour: 72 minutes leave 12, hence "12:03", and in the
        // next row 65 minutes leave 5.
        QTest::addRow("72 minutes 3 seconds drop the hour")
            << qint64((72 * 60 + 3) * 1000) << "12:03";
        QTest::addRow("1 h 05 min 10 s") << qint64((3600 + 5 * 60 + 10) * 1000) << "05:10";
    }
    void durations() {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(duration(ms), text);
    }

    void finalScore_data() {
        QTest::addColumn<double>("average");
        QTest::addColumn<QString>("line");
        // The average out of 100 becomes a mark out of 10, halves going up: 95 is 9.5 and gives
        // 10, 94 is 9.4 and gives 9.
        QTest::addRow("95 rounds up") << 95.0 << "$[A]Score : 10/10";
        QTest::addRow("94 rounds down") << 94.0 << "$[A]Score : 9/10";
        QTest::addRow("72") << 72.0 << "$[A]Score : 7/10";
    }
    void finalScore() {
        QFETCH(double, average);
        QFETCH(QString, line);
        QCOMPARE(closing(61000, average), QString(50, u'=') +
                                              QStringLiteral("\r\nDurée : 01:01\r\n") + line +
                                              QStringLiteral("\r\n"));
        // A half goes up even when the whole part is even. Rounding halves to the nearest even
        // number would give 62.
        QCOMPARE(roundedUp(62.5), 63);
    }

    // A teacher's text of 30,000 line ends prints on a page, cut and marked so.
    void aHugeTeachersTextIsCut_data() {
        QTest::addColumn<QString>("competences");
        // In a teacher's text "|" stands for a line end, so this row tests the limit on lines. The
        // next row has no line end at all and tests the limit on length.
        QTest::addRow("30,000 line ends") << QString(30000, u'|');
        QTest::addRow("one long line") << QString(20000, u'a');
    }
    void aHugeTeachersTextIsCut() {
        QFETCH(QString, competences);
        const QString record = opening(QString(), QDate(2026, 12, 11), QStringLiteral("Lecture"),
                                       QStringLiteral("Les sons"), competences, QString());
        // The limits apply to the whole opening, title and rule included. The message shows only
        // the first 200 characters, to stay readable when the cut fails.
        QVERIFY2(record.count(QStringLiteral("\r\n")) <= 24, qPrintable(record.left(200)));
        QVERIFY(record.size() <= 1700);
        QVERIFY(record.contains(QStringLiteral(" […]\r\n")));
    }

    void openingLines() {
        // Without a pupil's name the line with date and name is left out altogether, even though a
        // date is given, and the empty last field adds no line.
        QCOMPARE(opening(QString(), QDate(2026, 12, 11), QStringLiteral("Lecture"),
                         QStringLiteral("Les animaux"), QStringLiteral("lire|écrire"), QString()),
                 QStringLiteral("$[A]Lecture - Les animaux\r\n") + QString(50, u'-') +
                     QStringLiteral("\r\nCompétences : lire\r\nécrire\r\n"));
        QVERIFY(opening(QStringLiteral("Léa"), QDate(2026, 12, 11), QStringLiteral("L"),
                        QStringLiteral("T"), QString(), QString())
                    .startsWith(QStringLiteral("$[A]11 décembre 26 - Léa\r\n$[A]L - T\r\n")));
    }

    void interruptionLine() {
        QCOMPARE(interruption(5000),
                 QString(50, u'=') +
                     QStringLiteral("\r\n$[R]Exercice interrompu !      Durée : 00:05\r\n"));
        // No click outside the zones gives an empty text, not a line with a zero, so the result
        // can be appended without a test.
        QCOMPARE(outsideClicks(0), QString());
    }

    void abridgedKeepsMarkedLines() {
        // Only lines that begin with a mark are kept, five out of eleven: the rules, the skills,
        // the clicks and the duration go.
        QCOMPARE(BilanAbrege(kRecord), QStringLiteral("$[A]11 décembre 26 - Léa\r\n"
                                                      "$[A]Lecture - Les animaux\r\n"
                                                      "$[V]Ecran n°1 : 2 zones trouvées\r\n"
                                                      "$[R]Ecran n°2 : 1 erreur\r\n"
                                                      "$[A]Score : 7/10\r\n"));
    }

    void coloursRemoved() {
        const QString plain = OteCouleurs(kRecord);
        QVERIFY(!plain.contains(QStringLiteral("$[V]")) && !plain.contains(QStringLiteral("$[R]")));
        QVERIFY(plain.contains(QStringLiteral("$[A]Score")));
        // The count is one more than the eleven line ends, as the empty text after the last "\r\n"
        // counts too.
        QCOMPARE(CompteLignes(kRecord), 12);
        QCOMPARE(scoreCaption(kRecord), QStringLiteral("Score : 7/10"));
        // An interrupted exercise has no score line, and the caption is then empty.
        QCOMPARE(scoreCaption(QStringLiteral("$[R]Exercice interrompu !")), QString());
    }

    void headingIsReplacedTheSameDay() {
        // The date in the first line decides. On the same day that line is replaced and the count
        // stays at 12; on another day a heading is added and the count becomes 13.
        const QString once = withHeading(kRecord, QDate(2026, 12, 11), QStringLiteral("Paul"));
        QVERIFY(once.startsWith(QStringLiteral("$[A]11 décembre 26 - Paul\r\n$[A]Lecture")));
        QCOMPARE(CompteLignes(once), CompteLignes(kRecord));
        const QString nextDay = withHeading(kRecord, QDate(2026, 12, 12), QStringLiteral("Paul"));
        QCOMPARE(CompteLignes(nextDay), CompteLignes(kRecord) + 1);
    }

    void longLinesWrapAtSpacesAndLoseTheirLook() {
        // "un deux" takes 7 characters and "trois" would bring it to 13, over 10, so it starts a
        // new piece. The space at the cut is dropped, and the final "\r\n" adds no empty piece.
        const QList<Piece> cut =
            pieces(QStringLiteral("$[R]un deux trois quatre\r\ncinq\r\n"), 10, characters);
        QCOMPARE(cut.size(), 4);
        QCOMPARE(cut.at(0).text, QStringLiteral("un deux"));
        QCOMPARE(cut.at(0).look.colour, 4);
        QCOMPARE(cut.at(1).text, QStringLiteral("trois"));
        // Only the first piece of a wrapped line keeps the colour of its mark; the following ones
        // go back to 0.
        QCOMPARE(cut.at(1).look.colour, 0);
        QCOMPARE(cut.at(2).text, QStringLiteral("quatre"));
        QCOMPARE(cut.at(3).text, QStringLiteral("cinq"));
    }

    void wordsLongerThanTheLineAreCut() {
        // Twelve letters at five a line give "abcde", "fghij" and "kl".
        const QList<Piece> cut = pieces(QStringLiteral("abcdefghijkl\r\n"), 5, characters);
        QCOMPARE(cut.size(), 3);
        QCOMPARE(cut.at(0).text, QStringLiteral("abcde"));
        QCOMPARE(cut.at(2).text, QStringLiteral("kl"));
        // A width smaller than one character still lets one through per piece. Otherwise the
        // cutting could not advance.
        const QList<Piece> narrow = pieces(QStringLiteral("xyz\r\n"), 0.5, characters);
        QCOMPARE(narrow.size(), 3);
        QCOMPARE(narrow.first().text, QStringLiteral("x"));
    }

    void aVeryLongTitleIsCutIntoLinesThatFitAndLoseNoWord() {
        QStringList words;
        // The remainder by 97 keeps each word at four or five characters, "mot0" to "mot96",
        // whatever the length of the title.
        for (int i = 0; words.join(u' ').size() < 32000; ++i) {
            words.append(QStringLiteral("mot%1").arg(i % 97));
        }
        const QString title = QStringLiteral("$[A]") + words.join(u' ') + QStringLiteral("\r\n");
        const QList<Piece> cut = pieces(title, 60, characters);
        QStringList again;
        for (const Piece &piece : cut) {
            QVERIFY(piece.text.size() <= 60);
            again.append(piece.text);
        }
        // Each cut drops exactly one space, so joining the pieces with spaces must give back the
        // title without its mark.
        QCOMPARE(again.join(u' '), words.join(u' '));
        // Every line but the last is as full as its words allow.
        QVERIFY(cut.first().text.size() > 54);
    }
};

SUITE_TEST_GUILESS_MAIN(TestResultsRecord)
#include "tst_resultsrecord.moc"
