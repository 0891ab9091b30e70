/*
 * Shows modal message boxes over the active window, each call blocking until the box is closed;
 * Enter accepts a question, and any result but Yes counts as no.
 */
#include "dialogs.h"

#include <QApplication>
#include <QMessageBox>

void MessageBoxDialogs::warning(const QString &title, const QString &text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

bool MessageBoxDialogs::askYesNo(const QString &title, const QString &text) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}
