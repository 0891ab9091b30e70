/*
 * Gathers the rooms as tabs in one window, opens the folders it was given and holds back closing
 * while lessons or exercises are unsaved. The constructor gives the checking tab all the folders,
 * but the other rooms only the first folder that suits them. Closing runs through the rooms'
 * leave() callbacks in turn, lessons before exercises, and leaving_ then lets a second close event
 * pass.
 */
#include "workshopwindow.h"

#include "classroom.h"
#include "exercisecheck.h"
#include "exerciseroom.h"
#include "lessoncheck.h"
#include "lessonroom.h"
#include "verificateurwindow.h"

#include <QCloseEvent>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

WorkshopWindow::WorkshopWindow(const ScreenTable &screens, const SyllableProposer &proposer,
                               const QStringList &folders, QWidget *parent)
    : QWidget(parent), rooms_(new QTabWidget(this)), lessons_(new LessonRoom(screens, proposer)),
      exercises_(new ExerciseRoom), class_(new ClassRoom) {
    setWindowTitle(QStringLiteral("Atelier des enseignants"));
    rooms_->setDocumentMode(true);
    rooms_->addTab(new VerificateurWindow(screens, folders),
                   QIcon::fromTheme(QStringLiteral("tools-check-spelling")),
                   QStringLiteral("Vérifier"));
    rooms_->addTab(lessons_, QIcon::fromTheme(QStringLiteral("document-edit")),
                   QStringLiteral("Leçons"));
    rooms_->addTab(exercises_, QIcon::fromTheme(QStringLiteral("applications-games")),
                   QStringLiteral("Exercices"));
    rooms_->addTab(class_, QIcon::fromTheme(QStringLiteral("x-office-spreadsheet")),
                   QStringLiteral("Classe"));
    // The first matching folder serves both the lessons and the class. The exercises are looked
    // for in a loop of their own, as their folder may be another one in the list; without a match
    // a room gets no folder.
    for (const QString &folder : folders) {
        if (LessonCheck::isTilvanoFolder(folder)) {
            lessons_->openFolder(folder);
            class_->openFolder(folder);
            break;
        }
    }
    for (const QString &folder : folders) {
        if (ExerciseCheck::isPlayerFolder(folder)) {
            exercises_->openFolder(folder);
            break;
        }
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rooms_);
    resize(1200, 760);
}

void WorkshopWindow::closeEvent(QCloseEvent *event) {
    if (leaving_ || (!lessons_->isChanged() && !exercises_->isChanged())) {
        event->accept();
        return;
    }
    // The teacher is asked about each unsaved file, room by room; the window closes
    // once all are answered.
    event->ignore();
    rooms_->setCurrentWidget(lessons_->isChanged() ? static_cast<QWidget *>(lessons_) : exercises_);
    // The exercises are asked about only when the lessons room runs its callback, and the window
    // closes only when the second callback runs. If either is not run, the window stays open.
    lessons_->leave([this] {
        rooms_->setCurrentWidget(exercises_);
        exercises_->leave([this] {
            // Set before the new close, so that event is accepted even if a room still counts as
            // changed, for instance when the teacher chose not to save.
            leaving_ = true;
            // Deferred to the event loop: a callback may run while this close event is still being
            // handled, and close() should not be entered again inside it.
            QTimer::singleShot(0, this, &QWidget::close);
        });
    });
}
