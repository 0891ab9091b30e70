/*
 * Drives the results window through its public widgets and compares what it shows, prints and
 * stores with a fixed record. Each slot builds its own window from a player state, a record and an
 * exercise title, then clicks the window's controls. Printing opens the learner-name form, so a
 * watch that will answer the form has to be in place before the print button is clicked. One
 * player state is shared by nearly all the slots, while the one about the button picture builds
 * its own.
 */
#include "bilanrecapitulatif.h"
#include "desktopsetup.h"
#include "modalwatch.h"
#include "nom.h"
#include "picturebox.h"
#include "playerstate.h"
#include "recorders.h"
#include "resultsrecord.h"
#include "services.h"
#include "testmain.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The marks $[A], $[V] and $[R] open some of the lines. Seven lines end in CRLF, so a split at the
// line ends gives eight pieces, the last one empty. The score line is what the note label must
// repeat without its mark.
const QString kRecord = QStringLiteral("$[A]Lecture - Les animaux\r\n"
                                       "--------------------------------------------------\r\n"
                                       "$[V]Ecran n°1 : aucune erreur\r\n"
                                       "$[R]Ecran n°2 : 1 erreur\r\n"
                                       "==================================================\r\n"
                                       "Durée : 01:10\r\n"
                                       "$[A]Score : 7/10\r\n");

// Answers the learner-name form with a name (or cancels it) once it opens.
std::unique_ptr<ModalWatch<Nom>> answerNom(const QString &name) {
    // The name is captured by copy because the lambda runs later, when the form opens, and the
    // caller's temporary string is gone by then. The returned watch has to be kept in a variable
    // across the click that opens the form.
    return onModal<Nom>([name](Nom *nom) {
        // An empty name stands for the learner cancelling, so this helper cannot be used to
        // confirm an empty name.
        if (name.isEmpty()) {
            QTest::mouseClick(nom->btn_annuler, Qt::LeftButton);
        } else {
            nom->Saisie_nom->setText(name);
            QTest::mouseClick(nom->btn_Ok, Qt::LeftButton);
        }
    });
}

} // namespace

// QTest runs the slots in the order they are declared, on one object, with initTestCase once
// before them all.
class TestBilanRecapitulatif : public QObject {
    Q_OBJECT

    QTemporaryDir tmp_;
    // Not reset between tests: a learner name stored by the printing test is still there for the
    // slots after it.
    PlayerState state_;

private Q_SLOTS:
    void initTestCase() {
        DesktopSetup::prepare(*qApp);
        // TMPDIR and HOME both point into a folder that disappears with the test object, so files
        // written under either stay out of the user's own folders.
        qputenv("TMPDIR", QFile::encodeName(tmp_.path()));
        qputenv("HOME", QFile::encodeName(tmp_.path()));
    }

