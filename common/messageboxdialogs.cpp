/*
 * Shows each question or message in a modal Qt box over the active window, and returns only once
 * it is answered. The event loop runs meanwhile, so timers and signals still fire behind an open
 * box.
 */
#include "messageboxdialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {

// A title, and no button that would minimise the message out of a child's reach.
void keepOnScreen(QDialog &box) {
    // CustomizeWindowHint turns off the default title bar buttons; only the title is then asked
    // back.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

} // namespace

void MessageBoxDialogs::warning(const QString &title, const QString &text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    keepOnScreen(box);
    box.exec();
}

bool MessageBoxDialogs::askYesNo(const QString &title, const QString &text) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    // Enter answers yes; Escape counts as No, the box's only rejecting button.
    box.setDefaultButton(QMessageBox::Yes);
    keepOnScreen(box);
    return box.exec() == QMessageBox::Yes;
}

void MessageBoxDialogs::information(const QString &title, const QString &text) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    keepOnScreen(box);
    box.exec();
}

QString MessageBoxDialogs::askText(const QString &title, const QString &label, bool secret,
                                   bool *accepted) {
    // Cancelling returns an empty string, as an empty entry does: only `accepted` tells them
    // apart.
    return QInputDialog::getText(QApplication::activeWindow(), title, label,
                                 secret ? QLineEdit::Password : QLineEdit::Normal, QString(),
                                 accepted);
}
