/*
 * Asks for a title and a player in a small form and turns the answers into a trimmed title and a
 * program file name. The title field drives the OK button, so the form can't be accepted while the
 * title is empty or only spaces. Both getters read the widgets when called, so they need the
 * dialog to be still alive.
 */
#include "newexercisedialog.h"

#include "suiteplayers.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

#define SUITE_PLAYER_NAME(Class, Exercise, program, variable) QStringLiteral(#Class),
const QStringList kPlayers = {SUITE_PLAYERS(SUITE_PLAYER_NAME)};
#undef SUITE_PLAYER_NAME

} // namespace

NewExerciseDialog::NewExerciseDialog(const QString &player, QWidget *parent)
    : QDialog(parent), title_(new QLineEdit(this)), player_(new QComboBox(this)) {
    setWindowTitle(QStringLiteral("Nouvel exercice"));
    player_->addItems(kPlayers);
    // In a list that can't be typed in, a name matching no entry changes nothing, and the current
    // entry stays chosen.
    player_->setCurrentText(player);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Créer"));
    buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    auto *layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Titre :"), title_);
    layout->addRow(QStringLiteral("Joué par :"), player_);
    layout->addRow(buttons);
    connect(title_, &QLineEdit::textChanged, this, [buttons](const QString &text) {
        buttons->button(QDialogButtonBox::Ok)->setEnabled(!text.trimmed().isEmpty());
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString NewExerciseDialog::title() const {
    return title_->text().trimmed();
}

QString NewExerciseDialog::executable() const {
    return player_->currentText().toUpper() + QStringLiteral(".EXE");
}
