/*
 * Drives the name window Nom with key and mouse events, then compares the list it shows, the
 * answer of name() and the file it leaves. Each test starts from a list file written anew by
 * init(), which the window reads when it is built. Closing by Ok or by cancelling saves the list,
 * so the file is checked after the click that closes. Tests that expect a message put a recorder
 * in place of the dialogs before they build the window.
 */
#include "fixtures.h"
#include "nom.h"
#include "recorders.h"
#include "services.h"
#include "testmain.h"
#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TestNom : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tmp_;

    // Takes the rows in the order shown, so comparing with it checks the sorting too.
    static QStringList names(const Nom &form) {
        QStringList list;
        for (int row = 0; row < form.Liste_utilisateurs->count(); ++row) {
            list.append(form.Liste_utilisateurs->item(row)->text());
        }
        return list;
    }
    // Types the text (keys only carry ASCII: accented names are put in whole).
    static void type(Nom &form, const QString &text) {
        // The window opens with a name already proposed, and keyClicks would add to it.
        form.Saisie_nom->clear();
        // The two encodings give the same bytes only for pure ASCII: "Zoé" takes 3 bytes in
        // Latin-1 and 4 in UTF-8, so it goes through setText.
        if (text.toLatin1() == text.toUtf8()) {
            QTest::keyClicks(form.Saisie_nom, text);
        } else {
            form.Saisie_nom->setText(text);
        }
    }

