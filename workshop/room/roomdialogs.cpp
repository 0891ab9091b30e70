/*
 * Opens warnings, questions and a folder chooser without blocking: each function returns at once
 * and the answer arrives later through a callback. The dialogs delete themselves when closed.
 * saveAsking() ties them together: it tries to save, then reports success, shows the error, or
 * asks whether to replace and tries again. Whatever the callbacks refer to must therefore still
 * exist when the user answers.
 */
#include "roomdialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace RoomDialogs {

void warn(QWidget *parent, const QString &title, const QString &text) {
    auto *box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// Runs `replace` only on Yes; after a cancel nothing is called, so the caller gets no word of it.
void askToReplace(QWidget *parent, const QString &what, const std::function<void()> &replace) {
    auto *box = new QMessageBox(
        QMessageBox::Question, QStringLiteral("Enregistrer"),
        QStringLiteral("%1 a été modifié par un autre programme depuis son ouverture. "
                       "Remplacer ses changements par les vôtres ?")
            .arg(what),
        QMessageBox::Yes | QMessageBox::Cancel, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The callback is captured by copy, since the reference passed in may be gone by the time the
    // box finishes.
    QObject::connect(box, &QMessageBox::finished, box, [box, replace] {
        if (box->standardButton(box->clickedButton()) == QMessageBox::Yes) {
            replace();
        }
    });
    box->open();
}

// One of the three callbacks runs when the box finishes. Anything but Save or Discard counts as
// staying, so closing the box neither saves nor drops the changes.
void askToSave(QWidget *parent, const QString &fileName, const std::function<void()> &save,
               const std::function<void()> &drop, const std::function<void()> &stay) {
    auto *box = new QMessageBox(
        QMessageBox::Question, QStringLiteral("Fichier modifié"),
        QStringLiteral("%1 a été modifié. Enregistrer les changements ?").arg(fileName),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::finished, box, [box, save, drop, stay] {
        const QMessageBox::StandardButton answer = box->standardButton(box->clickedButton());
        if (answer == QMessageBox::Save) {
            save();
        } else if (answer == QMessageBox::Discard) {
            drop();
        } else {
            stay();
        }
    });
    box->open();
}

namespace {

// `replaceChanges` is handed to `save` as it is: false on the first try, true once the user has
// agreed to overwrite.
void saveAsking(QWidget *parent, const QString &what,
                const std::function<GuardedFile::Saved(bool)> &save,
                const std::function<QString()> &error, const std::function<void()> &saved,
                bool replaceChanges) {
    const GuardedFile::Saved result = save(replaceChanges);
    if (result == GuardedFile::Saved::ChangedElsewhere) {
        // Everything is copied into the retry, which happens after this call has returned. If the
        // retry too reports a change elsewhere, the question is asked again.
        askToReplace(parent, what, [=] { saveAsking(parent, what, save, error, saved, true); });
    } else if (result == GuardedFile::Saved::Failed) {
        // The error text is fetched only now, after the failed attempt, so it can describe that
        // attempt.
        warn(parent, QStringLiteral("Enregistrer"), error());
    } else {
        saved();
    }
}

} // namespace

void saveAsking(QWidget *parent, const QString &what,
                const std::function<GuardedFile::Saved(bool)> &save,
                const std::function<QString()> &error, const std::function<void()> &saved) {
    saveAsking(parent, what, save, error, saved, false);
}

void chooseFolder(QWidget *parent, const QString &title, const QString &start,
                  const std::function<void(const QString &)> &chosen) {
    auto *dialog = new QFileDialog(parent, title, start.isEmpty() ? QDir::homePath() : start);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // fileSelected is emitted only when a choice is accepted, so a cancelled dialog never calls
    // `chosen`.
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, chosen);
    dialog->open();
}

} // namespace RoomDialogs
