/*
 * Plays a pointing screen: labels over the picture catch the clicks, a PointingModel decides what
 * they mean, and marks show the answer. The constructor builds one label and three hidden marks
 * per zone number, which the screens then reuse. showItems places the labels and gives the model
 * its zones; clearItems hides them and empties the model. Zone numbers start at 1 for the widgets
 * and the model, but at 0 in the zone list. A zone click that counts leads to VerifieEcran, which
 * hands over the score once the model is done.
 */
#include "quivet.h"

#include "blinker.h"
#include "clicklabel.h"
#include "designcontrols.h"
#include "flow.h"
#include "pictures.h"
#include "playerstate.h"
#include "services.h"
#include "twipsstage.h"

#include <QPainter>

namespace {

// A mark laid over a zone: a red line from one corner to the opposite one, or
// the green frame of a found zone.
class Mark : public QWidget {
public:
    enum class Kind { Downwards, Upwards, Found };

    Mark(QWidget *parent, Kind kind) : QWidget(parent), kind_(kind) {
        // Clicks go through a mark to what lies under it, so a mark that overlaps a neighbouring
        // zone does not block that zone.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Seven pixels wide at the design size.
        const int thickness = std::max(3, TwipsStage::program().toPixels(7 * 15));
        // The pen spreads half its width on both sides of the line. Moving in by half the
        // thickness (3 pixels for a thickness of 7) keeps the stroke from being cut off at the
        // widget's edge.
        const QRect area =
            rect().adjusted(thickness / 2, thickness / 2, -thickness / 2, -thickness / 2);
        if (kind_ == Kind::Found) {
            painter.setPen(QPen(QColor(0, 255, 0), thickness));
            painter.drawRoundedRect(area, thickness * 2, thickness * 2);
            return;
        }
        painter.setPen(QPen(Qt::red, thickness, Qt::SolidLine, Qt::RoundCap));
        if (kind_ == Kind::Downwards) {
            painter.drawLine(area.topLeft(), area.bottomRight());
        } else {
            painter.drawLine(area.topRight(), area.bottomLeft());
        }
    }

private:
    Kind kind_;
};

PlayerDesign quivetDesign() {
    return {
        QStringLiteral("Quivet"),
        QStringLiteral("Pointe les éléments"),
        {8280, 6180, 555, 555},
        {7200, 5880, 555, 555},
        true,
        {},
        {QStringLiteral("trouve.wav"), QStringLiteral("loupe.wav"), QStringLiteral("pointe.wav")}};
}

} // namespace

Quivet::Quivet(PlayerState &state, Chooser chooser, QWidget *parent)
    : ExercisePlayer(state, quivetDesign(), std::move(chooser), parent),
      blinker_(new Blinker(this)) {
    connect(Support_Fond, &ClickLabel::clicked, this, &Quivet::clickBeside);
    // Slot 0 of the four arrays stays null: 26 slots serve zones 1 to 25.
    for (int k = 1; k <= PointingExercise::kMostZones; ++k) {
        repere_gagne[k] = new Mark(Support_Fond, Mark::Kind::Found);
        repere_gagne[k]->setObjectName(
            DesignControls::arrayName(QStringLiteral("repère_gagné"), k));
        repere_perduD[k] = new Mark(Support_Fond, Mark::Kind::Upwards);
        repere_perduD[k]->setObjectName(
            DesignControls::arrayName(QStringLiteral("repère_perduD"), k));
        repere_perduG[k] = new Mark(Support_Fond, Mark::Kind::Downwards);
        repere_perduG[k]->setObjectName(
            DesignControls::arrayName(QStringLiteral("repère_perduG"), k));
        bouton[k] = new ClickLabel(Support_Fond);
        bouton[k]->setObjectName(DesignControls::arrayName(QStringLiteral("bouton"), k));
        bouton[k]->setAttribute(Qt::WA_TranslucentBackground);
        bouton[k]->setCursor(Pictures::cursor(QStringLiteral("CURSEURDOIGTPOINTE")));
        bouton[k]->hide();
        connect(bouton[k], &ClickLabel::clicked, this, [this, k] { clickZone(k); });
    }
    // The instruction and the zones of the frame lie over the zones of the picture.
    raiseFrame();
}

void Quivet::clearItems() {
    // The blinking sets the visibility of a frame, so left running it could bring back a mark of
    // the old screen.
    blinker_->stop();
    for (int k = 1; k <= PointingExercise::kMostZones; ++k) {
        repere_gagne[k]->hide();
        repere_perduD[k]->hide();
        repere_perduG[k]->hide();
        bouton[k]->hide();
    }
    // An empty model ignores a click on any zone number.
    model_ = PointingModel();
}

void Quivet::showItems() {
    const PointingScreen &current = shown();
    const TwipsStage &stage = TwipsStage::program();
    for (int k = 1; k <= current.nbZones; ++k) {
        stage.place(bouton[k], current.zones.at(k - 1).place.toRect());
        bouton[k]->setEnabled(true);
        bouton[k]->show();
        // Where zones overlap, the one with the highest number ends on top and takes the click.
        bouton[k]->raise();
    }
    model_ = PointingModel(current.zones);
    // With one zone or none, the finger everywhere does not give the zone away.
    Support_Fond->setCursor(current.nbZones > 1
                                ? QCursor(Qt::ArrowCursor)
                                : Pictures::cursor(QStringLiteral("CURSEURDOIGTPOINTE")));
}

void Quivet::clickZone(int k) {
    ClickLabel *zone = bouton[k];
    // The model answers before anything is drawn: a zone already settled gives Ignored, with no
    // sound and no new mark.
    const PointingModel::Click click = model_.click(k);
    if (click == PointingModel::Click::Ignored) {
        return;
    }
    zone->setEnabled(false);
    // The marks take the label's rectangle in twips, the unit place() expects, so they cover the
    // zone exactly.
    const QRect place = TwipsStage::twipsOf(zone);
    const TwipsStage &stage = TwipsStage::program();
    if (click == PointingModel::Click::Missed) {
        play(state().ressource(QStringLiteral("loupe.wav")));
        // The two lines together make the red cross: one mark goes down from the left corner, the
        // other down from the right.
        stage.place(repere_perduG[k], place);
        stage.place(repere_perduD[k], place);
        repere_perduG[k]->show();
        repere_perduD[k]->show();
        repere_perduG[k]->raise();
        repere_perduD[k]->raise();
    } else {
        play(state().ressource(QStringLiteral("trouve.wav")));
        stage.place(repere_gagne[k], place);
        repere_gagne[k]->raise();
        // The green frame blinks while the child goes on finding.
        QWidget *found = repere_gagne[k];
        // Shown before the blinking starts, so that the frame appears at once with the sound.
        found->show();
        blinker_->start(4 * Flow::tickMs(), 1, [found](bool on) { found->setVisible(on); });
    }
    VerifieEcran();
}

void Quivet::clickBeside() {
    // A click beside is an error only when the screen has no trap, which decides the sound. It is
    // counted in both cases, and scoreScreen gets the count along with allToFind. It cannot finish
    // a screen, so VerifieEcran is not called.
    play(state().ressource(model_.allToFind() ? QStringLiteral("loupe.wav")
                                              : QStringLiteral("pointe.wav")));
    model_.clickBeside();
}

// Called after a trap as well as after a find. With two zones to find and one trap, the second
// find ends the screen whether or not the trap was hit.
void Quivet::VerifieEcran() {
    if (model_.isDone()) {
        TermineEcran(model_.result(currentScreen()), 20, Pause::BeforeNextScreen);
    }
}
