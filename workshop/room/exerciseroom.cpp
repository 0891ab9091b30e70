/*
 * Lets a teacher open, edit, check, try and save the exercises of a player's folder. The open
 * exercise lives in document_: the forms and item editors are filled from it by showHeader and
 * showScreen, and edits go back through headerChanged, frameChanged and itemsChanged, which end in
 * changedNow and a new check. screens_ holds the screen numbers and screen_ the one shown, 0 for
 * none. Filling widgets sets showing_, so that their signals aren't taken for edits. Actions that
 * replace the exercise pass through leave, which deals with unsaved changes first.
 */
#include "exerciseroom.h"

#include "editorframe.h"
#include "exercisefile.h"
#include "exercisereport.h"
#include "exerciseshelf.h"
#include "exercisetrial.h"
#include "instructionsound.h"
#include "linkingdraft.h"
#include "linkingeditor.h"
#include "newexercisedialog.h"
#include "palette.h"
#include "picturefile.h"
#include "placeditem.h"
#include "playerchecks.h"
#include "playerprogram.h"
#include "pointingdraft.h"
#include "pointingeditor.h"
#include "roomdialogs.h"
#include "sequencedraft.h"
#include "sequenceeditor.h"
#include "sortingdraft.h"
#include "sortingeditor.h"
#include "sortingexercise.h"
#include "tabledraft.h"
#include "tableeditor.h"
#include "textfile.h"
#include "windowsname.h"
#include "wordhelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The full path is kept on column 0 of each row; the visible columns show just the title, file
// name and player.
constexpr int kPathRole = Qt::UserRole;
// These are compared with the value of [EXECUTABLE_ASSOCIE] exactly, capitals included, to choose
// the item editor.
const QString kBrindel = QStringLiteral("BRINDEL.EXE");
const QString kTamsor = QStringLiteral("TAMSOR.EXE");
const QString kQuivet = QStringLiteral("QUIVET.EXE");
const QString kZalmon = QStringLiteral("ZALMON.EXE");
const QString kKestrin = QStringLiteral("KESTRIN.EXE");

// The picture area of a screen without background: black, as the players leave it.
QPixmap blackArea() {
    // The area is measured in twips and a pixmap in pixels, hence the division.
    QPixmap area(int(ExerciseDraft::kAreaWidth / PlacedItem::kTwipsPerPixel),
                 int(ExerciseDraft::kAreaHeight / PlacedItem::kTwipsPerPixel));
    area.fill(Qt::black);
    return area;
}

} // namespace

