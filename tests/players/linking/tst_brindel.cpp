/*
 * Plays whole linking exercises in a Brindel window with simulated clicks, and checks what is
 * shown and heard, the record and the answer left for the companion game. The pictures, the sound
 * and the main exercise are written once; before each test the sound recorder is renewed and the
 * count of program ends set back to zero. A test that builds a window sets state_.threshold first:
 * -1 plays in choice mode, which ends with a record, and 0 or more plays a game that answers "ok"
 * or "quit". The last test runs the real program as a separate process.
 */
#include "bilanrecapitulatif.h"
#include "blinker.h"
#include "brindel.h"
#include "clicklabel.h"
#include "conf_ab.h"
#include "desktopsetup.h"
#include "flow.h"
#include "handoff.h"
#include "keyfile.h"
#include "linkline.h"
#include "modalwatch.h"
#include "palette.h"
#include "picturebox.h"
#include "playerfixture.h"
#include "programexit.h"
#include "recorders.h"
#include "scopedscale.h"
#include "services.h"
#include "symbolglyphs.h"
#include "testmain.h"
#include "twipsstage.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

// Screen 1: dots on the left, labels on the right, six pairs; screen 2: zones.
QByteArray exerciseText() {
    // Each key starts with the screen number on two digits, then the pair number where there is
    // one. A place is written left|top|width|height, in twips.
    QByteArray text = "[TITRE]Les petits et leurs parents\r\n"
                      "[DISCIPLINE]Sciences\r\n"
                      "[EXECUTABLE_ASSOCIE]BRINDEL.EXE\r\n"
                      "[01_FOND]ferme.jpg\r\n[01_CONSIGNE_ORALE]relie.wav\r\n"
                      "[01_TYPE_ZONE]3\r\n[01_COULEUR]12\r\n[01_EPAISSEUR_LIEN]3\r\n"
                      "[01_TAILLE_POLICE]14\r\n[01_ETIQUETTE_TRANSPARENTE]1\r\n"
                      "[01_ETIQUETTE_COULEUR]14\r\n[01_BORDURE]1\r\n[01_NB_ZONES]6\r\n";
    for (int m = 1; m <= 6; ++m) {
        const QByteArray mm = QByteArray::number(m).rightJustified(2, '0');
        // Pairs stand 900 twips apart, from 1200 for the first to 5700 for the sixth, so items 300
        // or 400 high do not overlap and a click meets just one.
        const QByteArray top = QByteArray::number(300 + m * 900);
        text += "[01_" + mm + "_GAUCHE_XYLH]600|" + top + "|300|300\r\n";
        text += "[01_" + mm + "_DROITE_XYLH]6000|" + top + "|1200|400\r\n";
        // Pair 3 is left without a text on purpose, so that its label falls back to "Etiquette 3".
        if (m != 3) {
            text += "[01_" + mm + "_ETIQUETTE_TEXTE]mot " + QByteArray::number(m) + "\r\n";
        }
    }
    // Pair 1 lies side by side and pair 2 one above the other, which covers both ways of placing a
    // link. The left zone of pair 1 is only 300 wide, below the smallest size allowed.
    text += "[02_FOND]mer.jpg\r\n[02_TYPE_ZONE]0\r\n[02_COULEUR]9\r\n[02_EPAISSEUR_LIEN]2\r\n"
            "[02_TAILLE_POLICE]12\r\n[02_BORDURE]0\r\n[02_NB_ZONES]2\r\n"
            "[02_01_GAUCHE_XYLH]1000|1000|300|900\r\n[02_01_DROITE_XYLH]5000|2000|1500|1200\r\n"
            "[02_02_GAUCHE_XYLH]1000|4000|1500|1200\r\n[02_02_DROITE_XYLH]1000|6000|1500|900\r\n";
    return text;
}

} // namespace

class TestBrindel : public QObject {
    Q_OBJECT

    PlayerFixture fixture_{QStringLiteral("BRINDEL.EXE")};
    // A reference into fixture_, which must stay declared above it: members are initialised in the
    // order of their declaration.
    PlayerState &state_ = fixture_.state;
    ScopedScale scale_{1.0};
    RecordingSoundChannel *sound_ = nullptr;
    // Counts the calls to the action set in initTestCase, that is how often the program would have
    // ended.
    int ended_ = 0;

