/*
 * Opens each of four dialogs with and without an owner and checks where its centre lands. The data
 * rows carry a function that builds the dialog, so a single test body serves them all.
 */
#include "bilanrecapitulatif.h"
#include "choix_exo.h"
#include "conf_ab.h"
#include "nom.h"
#include "playerfixture.h"
#include "testmain.h"

#include <functional>
#include <QScreen>

using Make = std::function<std::unique_ptr<QDialog>(PlayerState &, QWidget *)>;
// QTest keeps column values in QVariant, which needs the function type declared as a metatype.
Q_DECLARE_METATYPE(Make)

// The frame's windows open centred on their owner, or on the screen without one,
// where no window manager places them.
class TestFrameWindows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowsOpenCentred_data() {
        QTest::addColumn<Make>("make");
        QTest::addColumn<bool>("owned");
        const Make choice = [](PlayerState &state, QWidget *owner) {
            return std::make_unique<Choix_exo>(state, owner);
        };
        const Make results = [](PlayerState &state, QWidget *owner) {
            return std::make_unique<BilanRecapitulatif>(state, QStringLiteral("$[A]Score : 5/10"),
                                                        QStringLiteral("Tamsor"), owner);
        };
        // The unused state keeps the same signature as the other makers, so that all fit in one
        // column.
        const Make name = [](PlayerState &, QWidget *owner) {
            return std::make_unique<Nom>(QString(), owner);
        };
        const Make abandon = [](PlayerState &, QWidget *owner) {
            return std::make_unique<conf_ab>(owner);
        };
        // Four dialogs times two placements give eight rows, and the suffix keeps their names
        // distinct.
        for (const bool owned : {true, false}) {
            const char *how = owned ? "on its owner" : "on the screen";
            QTest::addRow("Choix de l'exercice %s", how) << choice << owned;
            QTest::addRow("results %s", how) << results << owned;
            QTest::addRow("Saisie du nom %s", how) << name << owned;
            QTest::addRow("conf_ab %s", how) << abandon << owned;
        }
    }
    void windowsOpenCentred() {
        QFETCH(Make, make);
        QFETCH(bool, owned);
        PlayerFixture fixture(QStringLiteral("QUIVET.EXE"));
        QWidget owner;
        // Placed near the top left, with its centre at about 389, 279 before any frame, so that
        // centring on a larger screen by mistake would usually be noticed.
        owner.setGeometry(40, 30, 700, 500);
        owner.show();
        // Declared after the owner and so destroyed before it. In the other order the owner would
        // delete its child first and the pointer would delete it again.
        const std::unique_ptr<QDialog> window = make(fixture.state, owned ? &owner : nullptr);
        window->show();
        const QPoint expected =
            owned ? owner.frameGeometry().center()
                  : QGuiApplication::primaryScreen()->availableGeometry().center();
        const QPoint centre = window->frameGeometry().center();
        // The horizontal and vertical distances are added: 2 and 2 pass, 3 and 2 fail. The margin
        // absorbs rounding and frame differences.
        QVERIFY2((centre - expected).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("centre %1,%2 instead of %3,%4")
                                .arg(centre.x())
                                .arg(centre.y())
                                .arg(expected.x())
                                .arg(expected.y())));
    }
};

SUITE_TEST_MAIN(TestFrameWindows)
#include "tst_framewindows.moc"
