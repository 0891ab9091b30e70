#include "form1.h"

#include "clicklabel.h"
#include "homeframes.h"
#include "picturebox.h"
#include "programexit.h"
#include "supportchoix.h"
#include "twipsstage.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

Form1::Form1(const QString &programFolder, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool), context_(programFolder) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tilvano"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setFont(TwipsStage::program().font(QStringLiteral("Arial"), 8.25));

    supportChoix_ = new SupportChoix(this);
    connect(supportChoix_->Bnt_Fin, &ClickLabel::clicked, this, [] { ProgramExit::endNow(); });

    context_.folders.ensureResultsFolder();
    context_.exerciseSuccess = true;
    supportChoix_->Btn_ConnaitOui->setBitmap(100);
    supportChoix_->Btn_ConnaitNon->setBitmap(130);
    supportChoix_->show();
}

void Form1::showOnScreen() {
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        setGeometry(screen->availableGeometry());
    }
    showMaximized();
    placeFrames();
}

bool Form1::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Resize ||
        event->type() == QEvent::Show) {
        placeFrames();
    }
    return QWidget::event(event);
}

void Form1::paintEvent(QPaintEvent *event) {
    QWidget::paintEvent(event);
    if (!painted_) {
        painted_ = true;
        QTimer::singleShot(0, this, &Form1::firstFrameShown);
    }
}

void Form1::placeFrames() {
    const TwipsStage &stage = TwipsStage::program();
    const QPoint inner = stage.toTwips(QPoint(width(), height()));
    const QPoint topLeft((inner.x() - HomeFrames::kFrameSize.width()) / 2,
                         (inner.y() - HomeFrames::kFrameSize.height()) / 2);
    stage.move(supportChoix_, topLeft);
}
