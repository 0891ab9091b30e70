/*
 * Runs one exercise after another in a black window with a centred picture area. DemarreExercice
 * reads and checks a file, AfficheEcran shows a screen, and TermineEcran keeps its score and
 * queues the next screen, or FinExercice, as a step of flow_. FinExercice averages the scores,
 * then either shows the results and asks the chooser for another file, or shows the outcome and
 * ends the program. order_ gives what comes next, current_ the screen shown (kEnd once it is
 * over), and record_ gathers the results text on the way. The timed steps go through flow_, which
 * abandon() can hold or cancel.
 */
#include "playerwindow.h"

#include "bilanrecapitulatif.h"
#include "clicklabel.h"
#include "conf_ab.h"
#include "designcontrols.h"
#include "dialogs.h"
#include "exercisefile.h"
#include "exercisereport.h"
#include "fileservices.h"
#include "freedmemory.h"
#include "handoff.h"
#include "inputhold.h"
#include "palette.h"
#include "pcmsound.h"
#include "pictures.h"
#include "playerscreen.h"
#include "playerstate.h"
#include "programexit.h"
#include "randomsource.h"
#include "resultsrecord.h"
#include "services.h"
#include "soundchannel.h"
#include "tempfolder.h"
#include "textfile.h"
#include "twipsstage.h"
#include "waitcursor.h"

#include <QDir>
#include <QKeyEvent>

namespace {

// The zone starts hidden: it has a place from the constructor, but takes clicks only after
// PlaceZone shows it for a screen.
ClickLabel *transparentZone(QWidget *parent, const QString &name) {
    auto *zone = new ClickLabel(parent);
    zone->setObjectName(name);
    zone->setAttribute(Qt::WA_TranslucentBackground);
    zone->setCursor(Pictures::cursor(QStringLiteral("CURSEURDOIGTPOINTE")));
    zone->hide();
    return zone;
}

} // namespace

// The labels and zones are children of Support_Fond, so they move with it when centre() shifts the
// picture area, and disabling it disables them too.
PlayerWindow::PlayerWindow(PlayerState &state, PlayerDesign design, Chooser chooser,
                           QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), state_(state),
      design_(std::move(design)), chooser_(std::move(chooser)) {
    setObjectName(design_.name);
    setWindowTitle(design_.name);
    setAutoFillBackground(true);
    DesignControls::setBackground(this, Qt::black);
    const TwipsStage &stage = TwipsStage::program();

    Support_Fond = new ClickLabel(this);
    Support_Fond->setObjectName(QStringLiteral("Support_Fond"));
    Support_Fond->setAutoFillBackground(true);
    DesignControls::setBackground(Support_Fond, Qt::black);
    Support_Fond->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    stage.place(Support_Fond, QRect(QPoint(0, 0), kPictureArea));

    Etiqu_consigne = new ClickLabel(Support_Fond);
    Etiqu_consigne->setObjectName(QStringLiteral("Etiqu_consigne"));
    Etiqu_consigne->hide();
    connect(Etiqu_consigne, &ClickLabel::clicked, this, &PlayerWindow::replay);
    Zone_expliquer = transparentZone(Support_Fond, QStringLiteral("Zone_expliquer"));
    stage.place(Zone_expliquer, design_.replayZone);
    connect(Zone_expliquer, &ClickLabel::clicked, this, &PlayerWindow::replay);
    Zone_quitter = transparentZone(Support_Fond, QStringLiteral("Zone_quitter"));
    stage.place(Zone_quitter, design_.quitZone);
    connect(Zone_quitter, &ClickLabel::clicked, this, &PlayerWindow::abandon);

    Etiqu_score = new QLabel(Support_Fond);
    Etiqu_score->setObjectName(QStringLiteral("Etiqu_score"));
    // In twips, 15 to a design pixel: left 188, top 404, 257 wide and 41 high in the 640 x 480
    // area.
    stage.place(Etiqu_score, {2820, 6060, 3855, 615});
    stage.setFont(Etiqu_score, QStringLiteral("MS Sans Serif"), 24, true);
    Etiqu_score->setAlignment(Qt::AlignCenter);
    QPalette white = Etiqu_score->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    Etiqu_score->setPalette(white);
    Etiqu_score->hide();

    // While the flow waits, the picture area takes no click but on the quit zone.
    hold_ = new InputHold(Support_Fond, flow_, this);
    hold_->letThrough(Zone_quitter);
}

