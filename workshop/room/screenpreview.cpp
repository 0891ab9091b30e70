#include "screenpreview.h"

#include "lessonline.h"
#include "screentable.h"
#include "tilvanocontext.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

ScreenPreview::ScreenPreview(const ScreenTable &screens, QWidget *parent)
    : QWidget(parent), screens_(screens), verdict_(new QLabel(this)),
      again_(new QPushButton(QIcon::fromTheme(QStringLiteral("view-refresh")),
                             QStringLiteral("Rejouer"), this)),
      stage_(new QScrollArea(this)) {
    verdict_->setWordWrap(true);
    stage_->setWidgetResizable(false);
    stage_->setAlignment(Qt::AlignCenter);
    auto *top = new QHBoxLayout;
    top->addWidget(verdict_, 1);
    top->addWidget(again_);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(stage_, 1);
    again_->setEnabled(false);
    connect(again_, &QPushButton::clicked, this, [this] { play(folder_, instruction_, line_); });
    clear();
}

ScreenPreview::~ScreenPreview() {
    // The screen goes before the context that it uses.
    stage_->takeWidget();
    screen_.reset();
}

void ScreenPreview::clear() {
    if (screen_ != nullptr) {
        screen_->disconnect(this);
    }
    stage_->takeWidget();
    screen_.reset();
    again_->setEnabled(false);
    verdict_->setText(QStringLiteral("Choisissez « Essayer » pour jouer la ligne comme l'enfant."));
}

void ScreenPreview::play(const QString &programFolder, const QString &instruction,
                         const QString &line) {
    clear();
    folder_ = programFolder;
    instruction_ = instruction;
    line_ = line;
    const QString refusal = screens_.refusal(line);
    if (!refusal.isEmpty()) {
        verdict_->setText(QStringLiteral("Cette ligne ne peut pas être jouée : %1").arg(refusal));
        return;
    }
    context_ = std::make_unique<TilvanoContext>(programFolder);
    context_->currentExerciseLine = line;
    context_->currentInstructionLine = instruction;
    screen_ = screens_.build(LessonLine(line).code, *context_);
    if (screen_ == nullptr) {
        verdict_->setText(QStringLiteral("Aucun écran ne joue cette ligne."));
        return;
    }
    // The screen, a window of its own for the child, is a part of the room here.
    screen_->setWindowFlags(Qt::Widget);
    connect(screen_.get(), &QDialog::finished, this, &ScreenPreview::ended);
    stage_->setWidget(screen_.get());
    screen_->move(0, 0);
    screen_->show();
    again_->setEnabled(true);
    verdict_->setText(QStringLiteral("Répondez comme l'enfant."));
}

void ScreenPreview::ended() {
    verdict_->setText(context_->exerciseSuccess
                          ? QStringLiteral("L'exercice est réussi.")
                          : QStringLiteral("L'exercice est compté comme manqué."));
}