// Builds the widgets and their connections once; what they show comes later from showHeader and
// showScreen. The editors that draw pictures get a function to call for them, so they need not
// know the folder or the cache.
ExerciseRoom::ExerciseRoom(QWidget *parent)
    : QWidget(parent), folderLabel_(new QLabel(this)), exercises_(new QTreeWidget(this)),
      titre_(new QLineEdit(this)), discipline_(new QLineEdit(this)), niveau_(new QLineEdit(this)),
      competences_(new QPlainTextEdit(this)), descriptif_(new QPlainTextEdit(this)),
      auteur_(new QLineEdit(this)),
      aleatoire_(new QCheckBox(QStringLiteral("Écrans joués dans le désordre"), this)),
      screenTabs_(new QTabBar(this)), fond_(new QLineEdit(this)),
      consigneEcrite_(new QLineEdit(this)), consigneOrale_(new QLineEdit(this)),
      spoken_(new InstructionSound([this] { return consigneEcrite_->text(); }, this)),
      couleur_(EditorFrame::paletteBox(this)), taille_(new QSpinBox(this)),
      consigneX_(new QSpinBox(this)), consigneY_(new QSpinBox(this)),
      items_(new QStackedWidget(this)), linking_(new LinkingEditor(this)),
      sorting_(new SortingEditor([this](const QString &name) { return pictureOf(name); }, this)),
      pointing_(new PointingEditor(this)),
      sequence_(new SequenceEditor([this](const QString &name) { return pictureOf(name); }, this)),
      table_(new TableEditor([this](const QString &name) { return pictureOf(name); }, this)),
      unknownPlayer_(new QLabel(QStringLiteral("Ce fichier ne nomme aucun des cinq joueurs : "
                                               "ses éléments ne peuvent pas être placés ici."),
                                this)),
      problems_(new QListWidget(this)),
      save_(new QPushButton(QIcon::fromTheme(QStringLiteral("document-save")),
                            QStringLiteral("Enregistrer"), this)),
      try_(new QPushButton(QIcon::fromTheme(QStringLiteral("media-playback-start")),
                           QStringLiteral("Essayer comme un enfant"), this)),
      removeScreen_(new QPushButton(QStringLiteral("Retirer l'écran"), this)),
      changeBackground_(new QPushButton(QStringLiteral("Changer le fond…"), this)),
      trial_(new ExerciseTrial(this)) {
    folderLabel_->setWordWrap(true);
    auto *open = new QPushButton(QIcon::fromTheme(QStringLiteral("document-open-folder")),
                                 QStringLiteral("Ouvrir un dossier…"), this);
    connect(open, &QPushButton::clicked, this, &ExerciseRoom::chooseFolder);
    auto *create = new QPushButton(QIcon::fromTheme(QStringLiteral("document-new")),
                                   QStringLiteral("Nouvel exercice…"), this);
    create->setObjectName(QStringLiteral("btn_nouvel_exercice"));
    connect(create, &QPushButton::clicked, this, &ExerciseRoom::newExercise);
    try_->setObjectName(QStringLiteral("btn_essayer"));
    connect(try_, &QPushButton::clicked, this, &ExerciseRoom::tryIt);
    // The other half of tryIt, which disables the button once a trial has started.
    connect(trial_, &ExerciseTrial::ended, this, [this] { try_->setEnabled(true); });
    auto *top = new QHBoxLayout;
    top->addWidget(folderLabel_, 1);
    top->addWidget(open);
    top->addWidget(create);
    top->addWidget(try_);

    exercises_->setObjectName(QStringLiteral("Liste_exercices"));
    exercises_->setHeaderLabels(
        {QStringLiteral("Titre"), QStringLiteral("Fichier"), QStringLiteral("Joueur")});
    exercises_->setRootIsDecorated(false);
    exercises_->setMinimumWidth(fontMetrics().averageCharWidth() * 28);
    exercises_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    exercises_->header()->setStretchLastSection(false);
    connect(exercises_, &QTreeWidget::itemSelectionChanged, this, &ExerciseRoom::exerciseChosen);

    // The stack holds one editor for each known player and a message for the others; showScreen
    // picks the page and itemsChanged relies on that choice.
    items_->addWidget(linking_);
    items_->addWidget(sorting_);
    items_->addWidget(pointing_);
    items_->addWidget(sequence_);
    items_->addWidget(table_);
    unknownPlayer_->setWordWrap(true);
    unknownPlayer_->setAlignment(Qt::AlignCenter);
    items_->addWidget(unknownPlayer_);
    connect(linking_, &LinkingEditor::changed, this, &ExerciseRoom::itemsChanged);
    connect(sorting_, &SortingEditor::changed, this, &ExerciseRoom::itemsChanged);
    // The editor just asks for a picture; the room copies it into the exercises folder and hands
    // back its name there.
    connect(sorting_, &SortingEditor::photoWanted, this,
            [this] { choosePicture([this](const QString &name) { sorting_->setPhoto(name); }); });
    connect(pointing_, &PointingEditor::changed, this, &ExerciseRoom::itemsChanged);
    connect(sequence_, &SequenceEditor::changed, this, &ExerciseRoom::itemsChanged);
    connect(sequence_, &SequenceEditor::pictureWanted, this,
            [this] { choosePicture([this](const QString &name) { sequence_->addItem(name); }); });
    connect(table_, &TableEditor::changed, this, &ExerciseRoom::itemsChanged);
    connect(table_, &TableEditor::pictureWanted, this,
            [this] { choosePicture([this](const QString &name) { table_->addItem(name); }); });
    connect(screenTabs_, &QTabBar::currentChanged, this, &ExerciseRoom::showScreen);

    addScreen_ = new QPushButton(QIcon::fromTheme(QStringLiteral("list-add")),
                                 QStringLiteral("Ajouter un écran…"), this);
    addScreen_->setObjectName(QStringLiteral("btn_ajouter_ecran"));
    connect(addScreen_, &QPushButton::clicked, this, &ExerciseRoom::addScreen);
    connect(changeBackground_, &QPushButton::clicked, this, &ExerciseRoom::changeBackground);
    connect(removeScreen_, &QPushButton::clicked, this, &ExerciseRoom::removeScreen);
    auto *screenButtons = new QHBoxLayout;
    screenButtons->addWidget(screenTabs_, 1);
    screenButtons->addWidget(addScreen_);
    screenButtons->addWidget(changeBackground_);
    screenButtons->addWidget(removeScreen_);
    screenTabs_->setExpanding(false);
    auto *middle = new QWidget(this);
    auto *middleLayout = new QVBoxLayout(middle);
    middleLayout->setContentsMargins(0, 0, 0, 0);
    middleLayout->addLayout(screenButtons);
    middleLayout->addWidget(items_, 1);

    problems_->setObjectName(QStringLiteral("Liste_problemes"));
    problems_->setWordWrap(true);
    save_->setObjectName(QStringLiteral("btn_enregistrer"));
    connect(save_, &QPushButton::clicked, this, &ExerciseRoom::save);
    // The shortcut works even while the button is disabled; save then finds either no file, and
    // does nothing, or writes the document as it stands.
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this,
            &ExerciseRoom::save);
    auto *side = new QWidget(this);
    auto *sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    header_ = headerForm();
    frame_ = frameForm();
    sideLayout->addWidget(header_);
    sideLayout->addWidget(frame_);
    sideLayout->addWidget(new QLabel(QStringLiteral("Ce que le joueur en dira :"), this));
    sideLayout->addWidget(problems_, 1);
    sideLayout->addWidget(save_, 0, Qt::AlignRight);

    auto *split = new QSplitter(this);
    split->addWidget(exercises_);
    split->addWidget(middle);
    split->addWidget(side);
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 6);
    split->setStretchFactor(2, 3);
    split->setSizes({300, 1000, 420});
    split->setChildrenCollapsible(false);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(split, 1);
    // Starts with no folder. This must stay last: it ends in check, which uses header_, frame_ and
    // addScreen_, set above.
    openFolder(QString());
}

