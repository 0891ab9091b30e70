#include "wordblock.h"

#include "blockmodel.h"
#include "twipsstage.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {

QColor inkOf(BlockModel::Colour colour) {
    switch (colour) {
    case BlockModel::Colour::Found:
        return {159, 192, 128};
    case BlockModel::Colour::Wrong:
        return {207, 128, 160};
    case BlockModel::Colour::Black:
        break;
    }
    return Qt::black;
}

} // namespace

WordBlock::WordBlock(QWidget *parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void WordBlock::setBlock(const BlockModel *model, double points) {
    model_ = model;
    points_ = points;
    update();
}

int WordBlock::lineHeight(double points) {
    const QFont font = TwipsStage(1.0).font(QStringLiteral("Arial"), points);
    // A line of the block: from the top of a "d" to the bottom of a "p", with the
    // font's own spacing.
    return QFontMetrics(font).height() * TwipsStage::kTwipsPerPixel;
}

QPoint WordBlock::pointOf(int item) const {
    const TwipsStage &stage = TwipsStage::program();
    return stage.toPixels(model_->place(item)).center();
}

void WordBlock::paintEvent(QPaintEvent *event) {
    Q_UNUSED(event);
    if (model_ == nullptr) {
        return;
    }
    const TwipsStage &stage = TwipsStage::program();
    QPainter painter(this);
    painter.setFont(stage.font(QStringLiteral("Arial"), points_));
    for (int item = 0; item < model_->items().size(); ++item) {
        const QRect place = stage.toPixels(model_->place(item));
        painter.setPen(inkOf(model_->colour(item)));
        // The word's own width, widened a little against rounding, never clipped.
        painter.drawText(place.adjusted(0, 0, place.width() / 4, 0),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                         model_->items().at(item));
    }
}

void WordBlock::mousePressEvent(QMouseEvent *event) {
    // Any button, at the press.
    if (isEnabled()) {
        Q_EMIT pressed(TwipsStage::program().toTwips(event->position().toPoint()));
    }
    event->accept();
}
