/*
 * Lists the .dat files made for the current player, shows the details of the selected one and
 * keeps the file name taken with Ok. The constructor builds the widgets, then RemplitListe fills
 * the list; after that, a row picked by the user runs showDetails, which reads the file again.
 * Code that changes the list itself blocks that signal and calls showDetails directly. Each item
 * carries its full path, from which the details, Ok and the deletion all start. The remembered row
 * lives in PlayerState, so it outlasts the window.
 */
#include "choix_exo.h"

#include "clicklabel.h"
#include "designcontrols.h"
#include "dialogs.h"
#include "documents.h"
#include "keyfile.h"
#include "playerstate.h"
#include "services.h"
#include "teachingsheet.h"
#include "twipsstage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int kPathRole = Qt::UserRole;

// Cuts or pads to exactly width characters, so that the columns line up in the list's fixed-pitch
// font: "CE1" at width 2 gives "CE", and "Lecture" at 15 gains eight spaces.
QString column(const QString &text, int width) {
    return text.left(width).leftJustified(width, u' ');
}

QLabel *detail(QWidget *parent, const QString &name, const QRect &twips) {
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TwipsStage::program().place(label, twips);
    QPalette purple = label->palette();
    purple.setColor(QPalette::WindowText, QColor(128, 0, 128));
    label->setPalette(purple);
    return label;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &caption,
                    const QRect &twips) {
    auto *result = new QPushButton(caption, parent);
    result->setObjectName(name);
    TwipsStage::program().place(result, twips);
    result->setStyleSheet(QStringLiteral("background: #ffffc0;"));
    // An auto-default button becomes the default when it takes the focus; with this off, Enter
    // stays with btn_Ok.
    result->setAutoDefault(false);
    return result;
}

} // namespace

// The list sorts on the whole text, so the column put first decides the order: sort 1 starts with
// the discipline, 2 with the title, any other value with the level. A missing value becomes
// question marks and keeps its column. In each order the path starts after 65 characters (40 + 2 +
// 15, plus 8 for the separators) and settles ties.
QString Choix_exo::listLine(int sort, const QString &titre, const QString &niveau,
                            const QString &discipline, const QString &path) {
    const QString t = column(titre.isEmpty() ? QStringLiteral("???") : titre, 40);
    const QString n = column(niveau.isEmpty() ? QStringLiteral("??") : niveau, 2);
    const QString d = column(discipline.isEmpty() ? QStringLiteral("???") : discipline, 15);
    const std::array<QString, 3> columns = sort == 1   ? std::array<QString, 3>{d, n, t}
                                           : sort == 2 ? std::array<QString, 3>{t, n, d}
                                                       : std::array<QString, 3>{n, d, t};
    return columns[0] + QStringLiteral(" | ") + columns[1] + QStringLiteral(" | ") + columns[2] +
           QStringLiteral(" |") + path;
}

QString Choix_exo::deletionPassword() {
    const QString chosen = qEnvironmentVariable("PLAYERS_DELETE_PASSWORD");
    return chosen.isEmpty() ? QStringLiteral("PLUMETIS") : chosen;
}

