#pragma once

#include "exerciserunner.h"
#include "lessonline.h"

#include <functional>
#include <memory>
#include <QHash>
#include <QStringList>

class QDialog;
class QWidget;
class ScreenStage;

// The one table from a lesson code to its exercise screen. A screen's entry builds
// the screen, refuses a line it cannot take, names the word pictures the line
// needs; the table shows the screen in its stage, modal, and waits.
class ScreenTable : public ExerciseRunner {
public:
    explicit ScreenTable(QWidget *parent = nullptr);
    ~ScreenTable() override;

    // The screen class takes the lines of these codes.
    template <typename Screen> void add(const QStringList &codes);

    bool knows(const QString &code) const override;
    // Why the line cannot be played (empty when its screen takes it).
    QString refusal(const QString &line) const;
    // The word pictures and sounds that the line's screen shows (their file stems).
    QStringList pictureStems(const QString &line) const;
    Outcome run(const QString &code, TilvanoContext &context) override;
    // The screen of the context's exercise line, built and not yet shown (none for a
    // code without a screen).
    std::unique_ptr<QDialog> build(const QString &code, TilvanoContext &context) const;

private:
    struct Entry {
        std::function<QString(const LessonLine &)> refusal;
        std::function<QStringList(const LessonLine &)> pictureStems;
        std::function<std::unique_ptr<QDialog>(TilvanoContext &, QWidget *)> build;
    };

    QWidget *parent_;
    QHash<QString, Entry> screens_;
    // Made at the first screen: the program's first frame does not wait for it.
    std::unique_ptr<ScreenStage> stage_;
};

template <typename Screen> void ScreenTable::add(const QStringList &codes) {
    const Entry entry{[](const LessonLine &line) { return Screen::refusal(line); },
                      [](const LessonLine &line) { return Screen::pictureStems(line); },
                      [](TilvanoContext &context, QWidget *parent) -> std::unique_ptr<QDialog> {
                          return std::make_unique<Screen>(context, parent);
                      }};
    for (const QString &code : codes) {
        screens_.insert(code, entry);
    }
}
