#include "quivet.h"

#include "attente.h"
#include "bilanrecapitulatif.h"
#include "clicklabel.h"
#include "conf_ab.h"
#include "designcontrols.h"
#include "fileservices.h"
#include "handoff.h"
#include "keyfile.h"
#include "pictures.h"
#include "playerstate.h"
#include "programexit.h"
#include "randomsource.h"
#include "resultsrecord.h"
#include "services.h"
#include "soundchannel.h"
#include "twipsstage.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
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

ClickLabel *transparentZone(QWidget *parent, const QString &name) {
    auto *zone = new ClickLabel(parent);
    zone->setObjectName(name);
    zone->setAttribute(Qt::WA_TranslucentBackground);
    zone->setCursor(Pictures::cursor(QStringLiteral("CURSEURDOIGTPOINTE")));
    zone->hide();
    return zone;
}

} // namespace

Quivet::Quivet(PlayerState &state, std::function<QString()> chooser, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), state_(state),
      chooser_(std::move(chooser)) {
    setObjectName(QStringLiteral("Quivet"));
    setWindowTitle(QStringLiteral("Quivet"));
    setAutoFillBackground(true);
    DesignControls::setBackground(this, Qt::black);
    const TwipsStage &stage = TwipsStage::program();

    Support_Fond = new ClickLabel(this);
    Support_Fond->setObjectName(QStringLiteral("Support_Fond"));
    Support_Fond->setAutoFillBackground(true);
    DesignControls::setBackground(Support_Fond, Qt::black);
    Support_Fond->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    stage.place(Support_Fond, QRect(QPoint(0, 0), kPictureArea));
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
        bouton[k] =
            transparentZone(Support_Fond, DesignControls::arrayName(QStringLiteral("bouton"), k));
        connect(bouton[k], &ClickLabel::clicked, this, [this, k] { clickZone(k); });
    }
    Etiqu_consigne = new QLabel(Support_Fond);
    Etiqu_consigne->setObjectName(QStringLiteral("Etiqu_consigne"));
    Etiqu_consigne->setAttribute(Qt::WA_TransparentForMouseEvents);
    Etiqu_consigne->hide();
    Zone_expliquer = transparentZone(Support_Fond, QStringLiteral("Zone_expliquer"));
    stage.place(Zone_expliquer, {8280, 6180, 555, 555});
    connect(Zone_expliquer, &ClickLabel::clicked, this, &Quivet::replay);
    Zone_quitter = transparentZone(Support_Fond, QStringLiteral("Zone_quitter"));
    stage.place(Zone_quitter, {7200, 5880, 555, 555});
    connect(Zone_quitter, &ClickLabel::clicked, this, &Quivet::abandon);

    Etiqu_score = new QLabel(Support_Fond);
    Etiqu_score->setObjectName(QStringLiteral("Etiqu_score"));
    stage.place(Etiqu_score, {2820, 6060, 3855, 615});
    stage.setFont(Etiqu_score, QStringLiteral("MS Sans Serif"), 24, true);
    Etiqu_score->setAlignment(Qt::AlignCenter);
    QPalette white = Etiqu_score->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    Etiqu_score->setPalette(white);
    Etiqu_score->hide();
}

void Quivet::centre() {
    const TwipsStage &stage = TwipsStage::program();
    const QPoint inner = stage.toTwips(QPoint(width(), height()));
    stage.move(Support_Fond,
               {(inner.x() - kPictureArea.width()) / 2, (inner.y() - kPictureArea.height()) / 2});
}

void Quivet::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    centre();
}

void Quivet::play(const QString &path, bool wait) {
    Services::sound().JoueSon(path, !wait);
}

