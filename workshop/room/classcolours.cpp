/*
 * Gives the class room's tables their note text, colours and cells; of() tests for passed first,
 * so a passed lesson is not coloured as stuck.
 */
#include "classcolours.h"

#include <QLocale>
#include <QTableWidgetItem>

namespace ClassColours {

QString note(double note) {
    return ResultsFile::formatNote(float(note), QLocale(QLocale::French, QLocale::France));
}

QColor of(const ClassBook::Lesson &lesson) {
    if (lesson.passed()) {
        return passed();
    }
    return lesson.stuck() ? stuck() : notYet();
}

QColor passed() {
    return {170, 225, 170};
}

QColor notYet() {
    return {255, 215, 150};
}

QColor stuck() {
    return {245, 160, 150};
}

QColor damaged() {
    return {190, 30, 30};
}

QTableWidgetItem *cell(const QString &text, Qt::Alignment alignment) {
    auto *item = new QTableWidgetItem(text);
    // The vertical centring is added here, so callers give only the horizontal part.
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

} // namespace ClassColours