Choix_exo::Choix_exo(PlayerState &state, QWidget *parent)
    : CentredDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      state_(state) {
    setObjectName(QStringLiteral("Choix_exo"));
    setWindowTitle(QStringLiteral("Choix de l'exercice"));
    const TwipsStage &stage = TwipsStage::program();
    stage.resize(this, {8220, 6180});
    setFixedSize(size());
    setAutoFillBackground(true);
    DesignControls::setBackground(this, Qt::white);
    setFont(stage.font(QStringLiteral("MS Sans Serif"), 8.25, true));

    auto *prompt = new QLabel(QStringLiteral("Choisissez un exercice dans la liste"), this);
    prompt->setObjectName(DesignControls::arrayName(QStringLiteral("Etiqu"), 5));
    stage.place(prompt, {420, 60, 3195, 255});
    // The index here is the sort number given to RemplitListe and listLine, so the captions must
    // keep the order level, discipline, title.
    const std::array<QString, 3> sorts = {QStringLiteral("Trié par niveau"),
                                          QStringLiteral("Trié par discipline"),
                                          QStringLiteral("Trié par titre")};
    const std::array<QRect, 3> sortPlaces = {QRect(3420, 60, 1395, 255), QRect(4950, 60, 1545, 255),
                                             QRect(6660, 60, 1185, 255)};
    for (int i = 0; i < 3; ++i) {
        Option_tri[i] = new QRadioButton(sorts[i], this);
        Option_tri[i]->setObjectName(DesignControls::arrayName(QStringLiteral("Option_tri"), i));
        stage.place(Option_tri[i], sortPlaces[i]);
        connect(Option_tri[i], &QRadioButton::clicked, this, [this, i] { RemplitListe(i); });
    }
    // setChecked does not emit clicked, so this marks the first order without filling the list,
    // which does not exist yet.
    Option_tri[0]->setChecked(true);
    TextLook logo;
    logo.family = QStringLiteral("Webdings");
    logo.points = 12;
    logo.colour = QColor(0, 0, 192);
    logo_ztr = DesignControls::label(this, QStringLiteral("logo_ztr"), {120, 60, 180, 600},
                                     QStringLiteral("X"), logo);
    connect(logo_ztr, &ClickLabel::clicked, this, [this] {
        Services::dialogs().information(windowTitle(),
                                        QStringLiteral("Exercices de lecture pour les enfants.\n"
                                                       "Les exercices sont dans le dossier :\n") +
                                            state_.partiesFolder);
    });

    Liste_titres = new QListWidget(this);
    Liste_titres->setObjectName(QStringLiteral("Liste_titres"));
    stage.place(Liste_titres, {360, 360, 7755, 1230});
    stage.setFont(Liste_titres, QStringLiteral("Courier New"), 9.75);
    QPalette blue = Liste_titres->palette();
    blue.setColor(QPalette::Text, QColor(0, 0, 192));
    Liste_titres->setPalette(blue);
    Liste_titres->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(Liste_titres, &QListWidget::currentRowChanged, this, &Choix_exo::showDetails);

    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    stage.place(frame, {360, 1680, 7755, 3975});
    frame->lower();
    const std::array<std::pair<const char *, QRect>, 6> captions = {{
        {"Titre :", {420, 1800, 1080, 255}},
        {"Niveau :", {420, 2160, 1080, 255}},
        {"Discipline :", {2940, 2160, 1200, 255}},
        {"Compétences :", {240, 2460, 1260, 255}},
        {"Descriptif :", {420, 3240, 1080, 255}},
        {"Réalisé par :", {240, 4620, 1260, 255}},
    }};
    for (const auto &[text, place] : captions) {
        auto *caption = new QLabel(QString::fromUtf8(text), this);
        caption->setAlignment(Qt::AlignRight | Qt::AlignTop);
        stage.place(caption, place);
    }
    Etiqu_titre = detail(this, QStringLiteral("Etiqu_titre"), {1560, 1800, 6435, 255});
    Etiqu_niveau = detail(this, QStringLiteral("Etiqu_niveau"), {1560, 2160, 1275, 255});
    Etiqu_discipline = detail(this, QStringLiteral("Etiqu_discipline"), {4200, 2160, 3795, 255});
    Etiqu_competences = detail(this, QStringLiteral("Etiqu_compétences"), {1560, 2460, 6435, 735});
    Etiqu_descriptif = detail(this, QStringLiteral("Etiqu_descriptif"), {1560, 3240, 6435, 1215});
    Etiqu_auteur = detail(this, QStringLiteral("Etiqu_auteur"), {1560, 4620, 6435, 975});

    btn_fiche_peda = button(this, QStringLiteral("btn_fiche_péda"), QStringLiteral("Fiche péda."),
                            {480, 5160, 1005, 375});
    // With an empty list showDetails never gets as far as setting this button, so it must start
    // hidden.
    btn_fiche_peda->hide();
    connect(btn_fiche_peda, &QPushButton::clicked, this, &Choix_exo::openTeachingSheet);
    Etiqu_nomfic = new QLabel(this);
    Etiqu_nomfic->setObjectName(QStringLiteral("Etiqu_nomfic"));
    stage.place(Etiqu_nomfic, {450, 5760, 4815, 315});
    stage.setFont(Etiqu_nomfic, QStringLiteral("MS Sans Serif"), 9.75, true);
    QPalette grey = Etiqu_nomfic->palette();
    grey.setColor(QPalette::WindowText, QColor(192, 192, 192));
    Etiqu_nomfic->setPalette(grey);
    btn_annuler = button(this, QStringLiteral("btn_annuler"), QStringLiteral("&Annuler"),
                         {5340, 5760, 1335, 315});
    btn_Ok = button(this, QStringLiteral("btn_Ok"), QStringLiteral("&Ok"), {6780, 5760, 1335, 315});
    btn_Ok->setEnabled(false);
    connect(btn_annuler, &QPushButton::clicked, this, &Choix_exo::reject);
    connect(btn_Ok, &QPushButton::clicked, this, [this] {
        // Only the bare name is kept, in the file's own case: the caller takes it relative to
        // partiesFolder, and the list does not look into subfolders.
        chosen_ = QFileInfo(selectedPath()).fileName();
        accept();
    });

    // Comes after the widgets are made, because filling the list also sets btn_Ok, the detail
    // labels and btn_fiche_peda.
    RemplitListe(0);
    const int remembered = state_.rememberedPosition;
    // The folder may hold fewer files than when the row was stored: a remembered 7 with five files
    // is ignored, and row 0, set by RemplitListe, stays.
    if (remembered >= 0 && remembered < Liste_titres->count()) {
        Liste_titres->setCurrentRow(remembered);
    }
    // The arrows go through the list at once, and Enter plays the exercise selected.
    Liste_titres->setFocus();
    btn_Ok->setDefault(true);
}

