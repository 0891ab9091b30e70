#include "screentable.h"

ScreenTable::ScreenTable(QWidget *parent) : parent_(parent) {}

void ScreenTable::add(const QStringList &codes, const Screen &screen) {
    for (const QString &code : codes) {
        screens_.insert(code, screen);
    }
}

bool ScreenTable::has(const QString &code) const {
    return screens_.contains(code);
}

ExerciseRunner::Outcome ScreenTable::run(const QString &code, TilvanoContext &context) {
    const auto screen = screens_.constFind(code);
    if (screen == screens_.constEnd()) {
        return {false, QStringLiteral("Cet exercice (%1) n'existe pas encore dans cette version "
                                      "de Tilvano.")
                           .arg(code)};
    }
    return (*screen)(context, parent_);
}
