/*
 * Plays whole ordering exercises in a real window, with exercise texts and pictures made by the
 * fixture, and compares what the child sees, hears and is marked. An item clicked goes to the next
 * free slot, a full row is verified after a pause, and a solved row leads to the next screen or to
 * the end. Some tests click through the fixture and look at the settled result; others send bare
 * mouse clicks, so that they can act while a pause is still running. The program's exit is
 * replaced by a counter, which the tests read to see that the exercise ended once.
 */
#include "bilanrecapitulatif.h"
#include "clicklabel.h"
#include "conf_ab.h"
#include "desktopsetup.h"
#include "flow.h"
#include "handoff.h"
#include "keyfile.h"
#include "modalwatch.h"
#include "picturebox.h"
#include "playerfixture.h"
#include "programexit.h"
#include "recorders.h"
#include "scopedscale.h"
#include "services.h"
#include "tempfolder.h"
#include "testmain.h"
#include "twipsstage.h"
#include "zalmon.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTest>

namespace {

// Slots run from left to right, 1500 twips apart: slot 1 is at x 600 and slot 5 at 6600. The
// pictures are 1200 wide, so neighbours do not overlap.
QPoint slotPlace(int k) {
    return {600 + (k - 1) * 1500, 4500};
}
// Starts run the other way, so item 1 begins at x 6600 and item 5 at 600. Item 3 has x 3600 in
// both rows; only y tells its start, 1200, from its slot, 4500.
QPoint startPlace(int k) {
    return {600 + (5 - k) * 1500, 1200};
}

// Screen 1: five items to order (pictures un..cinq), a fixed item and a decoy;
// screen 2: a decoy, then four items to order (un..quatre).
QByteArray exerciseText() {
    QByteArray text = "[TITRE]Les nombres dans l'ordre\r\n[DISCIPLINE]Nombres\r\n"
                      "[EXECUTABLE_ASSOCIE]ZALMON.EXE\r\n"
                      "[01_FOND]fond.jpg\r\n[01_NB_ZONES]7\r\n";
    const QList<QByteArray> names{"un", "deux", "trois", "quatre", "cinq"};
    for (int k = 1; k <= 5; ++k) {
        // The fixed 0 before the number makes a two-digit key such as [01_03_, which holds only
        // while k stays below 10.
        const QByteArray kk = "[01_0" + QByteArray::number(k) + "_";
        text += kk + "VUE_FICHIER]" + names.at(k - 1) + ".png\r\n";
        text += kk + "VUE_X]" + QByteArray::number(slotPlace(k).x()) + "\r\n";
        text += kk + "VUE_Y]" + QByteArray::number(slotPlace(k).y()) + "\r\n";
        text += kk + "ORIGINE_X]" + QByteArray::number(startPlace(k).x()) + "\r\n";
        text += kk + "ORIGINE_Y]" + QByteArray::number(startPlace(k).y()) + "\r\n";
    }
    // Zones 6 and 7 have no ORIGINE keys, as they have no slot to travel to: their VUE position is
    // simply where they are shown.
    text += "[01_06_VUE_FICHIER]soleil.png\r\n[01_06_VUE_TYPE]Inactive\r\n"
            "[01_06_VUE_X]8000\r\n[01_06_VUE_Y]300\r\n"
            "[01_07_VUE_FICHIER]chat.png\r\n[01_07_VUE_TYPE]Parasite\r\n"
            "[01_07_VUE_X]8000\r\n[01_07_VUE_Y]6000\r\n"
            "[02_FOND]fond.jpg\r\n[02_NB_ZONES]5\r\n"
            "[02_01_VUE_FICHIER]chat.png\r\n[02_01_VUE_TYPE]Parasite\r\n"
            "[02_01_VUE_X]1000\r\n[02_01_VUE_Y]1000\r\n";
    // The decoy takes zone 1, which shifts the rest by one: zone 2 shows "un" and belongs in slot
    // 1, zone 5 shows "quatre" and belongs in slot 4. This tells the number of an item from the
    // number of its slot.
    for (int k = 2; k <= 5; ++k) {
        const QByteArray kk = "[02_0" + QByteArray::number(k) + "_";
        text += kk + "VUE_FICHIER]" + names.at(k - 2) + ".png\r\n";
        text += kk + "VUE_X]" + QByteArray::number(slotPlace(k - 1).x()) + "\r\n";
        text += kk + "VUE_Y]" + QByteArray::number(slotPlace(k - 1).y()) + "\r\n";
        text += kk + "ORIGINE_X]" + QByteArray::number(startPlace(k - 1).x()) + "\r\n";
        text += kk + "ORIGINE_Y]" + QByteArray::number(startPlace(k - 1).y()) + "\r\n";
    }
    return text;
}

// Two screens of three items to order; the first has a decoy, a fixed item, a
// written instruction and a quit zone.
QByteArray threeItemsText() {
    QByteArray text = "[TITRE]Trois\r\n[EXECUTABLE_ASSOCIE]ZALMON.EXE\r\n";
    for (const QByteArray screen : {"01", "02"}) {
        // Screen 1 announces 5 zones, the three items plus the decoy and the fixed item added
        // after the loop; screen 2 has the three items alone.
        text += "[" + screen + "_FOND]fond.jpg\r\n[" + screen + "_NB_ZONES]" +
                (screen == "01" ? "5" : "3") + "\r\n";
        for (int k = 1; k <= 3; ++k) {
            const QByteArray kk = "[" + screen + "_0" + QByteArray::number(k) + "_";
            text += kk + "VUE_FICHIER]" + QList<QByteArray>{"un", "deux", "trois"}.at(k - 1) +
                    ".png\r\n";
            text += kk + "VUE_X]" + QByteArray::number(slotPlace(k).x()) + "\r\n";
            text += kk + "VUE_Y]" + QByteArray::number(slotPlace(k).y()) + "\r\n";
            // The start places are those of the five-item row, so the three items begin at x 6600,
            // 5100 and 3600. Both screens use the same places, and a test can check a fresh screen
            // 2 with startPlace too.
            text += kk + "ORIGINE_X]" + QByteArray::number(startPlace(k).x()) + "\r\n";
            text += kk + "ORIGINE_Y]" + QByteArray::number(startPlace(k).y()) + "\r\n";
        }
    }
    text += "[01_04_VUE_FICHIER]chat.png\r\n[01_04_VUE_TYPE]Parasite\r\n"
            "[01_04_VUE_X]8000\r\n[01_04_VUE_Y]6000\r\n"
            "[01_05_VUE_FICHIER]soleil.png\r\n[01_05_VUE_TYPE]Inactive\r\n"
            "[01_05_VUE_X]8000\r\n[01_05_VUE_Y]300\r\n"
            "[01_CONSIGNE_ECRITE]Remets les nombres dans l'ordre.\r\n"
            "[01_CONSIGNE_X]300\r\n[01_CONSIGNE_Y]6600\r\n"
            "[01_BTN_QUIT]8800|6400|600|600\r\n";
    return text;
}

// Goes from the widget's pixels back to twips, so that places can be compared with the numbers
// written in the exercise text.
QPoint placeOf(const QWidget *widget) {
    return TwipsStage::twipsOf(widget).topLeft();
}

} // namespace