    // The sounds of the program itself, such as "trouve.wav", are in this folder. Those of an
    // exercise are beside it in the partiesFolder.
    QString ressource(const char *name) const {
        return state_.ressourcFolder + QLatin1String(name);
    }
    // Clicks the left item, then the right one, both numbered from 1. Equal numbers link a pair
    // and different ones make an error: link(brindel, 1, 2) is an error, link(brindel, 2, 2) draws
    // a line.
    static void link(Brindel &brindel, int left, int right) {
        PlayerFixture::click(brindel, brindel.boutonG[left]);
        PlayerFixture::click(brindel, brindel.boutonD[right]);
    }

private Q_SLOTS:
    void initTestCase() {
        DesktopSetup::prepare(*qApp);
        fixture_.addPicture(QStringLiteral("ferme.jpg"));
        fixture_.addPicture(QStringLiteral("mer.jpg"));
        fixture_.addSound(QStringLiteral("relie.wav"));
        fixture_.addPartie(QStringLiteral("familles.dat"), exerciseText());
        // The end of a game is counted instead of closing the process, which would stop the
        // remaining tests.
        ProgramExit::setAction([this] { ++ended_; });
    }

    void init() {
        sound_ = fixture_.startTest();
        ended_ = 0;
    }

    void aWholeExerciseInChoiceMode() {
        state_.threshold = -1;
        // The single empty answer means that no other exercise is chosen. The list is then empty,
        // so the window may ask only once. The function holds a reference to it, hence its
        // declaration before the window.
        QStringList answers{QString()};
        Brindel brindel(state_, [&answers] { return answers.takeFirst(); });
        brindel.resize(800, 600);
        brindel.show();
        brindel.DemarreExercice(QStringLiteral("familles.dat"));
        QCOMPARE(sound_->played.last(), state_.partiesFolder + QStringLiteral("relie.wav"));

        // Screen 1: dots on the left, labels on the right.
        ClickLabel *dot = brindel.boutonG[1];
        ClickLabel *label = brindel.boutonD[1];
        QCOMPARE(dot->text(), SymbolGlyphs::text(QStringLiteral("Wingdings"), u'l'));
        // The dot's font is one and a half times the text size of the screen: 21 for the 14 in the
        // file.
        QCOMPARE(dot->font().pixelSize(),
                 TwipsStage::program().font(QStringLiteral("Arial"), 21).pixelSize());
        // The screen asks for borders, but a dot has none; the label below does get one.
        QVERIFY(!dot->styleSheet().contains(QStringLiteral("solid")));
        QCOMPARE(label->text(), QStringLiteral("mot 1"));
        QVERIFY(label->styleSheet().contains(QStringLiteral("1px solid black")));
        QVERIFY(label->styleSheet().contains(Palette::couleur(14).name()));
        QCOMPARE(brindel.boutonD[3]->text(), QStringLiteral("Etiquette 3"));
        // Labels and dots are sized to their text, from their place in the file.
        QCOMPARE(TwipsStage::twipsOf(label).topLeft(), QPoint(6000, 1200));
        QVERIFY(TwipsStage::twipsOf(label).width() != 1200);
        // The screen has six pairs, so the seventh button must stay hidden.
        QVERIFY(brindel.boutonG[7]->isHidden());

        // Two errors, a click beside on a linked pair, then every pair.
        link(brindel, 1, 2);
        QCOMPARE(sound_->played.last(), ressource("loupe.wav"));
        link(brindel, 2, 1);
        QCOMPARE(brindel.model().errors(), 2);
        // A click on the left item alone only selects it: it blinks until a right item is clicked.
        PlayerFixture::click(brindel, brindel.boutonG[1]);
        QCOMPARE(sound_->played.last(), ressource("pointe.wav"));
        QVERIFY(brindel.Minuterie_clign->isBlinking());
        PlayerFixture::click(brindel, brindel.boutonD[1]);
        QCOMPARE(sound_->played.last(), ressource("trouve.wav"));
        QVERIFY(!brindel.Minuterie_clign->isBlinking());
        QVERIFY(brindel.lien[1]->isVisible());
        const QRect left = TwipsStage::twipsOf(dot);
        const QRect right = TwipsStage::twipsOf(label);
        // From the dot's centre to the middle of the label's left side.
        QCOMPARE(brindel.lien[1]->ends(),
                 QLine(left.left() + left.width() / 2, left.top() + left.height() / 2, right.left(),
                       right.top() + right.height() / 2));
        QCOMPARE(brindel.lien[1]->colour(), Palette::couleur(12));
        QCOMPARE(brindel.lien[1]->lineWidth(), 3);
        // Pair 1 is already linked and nothing is selected, so this click counts as one outside
        // the zones. It is the single click reported for screen 1 in the record.
        PlayerFixture::click(brindel, brindel.boutonD[1]);
        QCOMPARE(sound_->played.last(), ressource("plouf.wav"));
        // The sixth pair completes the screen, and the second one is on show once the last link
        // returns.
        for (int pair = 2; pair <= 6; ++pair) {
            link(brindel, pair, pair);
        }
        // Screen 2: zones, one too narrow made 400 x 400.
        QCOMPARE(brindel.currentScreen(), 2);
        // The file gives 300 x 900 here. Both sides change, not only the narrow one, while the
        // top-left corner stays in place.
        QCOMPARE(TwipsStage::twipsOf(brindel.boutonG[1]), QRect(1000, 1000, 400, 400));
        QCOMPARE(brindel.boutonG[2]->text(), QString());
        QVERIFY(!brindel.boutonG[2]->styleSheet().contains(QStringLiteral("solid")));
        // A point in the corner of the background, away from the zones: the one outside click of
        // screen 2.
        QTest::mouseClick(brindel.Support_Fond, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(sound_->played.last(), ressource("plouf.wav"));
        // Side by side: from the right of the left item to the left of the right one;
        // one above the other: from the bottom of the upper item to the top of the lower.
        QCOMPARE(brindel.lien[1]->ends(), QLine(1400, 1200, 5000, 2600));
        // Pair 2 shares its left edge and width, so the link is vertical at 1000 + 1500 / 2 =
        // 1750, from 4000 + 1200 = 5200 down to 6000. The ends are already known although the pair
        // is not linked yet.
        QCOMPARE(brindel.lien[2]->ends(), QLine(1750, 5200, 1750, 6000));
        QCOMPARE(brindel.lien[2]->colour(), Palette::couleur(9));
        link(brindel, 1, 1);

        QString shown;
        // The watcher must be in place before the last click. That click opens the modal record
        // window, and play goes on only when the button pressed here closes it.
        const auto watch = onModal<BilanRecapitulatif>([&shown](BilanRecapitulatif *window) {
            shown = window->record();
            QCOMPARE(window->windowTitle(), QStringLiteral("Bilan - Relie les éléments"));
            QTest::mouseClick(window->btn_terminer, Qt::LeftButton);
        });
        // Right item first, then left: a pair can be linked in either order.
        PlayerFixture::click(brindel, brindel.boutonD[2]);
        PlayerFixture::click(brindel, brindel.boutonG[2]);

        // Lines are taken off one by one, so their order is checked as well as their text. No
        // pupil is named, so the record starts at the title, without a date.
        QStringList lines = shown.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.takeFirst(), QStringLiteral("$[A]Sciences - Les petits et leurs parents"));
        QCOMPARE(lines.takeFirst(), QString(50, u'-'));
        // Two errors out of six pairs leave 50 for this screen, and the second screen earns 100.
        // The average is 75, shown as 8/10 since 7.5 rounds up.
        QCOMPARE(lines.takeFirst(), QStringLiteral("$[R]Ecran n°1 : 2 erreurs sur une série de 6 "
                                                   "paires d'éléments à relier (50/100)"));
        QCOMPARE(lines.takeFirst(), QStringLiteral("  ===> Nombre de clics hors zone : 1"));
        QCOMPARE(lines.takeFirst(), QString(50, u'-'));
        QCOMPARE(lines.takeFirst(), QStringLiteral("$[V]Ecran n°2 : aucune erreur sur une série "
                                                   "de 2 paires d'éléments à delier (100/100)"));
        QCOMPARE(lines.takeFirst(), QStringLiteral("  ===> Nombre de clics hors zone : 1"));
        QCOMPARE(lines.takeFirst(), QString(50, u'='));
        // Only the start is compared, as the seconds depend on the speed of the machine.
        QVERIFY(lines.takeFirst().startsWith(QStringLiteral("Durée : 00:")));
        QCOMPARE(lines.takeFirst(), QStringLiteral("$[A]Score : 8/10"));
        // The last "\r\n" leaves one empty text, and nothing may follow the score.
        QCOMPARE(lines, QStringList{QString()});
        // The exact average goes to the companion game on three digits, not the rounded mark of
        // the record.
        QCOMPARE(KeyFile::LitCle(QStringLiteral("[SCORE]"),
                                 KeyFile::LitFichier(Handoff::presentePath())),
                 QStringLiteral("075"));
        // The choice is quit: the window closes and tells the companion game so.
        QCOMPARE(ended_, 1);
        QCOMPARE(PlayerFixture::vosk(), QStringLiteral("quit\r\n"));
    }

