#pragma once

#include "lessoncheck.h"
#include "lessonfile.h"

#include <functional>
#include <QWidget>

class LineForm;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class ScreenPreview;
class ScreenTable;
class SyllableProposer;
struct LineShape;

// The workshop's lesson room: a Tilvano program folder's lessons, one of them
// opened line by line, each line in the form of its screen beside the line as it
// is written, checked while it is typed by the checker's rules, its missing
// pictures and sounds made on the spot, tried on its real screen, and saved.
class LessonRoom : public QWidget {
    Q_OBJECT

public:
    LessonRoom(const ScreenTable &screens, const SyllableProposer &proposer,
               QWidget *parent = nullptr);

    void openFolder(const QString &programFolder);
    bool openLesson(const QString &path);
    // Saves the open lesson; a message tells when it could not be.
    void save();
    // Saves, then goes on with `then` once saved.
    void saveThen(const std::function<void()> &then, bool replaceChanges = false);
    // Goes on with `then` once nothing is left unsaved: at once when nothing
    // changed, else after the teacher chose to save or to drop the changes.
    void leave(const std::function<void()> &then);
    bool isChanged() const { return changed_; }

    QString folder() const { return folder_; }

private:
    void chooseFolder();
    void newLesson();
    void createLesson(const QString &title);
    void lessonChosen();
    void showLessons();
    void showLine(int row);
    void formChanged();
    void rawEdited(const QString &text);
    void lineChanged(const QString &text);
    void addLine(const QString &line);
    void removeLine();
    void checkLine();
    void speakWords();
    void importSound();
    void importPicture();
    // Brings a file chosen by the teacher in place of the first word's missing one.
    using Importer = std::function<bool(const QString &, const QString &, QString *)>;
    void importFor(LessonCheck::LineProblem::Kind kind, const QString &title, const QString &filter,
                   const Importer &import);
    void tryLine();
    void showState();
    QString instructionBefore(int row) const;
    QList<LessonCheck::LineProblem> currentProblems() const;
    QString wordOfStem(const QString &stem) const;
    void chooseNewLine();

    const ScreenTable &screens_;
    const SyllableProposer &proposer_;
    QString folder_;
    LessonFile file_;
    bool changed_ = false;
    int row_ = -1;
    QLabel *folderLabel_;
    QTreeWidget *lessons_;
    QLabel *lessonLabel_;
    QListWidget *lines_;
    QTabWidget *editor_;
    LineForm *form_;
    QLineEdit *raw_;
    QListWidget *problems_;
    QPushButton *speak_;
    QPushButton *sound_;
    QPushButton *picture_;
    ScreenPreview *preview_;
    QPushButton *save_;
    QPushButton *remove_;
    QPushButton *add_;
};
