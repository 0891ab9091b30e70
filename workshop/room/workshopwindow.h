#pragma once

#include <QStringList>
#include <QWidget>

class ClassRoom;
class ExerciseRoom;
class LessonRoom;
class QTabWidget;
class ScreenTable;
class SyllableProposer;

// The teachers' workshop: one window, one room for each job (checking the folders,
// writing the lessons, making the players' exercises, following the class).
class WorkshopWindow : public QWidget {
    Q_OBJECT

public:
    WorkshopWindow(const ScreenTable &screens, const SyllableProposer &proposer,
                   const QStringList &folders, QWidget *parent = nullptr);

    LessonRoom *lessonRoom() const { return lessons_; }
    ExerciseRoom *exerciseRoom() const { return exercises_; }
    ClassRoom *classRoom() const { return class_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QTabWidget *rooms_;
    LessonRoom *lessons_;
    ExerciseRoom *exercises_;
    ClassRoom *class_;
    bool leaving_ = false;
};
