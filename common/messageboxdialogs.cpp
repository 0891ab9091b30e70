#include "messageboxdialogs.h"

#include <QApplication>
#include <QInputDialog>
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

void MessageBoxDialogs::information(const QString &title, const QString &text) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

QString MessageBoxDialogs::askText(const QString &title, const QString &label, bool secret,
                                   bool *accepted) {
    return QInputDialog::getText(QApplication::activeWindow(), title, label,
                                 secret ? QLineEdit::Password : QLineEdit::Normal, QString(),
                                 accepted);
}