QWidget *ExerciseRoom::headerForm() {
    auto *form = new QWidget(this);
    auto *layout = new QFormLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    competences_->setMaximumHeight(fontMetrics().height() * 4);
    descriptif_->setMaximumHeight(fontMetrics().height() * 4);
    layout->addRow(QStringLiteral("Titre :"), titre_);
    layout->addRow(QStringLiteral("Discipline :"), discipline_);
    layout->addRow(QStringLiteral("Classe :"), niveau_);
    layout->addRow(QStringLiteral("Compétences :"), competences_);
    layout->addRow(QStringLiteral("Descriptif :"), descriptif_);
    layout->addRow(QStringLiteral("Auteur :"), auteur_);
    layout->addRow(QString(), aleatoire_);
    // textEdited comes from typing, not from setText, so filling these fields makes no edit.
    for (QLineEdit *field : {titre_, discipline_, niveau_, auteur_}) {
        connect(field, &QLineEdit::textEdited, this, &ExerciseRoom::headerChanged);
    }
    // A plain text edit has no such signal: textChanged also comes when showHeader fills it, and
    // showing_ is what stops that from writing back a half-filled form.
    for (QPlainTextEdit *field : {competences_, descriptif_}) {
        connect(field, &QPlainTextEdit::textChanged, this, &ExerciseRoom::headerChanged);
    }
    connect(aleatoire_, &QCheckBox::clicked, this, &ExerciseRoom::headerChanged);
    return form;
}

QWidget *ExerciseRoom::frameForm() {
    auto *form = new QWidget(this);
    auto *layout = new QFormLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    consigneEcrite_->setObjectName(QStringLiteral("consigne_ecrite"));
    taille_->setRange(6, 72);
    // The ranges keep the instruction's corner within the picture area, in twips.
    consigneX_->setRange(0, int(ExerciseDraft::kAreaWidth));
    consigneY_->setRange(0, int(ExerciseDraft::kAreaHeight));
    consigneX_->setSuffix(QStringLiteral(" twips"));
    consigneY_->setSuffix(QStringLiteral(" twips"));
    auto *place = new QHBoxLayout;
    place->addWidget(consigneX_);
    place->addWidget(consigneY_);
    layout->addRow(QStringLiteral("Fond de l'écran :"), fond_);
    layout->addRow(QStringLiteral("Consigne écrite :"), consigneEcrite_);
    connect(spoken_, &InstructionSound::made, this, [this](const QString &name) {
        // setText does not emit textEdited, so the new sound's name is written to the document by
        // calling frameChanged here.
        consigneOrale_->setText(name);
        frameChanged();
    });
    layout->addRow(QStringLiteral("Consigne dite (son) :"), consigneOrale_);
    layout->addRow(QString(), spoken_);
    layout->addRow(QStringLiteral("Couleur, taille :"), couleur_);
    layout->addRow(QString(), taille_);
    layout->addRow(QStringLiteral("Place (gauche, haut) :"), place);
    for (QLineEdit *field : {fond_, consigneEcrite_, consigneOrale_}) {
        connect(field, &QLineEdit::textEdited, this, &ExerciseRoom::frameChanged);
    }
    connect(couleur_, &QComboBox::activated, this, &ExerciseRoom::frameChanged);
    // valueChanged also comes from setValue; showScreen sets showing_ around it for that reason.
    for (QSpinBox *field : {taille_, consigneX_, consigneY_}) {
        connect(field, &QSpinBox::valueChanged, this, &ExerciseRoom::frameChanged);
    }
    return form;
}