    void itemKinds_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        // The dot is a Wingdings "l" turned into the character that the program really shows, so
        // the expected text comes from the same conversion.
        const QString dot = SymbolGlyphs::text(QStringLiteral("Wingdings"), u'l');
        QTest::addRow("zones") << 0 << QString() << QString();
        QTest::addRow("a zone and a dot") << 1 << QString() << dot;
        QTest::addRow("a zone and a label") << 2 << QString() << "Etiquette 1";
        QTest::addRow("a dot and a label") << 3 << dot << "Etiquette 1";
        QTest::addRow("dots") << 4 << dot << dot;
    }
    void itemKinds() {
        QFETCH(int, kind);
        QFETCH(QString, left);
        QFETCH(QString, right);
        // Each row writes the same file again with another kind. The screen has no border and its
        // pair no text, so a border seen below comes from the kind alone, and a label must read
        // "Etiquette 1".
        fixture_.addPartie(QStringLiteral("sorte.dat"),
                           "[TITRE]x\r\n[01_FOND]ferme.jpg\r\n[01_TYPE_ZONE]" +
                               QByteArray::number(kind) +
                               "\r\n[01_TAILLE_POLICE]12\r\n[01_BORDURE]0\r\n[01_NB_ZONES]1\r\n"
                               "[01_01_GAUCHE_XYLH]600|600|1500|900\r\n"
                               "[01_01_DROITE_XYLH]6000|600|1500|900\r\n");
        state_.threshold = -1;
        Brindel brindel(state_, [] { return QString(); });
        brindel.show();
        brindel.DemarreExercice(QStringLiteral("sorte.dat"));
        QCOMPARE(brindel.boutonG[1]->text(), left);
        QCOMPARE(brindel.boutonD[1]->text(), right);
        // The left zone of kinds 1 and 2 has its border whatever the screen says.
        QCOMPARE(brindel.boutonG[1]->styleSheet().contains(QStringLiteral("solid")),
                 kind == 1 || kind == 2);
        QVERIFY(brindel.boutonG[1]->isVisible() && brindel.boutonD[1]->isVisible());
    }

    void gameModeEnds_data() {
        QTest::addColumn<int>("threshold");
        QTest::addColumn<int>("errors");
        QTest::addColumn<QString>("answer");
        // A threshold of 0 stands for the default one, and a game without errors wins against it.
        QTest::addRow("won against the default threshold") << 0 << 0 << "ok\r\n";
        // Two errors on the first screen give 50 and the second screen 100: the average of 75 is
        // below 80, so the game is lost.
        QTest::addRow("75 lost against 80") << 80 << 2 << "quit\r\n";
    }
    void gameModeEnds() {
        QFETCH(int, threshold);
        QFETCH(int, errors);
        QFETCH(QString, answer);
        state_.threshold = threshold;
        Brindel brindel(state_, [] { return QString(); });
        brindel.show();
        brindel.DemarreExercice(QStringLiteral("familles.dat"));
        // The errors are made while pair 1 is still open, before the loop that links every pair.
        for (int e = 0; e < errors; ++e) {
            link(brindel, 1, 2);
        }
        for (int pair = 1; pair <= 6; ++pair) {
            link(brindel, pair, pair);
        }
        link(brindel, 1, 1);
        link(brindel, 2, 2);
        // No success rate in Brindel; the win is not turned into "quit" by a closing.
        QVERIFY(brindel.Etiqu_score->isHidden());
        // The answer depends on the threshold, but the program ends exactly once, won or lost.
        QCOMPARE(PlayerFixture::vosk(), answer);
        QCOMPARE(ended_, 1);
    }

    // Whatever the child clicks during the pause at the end of a screen, the play
    // goes on as without it.
    void aClickDuringThePauseChangesNothing_data() {
        QTest::addColumn<QString>("target");
        // These are object names, which findChild uses later. They cover linked items on both
        // sides, the pair just completed, the background and the instructions.
        for (const char *target :
             {"boutonG(1)", "boutonD(2)", "boutonG(6)", "Support_Fond", "Etiqu_consigne"}) {
            QTest::addRow("%s", target) << target;
        }
    }
    void aClickDuringThePauseChangesNothing() {
        QFETCH(QString, target);
        // 30 ticks of 5 ms between the screens.
        Flow::setTickMs(5);
        state_.threshold = 0;
        bool clickedInAPause = false;
        // Plays the same game with or without one extra click. The count of ends and the answer
        // file are cleared first, so that each outcome belongs to its own run.
        const auto play = [&](const QString &extra) -> QStringList {
            ended_ = 0;
            QFile::remove(Handoff::voskPath());
            Brindel brindel(state_, [] { return QString(); });
            brindel.show();
            brindel.DemarreExercice(QStringLiteral("familles.dat"));
            for (int pair = 1; pair <= 5; ++pair) {
                link(brindel, pair, pair);
            }
            PlayerFixture::click(brindel, brindel.boutonG[6]);
            // The last pair is finished with a plain mouse click, which returns while the pause is
            // still running, so the extra click can fall inside it.
            QTest::mouseClick(brindel.boutonD[6], Qt::LeftButton);
            if (!extra.isEmpty()) {
                // The pause lasts 30 x 5 = 150 ms, so 50 ms is well inside it.
                QTest::qWait(50);
                // Notes that the pause was really running on screen 1 just before the click. If
                // the click came too late the comparison would prove nothing, so the test fails
                // instead.
                clickedInAPause = brindel.isWaiting() && brindel.currentScreen() == 1;
                QTest::mouseClick(brindel.findChild<QWidget *>(extra), Qt::LeftButton, {},
                                  QPoint(2, 2));
            }
            // Waits for the pause to end, since the two links that follow belong to screen 2.
            PlayerFixture::settle(brindel);
            link(brindel, 1, 1);
            link(brindel, 2, 2);
            return PlayerFixture::outcome(brindel, {QString::number(ended_)});
        };
        const QStringList withClick = play(target);
        QVERIFY(clickedInAPause);
        // The game without the click is played once, for the first row, and its outcome serves for
        // all the others.
        static const QStringList without = play({});
        QCOMPARE(withClick, without);
        // The reference itself must be a won game, so that two equal failures do not pass.
        QVERIFY(without.contains(QStringLiteral("ok\r\n")));
    }

    // The companion game names a pattern that no exercise matches: the program closes.
    void theRealProgramSaysQuitWhenItClosesWithoutAnExercise() {
        QProcess brindel;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The separate process does not share the state of this test: it learns the folder from
        // its environment, and the offscreen platform lets it run without a display.
        environment.insert(QStringLiteral("BRINDEL_DIR"), state_.programFolder);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        brindel.setProcessEnvironment(environment);
        brindel.start(QStringLiteral(BRINDEL_EXE), {QStringLiteral("absent*.dat")});
        // Also false when the program cannot be started or is still running after 20 seconds.
        QVERIFY(brindel.waitForFinished(20000));
        // Finding no exercise is a normal end, not a failure: the exit code is 0 and the companion
        // game is still told.
        QCOMPARE(brindel.exitCode(), 0);
        QCOMPARE(PlayerFixture::vosk(), QStringLiteral("quit\r\n"));
    }
};

SUITE_TEST_MAIN(TestBrindel)
#include "tst_brindel.moc"
