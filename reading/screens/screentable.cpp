#include "screentable.h"

namespace {

QString missingScreen(const QString &code) {
    return QStringLiteral("Cet exercice (%1) n'existe pas encore dans cette version de Tilvano.")
        .arg(code);
}

} // namespace

ScreenTable::ScreenTable(QWidget *parent) : parent_(parent) {}

void ScreenTable::add(const QStringList &codes, const Screen &screen, const Check &check) {
    for (const QString &code : codes) {
        screens_.insert(code, screen);
        if (check) {
            checks_.insert(code, check);
        }
    }
}

QString ScreenTable::refusal(const QString &line) const {
    const QString code = line.left(2);
    if (!screens_.contains(code)) {
        return missingScreen(code);
    }
    const auto check = checks_.constFind(code);
    return check == checks_.constEnd() ? QString() : (*check)(line);
}

ExerciseRunner::Outcome ScreenTable::run(const QString &code, TilvanoContext &context) {
    const auto screen = screens_.constFind(code);
    if (screen == screens_.constEnd()) {
        return {false, missingScreen(code)};
    }
    return (*screen)(context, parent_);
}
