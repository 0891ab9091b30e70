/*
 * Takes lesson lines apart with LineFields::read(), compares the words, cuts, marks and option it
 * finds, and puts them together again with line(). For well-formed lines the result must equal the
 * input character for character, since an edited form writes its line back into the lesson. The
 * last test covers the two functions that convert cut positions between plain letters and text
 * with braces.
 */
#include "linefields.h"
#include "testmain.h"

#include <QTest>

// An exercise line taken apart into its form's fields and put together again.
class TestLineFields : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readAndWrittenBack_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<QList<int>>>("cuts");
        QTest::addColumn<QList<bool>>("marked");
        QTest::addColumn<QString>("option");
        // The space in "cha peau" becomes a cut at 3 in "chapeau", and the letter after the second
        // bar is the option.
        QTest::addRow("syllables parted by spaces, an option")
            << "e1   cha peau |  | m" << QStringList{"chapeau"} << QList<QList<int>>{{3}}
            << QList<bool>{false} << "m";
        // Cuts in a word's text count the braces too: "{ch}a" is five characters, so the cut is at
        // 5 although three letters come before it.
        QTest::addRow("red letters kept in the word")
            << "d2   {ch}a peau" << QStringList{"{ch}apeau"} << QList<QList<int>>{{5}}
            << QList<bool>{false} << "";
        QTest::addRow("words cut by dots")
            << "d1   ro.bot ro.se bot.te" << QStringList{"robot", "rose", "botte"}
            << QList<QList<int>>{{2}, {2}, {3}} << QList<bool>{false, false, false} << "";
        // The square brackets become the marked flag and leave the text, while the braces of the
        // red letters stay in it.
        QTest::addRow("right choices in brackets")
            << "e4   [{s}ac] lune [{s}oleil]" << QStringList{"{s}ac", "lune", "{s}oleil"}
            << QList<QList<int>>{{}, {}, {}} << QList<bool>{true, false, true} << "";
        QTest::addRow("a heard sound") << "e2   [chapeau]" << QStringList{"chapeau"}
                                       << QList<QList<int>>{{}} << QList<bool>{true} << "";
        // On this line brackets and dots belong to the word: they stay in its text, and neither a
        // mark nor a cut is read from them.
        QTest::addRow("a syllable ordering line is kept as typed")
            << "o1   [sou].[ris] pa" << QStringList{"[sou].[ris]", "pa"}
            << QList<QList<int>>{{}, {}} << QList<bool>{false, false} << "";
        // The stray " - " appears in no field compared here, yet it must come back when the line
        // is written.
        QTest::addRow("odd characters between the code and the words")
            << "r1 - chat lapin" << QStringList{"chat", "lapin"} << QList<QList<int>>{{}, {}}
            << QList<bool>{false, false} << "";
    }
    void readAndWrittenBack() {
        QFETCH(QString, line);
        QFETCH(QStringList, texts);
        QFETCH(QList<QList<int>>, cuts);
        QFETCH(QList<bool>, marked);
        QFETCH(QString, option);
        const LineFields fields = LineFields::read(line);
        QVERIFY(fields.shape != nullptr);
        // Checked before the loop, which reads both lists by the same index.
        QCOMPARE(fields.words.size(), texts.size());
        for (qsizetype at = 0; at < texts.size(); ++at) {
            QCOMPARE(fields.words.at(at).text, texts.at(at));
            QCOMPARE(fields.words.at(at).cuts, cuts.at(at));
            QCOMPARE(fields.words.at(at).marked, marked.at(at));
        }
        // An absent option is a null character; it is turned into an empty string to match the
        // data rows that have none.
        QCOMPARE(fields.option.isNull() ? QString() : QString(fields.option), option);
        QCOMPARE(fields.line(), line);
    }

    void aHeardSoundWithoutItsClosingBracketIsReadTheSame() {
        const LineFields fields = LineFields::read(QStringLiteral("e2   [{ch}at |  | k"));
        QCOMPARE(fields.words.size(), 1);
        QCOMPARE(fields.words.first().text, QStringLiteral("{ch}at"));
        QVERIFY(fields.words.first().marked);
        // Reading accepts the missing bracket, but writing restores it, so here the line differs
        // from the one read.
        QCOMPARE(fields.line(), QStringLiteral("e2   [{ch}at] |  | k"));
    }

    void aLineOfNoScreenHasNoForm() {
        const LineFields fields = LineFields::read(QStringLiteral("mi   Écoute bien."));
        QVERIFY(fields.shape == nullptr);
        QVERIFY(fields.words.isEmpty());
    }

    void everyNewLineIsReadBackAsItsShape() {
        for (const LineShape &shape : LineShape::all()) {
            const LineFields fresh = LineFields::fresh(shape);
            // Compares addresses: the fields must point to the very entry of LineShape::all(), not
            // to a copy of it.
            QCOMPARE(fresh.shape, &shape);
            QVERIFY2(!fresh.words.isEmpty(), qPrintable(shape.code()));
            // A fresh line has to survive being read and written again unchanged, or merely
            // opening its form could alter it.
            QCOMPARE(LineFields::read(fresh.line()).line(), fresh.line());
        }
    }

    // Cuts counted in letters are placed in a word written with red letters, and
    // back: a cut before red letters goes before their brace.
    void cutsAroundRedLetters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("inLetters");
        QTest::addColumn<QList<int>>("inText");
        QTest::addRow("no braces") << "chapeau" << QList<int>{3} << QList<int>{3};
        QTest::addRow("after red letters") << "{ch}apeau" << QList<int>{3} << QList<int>{5};
        // A cut after two letters could fall on either side of the brace. It goes before it, at 2,
        // so that the red letters stay whole in the next syllable.
        QTest::addRow("before red letters") << "sa{p}in" << QList<int>{2} << QList<int>{2};
        // Three letters in, one brace has been passed, so the place in the text is 4.
        QTest::addRow("inside red letters") << "{chap}eau" << QList<int>{3} << QList<int>{4};
    }
    void cutsAroundRedLetters() {
        QFETCH(QString, text);
        QFETCH(QList<int>, inLetters);
        QFETCH(QList<int>, inText);
        // Both directions are checked on the same pair, so a cut moved in the letters returns to
        // the same place in the text.
        QCOMPARE(cutsInText(text, inLetters), inText);
        QCOMPARE(letterCuts(text, inText), inLetters);
    }
};

SUITE_TEST_GUILESS_MAIN(TestLineFields)
#include "tst_linefields.moc"
