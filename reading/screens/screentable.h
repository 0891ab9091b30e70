#pragma once

#include "exerciserunner.h"

#include <functional>
#include <QHash>
#include <QStringList>

class QWidget;

// The one table from a lesson code to its exercise screen. A screen's entry builds
// the screen, refuses a line it cannot take, shows it modally and waits.
class ScreenTable : public ExerciseRunner {
public:
    using Screen = std::function<Outcome(TilvanoContext &context, QWidget *parent)>;

    explicit ScreenTable(QWidget *parent = nullptr);
    void add(const QStringList &codes, const Screen &screen);
    bool has(const QString &code) const;
    Outcome run(const QString &code, TilvanoContext &context) override;

private:
    QWidget *parent_;
    QHash<QString, Screen> screens_;
};