// Drops the open exercise without asking, so a caller with possible unsaved changes goes through
// leave first. The file is reset before showExercises, which would otherwise look for the old path
// to select, and the screens before showHeader, which makes tabs from them.
void ExerciseRoom::openFolder(const QString &programFolder) {
    folder_ = programFolder;
    pictures_.clear();
    file_ = GuardedFile();
    document_ = KeyDocument();
    changed_ = false;
    showExercises();
    screens_.clear();
    showHeader();
}

void ExerciseRoom::showExercises() {
    // Clearing the list and selecting a row would otherwise call exerciseChosen while the list is
    // half built.
    const QSignalBlocker quiet(exercises_);
    exercises_->clear();
    if (folder_.isEmpty()) {
        folderLabel_->setText(QStringLiteral("Ouvrez le dossier d'un joueur (Brindel, Tamsor, "
                                             "Quivet, Zalmon ou Kestrin) pour voir ses "
                                             "exercices."));
        return;
    }
    const QList<ExerciseShelf::Exercise> exercises = ExerciseShelf::list(folder_);
    folderLabel_->setText(QStringLiteral("Exercices de %1 : %2")
                              .arg(QDir::toNativeSeparators(folder_))
                              .arg(exercises.size()));
    for (const ExerciseShelf::Exercise &exercise : exercises) {
        auto *item = new QTreeWidgetItem(exercises_,
                                         {exercise.title, exercise.fileName, exercise.executable});
        item->setData(0, kPathRole, exercise.path);
        // Selects the open exercise again after a rebuild, such as the one that follows a save.
        item->setSelected(exercise.path == file_.path());
    }
    exercises_->resizeColumnToContents(1);
    exercises_->resizeColumnToContents(2);
    // A player's folder holds that player's exercises: its column says nothing then,
    // and the titles get its room.
    const bool onePlayer = std::all_of(exercises.cbegin(), exercises.cend(), [&](const auto &e) {
        return e.executable == exercises.first().executable;
    });
    exercises_->setColumnHidden(2, onePlayer);
}

void ExerciseRoom::chooseFolder() {
    // Unsaved changes are settled before the folder dialog opens, so openFolder can drop the
    // exercise.
    leave([this] {
        RoomDialogs::chooseFolder(this, QStringLiteral("Dossier d'un joueur"), folder_,
                                  [this](const QString &folder) { openFolder(folder); });
    });
}

void ExerciseRoom::exerciseChosen() {
    const QList<QTreeWidgetItem *> chosen = exercises_->selectedItems();
    if (chosen.isEmpty()) {
        return;
    }
    const QString path = chosen.first()->data(0, kPathRole).toString();
    // Choosing the exercise already open must not read it again, which would lose its unsaved
    // edits.
    if (path != file_.path()) {
        leave([this, path] { openExercise(path); });
    }
}

bool ExerciseRoom::openExercise(const QString &path) {
    // Opened in a local first: on failure the room keeps its present file and document untouched.
    GuardedFile file;
    QByteArray bytes;
    if (!file.open(path, &bytes)) {
        RoomDialogs::warn(this, QStringLiteral("Exercice"), file.error());
        return false;
    }
    file_ = file;
    document_ = KeyDocument(bytes);
    changed_ = false;
    // The screens are derived from the document and must be set before showHeader builds the tabs.
    screens_ = ExerciseDraft::screens(document_);
    showHeader();
    return true;
}

