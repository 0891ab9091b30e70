/*
 * Checks the small question that asks whether to abandon the exercise: its answers, its Escape key
 * and its appearance. The answer is read from abandons() after the form has closed, because the
 * dialog result does not tell yes from no.
 */
#include "clicklabel.h"
#include "conf_ab.h"
#include "picturebox.h"
#include "scopedscale.h"
#include "testmain.h"
#include "twipsstage.h"

#include <QTest>

class TestConfAb : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each answer can be given on its picture or on its label, so the four controls form two
    // pairs. They are looked up by object name.
    void answers_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("abandons");
        QTest::addRow("crossed picture") << "btn_annuler" << false;
        QTest::addRow("NON") << "Etiqu_annuler" << false;
        QTest::addRow("picture") << "btn_abandonner" << true;
        QTest::addRow("OUI") << "Etiqu_abandonner" << true;
    }
    void answers() {
        QFETCH(QString, control);
        QFETCH(bool, abandons);
        conf_ab form;
        form.show();
        QTest::mouseClick(form.findChild<ClickLabel *>(control), Qt::LeftButton);
        QCOMPARE(form.abandons(), abandons);
        // Accepted in all four cases, so a caller testing the dialog result alone would take a no
        // for a yes.
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QVERIFY(!form.isVisible());
    }

    // Escape counts as yes here, unlike the usual dialog where it cancels.
    void escapeConfirms() {
        conf_ab form;
        form.show();
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(form.abandons());
    }

    void looksAsDesigned() {
        // Set before the form is built, so that the pixel sizes below do not depend on the
        // machine's scale.
        const ScopedScale scale(1.0);
        conf_ab form;
        QCOMPARE(form.size(), QSize(181, 124));
        QCOMPARE(form.Etiqu->text(), QStringLiteral("ABANDONNER ?"));
        // Both answers use the same bitmap; the cross is what tells them apart, hence the pixel
        // count below.
        QCOMPARE(form.btn_abandonner->bitmapNumber(), form.btn_annuler->bitmapNumber());
        QCOMPARE(TwipsStage::twipsOf(form.btn_annuler), QRect(450, 720, 540, 480));
        QCOMPARE(form.btn_annuler->cursor().shape(), Qt::BitmapCursor);
        // The red cross stands over the "no" picture only.
        form.show();
        const QImage shown = form.grab().toImage();
        const QRect no = form.btn_annuler->geometry();
        const QRect yes = form.btn_abandonner->geometry();
        // Counts clearly red pixels: pure red (255, 0, 0) passes, while white fails because its
        // green and blue are too high.
        auto redIn = [&shown](const QRect &area) {
            int red = 0;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    const QColor c = shown.pixelColor(x, y);
                    red += c.red() > 200 && c.green() < 80 && c.blue() < 80 ? 1 : 0;
                }
            }
            return red;
        };
        QVERIFY(redIn(no) > 20);
        QCOMPARE(redIn(yes), 0);
    }
};

SUITE_TEST_MAIN(TestConfAb)
#include "tst_conf_ab.moc"
