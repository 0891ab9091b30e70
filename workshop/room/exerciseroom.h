#pragma once

#include "exercisedraft.h"
#include "guardedfile.h"
#include "keydocument.h"

#include <functional>
#include <QHash>
#include <QPixmap>
#include <QWidget>

class ExerciseTrial;
class InstructionSound;
class LinkingEditor;
class PointingEditor;
class SequenceEditor;
class SortingEditor;
class TableEditor;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTabBar;
class QTreeWidget;

// The workshop's exercises room: a player's program folder's exercises, one of
// them opened, its description and each screen's instruction written in fields,
// the things of the screen placed on its picture with the mouse, checked by the
// player's own rules while they change, and saved entry by entry.
class ExerciseRoom : public QWidget {
    Q_OBJECT

public:
    explicit ExerciseRoom(QWidget *parent = nullptr);

    void openFolder(const QString &programFolder);
    bool openExercise(const QString &path);
    void save();
    bool isChanged() const { return changed_; }
    // Goes on with `then` once nothing is left unsaved (see LessonRoom::leave).
    void leave(const std::function<void()> &then);

    LinkingEditor *linkingEditor() const { return linking_; }
    SortingEditor *sortingEditor() const { return sorting_; }
    PointingEditor *pointingEditor() const { return pointing_; }
    SequenceEditor *sequenceEditor() const { return sequence_; }
    TableEditor *tableEditor() const { return table_; }

private:
    void chooseFolder();
    void newExercise();
    void createExercise(const QString &title, const QString &executable);
    // Asks for a picture, brings it into the exercises folder, then `use` with its name.
    void choosePicture(const std::function<void(const QString &)> &use);
    void addScreen();
    void changeBackground();
    void removeScreen();
    void tryIt();
    void exerciseChosen();
    // The folder's exercises in the list, the open one chosen.
    void showExercises();
    void showScreen(int tab);
    void showHeader();
    void headerChanged();
    void frameChanged();
    void itemsChanged();
    void changedNow();
    void check();
    void saveThen(const std::function<void()> &then);
    QWidget *headerForm();
    // A picture of the exercises folder.
    QPixmap pictureOf(const QString &fileName) const;
    QWidget *frameForm();

    QString folder_;
    GuardedFile file_;
    KeyDocument document_;
    bool changed_ = false;
    bool showing_ = false; // fields are being filled, not edited
    QList<int> screens_;
    // The pictures of the exercises folder read so far, by file name.
    mutable QHash<QString, QPixmap> pictures_;
    int screen_ = 0;

    QLabel *folderLabel_;
    QTreeWidget *exercises_;
    QLineEdit *titre_;
    QLineEdit *discipline_;
    QLineEdit *niveau_;
    QPlainTextEdit *competences_;
    QPlainTextEdit *descriptif_;
    QLineEdit *auteur_;
    QCheckBox *aleatoire_;
    QTabBar *screenTabs_;
    QLineEdit *fond_;
    QLineEdit *consigneEcrite_;
    QLineEdit *consigneOrale_;
    InstructionSound *spoken_;
    QComboBox *couleur_;
    QSpinBox *taille_;
    QSpinBox *consigneX_;
    QSpinBox *consigneY_;
    QStackedWidget *items_;
    LinkingEditor *linking_;
    SortingEditor *sorting_;
    PointingEditor *pointing_;
    SequenceEditor *sequence_;
    TableEditor *table_;
    QLabel *unknownPlayer_;
    QListWidget *problems_;
    QPushButton *save_;
    QPushButton *try_;
    QPushButton *addScreen_ = nullptr;
    QWidget *header_ = nullptr;
    QWidget *frame_ = nullptr;
    QPushButton *removeScreen_;
    QPushButton *changeBackground_;
    ExerciseTrial *trial_;
};