bool PlayerWindow::isWaiting() const {
    return hold_->isHolding();
}

void PlayerWindow::PlaceZone(QWidget *control, const QString &value) {
    if (value.isEmpty()) {
        control->hide();
        return;
    }
    TwipsStage::program().place(control, ExerciseScreens::rectangle(value));
    control->show();
}

// Half of what the window has beyond the picture area goes on each side: a window of 12000 x 9000
// twips puts the area at (1200, 900). In a smaller window the position is negative and both edges
// are cut alike.
void PlayerWindow::centre() {
    const TwipsStage &stage = TwipsStage::program();
    const QPoint inner = stage.toTwips(QPoint(width(), height()));
    stage.move(Support_Fond,
               {(inner.x() - kPictureArea.width()) / 2, (inner.y() - kPictureArea.height()) / 2});
}

void PlayerWindow::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    centre();
}

void PlayerWindow::play(const QString &path) {
    Services::sound().JoueSon(path);
}

// The path is copied into the step, which may run after the caller has returned. The wait is
// queued behind the start of the sound, so it is this sound that is waited for.
void PlayerWindow::playToEnd(const QString &path) {
    flow_.then([path] { Services::sound().JoueSon(path); }).waitForSound(Services::sound());
}

// Taken at scale 1, the scale that decodeAhead asks for the items with.
QImage PlayerWindow::readPicture(const QString &path) {
    return pictures_.take(path);
}

// The last one raised lies on top, so the score covers the zones, and the zones cover the
// instruction.
void PlayerWindow::raiseFrame() {
    Etiqu_consigne->raise();
    Zone_expliquer->raise();
    Zone_quitter->raise();
    Etiqu_score->raise();
}

void PlayerWindow::decodeAhead(int number) {
    // The range is tested first, so that screen() is not asked for a number outside 1 to 10, such
    // as the end marker. A screen without a background name counts as absent.
    if (number < 1 || number > 10 || screen(number).fond.isEmpty()) {
        return;
    }
    // The spoken instruction too, so that it starts at once.
    if (!screen(number).consigneOrale.isEmpty()) {
        Services::sound().prepare(state_.partie(screen(number).consigneOrale));
    }
    QList<PicturesAhead::Wanted> wanted;
    // A design with an empty noBackground never matches here, since a screen with an empty fond
    // has already returned.
    if (screen(number).fond != design_.noBackground) {
        const QString background = state_.partie(screen(number).fond);
        // The same scale as in showPicture, which takes this picture; the items below keep the
        // default scale of 1.
        wanted.append({background, TwipsStage::program().scale()});
    }
    for (const QString &item : itemPictures(number)) {
        wanted.append({state_.partie(item)});
    }
    pictures_.decode(std::move(wanted));
}

bool PlayerWindow::showPicture(const QString &path) {
    // Drawn at its own size (15 twips a pixel) from the top-left corner, on the stage.
    const QImage image = pictures_.take(path, TwipsStage::program().scale());
    if (image.isNull()) {
        Support_Fond->clear();
        return false;
    }
    Support_Fond->setPixmap(QPixmap::fromImage(image));
    return true;
}

