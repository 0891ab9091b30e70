#include "screentable.h"

#include "tilvanocontext.h"

namespace {

QString missingScreen(const QString &code) {
    return QStringLiteral("Cet exercice (%1) n'existe pas encore dans cette version de Tilvano.")
        .arg(code);
}

} // namespace

ScreenTable::ScreenTable(QWidget *parent) : parent_(parent) {}

void ScreenTable::addMissing(const QStringList &codes) {
    for (const QString &code : codes) {
        missing_.insert(code);
    }
}

bool ScreenTable::knows(const QString &code) const {
    return screens_.contains(code) || missing_.contains(code);
}

QString ScreenTable::refusal(const QString &line) const {
    const LessonLine parsed(line);
    const auto screen = screens_.constFind(parsed.code);
    return screen == screens_.constEnd() ? missingScreen(parsed.code) : screen->refusal(parsed);
}

QStringList ScreenTable::pictureStems(const QString &line) const {
    const LessonLine parsed(line);
    const auto screen = screens_.constFind(parsed.code);
    return screen == screens_.constEnd() ? QStringList() : screen->pictureStems(parsed);
}

ExerciseRunner::Outcome ScreenTable::run(const QString &code, TilvanoContext &context) {
    const auto screen = screens_.constFind(code);
    if (screen == screens_.constEnd()) {
        return {false, missingScreen(code)};
    }
    const QString refused = screen->refusal(LessonLine(context.currentExerciseLine));
    if (!refused.isEmpty()) {
        return {false, refused};
    }
    screen->show(context, parent_);
    return {true, {}};
}
