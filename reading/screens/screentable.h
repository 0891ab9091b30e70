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
    // Why a screen cannot take a lesson line, or an empty text.
    using Check = std::function<QString(const QString &line)>;

    explicit ScreenTable(QWidget *parent = nullptr);
    void add(const QStringList &codes, const Screen &screen, const Check &check = {});
    // Why the line cannot be played (empty when its screen takes it).
    QString refusal(const QString &line) const;
    Outcome run(const QString &code, TilvanoContext &context) override;

private:
    QWidget *parent_;
    QHash<QString, Screen> screens_;
    QHash<QString, Check> checks_;
};
