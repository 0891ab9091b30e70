#pragma once

#include "lessoncheck.h"
#include "lessonfile.h"
#include "soundrecorder.h"

#include <functional>
#include <optional>
#include <QHash>
#include <QIcon>
#include <QTimer>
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
    void saveThen(const std::function<void()> &then);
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
    // The line's mark in the list of lines: its problems' icon and their text.
    void markLine(int row, const QList<LessonCheck::LineProblem> &problems);
    void markNext();
    QIcon problemIcon(const QList<LessonCheck::LineProblem> &problems) const;
    void speakWords();
    // Starts recording the first missing word sound from the microphone, or stops
    // and saves it.
    void record(bool start);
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
    // The current line's first problem of the kind.
    std::optional<LessonCheck::LineProblem> firstMissing(LessonCheck::LineProblem::Kind kind) const;
    QString wordOfStem(const QString &stem) const;
    void chooseNewLine();

    const ScreenTable &screens_;
    const SyllableProposer &proposer_;
    QString folder_;
    // The pictures of the thirteen screens in the new line's chooser, by code.
    QHash<QString, QIcon> screenPictures_;
    LessonFile file_;
    bool changed_ = false;
    int row_ = -1;
    // The next line to mark in the background; -1 when all are.
    int marking_ = -1;
    QTimer marker_;
    QLabel *folderLabel_;
    QTreeWidget *lessons_;
    QLabel *lessonLabel_;
    QListWidget *lines_;
    QTabWidget *editor_;
    LineForm *form_;
    QLineEdit *raw_;
    QListWidget *problems_;
    QPushButton *speak_;
    QPushButton *record_;
    SoundRecorder recorder_;
    QString recordingFor_; // the sound file that the recording will be
    QPushButton *sound_;
    QPushButton *picture_;
    ScreenPreview *preview_;
    QPushButton *save_;
    QPushButton *remove_;
    QPushButton *add_;
};