void Choix_exo::RemplitListe(int sort) {
    // Holds until the end of the method; otherwise clear() and setCurrentRow could run showDetails
    // in the middle of the filling, or twice for row 0.
    const QSignalBlocker blocker(Liste_titres);
    Liste_titres->clear();
    Liste_titres->setSortingEnabled(true);
    const QDir folder(state_.partiesFolder);
    // QDir matches name filters without regard to case, so "A.DAT" is listed too. The folder is
    // read again at each call, so a new sort also picks up files added or removed since.
    for (const QString &name : folder.entryList({QStringLiteral("*.dat")}, QDir::Files)) {
        const QString path = folder.filePath(name);
        const QString text = KeyFile::LitFichier(path);
        if (KeyFile::LitCle(QStringLiteral("[EXECUTABLE_ASSOCIE]"), text) != state_.executable) {
            continue;
        }
        auto *item = new QListWidgetItem(
            listLine(sort, KeyFile::LitCle(QStringLiteral("[TITRE]"), text),
                     KeyFile::LitCle(QStringLiteral("[NIVEAU_CLASSE]"), text),
                     KeyFile::LitCle(QStringLiteral("[DISCIPLINE]"), text), path));
        // The file is kept beside its line: a name may hold a "|" too.
        item->setData(kPathRole, path);
        Liste_titres->addItem(item);
    }
    btn_Ok->setEnabled(Liste_titres->count() > 0);
    if (Liste_titres->count() > 0) {
        Liste_titres->setCurrentRow(0);
        showDetails(0);
    }
}

void Choix_exo::openTeachingSheet() {
    const QString &name = teachingSheet_;
    // The sheet's name comes from the exercise file as written there, so it is checked against the
    // folder first; a refused name gives a warning and opens nothing.
    if (!TeachingSheet::staysInFolder(state_.partiesFolder, name)) {
        Services::dialogs().warning(
            windowTitle(),
            QStringLiteral(
                "La fiche pédagogique doit être un fichier du dossier des exercices :\n%1")
                .arg(name));
        return;
    }
    Services::documents().OuvreDocument(TeachingSheet::path(state_.partiesFolder, name));
}

