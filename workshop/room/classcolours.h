#pragma once

#include "classbook.h"

#include <QColor>
#include <QString>

class QTableWidgetItem;

// How the class room shows a note: written as the results files write it, and
// coloured by the pass mark (passed, not yet, stuck after two failures or more);
// and the cells of its tables.
namespace ClassColours {

QString note(double note);
QColor of(const ClassBook::Lesson &lesson);
QColor passed();
QColor notYet();
QColor stuck();
// A child whose results file holds damaged lines.
QColor damaged();
// A cell of the room's tables, centred unless told otherwise.
QTableWidgetItem *cell(const QString &text, Qt::Alignment alignment = Qt::AlignCenter);

} // namespace ClassColours