// Refills the whole room from document_ and screens_: the header, the tabs, the first screen and
// the problems. Call it after either has been replaced or the set of screens has changed; it
// brings the view back to the first tab.
void ExerciseRoom::showHeader() {
    showing_ = true;
    const ExerciseDraft::Header header = ExerciseDraft::readHeader(document_);
    titre_->setText(header.titre);
    discipline_->setText(header.discipline);
    niveau_->setText(header.niveauClasse);
    competences_->setPlainText(header.competences);
    descriptif_->setPlainText(header.descriptif);
    auteur_->setText(header.auteur);
    aleatoire_->setChecked(header.aleatoire);
    {
        // Removing and adding tabs moves the current one, and each move would call showScreen on
        // an incomplete bar.
        const QSignalBlocker quiet(screenTabs_);
        while (screenTabs_->count() > 0) {
            screenTabs_->removeTab(0);
        }
        for (const int screen : screens_) {
            screenTabs_->addTab(QStringLiteral("Écran %1").arg(screen));
        }
    }
    showing_ = false;
    // The tab signals were blocked, so the first screen is shown by hand; -1 stands for an
    // exercise without screens.
    showScreen(screens_.isEmpty() ? -1 : 0);
    check();
}

// Fills the frame form and the player's editor with one screen. It takes the tab's position, not
// the screen's number.
void ExerciseRoom::showScreen(int tab) {
    showing_ = true;
    // Numbers may have gaps: with screens 1 and 3, tab 1 gives screen 3. A tab outside the list
    // gives 0, which the rest of the class reads as no screen.
    screen_ = tab >= 0 && tab < screens_.size() ? screens_.at(tab) : 0;
    const ExerciseDraft::Frame frame = ExerciseDraft::readFrame(document_, screen_);
    fond_->setText(frame.fond);
    consigneEcrite_->setText(frame.consigneEcrite);
    consigneOrale_->setText(frame.consigneOrale);
    // A colour outside the palette would select no item. With sixteen colours 20 shows as 15, and
    // the next edit of the frame writes the shown value.
    couleur_->setCurrentIndex(std::clamp(frame.consigneCouleur, 0, Palette::kColours - 1));
    taille_->setValue(frame.consigneTaille);
    consigneX_->setValue(int(frame.consigneX));
    consigneY_->setValue(int(frame.consigneY));
    // The file itself says which player it is for, so the editor follows the exercise and not the
    // folder.
    const QString executable = document_.value(QStringLiteral("[EXECUTABLE_ASSOCIE]"));
    items_->setVisible(screen_ != 0);
    if (executable == kBrindel) {
        items_->setCurrentWidget(linking_);
        linking_->setScreen(pictureOf(frame.fond), LinkingDraft::read(document_, screen_));
    } else if (executable == kTamsor) {
        items_->setCurrentWidget(sorting_);
        // The special name for no background is not a picture file; it must be caught before
        // pictureOf tries to read it.
        sorting_->setScreen(frame.fond == SortingExercise::noBackground() ? blackArea()
                                                                          : pictureOf(frame.fond),
                            SortingDraft::read(document_, screen_));
    } else if (executable == kQuivet) {
        items_->setCurrentWidget(pointing_);
        pointing_->setScreen(pictureOf(frame.fond), PointingDraft::read(document_, screen_));
    } else if (executable == kZalmon) {
        items_->setCurrentWidget(sequence_);
        sequence_->setScreen(pictureOf(frame.fond), SequenceDraft::read(document_, screen_));
    } else if (executable == kKestrin) {
        items_->setCurrentWidget(table_);
        table_->setScreen(pictureOf(frame.fond), TableDraft::read(document_, screen_));
    } else {
        items_->setCurrentWidget(unknownPlayer_);
    }
    items_->setEnabled(screen_ != 0);
    // For exercise animaux.dat and screen 3 the sound's base name is animaux_consigne03, so
    // screens don't share a recording. Without a screen the target folder is empty.
    spoken_->setTarget(screen_ != 0 ? exercisesFolder(folder_) : QString(),
                       QStringLiteral("%1_consigne%2")
                           .arg(QFileInfo(file_.path()).completeBaseName())
                           .arg(screen_, 2, 10, QLatin1Char('0')));
    showing_ = false;
}

void ExerciseRoom::headerChanged() {
    if (showing_) {
        return;
    }
    // Starts from what the document holds, then replaces the fields the form shows.
    ExerciseDraft::Header header = ExerciseDraft::readHeader(document_);
    header.titre = titre_->text();
    header.discipline = discipline_->text();
    header.niveauClasse = niveau_->text();
    header.competences = competences_->toPlainText();
    header.descriptif = descriptif_->toPlainText();
    header.auteur = auteur_->text();
    header.aleatoire = aleatoire_->isChecked();
    ExerciseDraft::writeHeader(document_, header);
    changedNow();
}

