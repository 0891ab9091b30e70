#include "screenregistry.h"

#include "e1_nb_syllabes.h"
#include "e2_entends.h"
#include "e4_commence_fini.h"
#include "e5_montrer.h"
#include "screentable.h"
#include "tilvanocontext.h"

namespace {

// Builds the screen for the current line and waits for the child to finish it.
template <typename Screen> ScreenTable::Screen entry() {
    return [](TilvanoContext &context, QWidget *parent) -> ExerciseRunner::Outcome {
        const QString refusal = Screen::refusal(LessonLine(context.currentExerciseLine));
        if (!refusal.isEmpty()) {
            return {false, refusal};
        }
        Screen screen(context, parent);
        screen.exec();
        return {true, {}};
    };
}

template <typename Screen> ScreenTable::Check check() {
    return [](const QString &line) {
        return Screen::refusal(LessonLine(line));
    };
}

} // namespace

void registerExerciseScreens(ScreenTable &table) {
    table.add({QStringLiteral("e1")}, entry<E1_nb_syllabes>(), check<E1_nb_syllabes>());
    table.add({QStringLiteral("e2")}, entry<E2_entends>(), check<E2_entends>());
    table.add({QStringLiteral("e4"), QStringLiteral("e7")}, entry<E4_commence_fini>(),
              check<E4_commence_fini>());
    table.add({QStringLiteral("e5"), QStringLiteral("c2")}, entry<E5_montrer>(),
              check<E5_montrer>());
}
