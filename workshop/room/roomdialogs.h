#pragma once

#include "guardedfile.h"

#include <functional>
#include <QString>

class QWidget;

// The questions and messages of the workshop's rooms, each shown without holding
// the room (a window-modal box and a signal, no nested event loop).
namespace RoomDialogs {

void warn(QWidget *parent, const QString &title, const QString &text);
// The file changed on the disk since it was opened: `replace` once the teacher
// chooses to write over those changes.
void askToReplace(QWidget *parent, const QString &what, const std::function<void()> &replace);
// A changed file is about to be left: `save`, `drop` or `stay` as the teacher
// answers.
void askToSave(
    QWidget *parent, const QString &fileName, const std::function<void()> &save,
    const std::function<void()> &drop, const std::function<void()> &stay = [] {});

// Saves with `save` (whose argument says to write over changes made elsewhere):
// asks the teacher when the file changed since it was opened, tells `error()` when
// it could not be written, and goes on with `saved` once it is.
void saveAsking(QWidget *parent, const QString &what,
                const std::function<GuardedFile::Saved(bool)> &save,
                const std::function<QString()> &error, const std::function<void()> &saved);
// Asks for a folder, then `chosen` with it.
void chooseFolder(QWidget *parent, const QString &title, const QString &start,
                  const std::function<void(const QString &)> &chosen);

} // namespace RoomDialogs
