/*
 * Implements the Dialogs interface with modal Qt boxes, so that callers depend on the interface
 * and wait for the user's answer.
 */
#pragma once

#include "dialogs.h"

// Real message boxes, over the active window.
class MessageBoxDialogs : public Dialogs {
public:
    void warning(const QString &title, const QString &text) override;
    bool askYesNo(const QString &title, const QString &text) override;
    void information(const QString &title, const QString &text) override;
    QString askText(const QString &title, const QString &label, bool secret,
                    bool *accepted) override;
};