// Entry point for each exercise, the first and those chosen later. An empty name ends the program.
// The order matters: the file is read, then checked, and the record, the start time and the first
// screen come only when nothing was refused.
void PlayerWindow::DemarreExercice(const QString &fileName) {
    if (fileName.isEmpty()) {
        close();
        ProgramExit::endNow();
        return;
    }
    Services::random().seedFromClock();
    centre();
    // Undoes clearExercise, which leaves the area disabled after the exercise before.
    Support_Fond->setEnabled(true);
    Etiqu_score->hide();
    const QString path = state_.partie(fileName);
    // Checked as the checker checks it: what cannot be played is never shown.
    const ExerciseFile file = ExerciseFile::read(path);
    QList<Finding> findings;
    ExerciseReport report(state_.programFolder, path, file, findings);
    {
        // The block ends the wait cursor before refuse() can open its message.
        const WaitCursor busy;
        order_ = readExercise(file);
        checkExercise(report);
    }
    if (const Finding *refused = report.refusal()) {
        refuse(fileName, *refused);
        return;
    }
    if (state_.gameMode()) {
        // Until the exercise is won, the companion game reads that it was not: an
        // older "ok" never stands for this exercise, whatever can be written later.
        // A failure here is told once, when the answer itself is written.
        [[maybe_unused]] const bool pessimistic = Handoff::writeVosk(false);
    }
    record_ = ResultsRecord::opening(
        state_.learnerName, QDate::currentDate(), file.value(QStringLiteral("[DISCIPLINE]")),
        file.value(QStringLiteral("[TITRE]")), file.value(QStringLiteral("[COMPETENCES]")),
        file.value(QStringLiteral("[DESCRIPTIF]")));
    started_ = QDateTime::currentDateTime();
    current_ = ExerciseScreens::takeNext(order_);
    // Started before AfficheEcran, so that the first screen's pictures are decoded while its
    // instruction and frame are prepared.
    decodeAhead(current_);
    AfficheEcran(current_);
}

void PlayerWindow::AfficheEcran(int number) {
    // Set before the rest, because showScreenFrame names the screen by it in its message and
    // replay() finds the instruction through it.
    current_ = number;
    const PlayerScreen &shown = screen(number);
    {
        const WaitCursor busy;
        EffaceEcran();
        playInstruction(shown);
        showScreenFrame(shown);
        for (const QString &feedback : design_.feedbackSounds) {
            Services::sound().prepare(state_.ressource(feedback));
        }
        showItems();
        // After showItems, so that items shown or raised there do not cover the quit zone or the
        // instruction.
        raiseFrame();
        Support_Fond->setEnabled(true);
    }
    // Outside the block: the child's work starts with the normal cursor back and the screen
    // complete.
    startScreen();
}

void PlayerWindow::refuse(const QString &fileName, const Finding &why) {
    const QString where = why.line > 0 ? QStringLiteral("Ligne %1 %2").arg(why.line).arg(why.key)
                                       : QStringLiteral("Le fichier");
    Services::dialogs().warning(
        design_.name,
        QStringLiteral("L'exercice « %1 » ne peut pas être joué.\n\n%2 : %3\n\n"
                       "Le vérificateur des exercices en dit plus.")
            .arg(QDir::toNativeSeparators(state_.partie(fileName)), where, why.message));
    // In game mode there is no other exercise to offer, so the answer is written and the program
    // ends. In choice mode the chooser is asked again, and its empty answer ends the program
    // through DemarreExercice.
    if (state_.gameMode()) {
        handedOff(Handoff::writeVosk(false));
        ProgramExit::endNow();
        return;
    }
    DemarreExercice(chooser_());
}

// The reason is read from TextFile::lastError() only here, so the answer of a write is to be
// passed in at once, before another file operation.
void PlayerWindow::handedOff(bool written) {
    if (!written) {
        Services::dialogs().warning(
            design_.name,
            QStringLiteral("Le résultat de l'exercice n'a pas pu être transmis au jeu dans le "
                           "dossier :\n%1\n\nRaison : %2.")
                .arg(QDir::toNativeSeparators(DossierTemp()), TextFile::lastError()));
    }
}

// The zones are left alone: they carry over from one screen to the next, and clearExercise is what
// hides them.
void PlayerWindow::EffaceEcran() {
    clearItems();
    Etiqu_consigne->clear();
    Etiqu_consigne->hide();
}

void PlayerWindow::playInstruction(const PlayerScreen &shown) {
    const QString oral = state_.partie(shown.consigneOrale);
    play(!shown.consigneOrale.isEmpty() && PcmSound::isSound(oral)
             ? oral
             : state_.ressource(QStringLiteral("magie2.wav")));
}

