#pragma once

#include <QStringList>

// The learners' names of a player's list, which several name windows (on several
// machines of a class) may change at once.
namespace LearnerList {

// The list to write when a window that opened on `opened` closes on `edited`, the
// file now holding `onDisk`: this window's names, but those that another window
// removed meanwhile, then the names that others added meanwhile; none twice.
QStringList merge(const QStringList &opened, const QStringList &edited, const QStringList &onDisk);

} // namespace LearnerList
