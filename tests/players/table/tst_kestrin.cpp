/*
 * Plays a small two-screen exercise in the Kestrin window with simulated mouse and key events,
 * then checks what is seen, heard and recorded. The pictures and the exercise are written once;
 * before each test init() takes a new sound recorder and clears the count of program exits. A test
 * sets the threshold, builds the window, calls DemarreExercice and asks the model which item is
 * presented, to find the right or the wrong place to click. Results come back through the score
 * label, the summary window, the handoff file and the vosk text.
 */
#include "bilanrecapitulatif.h"
#include "blinker.h"
#include "clicklabel.h"
#include "conf_ab.h"
#include "desktopsetup.h"
#include "flow.h"
#include "handoff.h"
#include "kestrin.h"
#include "keyfile.h"
#include "modalwatch.h"
#include "picturebox.h"
#include "playerfixture.h"
#include "programexit.h"
#include "randomsource.h"
#include "recorders.h"
#include "scopedscale.h"
#include "services.h"
#include "testmain.h"
#include "twipsstage.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

// Screen 1: two items to place, a model and a decoy; screen 2: a model and an item.
const char *kExercise = "[TITRE]Les formes et les couleurs\r\n[DISCIPLINE]Logique\r\n"
                        "[EXECUTABLE_ASSOCIE]KESTRIN.EXE\r\n"
                        "[01_FOND]tableau.jpg\r\n[01_NB_ZONES]4\r\n"
                        "[01_ORIGINE]600|600|975|915\r\n[01_POUBELLE]8000|600|1200|1200\r\n"
                        "[01_01_VUE_FICHIER]rond_rouge.png\r\n[01_01_VUE_TYPE]image\r\n"
                        "[01_01_VUE_X]3000\r\n[01_01_VUE_Y]3000\r\n"
                        "[01_02_VUE_FICHIER]carre_bleu.png\r\n[01_02_VUE_TYPE]image\r\n"
                        "[01_02_VUE_X]4500\r\n[01_02_VUE_Y]4500\r\n"
                        "[01_03_VUE_FICHIER]rond_bleu.png\r\n[01_03_VUE_TYPE]modèle\r\n"
                        "[01_03_VUE_X]3000\r\n[01_03_VUE_Y]4500\r\n"
                        "[01_04_VUE_FICHIER]chat.png\r\n[01_04_VUE_TYPE]parasite\r\n"
                        "[01_04_VUE_X]0\r\n[01_04_VUE_Y]0\r\n"
                        "[02_FOND]tableau.jpg\r\n[02_NB_ZONES]2\r\n"
                        "[02_01_VUE_FICHIER]rond_bleu.png\r\n[02_01_VUE_TYPE]modèle\r\n"
                        "[02_01_VUE_X]3000\r\n[02_01_VUE_Y]4500\r\n"
                        "[02_02_VUE_FICHIER]rond_rouge.png\r\n[02_02_VUE_TYPE]image\r\n"
                        "[02_02_VUE_X]3000\r\n[02_02_VUE_Y]3000\r\n";

QPoint placeOf(const QWidget *widget) {
    return TwipsStage::twipsOf(widget).topLeft();
}

} // namespace

class TestKestrin : public QObject {
    Q_OBJECT

    PlayerFixture fixture_{QStringLiteral("KESTRIN.EXE")};
    // Bound to a member of fixture_, so fixture_ has to stay declared before it: members are
    // initialised in the order of their declaration.
    PlayerState &state_ = fixture_.state;
    ScopedScale scale_{1.0};
    RecordingSoundChannel *sound_ = nullptr;
    int ended_ = 0;

    QString ressource(const char *name) const {
        return state_.ressourcFolder + QLatin1String(name);
    }
    // Puts the presented item where it belongs.
    static void putAway(Kestrin &kestrin) {
        // One zone number indexes the model, the pictures and the cells alike. The decoy is the
        // exception: its right place is the bin. An item has to be presented when this is called.
        const int item = kestrin.model().presented();
        if (kestrin.model().kind(item) == TableItem::Kind::Decoy) {
            PlayerFixture::click(kestrin, kestrin.poubelle);
        } else {
            PlayerFixture::click(kestrin, kestrin.Destination[item]);
        }
    }

