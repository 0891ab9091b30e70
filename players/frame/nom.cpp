/*
 * Lets the user type a name or pick one from a sorted list, and writes the list back whichever way
 * the window closes. The constructor fills the list and keeps that first reading in opened_;
 * typing and picking both end in the text field, whose content decides whether the add and Ok
 * buttons are enabled. Ok stores the name before it accepts, while cancelling leaves name_ unset.
 * Both ways lead to done(), which saves the rows as they then stand, so names added or removed
 * stay so even after a cancel.
 */
#include "nom.h"

#include "dialogs.h"
#include "learnerlist.h"
#include "services.h"
#include "symbolglyphs.h"
#include "tempfolder.h"
#include "textfile.h"
#include "twipsstage.h"

#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

int ChercheDansListe(const QListWidget *list, const QString &text) {
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text().startsWith(text, Qt::CaseInsensitive)) {
            return row;
        }
    }
    return -1;
}

QString Nom::listPath() {
    return DossierTemp() + QStringLiteral("ZTR_ELV.TXT");
}

Nom::Nom(const QString &incoming, QWidget *parent) : CentredDialog(parent) {
    setObjectName(QStringLiteral("Nom"));
    setWindowTitle(QStringLiteral("Saisie du nom de l'utilisateur"));
    // With the title as the only hint kept, the window has no close button: it is left by its own
    // buttons or by the keyboard.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    const TwipsStage &stage = TwipsStage::program();
    stage.resize(this, {3510, 3960});
    setFixedSize(size());
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setFont(stage.font(QStringLiteral("MS Sans Serif"), 8.25, true));

    Saisie_nom = new QLineEdit(this);
    Saisie_nom->setObjectName(QStringLiteral("Saisie_nom"));
    stage.place(Saisie_nom, {90, 60, 1725, 285});
    QPalette blue = Saisie_nom->palette();
    blue.setColor(QPalette::Text, QColor(0, 0, 192));
    Saisie_nom->setPalette(blue);

    btn_ajouter =
        new QPushButton(SymbolGlyphs::text(QStringLiteral("Wingdings"), QChar(202)), this);
    btn_ajouter->setObjectName(QStringLiteral("btn_ajouter"));
    stage.place(btn_ajouter, {1890, 60, 375, 315});
    stage.setFont(btn_ajouter, SymbolGlyphs::family(QStringLiteral("Wingdings")), 13.5);
    btn_ajouter->setToolTip(QStringLiteral("Ajouter ce nom à la liste"));
    btn_ajouter->setEnabled(false);
    btn_ajouter->setDefault(true);

    Liste_utilisateurs = new QListWidget(this);
    Liste_utilisateurs->setObjectName(QStringLiteral("Liste_utilisateurs"));
    stage.place(Liste_utilisateurs, {90, 480, 3255, 2910});
    stage.setFont(Liste_utilisateurs, QStringLiteral("Courier New"), 9.75);
    Liste_utilisateurs->setSortingEnabled(true);

    btn_annuler = new QPushButton(QStringLiteral("&Annuler"), this);
    btn_annuler->setObjectName(QStringLiteral("btn_annuler"));
    stage.place(btn_annuler, {1350, 3540, 1005, 315});
    btn_Ok = new QPushButton(QStringLiteral("&Ok"), this);
    btn_Ok->setObjectName(QStringLiteral("btn_Ok"));
    stage.place(btn_Ok, {2430, 3540, 915, 315});
    btn_Ok->setEnabled(false);
    // In a dialog, an auto-default button that has the focus takes over the Enter key. Only
    // btn_ajouter keeps that property, so Enter adds the typed name and does not close the window.
    for (QPushButton *button : {btn_ajouter, btn_annuler, btn_Ok}) {
        button->setAutoDefault(button == btn_ajouter);
    }

    opened_ = LearnerList::read(listPath());
    Liste_utilisateurs->addItems(opened_);

    connect(Saisie_nom, &QLineEdit::textChanged, this, [this](const QString &text) {
        btn_Ok->setEnabled(!text.isEmpty());
        btn_ajouter->setEnabled(!text.isEmpty());
    });
    // When no row is current any more, the signal carries an empty text; it is ignored so that the
    // field keeps what it holds.
    connect(Liste_utilisateurs, &QListWidget::currentTextChanged, this,
            [this](const QString &text) {
                if (!text.isEmpty()) {
                    Saisie_nom->setText(text);
                }
            });
    connect(btn_ajouter, &QPushButton::clicked, this, &Nom::ajouter);
    connect(btn_Ok, &QPushButton::clicked, this, [this] {
        const QString typed = Saisie_nom->text().trimmed();
        name_ = typed;
        // The row has to be there before accept(), which ends in done(), where the rows are
        // gathered for saving.
        if (ChercheDansListe(Liste_utilisateurs, typed) < 0) {
            Liste_utilisateurs->addItem(typed);
        }
        accept();
    });
    connect(btn_annuler, &QPushButton::clicked, this, &QDialog::reject);

    // The handlers must be connected by now: selecting a row copies its whole name into the field,
    // and filling the field enables the buttons. With "Martine" listed, an incoming "mart"
    // therefore shows "Martine".
    const int found = ChercheDansListe(Liste_utilisateurs, incoming);
    if (found >= 0) {
        Liste_utilisateurs->setCurrentRow(found);
    } else {
        Saisie_nom->setText(incoming);
    }
    // The Delete key removes the selected name whatever has the focus.
    for (QWidget *child : findChildren<QWidget *>()) {
        // Done last, since findChildren() returns only the controls that already exist.
        child->installEventFilter(this);
    }
}

