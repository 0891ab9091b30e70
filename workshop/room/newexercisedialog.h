#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;

// A new exercise's title and the player that plays it, asked before its file is
// made.
class NewExerciseDialog : public QDialog {
    Q_OBJECT

public:
    // `player` is chosen first: the player whose exercises the folder holds.
    NewExerciseDialog(const QString &player, QWidget *parent = nullptr);

    QString title() const;
    // "QUIVET.EXE".
    QString executable() const;

private:
    QLineEdit *title_;
    QComboBox *player_;
};