class TestZalmon : public QObject {
    Q_OBJECT

    PlayerFixture fixture_{QStringLiteral("ZALMON.EXE")};
    // Refers into fixture_, so it has to be declared after it: members are initialised in the
    // order of their declaration.
    PlayerState &state_ = fixture_.state;
    // Held as long as the test object, so that the expected sizes and places do not depend on the
    // screen of the machine.
    ScopedScale scale_{1.0};
    RecordingSoundChannel *sound_ = nullptr;
    // Counts the calls of the exit action since init last set it to zero.
    int ended_ = 0;

    QString ressource(const char *name) const {
        return state_.ressourcFolder + QLatin1String(name);
    }
    // Clicks the items in the order given. The callers check the outcome straight after it, such
    // as the arrival of screen 2, so they rely on the pauses being over when it returns. A test
    // that needs to act within a pause uses QTest::mouseClick instead.
    static void click(Zalmon &zalmon, const QList<int> &items) {
        for (const int item : items) {
            PlayerFixture::click(zalmon, zalmon.vue[item]);
        }
    }

private Q_SLOTS:
    void initTestCase() {
        DesktopSetup::prepare(*qApp);
        fixture_.addPicture(QStringLiteral("fond.jpg"));
        for (const char *name : {"un", "deux", "trois", "quatre", "cinq", "soleil", "chat"}) {
            // At 15 twips a pixel, 80 x 60 pixels make the 1200 x 900 twips that the
            // whole-exercise test expects.
            fixture_.addPicture(QLatin1String(name) + QStringLiteral(".png"), QSize(80, 60));
        }
        fixture_.addPartie(QStringLiteral("nombres.dat"), exerciseText());
        fixture_.addPartie(QStringLiteral("trois.dat"), threeItemsText());
        // Without this replacement the end of an exercise would run the normal exit action; here
        // it only adds to the count.
        ProgramExit::setAction([this] { ++ended_; });
    }

