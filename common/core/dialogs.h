#pragma once

#include <QString>

// The message boxes the programs show. Forms go through this interface so that
// tests can answer and record them.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Exclamation icon, one OK button.
    virtual void warning(const QString &title, const QString &text) = 0;
    // Question with "Oui" and "Non"; true for "Oui".
    virtual bool askYesNo(const QString &title, const QString &text) = 0;
    // An information box with one OK button.
    virtual void information(const QString &title, const QString &text) = 0;
    // An input box; a secret answer is not shown while it is typed. Empty and
    // false in *accepted when the user cancels.
    virtual QString askText(const QString &title, const QString &label, bool secret,
                            bool *accepted) = 0;
};