private Q_SLOTS:
    void init() {
        Fixtures::freshTempFolder(tmp_);
        // Out of order, with an empty line and one of two spaces: only Anna and Paul may come out
        // of it.
        QVERIFY(TextFile::write(Nom::listPath(), QStringLiteral("Paul\r\n\r\n  \r\nAnna\r\n")));
    }

    void listIsReadSortedWithoutBlankLines() {
        Nom form(QStringLiteral("paul"));
        QCOMPARE(names(form), (QStringList{"Anna", "Paul"}));
        // The search ignores case, and the field takes the spelling of the list, not the one
        // given.
        QCOMPARE(form.Saisie_nom->text(), QStringLiteral("Paul"));
        QVERIFY(form.btn_Ok->isEnabled());
    }

    void emptyNameProposesTheFirst() {
        Nom form{QString()};
        QCOMPARE(form.Saisie_nom->text(), QStringLiteral("Anna"));
        // Empty text matches the first row, "PA" matches Paul as a prefix whatever the case, and
        // -1 means no row.
        QCOMPARE(ChercheDansListe(form.Liste_utilisateurs, QString()), 0);
        QCOMPARE(ChercheDansListe(form.Liste_utilisateurs, QStringLiteral("PA")), 1);
        QCOMPARE(ChercheDansListe(form.Liste_utilisateurs, QStringLiteral("Zoé")), -1);
    }

    void addingFindsPrefixesFirst() {
        Nom form{QString()};
        form.show();
        type(form, QStringLiteral("pa"));
        QTest::keyClick(form.Saisie_nom, Qt::Key_Return);
        QCOMPARE(names(form), (QStringList{"Anna", "Paul"}));
        // The typed text must be the start of a listed name, not the reverse: "pa" finds Paul and
        // adds nothing, while "Paula" is longer than Paul and becomes a new row.
        type(form, QStringLiteral("Paula"));
        QTest::mouseClick(form.btn_ajouter, Qt::LeftButton);
        QCOMPARE(names(form), (QStringList{"Anna", "Paul", "Paula"}));
        QCOMPARE(form.Liste_utilisateurs->currentItem()->text(), QStringLiteral("Paula"));
        QCOMPARE(form.Saisie_nom->text(), QString());
        QVERIFY(!form.btn_Ok->isEnabled());
    }

    void okReturnsTheTypedNameTrimmed_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("saved");
        // The answer stays "pa" as typed: finding Paul only prevents the adding.
        QTest::addRow("a prefix is not added") << "pa"
                                               << "pa" << QStringList{"Anna", "Paul"};
        QTest::addRow("a new name is added, trimmed")
            << "  Léa  "
            << "Léa" << QStringList{"Anna", "Léa", "Paul"};
        // The word is a name like another, because cancelling is told by an empty optional. It
        // sorts after Paul since capitals come before small letters.
        QTest::addRow("a child called as the old word for cancelling")
            << "annulation"
            << "annulation" << QStringList{"Anna", "Paul", "annulation"};
    }
    void okReturnsTheTypedNameTrimmed() {
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        QFETCH(QStringList, saved);
        Nom form{QString()};
        form.show();
        type(form, typed);
        QTest::mouseClick(form.btn_Ok, Qt::LeftButton);
        QCOMPARE(form.name(), std::optional<QString>(answer));
        QCOMPARE(TextFile::readLines(Nom::listPath()), saved);
    }

    void aListThatCannotBeSavedIsShown() {
        auto *dialogs = install<RecordingDialogs>(Services::setDialogs);
        QVERIFY(QFile::remove(Nom::listPath()));
        // A folder now stands where the file should be, with another inside it, so the path cannot
        // be opened for writing as a file.
        QVERIFY(QDir().mkpath(Nom::listPath() + QStringLiteral("/dedans")));
        Nom form{QString()};
        form.show();
        type(form, QStringLiteral("Zoé"));
        // Must come before the click that logs the warning; the test also fails if no such message
        // arrives.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("écriture impossible.*ZTR_ELV")));
        QTest::mouseClick(form.btn_Ok, Qt::LeftButton);
        QCOMPARE(dialogs->warnings.size(), 1);
        QVERIFY(dialogs->warnings.first().text.contains(QDir::toNativeSeparators(Nom::listPath())));
        QVERIFY(dialogs->warnings.first().text.contains(TextFile::lastError()));
    }

    // Two name windows open at once (two machines of a class): what each adds, and
    // what each removes, is in the list once both are closed.
    void twoWindowsAtOnceLoseNoName() {
        // Both windows are built before either saves, so both opened with Anna and Paul. The
        // second writes David; the first, which never saw him, must keep him while removing Anna
        // and adding Camille.
        Nom first{QString()};
        Nom second{QString()};
        first.show();
        second.show();
        type(second, QStringLiteral("David"));
        QTest::mouseClick(second.btn_Ok, Qt::LeftButton);
        type(first, QStringLiteral("Camille"));
        first.Liste_utilisateurs->setCurrentRow(0); // Anna
        QTest::keyClick(first.Saisie_nom, Qt::Key_Delete);
        // Deleting a row empties the field, so the name is typed again for Ok to add it.
        type(first, QStringLiteral("Camille"));
        QTest::mouseClick(first.btn_Ok, Qt::LeftButton);
        QStringList saved = TextFile::readLines(Nom::listPath());
        // Only the names matter here: the merge puts those of the other window last, so the lines
        // are sorted before comparing.
        saved.removeAll(QString());
        saved.sort();
        QCOMPARE(saved, (QStringList{"Camille", "David", "Paul"}));
    }

    void cancellingStillSavesTheList() {
        Nom form{QString()};
        form.show();
        form.Liste_utilisateurs->setCurrentRow(0);
        // The key goes to the text field, yet it removes the row selected in the list. Paul then
        // moves up to row 0.
        QTest::keyClick(form.Saisie_nom, Qt::Key_Delete);
        QCOMPARE(names(form), QStringList{"Paul"});
        QCOMPARE(form.Saisie_nom->text(), QString());
        QCOMPARE(form.Liste_utilisateurs->currentRow(), 0);
        QTest::mouseClick(form.btn_annuler, Qt::LeftButton);
        QCOMPARE(form.name(), std::nullopt);
        QFile file(Nom::listPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compared as raw bytes, to check the CRLF after the last name too.
        QCOMPARE(file.readAll(), QByteArray("Paul\r\n"));
    }

    void namesThatWindows1252CannotHoldKeepTheirLetters_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<bool>("said");
        // In Windows-1252 é is the single byte E9; in UTF-8 it would be C3 A9.
        QTest::addRow("a name of Windows-1252 stays in it")
            << "Zoé" << QByteArray("Anna\r\nPaul\r\nZo\xe9\r\n") << false;
        // Ł has no place in Windows-1252, so the whole file turns to UTF-8, where it is C5 81,
        // with no byte order mark, and one information message says so.
        QTest::addRow("another alphabet keeps the list in UTF-8")
            << "Łukasz" << QByteArray("Anna\r\nPaul\r\n\xc5\x81ukasz\r\n") << true;
    }
    void namesThatWindows1252CannotHoldKeepTheirLetters() {
        QFETCH(QString, name);
        QFETCH(QByteArray, saved);
        QFETCH(bool, said);
        auto *dialogs = install<RecordingDialogs>(Services::setDialogs);
        Nom form{QString()};
        form.show();
        type(form, name);
        QTest::mouseClick(form.btn_ajouter, Qt::LeftButton);
        QTest::mouseClick(form.btn_annuler, Qt::LeftButton);
        QFile file(Nom::listPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), saved);
        QCOMPARE(dialogs->informations.size(), said ? 1 : 0);
        // The reader is not told the encoding, so it must recognise both kinds of file by itself.
        QVERIFY(TextFile::readLines(Nom::listPath()).contains(name));
    }

    void escapeCancels() {
        Nom form(QStringLiteral("Anna"));
        form.show();
        QTest::keyClick(&form, Qt::Key_Escape);
        QCOMPARE(form.name(), std::nullopt);
        QVERIFY(QFile::exists(Nom::listPath()));
    }
};

SUITE_TEST_MAIN(TestNom)
#include "tst_nom.moc"
