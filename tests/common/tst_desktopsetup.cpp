/*
 * Checks that DesktopSetup::prepare() gives the application its message boxes, fonts and French
 * button texts, and that symbol-font characters turn into Unicode ones. The setup is run once by
 * initTestCase() on the shared qApp, and the font and button tests that follow rely on what it
 * left there. The table-driven tests pair a function ending in _data, which fills the rows, with
 * one that fetches a row and compares. The fonts named in the rows must be installed on the
 * machine that runs the tests.
 */
#include "clicklabel.h"
#include "designcontrols.h"
#include "desktopsetup.h"
#include "messageboxdialogs.h"
#include "services.h"
#include "symbolglyphs.h"
#include "testmain.h"

#include <QApplication>
#include <QFontInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRawFont>
#include <QTest>

class TestDesktopSetup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // A problem reported before the program's windows exist (the temporary folder
        // is chosen first) must not keep the real message boxes away afterwards.
        Dialogs &early = Services::dialogs();
        QVERIFY(dynamic_cast<MessageBoxDialogs *>(&early) == nullptr);
        DesktopSetup::prepare(*qApp);
        // The service is asked for again, since prepare() is expected to put another object in
        // place and the earlier reference still stands for the first one.
        QVERIFY(dynamic_cast<MessageBoxDialogs *>(&Services::dialogs()) != nullptr);
    }

    void designFontsFindTheirTwins_data() {
        QTest::addColumn<QString>("design");
        QTest::addColumn<QString>("installed");
        QTest::addRow("habits") << "habits"
                                << "Ecolier_court";
        // Same font with a capital letter: the lookup must not depend on case.
        QTest::addRow("Habits") << "Habits"
                                << "Ecolier_court";
        QTest::addRow("Arial") << "Arial"
                               << "Liberation Sans";
        QTest::addRow("Courier New") << "Courier New"
                                     << "Liberation Mono";
        QTest::addRow("Times New Roman") << "Times New Roman"
                                         << "Liberation Serif";
        QTest::addRow("MS Sans Serif") << "MS Sans Serif"
                                       << "Liberation Sans";
    }
    void designFontsFindTheirTwins() {
        QFETCH(QString, design);
        QFETCH(QString, installed);
        // QFontInfo tells which font was really matched; QFont::family() would just give back the
        // name asked for, and the test would prove nothing about the twin.
        QCOMPARE(QFontInfo(QFont(design)).family(), installed);
    }

    void symbolsBecomeUnicode_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QChar>("character");
        QTest::addColumn<QString>("text");
        QTest::addRow("boxed cross") << "Wingdings" << QChar(u'x') << QStringLiteral("\u2612");
        QTest::addRow("filled circle") << "Wingdings" << QChar(u'l') << QStringLiteral("\u25CF");
        // Codes above 0x7F are passed as the QChar of the same value, so 0xE8 in Wingdings must
        // come out as U+2794.
        QTest::addRow("arrow") << "Wingdings" << QChar(0xE8) << QStringLiteral("\u2794");
        QTest::addRow("erase sign") << "WINGDINGS" << QChar(0xD5) << QStringLiteral("\u232B");
        QTest::addRow("add a name") << "Wingdings" << QChar(0xCA) << QStringLiteral("\u271A");
        QTest::addRow("information") << "Webdings" << QChar(u'X') << QStringLiteral("\u2139");
        // The code is the one of the boxed cross row: x gives U+2612 in Wingdings but stays x in
        // Arial, so the family decides.
        QTest::addRow("plain font keeps it") << "Arial" << QChar(u'x') << QStringLiteral("x");
    }
    void symbolsBecomeUnicode() {
        QFETCH(QString, family);
        QFETCH(QChar, character);
        QFETCH(QString, text);
        QCOMPARE(SymbolGlyphs::text(family, character), text);
        // The font that draws it really has the glyph.
        const QRawFont raw = QRawFont::fromFont(QFont(SymbolGlyphs::family(family)));
        // The expected texts are one QChar long, so looking at the first one covers the whole
        // text.
        QVERIFY(raw.supportsCharacter(text.at(0)));
    }

    void symbolCaptionOnADesignLabel() {
        QWidget parent;
        TextLook look;
        look.family = QStringLiteral("Wingdings");
        look.points = 20.25;
        ClickLabel *cross = DesignControls::label(&parent, QStringLiteral("Bnt_Fin"),
                                                  {4260, 60, 555, 375}, QStringLiteral("x"), look);
        QCOMPARE(cross->text(), QStringLiteral("\u2612"));
        // QFont::family() is the requested name, so this shows that the label itself asks for the
        // replacement font and not for Wingdings.
        QCOMPARE(cross->font().family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(cross->objectName(), QStringLiteral("Bnt_Fin"));
    }

    void standardButtonsReadInFrench() {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Tilvano"),
                        QStringLiteral("On quitte le programme ?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // The ampersand that marks a keyboard shortcut is taken out first, so "&Oui" and "Oui"
        // both pass.
        QCOMPARE(box.button(QMessageBox::Yes)->text().remove(u'&'), QStringLiteral("Oui"));
        QCOMPARE(box.button(QMessageBox::No)->text().remove(u'&'), QStringLiteral("Non"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(u'&'), QStringLiteral("Annuler"));
    }
};

SUITE_TEST_MAIN(TestDesktopSetup)
#include "tst_desktopsetup.moc"