QString Choix_exo::selectedPath() const {
    const QListWidgetItem *item = Liste_titres->currentItem();
    return item == nullptr ? QString() : item->data(kPathRole).toString();
}

void Choix_exo::clearDetails() {
    for (QLabel *label : {Etiqu_titre, Etiqu_niveau, Etiqu_discipline, Etiqu_competences,
                          Etiqu_descriptif, Etiqu_auteur}) {
        label->clear();
    }
}

// The row serves only as a guard (Qt passes -1 when no row is current) and as the position to
// remember. The file comes from the current item, so a direct caller must set the current row
// first. The values are read from the file because the list line holds them cut and padded.
void Choix_exo::showDetails(int row) {
    if (row < 0) {
        return;
    }
    clearDetails();
    const QString path = selectedPath();
    Etiqu_nomfic->setText(QFileInfo(path).fileName().toLower());
    const QString text = KeyFile::LitFichier(path);
    Etiqu_titre->setText(KeyFile::LitCle(QStringLiteral("[TITRE]"), text));
    Etiqu_niveau->setText(KeyFile::LitCle(QStringLiteral("[NIVEAU_CLASSE]"), text));
    Etiqu_discipline->setText(KeyFile::LitCle(QStringLiteral("[DISCIPLINE]"), text));
    Etiqu_descriptif->setText(
        KeyFile::multiLine(KeyFile::LitCle(QStringLiteral("[DESCRIPTIF]"), text)));
    Etiqu_competences->setText(
        KeyFile::multiLine(KeyFile::LitCle(QStringLiteral("[COMPETENCES]"), text)));
    Etiqu_auteur->setText(
        KeyFile::multiLine(KeyFile::LitCle(QStringLiteral("[AUTEUR_QUESTIONNAIRE]"), text)));
    const QString sheet = KeyFile::LitCle(QStringLiteral("[FICHE_PEDAGOGIQUE]"), text);
    teachingSheet_ = sheet;
    btn_fiche_peda->setVisible(!sheet.isEmpty());
    // Row 0 is not stored: the constructor shows it through RemplitListe before it reads the
    // remembered position, and storing it there would wipe out a row kept from an earlier window,
    // say 4.
    if (row > 0) {
        state_.rememberedPosition = row;
    }
}

// Escape and btn_annuler both arrive here; with the choice cleared, ChoisitExercice returns an
// empty name.
void Choix_exo::reject() {
    chosen_.reset();
    QDialog::reject();
}

void Choix_exo::keyReleaseEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Delete) {
        deleteSelected();
        return;
    }
    QDialog::keyReleaseEvent(event);
}

void Choix_exo::deleteSelected() {
    const int row = Liste_titres->currentRow();
    if (row < 0) {
        return;
    }
    const QString path = selectedPath();
    const QString name = QFileInfo(path).fileName();
    bool accepted = false;
    // The answer is typed hidden and never shown or written anywhere.
    const QString answer = Services::dialogs().askText(
        windowTitle(), QStringLiteral("Entrez le mot de passe pour supprimer le fichier ") + name,
        true, &accepted);
    // Both sides are put in capitals, so case does not count. A cancelled prompt stops here,
    // whatever was typed.
    if (!accepted || answer.toUpper() != deletionPassword().toUpper()) {
        return;
    }
    // The file goes first and its line only once that has worked, so a failed removal leaves the
    // line in the list.
    if (!QFile::remove(path)) {
        Services::dialogs().warning(windowTitle(),
                                    QStringLiteral("Le fichier n'a pas pu être supprimé !"));
        return;
    }
    const QSignalBlocker blocker(Liste_titres);
    // takeItem hands the item over to the caller, who must delete it. It can also move the current
    // row, which the blocker keeps from running showDetails at this point.
    delete Liste_titres->takeItem(row);
    if (Liste_titres->count() > 0) {
        Liste_titres->setCurrentRow(0);
        showDetails(0);
    } else {
        clearDetails();
        // With no item left, Ok would accept an empty file name.
        btn_Ok->setEnabled(false);
    }
}
