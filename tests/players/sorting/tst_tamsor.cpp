/*
 * Tests the Tamsor sorting game, where pieces cut from a photo go back to their places and stray
 * ones go to a bin. Scoring and the sorting model are tested without a window; the other tests
 * click through an exercise of two screens. Pieces come in a drawn order, so the tests ask the
 * model for the current piece and pick the widget to click from its number or kind. The cells of a
 * test photo differ in colour, which tells which cell a label shows. init() renews the sound
 * recorder and the exit counter before each test.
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
#include "randomsource.h"
#include "recorders.h"
#include "scopedscale.h"
#include "services.h"
#include "tamsor.h"
#include "testmain.h"
#include "twipsstage.h"

#include <QApplication>
#include <QPainter>
#include <QSet>
#include <QTest>
#include <QTimer>

namespace {

// Hues are 29 degrees apart: cells 0 to 11 run from 0 to 319, within the 0 to 359 that fromHsv()
// takes. Cell 13 would give 377, which is no valid hue.
QColor cellColour(int cell) {
    return QColor::fromHsv(cell * 29, 255, 220);
}

// A photo of columns x rows cells of 100 x 100 pixels, each of its own colour.
QImage photo(int columns, int rows) {
    QImage image(columns * 100, rows * 100, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int cell = 0; cell < columns * rows; ++cell) {
        // Cells are numbered row by row: with 4 columns, cell 5 is column 1, row 1 and is painted
        // from (100, 100).
        painter.fillRect(QRect((cell % columns) * 100, (cell / columns) * 100, 100, 100),
                         cellColour(cell));
    }
    return image;
}

// Places are in twips on a grid of four columns: cell 6 is column 2, row 1, at (3800, 2500). The
// step of 1600 leaves 100 between cells that are 1500 wide.
QPoint placeOf(int cell) {
    return {600 + (cell % 4) * 1600, 900 + (cell / 4) * 1600};
}

// Screen 1: a 3 x 4 grid of six pieces, two fixed ones, two stray ones and the
// two cells of the bin; screen 2: no background, a model first, two pieces.
QByteArray exerciseText() {
    QByteArray text = "[TITRE]Ranger la chambre\r\n[DISCIPLINE]Espace\r\n"
                      "[EXECUTABLE_ASSOCIE]TAMSOR.EXE\r\n"
                      "[01_FOND]chambre.jpg\r\n[01_PHOTO]grille.png\r\n[01_MODELE]0\r\n"
                      "[01_NB_COL]4\r\n[01_NB_LIGN]3\r\n[01_ZONE_ORIGINE]7500|5600|1500|1500\r\n"
                      "[01_ZONE_POUBELLE]7500|300|1500|1500\r\n";
    // The position in this list is the cell number, and the tests rely on the order: 0 to 5 are to
    // be placed, 6 and 7 are fixed, 8 and 9 are stray, 10 and 11 are the bin's pictures. A piece
    // numbered 8 or more is therefore a stray one.
    const QList<QByteArray> kinds{"Active",   "Active",   "Active",   "Active",
                                  "Active",   "Active",   "Inactive", "Inactive",
                                  "Parasite", "Parasite", "Poubelle", "Poubelle"};
    for (int cell = 0; cell < 12; ++cell) {
        const QByteArray jj = QByteArray::number(cell).rightJustified(2, '0');
        text += "[01_" + jj + "_VUE_X]" + QByteArray::number(placeOf(cell).x()) + "\r\n";
        text += "[01_" + jj + "_VUE_Y]" + QByteArray::number(placeOf(cell).y()) + "\r\n";
        text += "[01_" + jj + "_VUE_TYPE]" + kinds.at(cell) + "\r\n";
    }
    // Screen 2 has no bin zone and no stray piece, so both its pieces go to a place.
    text += "[02_FOND]Pas de fond\r\n[02_PHOTO]petite.png\r\n[02_MODELE]1\r\n[02_NB_COL]2\r\n"
            "[02_NB_LIGN]1\r\n[02_ZONE_ORIGINE]7500|5600|1500|1500\r\n"
            "[02_00_VUE_X]600\r\n[02_00_VUE_Y]900\r\n[02_00_VUE_TYPE]Active\r\n"
            "[02_01_VUE_X]2200\r\n[02_01_VUE_Y]900\r\n[02_01_VUE_TYPE]Active\r\n";
    return text;
}

QColor colourOf(const QLabel *label) {
    // One pixel from the middle is enough, as a cell has a single colour. A label without a
    // picture gives an invalid colour, since a null image has no pixel to read.
    const QImage picture = label->pixmap().toImage();
    return picture.isNull() ? QColor() : picture.pixelColor(picture.rect().center());
}

} // namespace

class TestTamsor : public QObject {
    Q_OBJECT

    PlayerFixture fixture_{QStringLiteral("TAMSOR.EXE")};
    PlayerState &state_ = fixture_.state;
    ScopedScale scale_{1.0};
    RecordingSoundChannel *sound_ = nullptr;
    int ended_ = 0;

    QString ressource(const char *name) const {
        return state_.ressourcFolder + QLatin1String(name);
    }

    // Handles the piece shown: to its place, or to the bin for a stray one.
    static void handle(Tamsor &tamsor) {
        // A piece must be on show, because its number indexes the widgets. Origine[piece] is the
        // target at that piece's own place, which makes the answer a right one.
        const int piece = tamsor.model().current();
        if (tamsor.model().kind(piece) == CellKind::Parasite) {
            PlayerFixture::click(tamsor, tamsor.Zone_Poubelle);
        } else {
            PlayerFixture::click(tamsor, tamsor.Origine[piece]);
        }
    }

private Q_SLOTS:
    void initTestCase() {
        DesktopSetup::prepare(*qApp);
        fixture_.addPicture(QStringLiteral("chambre.jpg"));
        // PNG keeps colours exactly, which the comparisons of rgb values need. The cells are told
        // apart by those colours, so the photos are painted here.
        photo(4, 3).save(state_.partiesFolder + QStringLiteral("grille.png"));
        photo(2, 1).save(state_.partiesFolder + QStringLiteral("petite.png"));
        fixture_.addPartie(QStringLiteral("chambre.dat"), exerciseText());
        ProgramExit::setAction([this] { ++ended_; });
    }

    void init() {
        sound_ = fixture_.startTest();
        ended_ = 0;
    }

    void scores_data() {
        QTest::addColumn<int>("errors");
        QTest::addColumn<int>("successes");
        QTest::addColumn<float>("score");
        QTest::addColumn<QString>("line");
        // With eight pieces one error takes 31.25 points off 100; the text shows the remaining
        // 68.75 rounded to 69.
        QTest::addRow("eight pieces, one error")
            << 1 << 8 << 68.75F
            << "$[R]Ecran n°1 : 1 erreur sur une table de 8 éléments à placer (69/100)\r\n";
        // Four errors at 31.25 would take off 125 points, more than there are, so the score stops
        // at 0.
        QTest::addRow("four errors floor at zero")
            << 4 << 8 << 0.0F
            << "$[R]Ecran n°1 : 4 erreurs sur une table de 8 éléments à placer (0/100)\r\n";
        // A screen without pieces leaves nothing to divide by, and it counts as a full success.
        QTest::addRow("no piece to handle")
            << 0 << 0 << 100.0F
            << "$[V]Ecran n°1 : aucune erreur sur une table de 0 éléments à placer (100/100)\r\n";
    }
    void scores() {
        QFETCH(int, errors);
        QFETCH(int, successes);
        QFETCH(float, score);
        QFETCH(QString, line);
        const ScreenResult result = scoreSortingScreen(1, errors, successes, 0);
        QCOMPARE(result.score, score);
        QCOMPARE(result.lines, line);
    }

    void strayPiecesNeedABinAndAnyPlaceThereIsRight() {
        SortingScreen screen;
        screen.cells = {{{600, 900}, CellKind::Active, "Active"},
                        {{600, 900}, CellKind::Active, "Active"},
                        {{0, 0}, CellKind::Parasite, "Parasite"},
                        {{0, 0}, CellKind::Inactive, "Inactive"}};
        RandomSource random;
        // Without a bin there is nowhere to put the stray piece, so it is left out: two pieces
        // remain of four cells.
        QCOMPARE(SortingModel(screen, random).pieces().size(), 2);
        screen.zonePoubelle = QStringLiteral("1|1|1|1");
        SortingModel model(screen, random);
        QCOMPARE(model.pieces().size(), 3);
        while (model.hasPiece()) {
            // The draw decides the order, so each turn looks at which piece has come up. A wrong
            // answer is given first, and the piece has to stay current to take the right one.
            if (model.current() == 2) {
                QCOMPARE(model.place({600, 900}), SortingModel::Answer::Wrong);
                QCOMPARE(model.bin(), SortingModel::Answer::Right);
            } else {
                QCOMPARE(model.bin(), SortingModel::Answer::Wrong);
                // The two pieces share their place: it takes either.
                QCOMPARE(model.place({600, 900}), SortingModel::Answer::Right);
            }
        }
        // Three pieces, each answered wrongly once and rightly once.
        QCOMPARE(model.errors(), 3);
        QCOMPARE(model.successes(), 3);
        QCOMPARE(model.bin(), SortingModel::Answer::Ignored);
    }

    void aWholeExerciseInChoiceMode() {
        state_.threshold = -1;
        // Ticks long enough for the lid's pictures to be seen at each of its steps.
        Flow::setTickMs(6);
        QStringList answers{QString()};
        Tamsor tamsor(state_, [&answers] { return answers.takeFirst(); });
        tamsor.resize(800, 600);
        tamsor.show();
        // A set, because the timer samples the bin again and again: what counts is which pictures
        // appeared, not how often.
        QSet<QRgb> binPictures;
        QTimer watch;
        connect(&watch, &QTimer::timeout, &tamsor,
                [&] { binPictures.insert(colourOf(tamsor.Zone_Poubelle).rgb()); });
        watch.start(1);
        tamsor.DemarreExercice(QStringLiteral("chambre.dat"));

        // The cells cut from the photo, the fixed ones in place, the bin from cell 10.
        QCOMPARE(TwipsStage::twipsOf(tamsor.vue[6]), QRect(placeOf(6), QSize(1500, 1500)));
        QCOMPARE(colourOf(tamsor.vue[5]).rgb(), cellColour(5).rgb());
        QVERIFY(tamsor.vue[6]->isVisible() && tamsor.vue[7]->isVisible());
        QVERIFY(tamsor.vue[10]->isHidden() && tamsor.vue[11]->isHidden());
        QVERIFY(tamsor.Zone_Poubelle->isVisible());
        QCOMPARE(colourOf(tamsor.Zone_Poubelle).rgb(), cellColour(10).rgb());
        QCOMPARE(tamsor.model().pieces().size(), 8);
        // Which piece comes first depends on the draw, so the wrong answer below is chosen to suit
        // it.
        const int first = tamsor.model().current();
        QCOMPARE(TwipsStage::twipsOf(tamsor.vue[first]).topLeft(), QPoint(7500, 5600));
        // One wrong answer: an active piece to the bin, or a stray one to a place.
        if (first >= 8) {
            PlayerFixture::click(tamsor, tamsor.Origine[0]);
        } else {
            PlayerFixture::click(tamsor, tamsor.Zone_Poubelle);
        }
        QCOMPARE(sound_->played.last(), ressource("loupe.wav"));
        // A wrong answer keeps the same piece in play and leaves it at the origin zone.
        QCOMPARE(tamsor.model().current(), first);
        QCOMPARE(TwipsStage::twipsOf(tamsor.vue[first]).topLeft(), QPoint(7500, 5600));
        // This corner belongs to no place: the click is not an error but the one click outside the
        // zones in the record.
        QTest::mouseClick(tamsor.Support_Fond, Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(sound_->played.last(), ressource("plouf.wav"));
        while (tamsor.currentScreen() == 1) {
            const int piece = tamsor.model().current();
            handle(tamsor);
            // After the last piece the widgets already serve screen 2, so the checks on a piece of
            // screen 1 must be skipped.
            if (tamsor.currentScreen() != 1) {
                break;
            }
            if (piece < 8) {
                QCOMPARE(TwipsStage::twipsOf(tamsor.vue[piece]).topLeft(), placeOf(piece));
                QVERIFY(tamsor.vue[piece]->isVisible());
                QVERIFY(tamsor.Origine[piece]->isHidden());
            } else {
                QVERIFY(tamsor.vue[piece]->isHidden());
            }
        }
        // The lid moved between the last two cells.
        QVERIFY(binPictures.contains(cellColour(10).rgb()));
        // Both stray pieces have gone to the bin by now, so the lid must have shown its second
        // picture too.
        QVERIFY(binPictures.contains(cellColour(11).rgb()));
        QVERIFY(sound_->played.contains(ressource("annule.wav")));
        QVERIFY(sound_->played.contains(ressource("fin_saxo.wav")));

        // Screen 2: no background, the model shown first and taken away piece by piece.
        QCOMPARE(tamsor.currentScreen(), 2);
        QVERIFY(tamsor.Support_Fond->pixmap().isNull());
        QCOMPARE(sound_->played.count(ressource("ote.wav")), 2);
        handle(tamsor);
        QString shown;
        // Set up with one piece left, because the results window opens while that piece is being
        // handled.
        const auto window = onModal<BilanRecapitulatif>([&shown](BilanRecapitulatif *results) {
            shown = results->record();
            QCOMPARE(results->windowTitle(), QStringLiteral("Bilan - Tamsor"));
            QTest::mouseClick(results->btn_terminer, Qt::LeftButton);
        });
        handle(tamsor);

        QStringList lines = shown.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.takeFirst(), QStringLiteral("$[A]Espace - Ranger la chambre"));
        QCOMPARE(lines.takeFirst(), QString(50, u'-'));
        QCOMPARE(lines.takeFirst(), QStringLiteral("$[R]Ecran n°1 : 1 erreur sur une table de 8 "
                                                   "éléments à placer (69/100)"));
        QCOMPARE(lines.takeFirst(), QStringLiteral("  ===> Nombre de clics hors zone : 1"));
        QCOMPARE(lines.takeFirst(), QString(50, u'-'));
        QCOMPARE(lines.takeFirst(), QStringLiteral("$[V]Ecran n°2 : aucune erreur sur une table "
                                                   "de 2 éléments à placer (100/100)"));
        QCOMPARE(lines.takeFirst(), QString(50, u'='));
        QVERIFY(lines.takeFirst().startsWith(QStringLiteral("Durée : 00:")));
        // The mean of 68.75 and 100 is 84.375, written as 8 out of 10 here and as 084 for the
        // companion game.
        QCOMPARE(lines.takeFirst(), QStringLiteral("$[A]Score : 8/10"));
        QCOMPARE(lines, QStringList{QString()});
        QCOMPARE(KeyFile::LitCle(QStringLiteral("[SCORE]"),
                                 KeyFile::LitFichier(Handoff::presentePath())),
                 QStringLiteral("084"));
        QCOMPARE(ended_, 1);
        // Tamsor's closing writes nothing for the companion game.
        QCOMPARE(PlayerFixture::vosk(), QString());
    }

    // Whatever the child clicks while the lid moves, at the end of a screen or while a
    // model is shown and taken apart, the play goes on as without it.
    void aClickDuringAPauseChangesNothing_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("pause");
        for (const char *target :
             {"Origine(0)", "Origine(5)", "Zone_Poubelle", "Support_Fond", "Etiqu_consigne"}) {
            for (const char *pause : {"bin", "end of the screen", "model"}) {
                QTest::addRow("%s during the %s", target, pause) << target << pause;
            }
        }
    }
    void aClickDuringAPauseChangesNothing() {
        QFETCH(QString, target);
        QFETCH(QString, pause);
        // Ticks of 5 ms, sounds of 60 ms.
        Flow::setTickMs(5);
        state_.threshold = 0;
        bool clickedInAPause = false;
        // Plays both screens, with one extra click in the chosen pause if extra names a widget.
        // The QTest macros leave with a bare return, which a lambda that returns a value cannot
        // do, so a wait that times out returns a text that fails the comparison instead.
        const auto play = [&](const QString &extra) -> QStringList {
            // The same seed deals the pieces in the same order for both plays, so the extra click
            // is the one difference between them.
            Services::random().setFixedSeed(5);
            // From here on sound_ is not the channel in use; recordSound() sets it again at the
            // end of the test.
            Services::setSound(std::make_unique<TimedSoundChannel>(60));
            ended_ = 0;
            Tamsor tamsor(state_, [] { return QString(); });
            tamsor.show();
            tamsor.DemarreExercice(QStringLiteral("chambre.dat"));
            bool clicked = extra.isEmpty();
            const auto clickNow = [&](int afterMs) {
                QTest::qWait(afterMs);
                clickedInAPause = tamsor.isWaiting();
                QTest::mouseClick(tamsor.findChild<QWidget *>(extra), Qt::LeftButton, {},
                                  QPoint(2, 2));
                clicked = true;
            };
            while (tamsor.currentScreen() == 1 && tamsor.model().hasPiece()) {
                const int piece = tamsor.model().current();
                const bool stray = piece >= 8;
                // A plain click does not wait for the pause it starts, so that pause is still
                // running when the extra click comes.
                QTest::mouseClick(stray ? tamsor.Zone_Poubelle : tamsor.Origine[piece],
                                  Qt::LeftButton);
                if (!clicked && stray && pause == QLatin1String("bin")) {
                    clickNow(20);
                } else if (!clicked && !tamsor.model().hasPiece() &&
                           pause == QLatin1String("end of the screen")) {
                    clickNow(60);
                } else if (!clicked && !tamsor.model().hasPiece()) {
                    // Screen 2 shows its model first, then takes it apart.
                    if (!QTest::qWaitFor([&tamsor] { return tamsor.currentScreen() == 2; }, 5000)) {
                        return {QStringLiteral("no second screen")};
                    }
                    clickNow(30);
                }
                if (!QTest::qWaitFor([&tamsor] { return !tamsor.isWaiting(); }, 5000)) {
                    return {QStringLiteral("stuck in a pause")};
                }
            }
            // The model of screen 1 can be out of pieces while its closing pause still runs.
            // Testing isWaiting() as well keeps the loop going until screen 2 offers its own.
            while (tamsor.model().hasPiece() || tamsor.isWaiting()) {
                if (!QTest::qWaitFor([&tamsor] { return !tamsor.isWaiting(); }, 5000)) {
                    return {QStringLiteral("stuck in a pause")};
                }
                if (tamsor.model().hasPiece()) {
                    QTest::mouseClick(tamsor.Origine[tamsor.model().current()], Qt::LeftButton);
                }
            }
            PlayerFixture::settle(tamsor);
            return PlayerFixture::outcome(tamsor,
                                          {QString::number(tamsor.model().errors()),
                                           QString::number(tamsor.model().outsideClicks()),
                                           tamsor.Etiqu_score->text(), QString::number(ended_)});
        };
        const QStringList withClick = play(target);
        QVERIFY(clickedInAPause);
        // The play without the click, the same for every row.
        static const QStringList without = play({});
        // The errors and outside clicks are part of the outcome, so a click that was counted would
        // show even with the rate unchanged.
        QCOMPARE(withClick, without);
        QVERIFY(without.contains(QStringLiteral("Réussite : 100%")));
        sound_ = fixture_.recordSound();
        Services::random().setFixedSeed(std::nullopt);
    }

    void gameModeShowsTheRateAndAnswers() {
        state_.threshold = 0;
        Tamsor tamsor(state_, [] { return QString(); });
        tamsor.show();
        tamsor.DemarreExercice(QStringLiteral("chambre.dat"));
        // The loop spans both screens and needs handle() to return with the next screen ready. If
        // it returned during the pause between them, hasPiece() would be false and the play would
        // stop half way.
        while (tamsor.model().hasPiece()) {
            handle(tamsor);
        }
        QCOMPARE(tamsor.Etiqu_score->text(), QStringLiteral("Réussite : 100%"));
        QCOMPARE(PlayerFixture::vosk(), QStringLiteral("ok\r\n"));
        QCOMPARE(ended_, 1);
    }
};

SUITE_TEST_MAIN(TestTamsor)
#include "tst_tamsor.moc"