    // Puts every item away, screen after screen, to the end of the exercise.
    static void putAllAway(Kestrin &kestrin) {
        // The screen number reads 11 once the exercise is over. The guard gives up after 50
        // rounds, so a play that never gets there does not hang the test run.
        for (int guard = 0; guard < 50 && kestrin.currentScreen() != 11; ++guard) {
            PlayerFixture::settle(kestrin);
            if (kestrin.model().presented() > 0) {
                putAway(kestrin);
            }
        }
    }

private Q_SLOTS:
    void initTestCase() {
        DesktopSetup::prepare(*qApp);
        fixture_.addPicture(QStringLiteral("tableau.jpg"));
        for (const char *name : {"rond_rouge.png", "carre_bleu.png", "rond_bleu.png", "chat.png"}) {
            fixture_.addPicture(QLatin1String(name), QSize(60, 50));
        }
        for (const char *bin : {"POUB_F.BMP", "POUB_O.BMP"}) {
            QImage picture(80, 80, QImage::Format_RGB32);
            picture.fill(bin[5] == 'F' ? Qt::gray : Qt::yellow);
            picture.save(state_.ressourcFolder + QLatin1String(bin), "BMP");
        }
        fixture_.addPartie(QStringLiteral("formes.dat"), kExercise);
        // The exit is replaced by a count, since a real one would end the test run along with the
        // player. The action is set once and captures this, which outlives the tests.
        ProgramExit::setAction([this] { ++ended_; });
    }

    void init() {
        sound_ = fixture_.startTest();
        ended_ = 0;
    }