void PlayerWindow::showScreenFrame(const PlayerScreen &shown) {
    const QString background = state_.partie(shown.fond);
    // "No background" is a choice of the exercise and gives a black area silently; a picture that
    // cannot be read also leaves it black, but with a warning, and the screen goes on.
    if (!design_.noBackground.isEmpty() && shown.fond == design_.noBackground) {
        Support_Fond->clear();
    } else if (!showPicture(background)) {
        Services::dialogs().warning(
            QStringLiteral("Problème"),
            QStringLiteral("L'image de fond de l'écran %1 est introuvable ou illisible :\n%2")
                .arg(current_)
                .arg(QDir::toNativeSeparators(background)));
    }
    if (!shown.consigneEcrite.isEmpty()) {
        showWrittenInstruction(shown);
    }
    // An empty value is skipped rather than given to PlaceZone, which would hide the zone. A
    // screen that names no place thus keeps the zone of the screen before it.
    if (!shown.btnQuit.isEmpty()) {
        PlaceZone(Zone_quitter, shown.btnQuit);
    }
    if (!shown.btnExplic.isEmpty()) {
        PlaceZone(Zone_expliquer, shown.btnExplic);
    }
    record_ += ResultsRecord::separator() + QStringLiteral("\r\n");
    // Asked before showItems has taken this screen's own pictures, which relies on PicturesAhead
    // keeping the batch before the new one.
    decodeAhead(ExerciseScreens::peekNext(order_));
}

void PlayerWindow::showWrittenInstruction(const PlayerScreen &shown) {
    const TwipsStage &stage = TwipsStage::program();
    Etiqu_consigne->setText(shown.consigneEcrite);
    // A size of 0 or less falls back to 8.25 points; a larger one is capped at
    // kLargestInstruction.
    const double points = shown.consigneTaille > 0
                              ? std::min(shown.consigneTaille, PlayerScreen::kLargestInstruction)
                              : 8.25;
    Etiqu_consigne->setFont(stage.font(QStringLiteral("Arial"), points, true));
    QPalette colour = Etiqu_consigne->palette();
    colour.setColor(QPalette::WindowText, Palette::couleur(shown.consigneCouleur));
    Etiqu_consigne->setPalette(colour);
    // The label sizes itself to its text; its place is kept in twips like the others.
    const QSize text = Etiqu_consigne->sizeHint();
    const QPoint size = stage.toTwips(QPoint(text.width() + 1, text.height() + 1));
    // Within the picture area, wherever the file places it.
    const QPoint place(
        std::clamp(int(shown.consigneX), 0, std::max(0, kPictureArea.width() - size.x())),
        std::clamp(int(shown.consigneY), 0, std::max(0, kPictureArea.height() - size.y())));
    stage.place(Etiqu_consigne, QRect(place, QSize(size.x(), size.y())));
    Etiqu_consigne->show();
}

void PlayerWindow::TermineEcran(const ScreenResult &result, int ticks, Pause pause) {
    record_ += result.lines;
    screen(current_).score = result.score;
    const int next = ExerciseScreens::takeNext(order_);
    // The exercise ends at the first number outside 1 to 10, and also at a screen without a
    // background name.
    const bool another = next >= 1 && next <= 10 && !screen(next).fond.isEmpty();
    // With Pause::BeforeNextScreen the last screen goes to the end without this wait;
    // Pause::Always keeps it there too.
    if (pause == Pause::Always || another) {
        flow_.wait(ticks);
    }
    flow_.then([this, another, next] {
        if (another) {
            AfficheEcran(next);
        } else {
            // Set before FinExercice, so that Escape during the results or the final sounds finds
            // nothing left to abandon.
            current_ = ExerciseScreens::kEnd;
            FinExercice();
        }
    });
}

void PlayerWindow::clearExercise() {
    EffaceEcran();
    Zone_quitter->hide();
    Zone_expliquer->hide();
    Support_Fond->setEnabled(false);
    Support_Fond->clear();
}

