#pragma once

#include "exerciserunner.h"
#include "lessonline.h"

#include <functional>
#include <QHash>
#include <QStringList>

class QWidget;

// The one table from a lesson code to its exercise screen. A screen's entry builds
// the screen, refuses a line it cannot take, names the word pictures the line
// needs, shows the screen modally and waits.
class ScreenTable : public ExerciseRunner {
public:
    explicit ScreenTable(QWidget *parent = nullptr);

    // The screen class takes the lines of these codes.
    template <typename Screen> void add(const QStringList &codes);

    bool knows(const QString &code) const override;
    // Why the line cannot be played (empty when its screen takes it).
    QString refusal(const QString &line) const;
    // The word pictures and sounds that the line's screen shows (their file stems).
    QStringList pictureStems(const QString &line) const;
    Outcome run(const QString &code, TilvanoContext &context) override;

private:
    struct Entry {
        std::function<QString(const LessonLine &)> refusal;
        std::function<QStringList(const LessonLine &)> pictureStems;
        std::function<void(TilvanoContext &, QWidget *)> show;
    };

    QWidget *parent_;
    QHash<QString, Entry> screens_;
};

template <typename Screen> void ScreenTable::add(const QStringList &codes) {
    const Entry entry{[](const LessonLine &line) { return Screen::refusal(line); },
                      [](const LessonLine &line) { return Screen::pictureStems(line); },
                      [](TilvanoContext &context, QWidget *parent) {
                          Screen screen(context, parent);
                          screen.exec();
                      }};
    for (const QString &code : codes) {
        screens_.insert(code, entry);
    }
}