    // Qt Test runs this before each test function and before each row of a table, so sounds and
    // exits of one run are not counted in the next.
    void init() {
        sound_ = fixture_.startTest();
        ended_ = 0;
    }

    void placedItemsAreTakenBackWithTheLaterOnes() {
        QList<SequenceItem> items(5);
        for (int k = 0; k < 5; ++k) {
            items[k].picture = QString::number(k);
            // The slot of item 2 shares its start's left: it is taken back all the same.
            items[k].place = QPoint(100 * k, 900);
            // The list counts from 0 and the items from 1, so k == 1 is item 2: its start (100,
            // 100) and its slot (100, 900) differ in y alone. A model that told placed items by x
            // only would take it for one that has not moved.
            items[k].start = QPoint(k == 1 ? 100 : 2000 + 100 * k, 100);
        }
        SequenceModel model(items);
        for (int item = 1; item <= 4; ++item) {
            QCOMPARE(model.click(item), SequenceModel::Click::Placed);
        }
        // Items 1 to 4 fill slots 1 to 4. Taking back item 2 also sends items 3 and 4 home, so
        // slots 2 to 5 are free and only item 1 keeps its place.
        QCOMPARE(model.click(2), SequenceModel::Click::TakenBack);
        QCOMPARE(model.itemIn(1), 1);
        for (int slot = 2; slot <= 5; ++slot) {
            QVERIFY(model.isFree(slot));
        }
        QCOMPARE(model.slotOf(3), 0);
        // Two items of one picture fill each other's slots.
        items[4].picture = items[3].picture;
        // Item 5 lands in slot 4 and item 4 in slot 5. As both show picture "3", the row counts as
        // right, and a wrongSlot of 0 means that no slot is wrong.
        SequenceModel twins(items);
        twins.click(1);
        twins.click(2);
        twins.click(3);
        twins.click(5);
        twins.click(4);
        QCOMPARE(twins.verify().wrongSlot, 0);
        QCOMPARE(twins.errors(), 0);
    }