void ExerciseRoom::frameChanged() {
    // Screen 0 is no screen: writing it would create keys that belong to nothing.
    if (showing_ || screen_ == 0) {
        return;
    }
    ExerciseDraft::Frame frame = ExerciseDraft::readFrame(document_, screen_);
    frame.fond = fond_->text();
    frame.consigneEcrite = consigneEcrite_->text();
    frame.consigneOrale = consigneOrale_->text();
    // The item's data is the colour's number.
    frame.consigneCouleur = couleur_->currentData().toInt();
    frame.consigneTaille = taille_->value();
    frame.consigneX = consigneX_->value();
    frame.consigneY = consigneY_->value();
    ExerciseDraft::writeFrame(document_, screen_, frame);
    changedNow();
}

void ExerciseRoom::itemsChanged() {
    if (screen_ == 0) {
        return;
    }
    // The visible editor tells which draft to write. For an unknown player none matches and the
    // items in the document stay as they were.
    if (items_->currentWidget() == linking_) {
        LinkingDraft::write(document_, screen_, linking_->linking());
    } else if (items_->currentWidget() == sorting_) {
        SortingDraft::write(document_, screen_, sorting_->sorting());
    } else if (items_->currentWidget() == pointing_) {
        PointingDraft::write(document_, screen_, pointing_->zones());
    } else if (items_->currentWidget() == sequence_) {
        SequenceDraft::write(document_, screen_, sequence_->items());
    } else if (items_->currentWidget() == table_) {
        TableDraft::write(document_, screen_, table_->table());
    }
    changedNow();
}

// Gives the picture of that name in the exercises folder, from the cache when it has been asked
// for before. The result of a failed reading is kept too, so whoever adds a file must remove its
// name from pictures_, as choosePicture does.
QPixmap ExerciseRoom::pictureOf(const QString &fileName) const {
    // Read once: an editor draws its pictures again at every change.
    auto known = pictures_.constFind(fileName);
    if (known == pictures_.constEnd()) {
        // The name is resolved against the folder first, because a name written on Windows may
        // differ in case from the file on disk.
        known = pictures_.insert(fileName, QPixmap::fromImage(PictureFile::read(resolveWindowsName(
                                               exercisesFolder(folder_), fileName))));
    }
    return *known;
}

// The common end of every edit, called after the document has been written: it asks the document
// whether it differs, then updates the buttons and problems.
void ExerciseRoom::changedNow() {
    changed_ = document_.isChanged();
    check();
}

// Sets which controls can be used and lists what the exercise's player would say of it. It reads
// file_, changed_, screens_ and screen_, so those must be up to date before the call.
void ExerciseRoom::check() {
    problems_->clear();
    save_->setEnabled(!file_.path().isEmpty() && changed_);
    // A trial needs at least one screen but no save, since tryIt passes the bytes in memory.
    try_->setEnabled(!file_.path().isEmpty() && !screens_.isEmpty());
    // Nothing to fill in before an exercise, or a screen, is open.
    header_->setEnabled(!file_.path().isEmpty());
    frame_->setEnabled(screen_ != 0);
    addScreen_->setEnabled(!file_.path().isEmpty() &&
                           screens_.size() < ExerciseDraft::kMostScreens);
    removeScreen_->setEnabled(screen_ != 0);
    changeBackground_->setEnabled(screen_ != 0);
    if (file_.path().isEmpty()) {
        return;
    }
    // The player's own reader and checks, on the exercise as it now stands.
    const QString executable = document_.value(QStringLiteral("[EXECUTABLE_ASSOCIE]"));
    QList<Finding> findings;
    // Built from the document's bytes and not from the disk, so unsaved edits are checked too.
    const ExerciseFile exercise(TextFile::decode(document_.bytes()));
    // The report collects into findings, which is declared first so that it outlives the report.
    ExerciseReport report(folder_, file_.path(), exercise, findings);
    bool known = false;
    for (const PlayerChecks::Player &player : PlayerChecks::players()) {
        // A player named Quivet matches QUIVET.EXE; its checks are run on the report.
        if (player.name.toUpper() + QStringLiteral(".EXE") == executable) {
            player.check(report);
            known = true;
        }
    }
    if (!known) {
        problems_->addItem(QStringLiteral("Le fichier ne nomme aucun joueur de la suite dans "
                                          "[EXECUTABLE_ASSOCIE] : aucun ne le montrera."));
    }
    for (const Finding &finding : findings) {
        auto *item = new QListWidgetItem(style()->standardIcon(finding.refuses
                                                                   ? QStyle::SP_MessageBoxCritical
                                                                   : QStyle::SP_MessageBoxWarning),
                                         finding.message, problems_);
        item->setToolTip(finding.key);
    }
    // Said just when a player was found and had no remark; an unknown player also leaves the
    // findings empty.
    if (known && findings.isEmpty()) {
        problems_->addItem(QStringLiteral("Rien à redire : l'enfant peut jouer cet exercice."));
    }
}

