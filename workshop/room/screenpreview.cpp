/*
 * Plays one lesson line by putting its real exercise dialog in a graphics scene and shrinking the
 * view to the room it gets. play() empties the preview, asks the table whether it refuses the
 * line, then fills a context and builds the dialog on it. The dialog's finished signal leads to
 * ended(), which reads the result from that same context, so the context must outlive the dialog.
 */
#include "screenpreview.h"

#include "lessonline.h"
#include "screentable.h"
#include "tilvanocontext.h"

#include <QDialog>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ScreenPreview::ScreenPreview(const ScreenTable &screens, QWidget *parent)
    : QWidget(parent), screens_(screens), verdict_(new QLabel(this)),
      again_(new QPushButton(QIcon::fromTheme(QStringLiteral("view-refresh")),
                             QStringLiteral("Rejouer"), this)),
      scene_(new QGraphicsScene(this)), view_(new QGraphicsView(scene_, this)) {
    verdict_->setWordWrap(true);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                          QPainter::TextAntialiasing);
    view_->setFrameShape(QFrame::NoFrame);
    view_->viewport()->installEventFilter(this);
    auto *top = new QHBoxLayout;
    top->addWidget(verdict_, 1);
    top->addWidget(again_);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(view_, 1);
    // clear() leaves these three members as they are, so the last line can be played again.
    connect(again_, &QPushButton::clicked, this, [this] { play(folder_, instruction_, line_); });
    clear();
}

// Left to the scene, a child of this widget, the screen would go only in ~QWidget, after the
// context_ member is destroyed.
ScreenPreview::~ScreenPreview() {
    // The screen goes before the context that it uses.
    delete shown_;
}

QDialog *ScreenPreview::screen() const {
    return shown_ != nullptr ? qobject_cast<QDialog *>(shown_->widget()) : nullptr;
}

void ScreenPreview::clear() {
    // Deleting the proxy also deletes the dialog it embeds.
    delete shown_;
    shown_ = nullptr;
    context_.reset();
    again_->setEnabled(false);
    verdict_->setText(
        QStringLiteral("Choisissez une ligne d'exercice pour la jouer comme l'enfant."));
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
    // The context is filled before build(), which hands it to the new screen.
    context_ = std::make_unique<TilvanoContext>(programFolder);
    context_->currentExerciseLine = line;
    context_->currentInstructionLine = instruction;
    std::unique_ptr<QDialog> screen = screens_.build(LessonLine(line).code, *context_);
    if (screen == nullptr) {
        context_.reset();
        verdict_->setText(QStringLiteral("Aucun écran ne joue cette ligne."));
        return;
    }
    // The screen, a window of its own for the child, is a part of the room here.
    screen->setWindowFlags(Qt::Widget);
    connect(screen.get(), &QDialog::finished, this, &ScreenPreview::ended);
    // The proxy takes over the dialog, hence release().
    shown_ = scene_->addWidget(screen.release());
    shown_->widget()->show();
    fit();
    again_->setEnabled(true);
    verdict_->setText(QStringLiteral("Répondez comme l'enfant."));
}

bool ScreenPreview::eventFilter(QObject *watched, QEvent *event) {
    if (watched == view_->viewport() && event->type() == QEvent::Resize) {
        fit();
    }
    return QWidget::eventFilter(watched, event);
}

void ScreenPreview::fit() {
    if (shown_ == nullptr) {
        return;
    }
    const QRectF screen = shown_->sceneBoundingRect();
    scene_->setSceneRect(screen);
    // A 1200 x 800 screen in a 600 x 600 viewport gives 0.5 and 0.75, so 0.5 is used; in 1600 x
    // 1000 both ratios pass 1 and the screen keeps its size.
    const double scale = std::min({1.0, view_->viewport()->width() / screen.width(),
                                   view_->viewport()->height() / screen.height()});
    view_->setTransform(QTransform::fromScale(scale, scale));
    view_->centerOn(shown_);
}

void ScreenPreview::ended() {
    // However the dialog was closed, a flag that is not set counts as missed.
    verdict_->setText(context_->exerciseSuccess
                          ? QStringLiteral("L'exercice est réussi.")
                          : QStringLiteral("L'exercice est compté comme manqué."));
}