    void aWholeExerciseInChoiceMode() {
        state_.threshold = -1;
        // Holds a single answer, and takeFirst needs a list that is not empty, so the callback can
        // be served only once.
        QStringList answers{QString()};
        Zalmon zalmon(state_, [&answers] { return answers.takeFirst(); });
        zalmon.resize(800, 600);
        zalmon.show();
        zalmon.DemarreExercice(QStringLiteral("nombres.dat"));
        QCOMPARE(placeOf(zalmon.vue[1]), startPlace(1));
        QCOMPARE(TwipsStage::twipsOf(zalmon.vue[1]).size(), QSize(1200, 900));
        QCOMPARE(placeOf(zalmon.vue[6]), QPoint(8000, 300));
        QCOMPARE(zalmon.vue[6]->cursor().shape(), Qt::ArrowCursor);

        // A fixed item is a click beside; the third slot gets a wrong item.
        PlayerFixture::click(zalmon, zalmon.vue[6]);
        QCOMPARE(sound_->played.last(), ressource("plouf.wav"));
        // Items go to the next free slot whatever their number, so item 4 lands in slot 3. The row
        // is not full yet, so nothing is verified and no error is counted.
        click(zalmon, {1, 2, 4});
        QCOMPARE(placeOf(zalmon.vue[4]), slotPlace(3));
        QCOMPARE(sound_->played.last(), ressource("pointe.wav"));
        // A click on a placed item takes it back, with the later ones.
        click(zalmon, {2});
        QCOMPARE(sound_->played.last(), ressource("annule.wav"));
        QCOMPARE(placeOf(zalmon.vue[2]), startPlace(2));
        QCOMPARE(placeOf(zalmon.vue[4]), startPlace(4));
        QCOMPARE(placeOf(zalmon.vue[1]), slotPlace(1));
        // Item 1 is still in slot 1, so these give the row 1, 2, 4, 3, 5. The fifth item fills the
        // last slot, which starts the verification without a further click.
        click(zalmon, {2, 4, 3, 5});
        // Verified: slots 1 and 2 right, the third wrong: 3 to 5 freed, one error.
        QCOMPARE(zalmon.model().errors(), 1);
        QVERIFY(sound_->played.contains(ressource("trouve.wav")));
        QCOMPARE(sound_->played.last(), ressource("loupe.wav"));
        QCOMPARE(placeOf(zalmon.vue[1]), slotPlace(1));
        QCOMPARE(placeOf(zalmon.vue[2]), slotPlace(2));
        // Item 5 stood in its right slot but goes back as well, since everything from the first
        // wrong slot on is freed. Slots 3 and 4 were both wrong, yet the verification costs one
        // error.
        for (const int item : {3, 4, 5}) {
            QCOMPARE(placeOf(zalmon.vue[item]), startPlace(item));
            QVERIFY(zalmon.vue[item]->isVisible());
        }
        click(zalmon, {3, 4, 5});
        // Solved: the decoy is gone, screen 2 comes.
        QCOMPARE(zalmon.currentScreen(), 2);
        QVERIFY(zalmon.vue[2]->isVisible());

        QString shown;
        // Has to be in place before the last click: the results window is modal, so that click
        // does not return until the window is closed. The handler reads the record first, while
        // the window is still open, then closes it.
        const auto watch = onModal<BilanRecapitulatif>([&shown](BilanRecapitulatif *window) {
            shown = window->record();
            QCOMPARE(window->windowTitle(), QStringLiteral("Bilan - Pointe les éléments"));
            QTest::mouseClick(window->btn_terminer, Qt::LeftButton);
        });
        // The decoy first, an error, then the four items in their order.
        click(zalmon, {1});
        click(zalmon, {2, 3, 4, 5});
        // Each check takes the first line off the list, so one line missing or too many makes the
        // next check fail.
        QStringList lines = shown.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.takeFirst(), QStringLiteral("$[A]Nombres - Les nombres dans l'ordre"));
        QCOMPARE(lines.takeFirst(), QString(50, u'-'));
        QCOMPARE(lines.takeFirst(), QStringLiteral("$[R]Ecran n°1 : 1 erreur sur une suite de 5 "
                                                   "éléments à trouver."));
        QCOMPARE(lines.takeFirst(), QStringLiteral("  ===> Nombre de clics hors zone : 1"));
        QCOMPARE(lines.takeFirst(), QString(50, u'-'));
        QCOMPARE(lines.takeFirst(), QStringLiteral("$[R]Ecran n°2 : 1 erreur sur une suite de 4 "
                                                   "éléments à trouver."));
        QCOMPARE(lines.takeFirst(), QString(50, u'='));
        // The rest of the duration depends on how fast the test runs, so only its beginning is
        // compared.
        QVERIFY(lines.takeFirst().startsWith(QStringLiteral("Durée : 00:")));
        QCOMPARE(lines.takeFirst(), QStringLiteral("$[A]Score : 7/10"));
        // The text ends with a line break, which leaves one empty string after the split: nothing
        // may follow the score.
        QCOMPARE(lines, QStringList{QString()});
        // The same 7/10 is handed on as a percentage padded to three digits, 070.
        QCOMPARE(KeyFile::LitCle(QStringLiteral("[SCORE]"),
                                 KeyFile::LitFichier(Handoff::presentePath())),
                 QStringLiteral("070"));
        QCOMPARE(ended_, 1);
    }

    // The decoy clicked during the verification of a full row: the row is verified
    // once, and screen 2 waits for the child.
    void aDecoyClickedDuringTheVerificationSkipsNothing() {
        Flow::setTickMs(30);
        state_.threshold = -1;
        Zalmon zalmon(state_, [] { return QString(); });
        zalmon.show();
        zalmon.DemarreExercice(QStringLiteral("trois.dat"));
        // Bare clicks return at once, which leaves the full row in its verification instead of
        // waiting it out.
        for (const int item : {1, 2, 3}) {
            QTest::mouseClick(zalmon.vue[item], Qt::LeftButton);
        }
        // At 30 ms a tick the 20 ticks of verification last 600 ms, so the decoy is clicked well
        // inside them.
        QTest::qWait(150);
        QVERIFY(zalmon.isWaiting());
        QTest::mouseClick(zalmon.vue[4], Qt::LeftButton);
        // Verification, blinks and the change of screen take 20 + 48 + 40 = 108 ticks, about 3.2
        // s, so this leaves time for a second change of screen to show itself if one were wrongly
        // scheduled.
        QTest::qWait(7000);
        QCOMPARE(zalmon.currentScreen(), 2);
        QVERIFY(!zalmon.isWaiting());
        QVERIFY(zalmon.record().contains(QStringLiteral("Ecran n°1")));
        QVERIFY(!zalmon.record().contains(QStringLiteral("Ecran n°2")));
        QVERIFY(zalmon.record().contains(QStringLiteral("aucune erreur")));
        for (const int item : {1, 2, 3}) {
            QCOMPARE(placeOf(zalmon.vue[item]), startPlace(item));
            QVERIFY(zalmon.vue[item]->isVisible());
        }
        // The decoy would cost an error if it were clicked during play; within the pause it must
        // not count.
        QCOMPARE(zalmon.model().errors(), 0);
    }

    // Whatever the child clicks during a pause, the play goes on as without it.
    void aClickDuringAPauseChangesNothing_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("afterMs");
        // At 5 ms a tick the verification ends at 100 ms, the blinks at 340 and the next pause at
        // 440, so 0, 150 and 390 fall in three different pauses. If the tick or a pause changes,
        // these have to be chosen anew.
        const QList<QPair<const char *, int>> pauses{
            {"verification", 0}, {"blink", 150}, {"end of the screen", 390}};
        for (const auto &[pause, afterMs] : pauses) {
            // These are object names, which the test looks up with findChild; they cover a placed
            // item, the decoy, the fixed item, the background and the written instruction.
            for (const char *target :
                 {"vue(1)", "vue(3)", "vue(4)", "vue(5)", "Support_Fond", "Etiqu_consigne"}) {
                QTest::addRow("%s during the %s", target, pause) << target << afterMs;
            }
        }
    }
    void aClickDuringAPauseChangesNothing() {
        QFETCH(QString, target);
        QFETCH(int, afterMs);
        // 20 ticks of verification, 3 x 16 of blinks, 20 and 20 to the next screen.
        Flow::setTickMs(5);
        state_.threshold = -1;
        bool clickedInAPause = true;
        // Plays screen 1 in a new window, with one extra click when a target is named, and returns
        // what can be observed once all is settled. Two plays can then be compared as plain lists.
        const auto play = [this, &clickedInAPause](const QString &extra, int after) {
            Zalmon zalmon(state_, [] { return QString(); });
            zalmon.show();
            zalmon.DemarreExercice(QStringLiteral("trois.dat"));
            for (const int item : {1, 2, 3}) {
                QTest::mouseClick(zalmon.vue[item], Qt::LeftButton);
            }
            if (!extra.isEmpty()) {
                QTest::qWait(after);
                // Read just before the click: if the pause were already over, the comparison would
                // say nothing about clicks in a pause.
                clickedInAPause = zalmon.isWaiting();
                QTest::mouseClick(zalmon.findChild<QWidget *>(extra), Qt::LeftButton, {},
                                  QPoint(2, 2));
            }
            PlayerFixture::settle(zalmon);
            QStringList seen{zalmon.record(), QString::number(zalmon.currentScreen()),
                             QString::number(zalmon.model().errors()),
                             QString::number(zalmon.model().outsideClicks())};
            // Place and visibility are taken as well as the counters, since a stray click could
            // move or hide an item without changing the record.
            for (int item = 1; item <= 3; ++item) {
                seen << QStringLiteral("%1,%2 %3")
                            .arg(placeOf(zalmon.vue[item]).x())
                            .arg(placeOf(zalmon.vue[item]).y())
                            .arg(zalmon.vue[item]->isVisible());
            }
            return seen;
        };
        const QStringList withClick = play(target, afterMs);
        QVERIFY(clickedInAPause);
        // The play without the click, the same for every row.
        static const QStringList without = play({}, 0);
        QCOMPARE(withClick, without);
    }

    // Each screen's background and items come from the batch decoded for it, on
    // another thread, while the screen before is played.
    void everyPictureOfAScreenIsDecodedAhead() {
        state_.threshold = -1;
        Zalmon zalmon(state_, [] { return QString(); });
        zalmon.show();
        zalmon.DemarreExercice(QStringLiteral("trois.dat"));
        QVERIFY(!zalmon.vue[3]->pixmap().isNull());
        click(zalmon, {1, 2, 3});
        QCOMPARE(zalmon.currentScreen(), 2);
        QVERIFY(!zalmon.vue[3]->pixmap().isNull());
        // Counts the pictures that were not ready and had to be decoded on the spot. The pixmaps
        // above would be there in that case too, so only this count shows that the batch was used.
        QCOMPARE(zalmon.picturesDecodedAtOnce(), 0);
    }

    void anAbandonDuringAPauseAsksAndGoesOnOrEnds_data() {
        QTest::addColumn<bool>("escape");
        QTest::addColumn<bool>("abandon");
        QTest::addRow("Escape, non: the pause goes on") << true << false;
        QTest::addRow("Escape, oui: the exercise ends there") << true << true;
        QTest::addRow("quit zone, non: the pause goes on") << false << false;
        QTest::addRow("quit zone, oui: the exercise ends there") << false << true;
    }
    void anAbandonDuringAPauseAsksAndGoesOnOrEnds() {
        QFETCH(bool, escape);
        QFETCH(bool, abandon);
        state_.threshold = -1;
        QString shown;
        Zalmon zalmon(state_, [] { return QString(); });
        zalmon.show();
        zalmon.DemarreExercice(QStringLiteral("trois.dat"));
        for (const int item : {1, 2, 3}) {
            QTest::mouseClick(zalmon.vue[item], Qt::LeftButton);
        }
        QVERIFY(zalmon.isWaiting());
        const auto watch = onModal<conf_ab>([abandon](conf_ab *question) {
            // The question stays open longer than the whole pause: nothing moves on.
            QTest::qWait(400);
            QTest::mouseClick(abandon ? question->Etiqu_abandonner : question->Etiqu_annuler,
                              Qt::LeftButton);
        });
        // Only an abandon leads to the results window, so the other rows set up no handler for it.
        const auto results = abandon ? onModal<BilanRecapitulatif>([&shown](auto *window) {
            shown = window->record();
            QTest::mouseClick(window->btn_terminer, Qt::LeftButton);
        })
                                     : nullptr;
        if (escape) {
            QTest::keyClick(&zalmon, Qt::Key_Escape);
        } else {
            QTest::mouseClick(zalmon.Zone_quitter, Qt::LeftButton);
        }
        if (abandon) {
            QVERIFY(shown.contains(QStringLiteral("Exercice interrompu !")));
            // The row was complete and right, but the abandon comes before its result is entered,
            // so the screen must be absent from the record.
            QVERIFY(!shown.contains(QStringLiteral("Ecran n°1")));
            QVERIFY(!zalmon.isWaiting());
            // Nothing that the pause had scheduled fires later.
            QTest::qWait(400);
            QVERIFY(!zalmon.record().contains(QStringLiteral("Ecran n°1")));
            QCOMPARE(ended_, 1);
        } else {
            // The question was open for longer than the pause, and still the screen has not
            // changed; the pause resumes only after the answer and then leads to screen 2.
            QCOMPARE(zalmon.currentScreen(), 1);
            PlayerFixture::settle(zalmon);
            QCOMPARE(zalmon.currentScreen(), 2);
            QVERIFY(zalmon.record().contains(QStringLiteral("Ecran n°1")));
            QCOMPARE(ended_, 0);
        }
    }

    void gameModeEnds_data() {
        QTest::addColumn<int>("threshold");
        QTest::addColumn<QString>("answer");
        // A threshold of 0 does not mean that any score wins: it selects the default, 65. A
        // negative one, as in the other tests, selects choice mode.
        QTest::addRow("70 wins against the default 65") << 0 << "ok\r\n";
        QTest::addRow("70 loses against 80") << 80 << "quit\r\n";
    }
    void gameModeEnds() {
        QFETCH(int, threshold);
        QFETCH(QString, answer);
        state_.threshold = threshold;
        Zalmon zalmon(state_, [] { return QString(); });
        zalmon.show();
        zalmon.DemarreExercice(QStringLiteral("nombres.dat"));
        // One wrong item (70), then the decoy of screen 2 before its items (70).
        click(zalmon, {1, 2, 4, 3, 5});
        click(zalmon, {3, 4, 5});
        click(zalmon, {1});
        click(zalmon, {2, 3, 4, 5});
        QCOMPARE(zalmon.Etiqu_score->text(), QStringLiteral("Réussite : 70%"));
        QCOMPARE(PlayerFixture::vosk(), answer);
        QCOMPARE(ended_, 1);
    }

    // The child's answer cannot reach the companion game: the teacher is told where,
    // and why.
    void anAnswerThatCannotBeHandedOnIsShown() {
        auto *dialogs = install<RecordingDialogs>(Services::setDialogs);
        // A folder now stands where the answer file should go, so the file cannot be written. The
        // folder inside keeps it from being removed as an empty one.
        QVERIFY(QDir().mkpath(Handoff::voskPath() + QStringLiteral("/dedans")));
        state_.threshold = 0;
        Zalmon zalmon(state_, [] { return QString(); });
        zalmon.show();
        zalmon.DemarreExercice(QStringLiteral("trois.dat"));
        // Must come before the clicks that cause the warning. It also makes the test fail if the
        // warning does not appear.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("écriture impossible.*vosk\\.dat")));
        click(zalmon, {1, 2, 3});
        click(zalmon, {1, 2, 3});
        // The failure is reported but does not keep the exercise from ending.
        QCOMPARE(ended_, 1);
        QCOMPARE(dialogs->warnings.size(), 1);
        QVERIFY(dialogs->warnings.first().text.contains(
            QStringLiteral("n'a pas pu être transmis au jeu")));
        QVERIFY(dialogs->warnings.first().text.contains(QDir::toNativeSeparators(DossierTemp())));
        // Clears the way for the answer file, which the other game mode tests need to write.
        QVERIFY(QDir(Handoff::voskPath()).removeRecursively());
    }
};

// Widgets need a full QApplication, which initTestCase also takes through qApp.
SUITE_TEST_MAIN(TestZalmon)
#include "tst_zalmon.moc"