void ExerciseRoom::save() {
    saveThen([] {});
}

// Saves, then runs what was to follow. Since the user may be asked a question first, what depends
// on the save belongs in then, not after the call.
void ExerciseRoom::saveThen(const std::function<void()> &then) {
    if (file_.path().isEmpty()) {
        then();
        return;
    }
    // Taken once: the bytes written and those the document is rebuilt from are the same, even if
    // writing is tried a second time.
    const QByteArray bytes = document_.bytes();
    RoomDialogs::saveAsking(
        this, QStringLiteral("L'exercice %1").arg(QFileInfo(file_.path()).fileName()),
        [this, bytes](bool replaceChanges) { return file_.save(bytes, replaceChanges); },
        [this] { return file_.error(); },
        [this, bytes, then] {
            // A document built afresh from the saved bytes makes them the new starting point for
            // isChanged.
            document_ = KeyDocument(bytes);
            changed_ = false;
            // The title may have been edited or the file be new, so the list is read again from
            // the folder.
            showExercises();
            check();
            then();
        });
}

// Runs then at once when nothing is unsaved, otherwise after the user has chosen to save or to
// drop the changes. It can return before then has run, so callers put the whole action inside it.
void ExerciseRoom::leave(const std::function<void()> &then) {
    if (!changed_) {
        then();
        return;
    }
    RoomDialogs::askToSave(
        this, QFileInfo(file_.path()).fileName(), [this, then] { saveThen(then); },
        [this, then] {
            changed_ = false;
            then();
        });
}

void ExerciseRoom::newExercise() {
    // An exercise needs a folder to live in. The folder dialog does not wait, so this ends here
    // and the teacher asks for the new exercise again afterwards.
    if (folder_.isEmpty()) {
        chooseFolder();
        return;
    }
    leave([this] {
        // The player whose exercises the folder holds comes first.
        const QList<ExerciseShelf::Exercise> exercises = ExerciseShelf::list(folder_);
        QString player = QStringLiteral("Quivet");
        if (!exercises.isEmpty() && exercises.first().executable.endsWith(u".EXE")) {
            const QString executable = exercises.first().executable;
            // KESTRIN.EXE has 11 letters: the first is K, the next 11 - 5 = 6 are ESTRIN, and
            // lowered they give Kestrin, the form the dialog is given.
            player = executable.left(1) + executable.mid(1, executable.size() - 5).toLower();
        }
        auto *dialog = new NewExerciseDialog(player, this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialog, &QDialog::accepted, this,
                [this, dialog] { createExercise(dialog->title(), dialog->executable()); });
        // open() returns at once; the dialog is read when accepted and deletes itself on closing,
        // hence no use of it after that.
        dialog->open();
    });
}

// Sets up a new exercise in memory and names its file. It replaces the open one without asking;
// newExercise has gone through leave before.
void ExerciseRoom::createExercise(const QString &title, const QString &executable) {
    // The file's name from its title: small letters without accents, digits, "_".
    QString stem = SansAccents(title);
    // A stem of les mots 2 becomes les_mots_2, so the title puts no space, slash or other sign in
    // the file name.
    for (QChar &letter : stem) {
        if (!(letter >= u'a' && letter <= u'z') && !letter.isDigit()) {
            letter = u'_';
        }
    }
    // Long titles are cut to 40 characters; a number added below comes on top of these.
    stem = stem.left(40);
    const QDir parties(exercisesFolder(folder_));
    // The exercises folder may not exist yet in a player's folder.
    QDir().mkpath(parties.path());
    QString name = stem + QStringLiteral(".dat");
    // If animaux.dat is taken, animaux_2.dat is tried, then animaux_3.dat, so an existing exercise
    // is never chosen.
    for (int number = 2; QFileInfo::exists(parties.filePath(name)); ++number) {
        name = QStringLiteral("%1_%2.dat").arg(stem).arg(number);
    }
    file_ = GuardedFile();
    file_.create(parties.filePath(name));
    document_ = KeyDocument();
    // The title and player must be in the document before showHeader reads them. There are no
    // screens yet: addScreen brings them.
    document_.setValue(QStringLiteral("[TITRE]"), title);
    document_.setValue(QStringLiteral("[EXECUTABLE_ASSOCIE]"), executable);
    screens_.clear();
    showHeader();
    // showHeader leaves changed_ as it was; this sets it from the new document and so decides
    // whether it can be saved.
    changedNow();
}

