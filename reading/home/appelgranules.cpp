/*
 * Lets a learner pick a lesson, runs it and keeps its result. The constructor builds the controls,
 * connects them and only then fills the list, so the first selection already passes through
 * select. That method works out startable_ from the row, and the start picture obeys the flag when
 * it is clicked. LanceLecon hides the dialog, runs the sequence, stores the result and accepts;
 * the quit cross rejects instead and leaves result_ as it was.
 */
#include "appelgranules.h"

#include "clicklabel.h"
#include "designcontrols.h"
#include "homeframes.h"
#include "picturebox.h"
#include "pictures.h"
#include "screenplace.h"
#include "services.h"
#include "soundchannel.h"
#include "tilvanocontext.h"
#include "twipsstage.h"

#include <QDir>
#include <QListWidget>

namespace {
// In twips, 1440 to the inch: about 9.4 by 6.5 inches before any scaling by the stage.
constexpr QSize kDesignSize(13560, 9420);
}

Appel_granules::Appel_granules(TilvanoContext &context, ExerciseRunner &runner, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), context_(context), runner_(runner) {
    setObjectName(QStringLiteral("Appel_granules"));
    setWindowTitle(QStringLiteral("Tilvano"));
    setModal(true);
    setAutoFillBackground(true);
    DesignControls::setBackground(this, Qt::white);
    const TwipsStage &stage = TwipsStage::program();
    stage.resize(this, kDesignSize);
    ScreenPlace::centreOnScreen(this);

    liste_Exos = new QListWidget(this);
    liste_Exos->setObjectName(QStringLiteral("liste_Exos"));
    stage.place(liste_Exos, {2400, 0, 8775, 7320});
    stage.setFont(liste_Exos, QStringLiteral("Courier New"), 18, true);
    // Every entry is one line of the same font: a long list is laid out at once.
    liste_Exos->setUniformItemSizes(true);
    Btn_Travailler = DesignControls::picture(this, QStringLiteral("Btn_Travailler"),
                                             {6360, 8040, 960, 960}, Bitmap::EmptyRing);
    Btn_Travailler->setToolTip(QStringLiteral("On commence l'exercice"));
    Btn_Travailler->setProperty("Tag", QStringLiteral("False"));
    TextLook small;
    small.points = 9.75;
    etiq_reussi =
        DesignControls::label(this, QStringLiteral("etiq_reussi"), {7560, 8340, 3075, 255},
                              QStringLiteral("Déja réussi - choisis autre chose"), small);
    etiq_reussi->hide();
    TextLook titleLook;
    titleLook.points = 12;
    titleLook.bold = true;
    Etiq_Titre = DesignControls::label(this, QStringLiteral("Etiq_Titre"), {2400, 7380, 8775, 600},
                                       QString(), titleLook);
    Etiq_Titre->setWordWrap(true);
    Btn_Quitter = HomeFrames::cross(this, QStringLiteral("Btn_Quitter"), {11400, 240, 555, 375},
                                    QStringLiteral("Retour à l'accueil"));

    // Connected before RemplitLecons runs, because its setCurrentRow has to reach select to set
    // the title, the picture and the flag.
    connect(liste_Exos, &QListWidget::currentRowChanged, this, &Appel_granules::select);
    connect(etiq_reussi, &ClickLabel::clicked, this, [this] {
        Services::sound().JoueSon(context_.folders.ressource(QStringLiteral("0E.mp3")));
    });
    // The picture stays enabled whatever it shows; the flag is what refuses a click with no lesson
    // selected or with a passed one.
    connect(Btn_Travailler, &ClickLabel::clicked, this, [this] {
        if (startable_) {
            LanceLecon();
        }
    });
    connect(Btn_Quitter, &ClickLabel::clicked, this, &QDialog::reject);

    RemplitLecons();
}

void Appel_granules::RemplitLecons() {
    // Plain joining works because Chemin_Bilans ends with a slash. entries_ is filled before the
    // list, since select looks entries up by row number: row i of the list must stay entry i.
    entries_ = LessonList::RemplitLecons(context_.folders.Chemin_Progressions,
                                         context_.folders.Chemin_Bilans + context_.Fichier_Bilan);
    for (const LessonList::Entry &entry : std::as_const(entries_)) {
        liste_Exos->addItem(entry.text);
        liste_Exos->item(liste_Exos->count() - 1)->setToolTip(entry.title);
    }
    // With -1 no row becomes current and select is not called, so the ring, the hidden label and
    // the false flag set up earlier stand.
    const int row = LessonList::arrivalSelection(entries_, QLocale());
    liste_Exos->setCurrentRow(row);
    if (row >= 0) {
        liste_Exos->scrollToItem(liste_Exos->item(row));
    }
}

void Appel_granules::select(int row) {
    const bool listed = row >= 0 && row < entries_.size();
    // listed is tested first, so entries_.at is not reached with -1 or a row past the end. For row
    // -1 both values are false, which gives an empty title, the ring and no start.
    const bool passed = listed && LessonList::isPassed(entries_.at(row).text, QLocale());
    startable_ = listed && !passed;
    Etiq_Titre->setText(listed ? entries_.at(row).title : QString());
    Btn_Travailler->setBitmap(!listed  ? Bitmap::EmptyRing
                              : passed ? Bitmap::RedCross
                                       : Bitmap::GreenTick);
    // The tag shows the state as the design keeps it, for whoever looks it up.
    Btn_Travailler->setProperty("Tag",
                                startable_ ? QStringLiteral("True") : QStringLiteral("False"));
    etiq_reussi->setVisible(passed);
}

void Appel_granules::LanceLecon() {
    const int row = liste_Exos->currentRow();
    if (row < 0 || row >= entries_.size()) {
        return;
    }
    hide();
    // A reference into entries_, so the entries must not be refilled while the sequence runs.
    const LessonList::Entry &entry = entries_.at(row);
    LessonSequence sequence(context_, runner_);
    result_ =
        sequence.LanceLecon(QDir(context_.folders.Chemin_Progressions).filePath(entry.fileName),
                            entry.listPosition, QDate::currentDate());
    // Comes after result_ is stored, so that whoever sees the dialog accepted can read
    // lessonResult.
    accept();
}
