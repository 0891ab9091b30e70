// A lesson file: every line through its screen's refusal; the lines a screen takes
// are built, offscreen, as a child would meet them.
#include "lessonline.h"
#include "screenregistry.h"
#include "screentable.h"
#include "textfile.h"
#include "tilvanocontext.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>

namespace {

QApplication &application() {
    static int argc = 1;
    static char name[] = "fuzz_lessons";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    application();
    static ScreenTable table;
    static const bool registered = [] {
        registerExerciseScreens(table);
        return true;
    }();
    Q_UNUSED(registered);
    // A program folder without pictures or sounds: the screens are built all the same.
    static QTemporaryDir folder;
    static TilvanoContext context(folder.path());
    const QString text = TextFile::decode(
        QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    QString instruction;
    for (const QString &line : TextFile::splitLines(text)) {
        const LessonLine parsed(line);
        if (parsed.code == QLatin1String("mi")) {
            instruction = line;
            InstructionLine read(line);
            continue;
        }
        if (table.knows(parsed.code) && table.refusal(line).isEmpty()) {
            table.pictureStems(line);
            context.currentExerciseLine = line;
            context.currentInstructionLine = instruction;
            const std::unique_ptr<QDialog> screen = table.build(parsed.code, context);
        }
    }
    return 0;
}