// Asks for a picture, makes sure it is in the exercises folder and passes its bare file name to
// use. It returns before the choice is made, and use is not called when the dialog is cancelled or
// the copy fails.
void ExerciseRoom::choosePicture(const std::function<void(const QString &)> &use) {
    auto *dialog = new QFileDialog(this, QStringLiteral("Le fond de l'écran"), QDir::homePath(),
                                   QStringLiteral("Images (*.jpg *.jpeg *.png *.bmp *.gif)"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, this, [this, use](const QString &source) {
        // Brought into the exercises folder under its own name, or a free one.
        const QDir parties(exercisesFolder(folder_));
        const QFileInfo picture(source);
        QString name = picture.fileName();
        // A picture picked from the exercises folder itself is used as it is. Canonical paths see
        // through links and relative parts; a target that doesn't exist gives an empty one, which
        // differs, so the copy is made.
        if (QFileInfo(parties.filePath(name)).canonicalFilePath() != picture.canonicalFilePath()) {
            // Runs only while the name is taken by another file: ferme.jpg becomes ferme_2.jpg,
            // then ferme_3.jpg. Pictures already used by other exercises are thus not overwritten.
            for (int number = 2; QFileInfo::exists(parties.filePath(name)); ++number) {
                name = QStringLiteral("%1_%2.%3")
                           .arg(picture.completeBaseName())
                           .arg(number)
                           .arg(picture.suffix());
            }
            if (!QFile::copy(source, parties.filePath(name))) {
                RoomDialogs::warn(this, QStringLiteral("Fond de l'écran"),
                                  QStringLiteral("L'image n'a pas pu être copiée dans %1.")
                                      .arg(QDir::toNativeSeparators(parties.path())));
                return;
            }
        }
        // The name may have been looked up before the file was there; dropping the entry makes
        // pictureOf read the picture now.
        pictures_.remove(name);
        use(name);
    });
    dialog->open();
}

void ExerciseRoom::addScreen() {
    // The lowest unused number, which fills gaps: with screens 1, 2 and 4 the new one is 3.
    int free = 1;
    while (screens_.contains(free)) {
        ++free;
    }
    if (file_.path().isEmpty() || free > ExerciseDraft::kMostScreens) {
        return;
    }
    // A screen begins with its background, so nothing is added to the document until a picture has
    // been chosen.
    choosePicture([this, free](const QString &name) {
        ExerciseDraft::Frame frame;
        frame.fond = name;
        ExerciseDraft::writeFrame(document_, free, frame);
        // Read back from the document rather than appended, so that screens_ has the same order as
        // when the file is opened.
        screens_ = ExerciseDraft::screens(document_);
        showHeader();
        // The new screen need not be the last tab, so its position is looked up. showHeader has
        // shown tab 0; moving to another one calls showScreen through the tab bar's signal.
        screenTabs_->setCurrentIndex(int(screens_.indexOf(free)));
        changedNow();
    });
}

void ExerciseRoom::changeBackground() {
    choosePicture([this](const QString &name) {
        fond_->setText(name);
        // setText emits no textEdited, so the name is written by hand. It must be in the document
        // before showScreen, which reads the background from there to redraw the editor.
        frameChanged();
        showScreen(screenTabs_->currentIndex());
    });
}

void ExerciseRoom::removeScreen() {
    if (screen_ == 0) {
        return;
    }
    // The screen's keys share a prefix, [03_ for screen 3. The two digits and the underscore keep
    // one screen's prefix from matching another's.
    document_.removeGroup(QStringLiteral("[%1_").arg(screen_, 2, 10, QLatin1Char('0')));
    screens_ = ExerciseDraft::screens(document_);
    // The other screens keep their numbers; the first of them is shown, or none if this was the
    // last.
    showHeader();
    changedNow();
}

// Starts the player on the exercise as it stands in memory, so that it can be tried before it is
// saved.
void ExerciseRoom::tryIt() {
    QString error;
    if (!trial_->start(folder_, QFileInfo(file_.path()).fileName(), document_.bytes(),
                       document_.value(QStringLiteral("[EXECUTABLE_ASSOCIE]")), &error)) {
        RoomDialogs::warn(this, QStringLiteral("Essayer"), error);
        return;
    }
    // Disabled only once the trial has started; after a failure the button stays ready for another
    // attempt.
    try_->setEnabled(false);
}