    void aWholeExerciseInChoiceMode() {
        state_.threshold = -1;
        // The list holds a single answer and takeFirst() needs a list that is not empty, so the
        // window may ask just once in this test.
        QStringList answers{QString()};
        Kestrin kestrin(state_, [&answers] { return answers.takeFirst(); });
        kestrin.resize(800, 600);
        kestrin.show();
        kestrin.DemarreExercice(QStringLiteral("formes.dat"));

        // The model in its cell from the start; the bin closed; two items and the
        // decoy to present, one of them now, at the presentation place.
        QVERIFY(kestrin.vue[3]->isVisible());
        QCOMPARE(placeOf(kestrin.vue[3]), QPoint(3000, 4500));
        QVERIFY(kestrin.poubelle->isVisible());
        // A picture of 60 by 50 pixels at 15 twips a pixel makes 900 by 750, placed at the item's
        // VUE_X and VUE_Y.
        QCOMPARE(TwipsStage::twipsOf(kestrin.Destination[1]), QRect(3000, 3000, 900, 750));
        QVERIFY(kestrin.Destination[3]->isHidden());
        // The queue leaves out the item being presented, hence the added one: 2 waiting and 1
        // shown make 3. Zone 3, the model, is not among them.
        QCOMPARE(kestrin.model().queue().size() + 1, 3);
        const int first = kestrin.model().presented();
        QCOMPARE(placeOf(kestrin.vue[first]), QPoint(600, 600));
        // Shown at once, then blinking: never answered before it is seen.
        QVERIFY(kestrin.vue[first]->isVisible());
        QVERIFY(kestrin.Minuterie->isBlinking());
        QTRY_VERIFY_WITH_TIMEOUT(kestrin.vue[first]->isHidden(), 2000);
        QTRY_VERIFY_WITH_TIMEOUT(kestrin.vue[first]->isVisible(), 2000);

        // One wrong answer: the item stays presented and goes on blinking.
        if (first == 4) {
            // Zone 4 is the decoy, for which a cell is the wrong answer; for the other items the
            // bin is. The wrong target thus depends on the item drawn first.
            PlayerFixture::click(kestrin, kestrin.Destination[1]);
        } else {
            PlayerFixture::click(kestrin, kestrin.poubelle);
        }
        QCOMPARE(sound_->played.last(), ressource("loupe.wav"));
        QCOMPARE(kestrin.model().presented(), first);
        QCOMPARE(kestrin.model().errors(), 1);
        // A point 3 pixels from the corner is 45 twips in, short of the presentation place at 600
        // and the cells at 3000, so the click meets only the background.
        QTest::mouseClick(kestrin.Support_Fond, Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(sound_->played.last(), ressource("plouf.wav"));
        QString shown;
        // The handler has to be in place before the last item is put away: it reads the summary
        // and presses its button while the modal window holds the control.
        const auto watch = onModal<BilanRecapitulatif>([&shown](BilanRecapitulatif *window) {
            shown = window->record();
            QTest::mouseClick(window->btn_terminer, Qt::LeftButton);
        });
        while (kestrin.currentScreen() == 1) {
            const int item = kestrin.model().presented();
            putAway(kestrin);
            if (kestrin.currentScreen() != 1) {
                break;
            }
            if (item == 4) {
                QCOMPARE(sound_->played.last(), ressource("wiipp.wav"));
                QVERIFY(kestrin.vue[4]->isHidden());
            } else {
                QCOMPARE(sound_->played.last(), ressource("appphoto.wav"));
                QCOMPARE(placeOf(kestrin.vue[item]), placeOf(kestrin.Destination[item]));
                QVERIFY(kestrin.vue[item]->isVisible());
                QVERIFY(kestrin.Destination[item]->isHidden());
            }
        }

        // Screen 2: its model in its cell, its item put away.
        PlayerFixture::settle(kestrin);
        QCOMPARE(kestrin.currentScreen(), 2);
        // Zone numbers start again with each screen: 1 was an item on screen 1 and is the model
        // here.
        QVERIFY(kestrin.vue[1]->isVisible());
        putAllAway(kestrin);
        QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 5000);
        QStringList lines = shown.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.takeFirst(), QStringLiteral("$[A]Logique - Les formes et les couleurs"));
        QCOMPARE(lines.takeFirst(), QString(50, u'-'));
        // The 4 elements are the four zones of screen 1, model included, although only three items
        // were presented; screen 2 likewise counts 2 for one model and one item.
        QCOMPARE(lines.takeFirst(), QStringLiteral("$[R]Ecran n°1 : 1 erreur sur une suite de 4 "
                                                   "éléments à trouver."));
        QCOMPARE(lines.takeFirst(), QStringLiteral("  ===> Nombre de clics hors zone : 1"));
        QCOMPARE(lines.takeFirst(), QString(50, u'-'));
        QCOMPARE(lines.takeFirst(), QStringLiteral("$[V]Ecran n°2 : aucune erreur sur une suite "
                                                   "de 2 éléments à trouver."));
        QCOMPARE(lines.takeFirst(), QString(50, u'='));
        QVERIFY(lines.takeFirst().startsWith(QStringLiteral("Durée : 00:")));
        QCOMPARE(lines.takeFirst(), QStringLiteral("$[A]Score : 9/10"));
        // The file keeps the score as three digits out of 100, while the summary shows it out of
        // ten: 85 gives 8.5, shown as 9.
        QCOMPARE(KeyFile::LitCle(QStringLiteral("[SCORE]"),
                                 KeyFile::LitFichier(Handoff::presentePath())),
                 QStringLiteral("085"));
        QCOMPARE(ended_, 1);
    }

    // Whatever the child clicks while a right item's sound plays or during the pause
    // at the end of a screen, the play goes on as without it.
    void aClickDuringAPauseChangesNothing_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("afterMs");
        QTest::addColumn<bool>("onTheLastItem");
        for (const char *target :
             {"Destination(1)", "Destination(2)", "poubelle", "Support_Fond", "Etiqu_consigne"}) {
            // With sounds of 100 ms, 40 ms falls inside the first one. At the end of the screen
            // the pause lasts a further 30 x 5 = 150 ms, from 100 to 250, so 170 falls inside it.
            QTest::addRow("%s while the sound plays", target) << target << 40 << false;
            QTest::addRow("%s during the end of the screen", target) << target << 170 << true;
        }
    }
    void aClickDuringAPauseChangesNothing() {
        QFETCH(QString, target);
        QFETCH(int, afterMs);
        QFETCH(bool, onTheLastItem);
        // Sounds of 100 ms, then 30 ticks of 5 ms at the end of the screen.
        Flow::setTickMs(5);
        state_.threshold = 0;
        // Stays true only if the window was waiting at the moment of the extra click; otherwise
        // the row would not have tested a pause at all.
        bool clickedInAPause = true;
        const auto play = [&](const QString &extra) -> QStringList {
            // The same seed gives both plays the same order of items, without which their outcomes
            // could not be compared.
            Services::random().setFixedSeed(3);
            Services::setSound(std::make_unique<TimedSoundChannel>(100));
            ended_ = 0;
            Kestrin kestrin(state_, [] { return QString(); });
            kestrin.show();
            kestrin.DemarreExercice(QStringLiteral("formes.dat"));
            for (int answered = 0; answered < 3; ++answered) {
                const int item = kestrin.model().presented();
                QTest::mouseClick(item == 4 ? static_cast<QWidget *>(kestrin.poubelle)
                                            : kestrin.Destination[item],
                                  Qt::LeftButton);
                // Picks a single moment: after the first answer when onTheLastItem is false, after
                // the third (answered == 2) when it is true. An empty extra skips the click, for
                // the play used as reference.
                if (!extra.isEmpty() && (answered == 2) == onTheLastItem &&
                    (answered == 0 || onTheLastItem)) {
                    QTest::qWait(afterMs);
                    clickedInAPause = clickedInAPause && kestrin.isWaiting();
                    QTest::mouseClick(kestrin.findChild<QWidget *>(extra), Qt::LeftButton, {},
                                      QPoint(2, 2));
                }
                if (!QTest::qWaitFor([&kestrin] { return !kestrin.isWaiting(); }, 5000)) {
                    return {QStringLiteral("stuck in a pause")};
                }
            }
            putAllAway(kestrin);
            return PlayerFixture::outcome(kestrin,
                                          {QString::number(kestrin.model().errors()),
                                           QString::number(kestrin.model().outsideClicks()),
                                           kestrin.Etiqu_score->text(), QString::number(ended_)});
        };
        const QStringList withClick = play(target);
        QVERIFY(clickedInAPause);
        // The play without the click, the same for every row.
        static const QStringList without = play({});
        QCOMPARE(withClick, without);
        // Two plays stuck in the same way would also compare equal; the full score shows that they
        // ran to the end.
        QVERIFY(without.contains(QStringLiteral("Réussite : 100%")));
        // The plays installed their own sound channels and fixed the seed; a new recorder and a
        // free seed are put back for the tests that follow.
        sound_ = fixture_.recordSound();
        Services::random().setFixedSeed(std::nullopt);
    }

    void gameModeEnds_data() {
        QTest::addColumn<int>("threshold");
        QTest::addColumn<QString>("answer");
        QTest::addRow("100 wins") << 0 << "ok\r\n";
        QTest::addRow("85 loses against 90") << 90 << "quit\r\n";
    }
    void gameModeEnds() {
        QFETCH(int, threshold);
        QFETCH(QString, answer);
        state_.threshold = threshold;
        Kestrin kestrin(state_, [] { return QString(); });
        kestrin.show();
        kestrin.DemarreExercice(QStringLiteral("formes.dat"));
        // One outside click and one wrong answer bring the score to 85, under the 90 asked. The
        // item answered wrongly stays presented, so putAllAway() can still place it.
        if (threshold > 0) {
            QTest::mouseClick(kestrin.Support_Fond, Qt::LeftButton, {}, QPoint(3, 3));
            const int item = kestrin.model().presented();
            QTest::mouseClick(item == 4 ? kestrin.Destination[1] : kestrin.poubelle,
                              Qt::LeftButton);
        }
        putAllAway(kestrin);
        QTRY_VERIFY_WITH_TIMEOUT(ended_ == 1, 5000);
        QCOMPARE(kestrin.Etiqu_score->text(), threshold > 0 ? QStringLiteral("Réussite : 85%")
                                                            : QStringLiteral("Réussite : 100%"));
        QCOMPARE(PlayerFixture::vosk(), answer);
    }

    void theAbandonStopsTheBlinking() {
        state_.threshold = 0;
        Kestrin kestrin(state_, [] { return QString(); });
        kestrin.show();
        kestrin.DemarreExercice(QStringLiteral("formes.dat"));
        QVERIFY(kestrin.Zone_quitter->isHidden());
        // The first question is cancelled and the blinking must go on; the second is confirmed and
        // must stop it, write the quit answer and end the program, once.
        const auto keep = onModal<conf_ab>(
            [](conf_ab *question) { QTest::mouseClick(question->Etiqu_annuler, Qt::LeftButton); });
        QTest::keyClick(&kestrin, Qt::Key_Escape);
        PlayerFixture::settle(kestrin);
        QVERIFY(kestrin.Minuterie->isBlinking());
        const auto leave = onModal<conf_ab>([](conf_ab *question) {
            QTest::mouseClick(question->Etiqu_abandonner, Qt::LeftButton);
        });
        QTest::keyClick(&kestrin, Qt::Key_Escape);
        PlayerFixture::settle(kestrin);
        QVERIFY(!kestrin.Minuterie->isBlinking());
        QCOMPARE(PlayerFixture::vosk(), QStringLiteral("quit\r\n"));
        QCOMPARE(ended_, 1);
    }
};

SUITE_TEST_MAIN(TestKestrin)
#include "tst_kestrin.moc"