void Quivet::showPicture(const QString &path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        Support_Fond->clear();
        return;
    }
    // Drawn at its own size (15 twips a pixel) from the top-left corner, on the stage.
    const double scale = TwipsStage::program().scale();
    Support_Fond->setPixmap(QPixmap::fromImage(
        image.scaled(QSize(int(image.width() * scale), int(image.height() * scale)),
                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

void Quivet::DemarreExercice(const QString &fileName) {
    if (fileName.isEmpty()) {
        close();
        ProgramExit::endNow();
        return;
    }
    Services::random().seedFromClock();
    centre();
    Support_Fond->setEnabled(true);
    Etiqu_score->hide();
    QCoreApplication::processEvents();
    const QString text = KeyFile::LitFichier(state_.partie(fileName));
    exercise_ = PointingExercise::read(text, Services::random());
    record_ = ResultsRecord::opening(state_.learnerName, QDate::currentDate(),
                                     KeyFile::LitCle(QStringLiteral("[DISCIPLINE]"), text),
                                     KeyFile::LitCle(QStringLiteral("[TITRE]"), text),
                                     KeyFile::LitCle(QStringLiteral("[COMPETENCES]"), text),
                                     KeyFile::LitCle(QStringLiteral("[DESCRIPTIF]"), text));
    started_ = QDateTime::currentDateTime();
    current_ = ExerciseScreens::takeNext(exercise_.order);
    AfficheEcran(current_);
}

void Quivet::EffaceEcran() {
    for (int k = 1; k <= PointingExercise::kMostZones; ++k) {
        repere_gagne[k]->hide();
        repere_perduD[k]->hide();
        repere_perduG[k]->hide();
        bouton[k]->setProperty("Tag", QStringLiteral("0"));
        bouton[k]->hide();
    }
    Etiqu_consigne->clear();
    Etiqu_consigne->hide();
}

void Quivet::AfficheEcran(int number) {
    current_ = number;
    EffaceEcran();
    PointingScreen &shown = screen();
    const QString oral = state_.partie(shown.consigneOrale);
    play(!shown.consigneOrale.isEmpty() && FichierExiste(oral)
             ? oral
             : state_.ressource(QStringLiteral("magie2.wav")));
    allToFind_ = true;
    if (shown.fond.isEmpty()) {
        return;
    }
    showPicture(state_.partie(shown.fond));
    const TwipsStage &stage = TwipsStage::program();
    if (!shown.consigneEcrite.isEmpty()) {
        Etiqu_consigne->setText(shown.consigneEcrite);
        Etiqu_consigne->setFont(stage.font(
            QStringLiteral("Arial"), shown.consigneTaille > 0 ? shown.consigneTaille : 8.25, true));
        QPalette colour = Etiqu_consigne->palette();
        colour.setColor(QPalette::WindowText, KeyFile::couleur(shown.consigneCouleur));
        Etiqu_consigne->setPalette(colour);
        // The label sizes itself to its text; its place is kept in twips like the others.
        const QSize text = Etiqu_consigne->sizeHint();
        const QPoint size = stage.toTwips(QPoint(text.width() + 1, text.height() + 1));
        stage.place(Etiqu_consigne,
                    QRect(int(shown.consigneX), int(shown.consigneY), size.x(), size.y()));
        Etiqu_consigne->show();
    }
    if (!shown.btnQuit.isEmpty()) {
        ExerciseScreens::PlaceZone(Zone_quitter, shown.btnQuit);
    }
    if (!shown.btnExplic.isEmpty()) {
        ExerciseScreens::PlaceZone(Zone_expliquer, shown.btnExplic);
    }
    for (int k = 1; k <= shown.nbZones; ++k) {
        const PointingZone &zone = shown.zones.at(k - 1);
        stage.place(bouton[k], zone.place.toRect());
        const QString tag = QString::number(zone.gagne);
        bouton[k]->setProperty("Tag", tag);
        if (tag == QLatin1String("0")) {
            allToFind_ = false;
        }
        bouton[k]->setEnabled(true);
        bouton[k]->show();
        bouton[k]->raise();
    }
    Etiqu_consigne->raise();
    record_ += ResultsRecord::separator() + QStringLiteral("\r\n");
    outsideClicks_ = 0;
    QCoreApplication::processEvents();
    Support_Fond->setEnabled(true);
    // With one zone or none, the finger everywhere does not give the zone away.
    Support_Fond->setCursor(shown.nbZones > 1
                                ? QCursor(Qt::ArrowCursor)
                                : Pictures::cursor(QStringLiteral("CURSEURDOIGTPOINTE")));
}

void Quivet::clickZone(int k) {
    ClickLabel *zone = bouton[k];
    zone->setEnabled(false);
    const QRect place = TwipsStage::twipsOf(zone);
    const TwipsStage &stage = TwipsStage::program();
    if (KeyFile::number(zone->property("Tag").toString()) != 1) {
        play(state_.ressource(QStringLiteral("loupe.wav")));
        stage.place(repere_perduG[k], place);
        stage.place(repere_perduD[k], place);
        repere_perduG[k]->show();
        repere_perduD[k]->show();
        repere_perduG[k]->raise();
        repere_perduD[k]->raise();
        zone->setProperty("Tag", QStringLiteral("P"));
    } else {
        play(state_.ressource(QStringLiteral("trouve.wav")));
        stage.place(repere_gagne[k], place);
        repere_gagne[k]->raise();
        zone->setProperty("Tag", QStringLiteral("G"));
        for (int blink = 0; blink < 3; ++blink) {
            repere_gagne[k]->setVisible(!repere_gagne[k]->isVisible());
            Attente::wait(4);
        }
    }
    VerifieEcran();
}

void Quivet::clickBeside() {
    play(state_.ressource(allToFind_ ? QStringLiteral("loupe.wav") : QStringLiteral("pointe.wav")));
    ++outsideClicks_;
}

void Quivet::VerifieEcran() {
    PointingScreen &shown = screen();
    QStringList tags;
    for (int k = 1; k <= shown.nbZones; ++k) {
        const QString tag = bouton[k]->property("Tag").toString();
        if (KeyFile::number(tag) == 1 && tag != QLatin1String("G")) {
            return;
        }
        tags.append(tag);
    }
    const PointingScreenResult result = scoreScreen(current_, tags, allToFind_, outsideClicks_);
    record_ += result.lines;
    shown.score = result.score;
    const int next = ExerciseScreens::takeNext(exercise_.order);
    if (next >= 1 && next <= 10 &&
        !exercise_.screens[static_cast<std::size_t>(next)].fond.isEmpty()) {
        Attente::wait(20);
        AfficheEcran(next);
    } else {
        current_ = 11;
        FinExercice();
    }
}

void Quivet::clearExercise() {
    EffaceEcran();
    Zone_quitter->hide();
    Zone_expliquer->hide();
    Support_Fond->setEnabled(false);
    Support_Fond->clear();
}

void Quivet::showResultsAndChooseAgain() {
    BilanRecapitulatif window(state_, record_, QStringLiteral("Pointe les éléments"), this);
    window.exec();
    DemarreExercice(chooser_());
}

void Quivet::FinExercice() {
    float total = 0;
    for (int n = 1; n <= 10; ++n) {
        total += exercise_.screens[static_cast<std::size_t>(n)].score;
    }
    const double average = exercise_.order.count > 0 ? double(total) / exercise_.order.count : 0.0;
    record_ += ResultsRecord::closing(started_.msecsTo(QDateTime::currentDateTime()), average);
    Handoff::storeScore(average);
    clearExercise();
    if (state_.threshold < 0) {
        showResultsAndChooseAgain();
        return;
    }
    const int threshold = state_.threshold == 0 ? 65 : state_.threshold;
    Attente::wait(20);
    EffaceEcran();
    Etiqu_score->setText(QStringLiteral("Réussite : %1%").arg(ResultsRecord::roundedUp(average)));
    Etiqu_score->show();
    Etiqu_score->raise();
    AfficheResultat(Handoff::succeeded(average, threshold));
}

void Quivet::AfficheResultat(bool won) {
    Support_Fond->setEnabled(true);
    showPicture(state_.ressource(won ? QStringLiteral("gagne.bmp") : QStringLiteral("perdu.bmp")));
    const QStringList sounds =
        QDir(state_.ressourcFolder)
            .entryList({won ? QStringLiteral("gagne_??.wav") : QStringLiteral("perdu_??.wav")},
                       QDir::Files, QDir::Name);
    if (!sounds.isEmpty()) {
        Services::random().seedFromClock();
        const int pick = Services::random().uniform(0, static_cast<int>(sounds.size()) - 1);
        play(state_.ressourcFolder + sounds.at(pick), true);
    }
    Handoff::writeVosk(won);
    Attente::wait(50);
    ProgramExit::endNow();
}

void Quivet::abandon() {
    if (Attente::isWaiting()) {
        return;
    }
    conf_ab question(this);
    question.exec();
    if (question.answer() != QLatin1String("Abandon")) {
        return;
    }
    record_ += ResultsRecord::interruption(started_.msecsTo(QDateTime::currentDateTime()));
    Handoff::storeAbandon();
    clearExercise();
    if (state_.threshold < 0) {
        showResultsAndChooseAgain();
    } else {
        AfficheResultat(false);
    }
}

void Quivet::replay() {
    const QString oral = state_.partie(screen().consigneOrale);
    if (!screen().consigneOrale.isEmpty() && FichierExiste(oral)) {
        play(oral);
    }
}

void Quivet::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        abandon();
        return;
    }
    QWidget::keyPressEvent(event);
}