Nom::~Nom() = default;

void Nom::ajouter() {
    const QString name = Saisie_nom->text().trimmed();
    // The blank test is needed besides the search: in an empty list the search answers -1 for an
    // empty text too, and a blank row would be added.
    if (name.isEmpty() || ChercheDansListe(Liste_utilisateurs, name) >= 0) {
        return;
    }
    Liste_utilisateurs->addItem(name);
    // The list sorts itself, so the new row's position is not known and the item is looked up by
    // its exact text.
    const QList<QListWidgetItem *> added = Liste_utilisateurs->findItems(name, Qt::MatchExactly);
    const QSignalBlocker blocker(Liste_utilisateurs);
    Liste_utilisateurs->setCurrentItem(added.first());
    Saisie_nom->clear();
    Saisie_nom->setFocus();
}

void Nom::removeSelected() {
    const int row = Liste_utilisateurs->currentRow();
    if (row < 0) {
        return;
    }
    // takeItem() gives the item up to its caller, hence the delete. The row that becomes current
    // may send its name to the field, so the field is cleared after the removal, and signals are
    // blocked before the next selection.
    delete Liste_utilisateurs->takeItem(row);
    Saisie_nom->clear();
    const QSignalBlocker blocker(Liste_utilisateurs);
    // The row that moved up into the gap is selected, or the new last one: removing row 2 of rows
    // 0 to 2 selects row 1. Once the list is empty nothing is selected.
    if (row < Liste_utilisateurs->count()) {
        Liste_utilisateurs->setCurrentRow(row);
    } else if (row > 0) {
        Liste_utilisateurs->setCurrentRow(row - 1);
    }
}

bool Nom::eventFilter(QObject *watched, QEvent *event) {
    // Returning true stops the key here, so in the text field Delete removes a name from the list
    // and erases no character.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        removeSelected();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Nom::done(int result) {
    // The flag keeps the list from being saved, and its messages from being shown, a second time
    // if done() is called again.
    if (!saved_) {
        saved_ = true;
        QStringList names;
        for (int row = 0; row < Liste_utilisateurs->count(); ++row) {
            names.append(Liste_utilisateurs->item(row)->text());
        }
        // Another window may have changed the list meanwhile: its changes are kept.
        const LearnerList::Saved saved = LearnerList::save(listPath(), opened_, names);
        // No outcome keeps the window open: the user is told, then QDialog::done() runs as usual.
        if (saved == LearnerList::Saved::Failed) {
            Services::dialogs().warning(
                windowTitle(),
                QStringLiteral("La liste des noms n'a pas pu être enregistrée dans :\n%1\n\n"
                               "Raison : %2.")
                    .arg(QDir::toNativeSeparators(listPath()), TextFile::lastError()));
        } else if (saved == LearnerList::Saved::Utf8) {
            // The Windows players read Windows-1252; a name it cannot hold keeps its
            // letters.
            Services::dialogs().information(
                windowTitle(),
                QStringLiteral("Un nom de la liste a des lettres que les anciens programmes ne "
                               "connaissent pas : la liste est enregistrée en UTF-8, sans rien "
                               "perdre."));
        }
    }
    QDialog::done(result);
}
