#include "workshopwindow.h"

#include "lessoncheck.h"
#include "lessonroom.h"
#include "verificateurwindow.h"

#include <QCloseEvent>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

WorkshopWindow::WorkshopWindow(const ScreenTable &screens, const SyllableProposer &proposer,
                               const QStringList &folders, QWidget *parent)
    : QWidget(parent), rooms_(new QTabWidget(this)), lessons_(new LessonRoom(screens, proposer)) {
    setWindowTitle(QStringLiteral("Atelier des enseignants"));
    rooms_->setDocumentMode(true);
    rooms_->addTab(new VerificateurWindow(screens, folders),
                   QIcon::fromTheme(QStringLiteral("tools-check-spelling")),
                   QStringLiteral("Vérifier"));
    rooms_->addTab(lessons_, QIcon::fromTheme(QStringLiteral("document-edit")),
                   QStringLiteral("Leçons"));
    for (const QString &folder : folders) {
        if (LessonCheck::isTilvanoFolder(folder)) {
            lessons_->openFolder(folder);
            break;
        }
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rooms_);
    resize(1200, 760);
}

void WorkshopWindow::closeEvent(QCloseEvent *event) {
    if (leaving_ || !lessons_->isChanged()) {
        event->accept();
        return;
    }
    // The teacher is asked about the unsaved lesson; the window closes once answered.
    event->ignore();
    rooms_->setCurrentWidget(lessons_);
    lessons_->leave([this] {
        leaving_ = true;
        QTimer::singleShot(0, this, &QWidget::close);
    });
}