void PlayerWindow::showResultsAndChooseAgain() {
    // The exercise's pictures and sounds are let go; the window keeps its buffer.
    FreedMemory::giveBack();
    // exec() returns when the results are closed; only then is the next exercise chosen, and
    // starting it replaces record_.
    BilanRecapitulatif window(state_, record_, design_.resultsSuffix, this);
    window.exec();
    DemarreExercice(chooser_());
}

void PlayerWindow::FinExercice() {
    float total = 0;
    for (int n = 1; n <= 10; ++n) {
        total += screen(n).score;
    }
    // The ten places are summed, but the divisor is the count of the order: scores of 100, 50 and
    // 60 with a count of 3 give 70. A count of 0 gives 0 instead of a division by zero.
    const double average = order_.count > 0 ? double(total) / order_.count : 0.0;
    record_ += ResultsRecord::closing(started_.msecsTo(QDateTime::currentDateTime()), average);
    handedOff(Handoff::storeScore(average));
    clearExercise();
    if (!state_.gameMode()) {
        showResultsAndChooseAgain();
        return;
    }
    flow_.wait(20).then([this, average] {
        EffaceEcran();
        if (design_.showsScore) {
            Etiqu_score->setText(
                QStringLiteral("Réussite : %1%").arg(ResultsRecord::roundedUp(average)));
            Etiqu_score->show();
            Etiqu_score->raise();
        }
        AfficheResultat(Handoff::succeeded(average, state_.threshold));
    });
}

void PlayerWindow::AfficheResultat(bool won) {
    // clearExercise disabled the area, and a disabled label would draw its picture greyed.
    Support_Fond->setEnabled(true);
    showPicture(state_.ressource(won ? QStringLiteral("gagne.bmp") : QStringLiteral("perdu.bmp")));
    // Each ? stands for exactly one character: "gagne_01.wav" is found, "gagne_1.wav" is not. With
    // no match the outcome is shown without a sound.
    const QStringList sounds =
        QDir(state_.ressourcFolder)
            .entryList({won ? QStringLiteral("gagne_??.wav") : QStringLiteral("perdu_??.wav")},
                       QDir::Files, QDir::Name);
    if (!sounds.isEmpty()) {
        Services::random().seedFromClock();
        const int pick = Services::random().uniform(0, static_cast<int>(sounds.size()) - 1);
        playToEnd(state_.ressourcFolder + sounds.at(pick));
    }
    // Queued behind the sound, if there is one, so the companion game gets its answer after it has
    // been heard. The program ends in a later step, once the file has been written.
    flow_.then([this, won] { handedOff(Handoff::writeVosk(won)); }).wait(50).then([] {
        ProgramExit::endNow();
    });
}

void PlayerWindow::abandon() {
    // Once the exercise has ended, or been left, there is nothing to abandon: its
    // answer to the companion game stands, and the program ends as planned.
    if (current_ == ExerciseScreens::kEnd) {
        return;
    }
    // Asked at any time, a pause too: the pause stands still while the question is
    // open, and goes on where it was after "non".
    flow_.hold();
    conf_ab question(this);
    question.exec();
    if (!question.abandons()) {
        flow_.release();
        return;
    }
    // Without this, a step still waiting, such as the one that shows the next screen, would run
    // after the exercise was left.
    flow_.cancel();
    current_ = ExerciseScreens::kEnd;
    record_ += ResultsRecord::interruption(started_.msecsTo(QDateTime::currentDateTime()));
    handedOff(Handoff::storeAbandon());
    clearExercise();
    if (state_.gameMode()) {
        AfficheResultat(false);
    } else {
        showResultsAndChooseAgain();
    }
}

// Serves both the written instruction and the replay zone. Unlike playInstruction it has no sound
// to fall back on: without an instruction file nothing is played.
void PlayerWindow::replay() {
    const PlayerScreen &shown = screen(current_);
    const QString oral = state_.partie(shown.consigneOrale);
    if (!shown.consigneOrale.isEmpty() && FichierExiste(oral)) {
        play(oral);
    }
}

// Handled by the window itself, outside the picture area whose clicks are held back, so Escape
// also works during a pause.
void PlayerWindow::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        abandon();
        return;
    }
    QWidget::keyPressEvent(event);
}
