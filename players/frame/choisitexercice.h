#pragma once

#include <QString>
#include <QStringList>

class QWidget;
struct PlayerState;

// The exercise to run, relative to the exercises folder, or "" to end: the command
// line's file (or one file drawn from its pattern) in game mode, with the threshold
// from PRESENTE.FLG; the choice window in choice mode (threshold -1).
QString ChoisitExercice(PlayerState &state, const QStringList &arguments, QWidget *parent);
