// A main window shown behind its first dialog once the dialog is drawn: the
// dialog first on the screen, then on top of its owner with the keyboard.
#include "ownerbehind.h"
#include "testmain.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWindow>

namespace {

// A dialog that notes whether its owner was on the screen when it was first drawn.
class WatchedDialog : public QDialog {
public:
    explicit WatchedDialog(QWidget *owner) : QDialog(owner) { resize(300, 200); }
    int paints = 0;
    bool ownerShownAtFirstPaint = false;

protected:
    void paintEvent(QPaintEvent *event) override {
        if (paints++ == 0) {
            ownerShownAtFirstPaint = parentWidget()->isVisible();
        }
        QDialog::paintEvent(event);
    }
};

} // namespace

class TestOwnerBehind : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theOwnerComesOnceTheDialogIsDrawn() {
        QWidget owner;
        owner.resize(800, 600);
        int shows = 0;
        new OwnerBehind(owner, [&] {
            ++shows;
            owner.show();
        });
        WatchedDialog dialog(&owner);
        dialog.setModal(true);
        dialog.show();
        QTRY_VERIFY(owner.isVisible());
        QVERIFY(dialog.paints > 0);
        QVERIFY(!dialog.ownerShownAtFirstPaint);
        // The dialog is a window of its owner's, and keeps the keyboard.
        QCOMPARE(dialog.windowHandle()->transientParent(), owner.windowHandle());
        QTRY_COMPARE(QApplication::activeWindow(), &dialog);
        // Later frames of the dialog, and the owner's own, show nothing again.
        const int painted = dialog.paints;
        dialog.repaint();
        QTRY_VERIFY(dialog.paints > painted);
        QTest::qWait(50);
        QCOMPARE(shows, 1);
    }
};

SUITE_TEST_MAIN(TestOwnerBehind)
#include "tst_ownerbehind.moc"
