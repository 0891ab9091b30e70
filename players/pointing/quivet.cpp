#include "quivet.h"

#include "blinker.h"
#include "clicklabel.h"
#include "designcontrols.h"
#include "flow.h"
#include "pictures.h"
#include "playerstate.h"
#include "services.h"
#include "soundchannel.h"
#include "twipsstage.h"

#include <QPainter>

namespace {

// A mark laid over a zone: a red line from one corner to the opposite one, or
// the green frame of a found zone.
class Mark : public QWidget {
public:
    enum class Kind { Downwards, Upwards, Found };

    Mark(QWidget *parent, Kind kind) : QWidget(parent), kind_(kind) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Seven pixels wide at the design size.
        const int thickness = std::max(3, TwipsStage::program().toPixels(7 * 15));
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
    return {QStringLiteral("Quivet"),
            QStringLiteral("Pointe les éléments"),
            {8280, 6180, 555, 555},
            {7200, 5880, 555, 555},
            true,
            {}};
}

} // namespace

Quivet::Quivet(PlayerState &state, Chooser chooser, QWidget *parent)
    : PlayerWindow(state, quivetDesign(), std::move(chooser), parent), blinker_(new Blinker(this)) {
    connect(Support_Fond, &ClickLabel::clicked, this, &Quivet::clickBeside);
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

ExerciseScreens::Order Quivet::readExercise(const ExerciseFile &file) {
    exercise_ = PointingExercise::read(file, Services::random());
    return exercise_.order;
}

PlayerScreen &Quivet::screen(int number) {
    return exercise_.screens[static_cast<std::size_t>(number)];
}

PointingScreen &Quivet::shown() {
    return exercise_.screens[static_cast<std::size_t>(currentScreen())];
}

void Quivet::clearItems() {
    blinker_->stop();
    for (int k = 1; k <= PointingExercise::kMostZones; ++k) {
        repere_gagne[k]->hide();
        repere_perduD[k]->hide();
        repere_perduG[k]->hide();
        bouton[k]->setProperty("Tag", QStringLiteral("0"));
        bouton[k]->hide();
    }
    zones_.clear();
}

void Quivet::setZoneState(int k, ZoneState state) {
    zones_[k - 1] = state;
    // The tag shows the zone's state as the design keeps it.
    const int gagne = shown().zones.at(k - 1).gagne;
    bouton[k]->setProperty("Tag", state == ZoneState::Found    ? QStringLiteral("G")
                                  : state == ZoneState::Missed ? QStringLiteral("P")
                                                               : QString::number(gagne));
}

void Quivet::AfficheEcran(int number) {
    setCurrentScreen(number);
    EffaceEcran();
    const PointingScreen &current = shown();
    playInstruction(current);
    allToFind_ = true;
    if (current.fond.isEmpty()) {
        return;
    }
    showScreenFrame(current);
    for (const QString &feedback : {QStringLiteral("trouve.wav"), QStringLiteral("loupe.wav"),
                                    QStringLiteral("pointe.wav")}) {
        Services::sound().prepare(state().ressource(feedback));
    }
    const TwipsStage &stage = TwipsStage::program();
    for (int k = 1; k <= current.nbZones; ++k) {
        const PointingZone &zone = current.zones.at(k - 1);
        stage.place(bouton[k], zone.place.toRect());
        zones_.append(ZoneState::Untouched);
        setZoneState(k, ZoneState::Untouched);
        if (zone.gagne == 0) {
            allToFind_ = false;
        }
        bouton[k]->setEnabled(true);
        bouton[k]->show();
        bouton[k]->raise();
    }
    Etiqu_consigne->raise();
    outsideClicks_ = 0;
    Support_Fond->setEnabled(true);
    // With one zone or none, the finger everywhere does not give the zone away.
    Support_Fond->setCursor(current.nbZones > 1
                                ? QCursor(Qt::ArrowCursor)
                                : Pictures::cursor(QStringLiteral("CURSEURDOIGTPOINTE")));
}

void Quivet::clickZone(int k) {
    ClickLabel *zone = bouton[k];
    zone->setEnabled(false);
    const QRect place = TwipsStage::twipsOf(zone);
    const TwipsStage &stage = TwipsStage::program();
    if (shown().zones.at(k - 1).gagne != 1) {
        play(state().ressource(QStringLiteral("loupe.wav")));
        stage.place(repere_perduG[k], place);
        stage.place(repere_perduD[k], place);
        repere_perduG[k]->show();
        repere_perduD[k]->show();
        repere_perduG[k]->raise();
        repere_perduD[k]->raise();
        setZoneState(k, ZoneState::Missed);
    } else {
        play(state().ressource(QStringLiteral("trouve.wav")));
        stage.place(repere_gagne[k], place);
        repere_gagne[k]->raise();
        setZoneState(k, ZoneState::Found);
        // The green frame blinks while the child goes on finding.
        QWidget *found = repere_gagne[k];
        found->show();
        blinker_->start(4 * Flow::tickMs(), 1, [found](bool on) { found->setVisible(on); });
    }
    VerifieEcran();
}

void Quivet::clickBeside() {
    play(
        state().ressource(allToFind_ ? QStringLiteral("loupe.wav") : QStringLiteral("pointe.wav")));
    ++outsideClicks_;
}

void Quivet::VerifieEcran() {
    for (int k = 0; k < zones_.size(); ++k) {
        if (zones_.at(k) == ZoneState::Untouched && shown().zones.at(k).gagne == 1) {
            return;
        }
    }
    const PointingScreenResult result =
        scoreScreen(currentScreen(), zones_, allToFind_, outsideClicks_);
    addToRecord(result.lines);
    shown().score = result.score;
    goOn(20, Pause::BeforeNextScreen);
}
