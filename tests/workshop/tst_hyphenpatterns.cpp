/*
 * Checks the cut positions given by HyphenPatterns, first with its default patterns, once per data
 * row, then with a path where no file was created.
 */
#include "hyphenpatterns.h"
#include "testmain.h"

#include <QTemporaryDir>
#include <QTest>

// The French hyphenation patterns as the lesson room reads them: cuts counted in
// letters, also for words whose letters take two bytes in UTF-8.
class TestHyphenPatterns : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cutsInLetters_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QList<int>>("cuts");
        QTest::addRow("chocolat") << "chocolat" << QList<int>{3, 5};
        QTest::addRow("maman") << "maman" << QList<int>{2};
        QTest::addRow("a letter of two bytes before the cut") << "garçon" << QList<int>{3};
        // Cut after é, l, é: three letters but five bytes in UTF-8, so a count in bytes would give
        // 5 here.
        QTest::addRow("letters of two bytes on both sides") << "éléphant" << QList<int>{3};
        QTest::addRow("no cut before a final mute e") << "pomme" << QList<int>{};
        QTest::addRow("one letter") << "a" << QList<int>{};
        QTest::addRow("nothing") << "" << QList<int>{};
    }
    void cutsInLetters() {
        QFETCH(QString, word);
        QFETCH(QList<int>, cuts);
        const HyphenPatterns patterns;
        QVERIFY(patterns.isLoaded());
        QCOMPARE(patterns.cuts(word), cuts);
    }

    void withoutPatternsNoCut() {
        QTemporaryDir dir;
        // The directory is fresh and nothing is put in it, so loading must fail, and a word the
        // default patterns cut twice must come back whole.
        const HyphenPatterns patterns(dir.filePath(QStringLiteral("hyph_xx.dic")));
        QVERIFY(!patterns.isLoaded());
        QVERIFY(patterns.cuts(QStringLiteral("chocolat")).isEmpty());
    }
};

SUITE_TEST_GUILESS_MAIN(TestHyphenPatterns)
#include "tst_hyphenpatterns.moc"