    // Checks the state before any click: the scroll bar starts at 1, not 0, colour printing is on,
    // and the second size option is chosen.
    void showsTheRecordAndItsScore() {
        BilanRecapitulatif window(state_, kRecord, QStringLiteral("Pointe les éléments"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Bilan - Pointe les éléments"));
        QCOMPARE(window.Etiqu_note->text(), QStringLiteral("Score : 7/10"));
        QCOMPARE(window.Defilement_bilan->value(), 1);
        QCOMPARE(window.Defilement_bilan->maximum(), 8);
        QVERIFY(window.Coche_impressionCouleur->isChecked());
        QVERIFY(window.Option_taille[1]->isChecked());
    }

    void abridgedAndWithoutColours() {
        BilanRecapitulatif window(state_, kRecord, QStringLiteral("Pointe les éléments"));
        window.show();
        // Abridging must shorten the scroll range as well as the text: the maximum goes from 8 to
        // 5 for this record.
        window.Coche_BilanAllege->click();
        QCOMPARE(window.shownRecord(), ResultsRecord::BilanAbrege(kRecord));
        QCOMPARE(window.Defilement_bilan->maximum(), 5);
        // The box starts ticked, so this click turns colours off. The red mark must then go from
        // the shown text while the $[A] mark of the score line stays.
        window.Coche_impressionCouleur->click();
        QVERIFY(!window.shownRecord().contains(QStringLiteral("$[R]")));
        QVERIFY(window.shownRecord().contains(QStringLiteral("$[A]Score")));
    }

    // A record made for an interruption has no score line to copy, and the label must then be
    // empty rather than hold a placeholder.
    void interruptedRecordHasNoScore() {
        BilanRecapitulatif window(state_, ResultsRecord::interruption(5000),
                                  QStringLiteral("Tamsor"));
        QCOMPARE(window.Etiqu_note->text(), QString());
    }

    // Prints twice under two names. The second heading must replace the first instead of being
    // stacked above it, or the record would grow by a line at each printing.
    void printingNamesTheLearnerOnce() {
        auto *documents = install<RecordingDocuments>(Services::setDocuments);
        BilanRecapitulatif window(state_, kRecord, QStringLiteral("Pointe les éléments"));
        window.show();
        QSignalSpy printed(&window, &BilanRecapitulatif::printed);
        // Set before the click because the form is modal: mouseClick returns only after the form
        // has been answered and closed.
        const auto named = answerNom(QStringLiteral("Léa"));
        QTest::mouseClick(window.btn_imprimerBilan, Qt::LeftButton);
        QCOMPARE(printed.count(), 1);
        QCOMPARE(state_.learnerName, QStringLiteral("Léa"));
        const QString heading =
            QStringLiteral("$[A]") + ResultsRecord::frenchDate(QDate::currentDate());
        // The heading line is the $[A] mark, today's date, a dash and the learner's name, and the
        // record's own first line follows it directly.
        QVERIFY(window.record().startsWith(heading + QStringLiteral(" - Léa\r\n$[A]Lecture")));
        const auto renamed = answerNom(QStringLiteral("Paul"));
        QTest::mouseClick(window.btn_imprimerBilan, Qt::LeftButton);
        QVERIFY(window.record().startsWith(heading + QStringLiteral(" - Paul\r\n$[A]Lecture")));
        // The date heading appears once after two printings, which shows that the line with Léa
        // was removed and not just pushed down.
        QCOMPARE(window.record().count(heading), 1);
        // The signal's first argument, read as text, may be empty. The two opened documents, one
        // for each printing, are expected only when it is not.
        if (!printed.last().first().toString().isEmpty()) {
            QCOMPARE(documents->opened.size(), 2);
        }
    }

    // Cancelling the name form must stop the printing before the signal is sent and leave the
    // record exactly as it was given.
    void cancelledNamePrintsNothing() {
        BilanRecapitulatif window(state_, kRecord, QStringLiteral("Tamsor"));
        window.show();
        QSignalSpy printed(&window, &BilanRecapitulatif::printed);
        const auto cancelled = answerNom(QString());
        QTest::mouseClick(window.btn_imprimerBilan, Qt::LeftButton);
        QCOMPARE(printed.count(), 0);
        QCOMPARE(window.record(), kRecord);
    }

    void finishButtonTakesThePlayersPicture() {
        QTemporaryDir folder;
        // A separate state keeps the resource folder set here from reaching the tests that use the
        // shared one.
        PlayerState state;
        // The trailing slash matters, because file names are appended to the folder as plain text.
        state.ressourcFolder = folder.path() + u'/';
        QImage blue(42, 38, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        QVERIFY(blue.save(state.ressourcFolder + QStringLiteral("BTN_AB_R.BMP"), "BMP"));
        BilanRecapitulatif window(state, kRecord, QStringLiteral("Tamsor"));
        window.show();
        const QImage shown = window.btn_terminer->grab().toImage();
        // The centre pixel is compared because a frame or bevel drawn round the button would
        // change the colour near its edges.
        QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::blue));
    }

    void finishingCloses() {
        BilanRecapitulatif window(state_, kRecord, QStringLiteral("Tamsor"));
        window.show();
        QTest::mouseClick(window.btn_terminer, Qt::LeftButton);
        QVERIFY(!window.isVisible());
    }
};

// The moc include after this line is needed because the Q_OBJECT class is declared in a .cpp file.
SUITE_TEST_MAIN(TestBilanRecapitulatif)
#include "tst_bilanrecapitulatif.moc"
