/*
 * Draws the village with the mascot on top, at rest on a square, in a hop between two squares or
 * leaping in the middle for the celebration. One repeating timer asks for the frames, and
 * mascotRect() works out each position from the elapsed time, so a late frame doesn't slow the
 * movement down. The scenery is painted directly for the first frame after a resize, then copied
 * from a pixmap; the mascot is never part of that pixmap.
 */
#include "villageboard.h"

#include "board.h"
#include "villagescene.h"

#include <cmath>
#include <QPainter>
#include <QPainterPath>

VillageBoard::VillageBoard(const Board &board, QWidget *parent) : QWidget(parent), board_(board) {
    setObjectName(QStringLiteral("Village"));
    // Qt doesn't clear the background before a paint, so the scene must cover every pixel of the
    // widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    frames_.setInterval(16);
    connect(&frames_, &QTimer::timeout, this, [this] {
        // The tick that finds the hop over stops the timer but still asks for one last frame,
        // which shows the mascot at rest on its square. A celebration keeps the timer running.
        if (!celebration_.isValid() && (!hop_.isValid() || hop_.elapsed() >= hopMs_)) {
            frames_.stop();
            hop_.invalidate();
        }
        update();
    });
}

void VillageBoard::setMascot(const QPixmap &picture) {
    mascot_ = picture;
    fitted_ = QPixmap();
    // An invalid size matches no size asked for, so the next draw scales the new picture.
    fittedTo_ = QSize();
    update();
}

void VillageBoard::showAt(int square) {
    square_ = square;
    from_ = square;
    hop_.invalidate();
    frames_.stop();
    update();
}

void VillageBoard::hopTo(int square, int milliseconds) {
    // A hop asked for during another starts from the square the earlier one was heading to, not
    // from where the mascot is seen.
    from_ = square_;
    square_ = square;
    // At least 1, as mascotRect() divides by it.
    hopMs_ = std::max(1, milliseconds);
    hop_.start();
    frames_.start();
    update();
}

void VillageBoard::celebrate() {
    celebration_.start();
    frames_.start();
}

QRectF VillageBoard::mascotRect() const {
    if (celebration_.isValid()) {
        // Two jumps a second, by a tenth of the village's height.
        const double side = std::min(width(), height()) * 0.5;
        const double jump =
            std::abs(std::sin(static_cast<double>(celebration_.elapsed()) / 1000.0 * 2 * M_PI)) *
            height() * 0.1;
        return {(width() - side) / 2, (height() - side) / 2 - jump, side, side};
    }
    const VillageScene::Layout places = VillageScene::layout(board_.squares(), size());
    const double progress =
        hop_.isValid() ? std::min(1.0, static_cast<double>(hop_.elapsed()) / hopMs_) : 1.0;
    // The clamp keeps both ends on the path: with 40 squares, 45 gives square 39.
    const QPointF from = places.centres.value(std::clamp(from_, 0, board_.last()));
    const QPointF to = places.centres.value(std::clamp(square_, 0, board_.last()));
    const double side = places.radius * 2.3;
    // Up and down once a hop, by more than half a stone.
    const QPointF lift(0, -std::sin(progress * M_PI) * places.radius * 0.6);
    // Halfway through a hop with a radius of 40, the lift is 24 and the fixed offset 16, so the
    // centre is 40 above the midpoint.
    const QPointF centre = from + (to - from) * progress + lift - QPointF(0, places.radius * 0.4);
    return {centre.x() - side / 2, centre.y() - side / 2, side, side};
}

void VillageBoard::resizeEvent(QResizeEvent *) {
    scene_ = QPixmap();
}

void VillageBoard::keepScene() {
    if (scene_.isNull()) {
        // Sized in device pixels: 800 by 600 at a ratio of 2 makes 1600 by 1200, still painted in
        // widget coordinates.
        scene_ = QPixmap(size() * devicePixelRatioF());
        scene_.setDevicePixelRatio(devicePixelRatioF());
        QPainter painter(&scene_);
        VillageScene::paint(painter, board_, size());
    }
}

void VillageBoard::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    if (scene_.isNull()) {
        // No buffer of the whole village to fill before the first frame.
        painter.save();
        VillageScene::paint(painter, board_, size());
        painter.restore();
        // Once this frame is shown; a second frame drawn before then asks again,
        // and the scene is kept once.
        QTimer::singleShot(0, this, &VillageBoard::keepScene);
    } else {
        painter.drawPixmap(0, 0, scene_);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    drawMascot(painter, mascotRect());
}

const QPixmap &VillageBoard::fittedMascot(const QSize &size) {
    if (size != fittedTo_) {
        // Expanding fills the size and may exceed it: 300 by 200 fitted to 100 by 100 gives 150 by
        // 100. The cache therefore compares the size asked for, not the result's.
        fitted_ = mascot_.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        fittedTo_ = size;
    }
    return fitted_;
}

void VillageBoard::drawMascot(QPainter &painter, const QRectF &place) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawEllipse(place.translated(place.width() * 0.06, place.height() * 0.08));
    QPainterPath round;
    round.addEllipse(place);
    if (!mascot_.isNull()) {
        painter.save();
        painter.setClipPath(round);
        const QPixmap &shown = fittedMascot(place.size().toSize() * devicePixelRatioF());
        // The centred part of the fitted picture: from 150 by 100 for a place of 100, it starts 25
        // pixels in.
        const QRectF source((shown.width() - place.width() * devicePixelRatioF()) / 2,
                            (shown.height() - place.height() * devicePixelRatioF()) / 2,
                            place.width() * devicePixelRatioF(),
                            place.height() * devicePixelRatioF());
        painter.drawPixmap(place, shown, source);
        // Lifts the clip, which would cut off the outer half of the white ring below.
        painter.restore();
    } else {
        // A fox of our own: an orange head, two ears, a white muzzle and two eyes.
        const double s = place.width();
        painter.setBrush(QColor(240, 130, 40));
        painter.drawPolygon(QPolygonF{place.topLeft() + QPointF(s * 0.12, s * 0.45),
                                      place.topLeft() + QPointF(s * 0.18, 0),
                                      place.topLeft() + QPointF(s * 0.45, s * 0.3)});
        painter.drawPolygon(QPolygonF{place.topLeft() + QPointF(s * 0.88, s * 0.45),
                                      place.topLeft() + QPointF(s * 0.82, 0),
                                      place.topLeft() + QPointF(s * 0.55, s * 0.3)});
        painter.drawEllipse(place.adjusted(s * 0.08, s * 0.15, -s * 0.08, -s * 0.05));
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(place.center().x(), place.top() + s * 0.72), s * 0.2, s * 0.15);
        painter.setBrush(QColor(40, 30, 30));
        painter.drawEllipse(QPointF(place.left() + s * 0.36, place.top() + s * 0.48), s * 0.06,
                            s * 0.07);
        painter.drawEllipse(QPointF(place.left() + s * 0.64, place.top() + s * 0.48), s * 0.06,
                            s * 0.07);
        painter.drawEllipse(QPointF(place.center().x(), place.top() + s * 0.66), s * 0.05,
                            s * 0.04);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, std::max(2.0, place.width() / 18)));
    painter.drawEllipse(place);
}
