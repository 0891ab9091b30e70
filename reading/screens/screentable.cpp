/*
 * Finds a lesson code's entry in one hash and hands the work to the functions stored there; a code
 * without an entry yields a French message, an empty list or a null pointer.
 */
#include "screentable.h"

#include "screenstage.h"
#include "tilvanocontext.h"

#include <QDialog>

namespace {

QString unknownScreen(const QString &code) {
    return QStringLiteral("Tilvano ne connaît pas d'exercice « %1 ».").arg(code);
}

} // namespace

ScreenTable::ScreenTable(QWidget *parent) : parent_(parent) {}

// Defaulted here, where ScreenStage is complete: unique_ptr needs the full type to delete it.
ScreenTable::~ScreenTable() = default;

bool ScreenTable::knows(const QString &code) const {
    return screens_.contains(code);
}

QString ScreenTable::refusal(const QString &line) const {
    const LessonLine parsed(line);
    const auto screen = screens_.constFind(parsed.code);
    return screen == screens_.constEnd() ? unknownScreen(parsed.code) : screen->refusal(parsed);
}

QStringList ScreenTable::pictureStems(const QString &line) const {
    const LessonLine parsed(line);
    const auto screen = screens_.constFind(parsed.code);
    return screen == screens_.constEnd() ? QStringList() : screen->pictureStems(parsed);
}

ExerciseRunner::Outcome ScreenTable::run(const QString &code, TilvanoContext &context) {
    const auto screen = screens_.constFind(code);
    if (screen == screens_.constEnd()) {
        return {false, unknownScreen(code)};
    }
    // The code picks the screen, but the line checked is the context's; a refused line returns
    // before the stage or screen is made.
    const QString refused = screen->refusal(LessonLine(context.currentExerciseLine));
    if (!refused.isEmpty()) {
        return {false, refused};
    }
    if (stage_ == nullptr) {
        stage_ = std::make_unique<ScreenStage>(parent_);
    }
    // The built screen is a temporary that lives until run() returns, then is destroyed.
    stage_->run(*screen->build(context, parent_));
    return {true, {}};
}

// Unlike run(), this does not ask refusal() first.
std::unique_ptr<QDialog> ScreenTable::build(const QString &code, TilvanoContext &context) const {
    const auto screen = screens_.constFind(code);
    return screen == screens_.constEnd() ? nullptr : screen->build(context, parent_);
}
