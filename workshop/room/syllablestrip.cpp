/*
 * Draws a word letter by letter and turns clicks into syllable cuts. A cut is the index of the
 * letter that begins a syllable, and cuts_ stays sorted. Painting, size hint and hit test take
 * their positions from letterEdges(), so what is seen and what is clicked agree. A click changes
 * cuts_, asks for a new layout and a repaint, and last tells the listeners; setWord() replaces the
 * state without emitting cutsChanged().
 */
#include "syllablestrip.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kGap = 10; // room between two syllables
constexpr int kMargin = 6;

} // namespace

SyllableStrip::SyllableStrip(QWidget *parent) : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Cliquez entre deux lettres pour couper le mot ou le recoller."));
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
}

void SyllableStrip::setWord(const QString &letters, const QList<int> &cuts) {
    letters_ = letters;
    cuts_ = cuts;
    std::sort(cuts_.begin(), cuts_.end());
    updateGeometry();
    update();
}

QFont SyllableStrip::letterFont() const {
    QFont big = font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    return big;
}

// Adds up the letters' advances, with kGap before a letter that begins a syllable. Four letters 12
// wide with a cut at 2 give 6, 18, 40, 52 and 64. An empty word still gives kMargin, so
// constLast() in sizeHint() has an element to read.
QList<int> SyllableStrip::letterEdges() const {
    const QFontMetrics metrics(letterFont());
    QList<int> edges;
    int x = kMargin;
    for (int at = 0; at < letters_.size(); ++at) {
        if (cuts_.contains(at)) {
            x += kGap;
        }
        edges.append(x);
        x += metrics.horizontalAdvance(letters_.at(at));
    }
    edges.append(x);
    return edges;
}

QSize SyllableStrip::sizeHint() const {
    const QFontMetrics metrics(letterFont());
    return {letterEdges().constLast() + kMargin, metrics.height() + 2 * kMargin};
}

void SyllableStrip::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setFont(letterFont());
    const QList<int> edges = letterEdges();
    const QFontMetrics metrics(letterFont());
    const int baseline = kMargin + metrics.ascent();
    int syllable = 0;
    for (int at = 0; at < letters_.size(); ++at) {
        if (cuts_.contains(at)) {
            ++syllable;
            // Half a gap back from the letter's left edge: with the edge at 40 the line stands at
            // 35, where placeBefore() puts the click too.
            const int x = edges.at(at) - kGap / 2;
            painter.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DashLine));
            painter.drawLine(x, kMargin, x, height() - kMargin);
        }
        painter.setPen(syllable % 2 == 0 ? QColor(0, 70, 200) : QColor(200, 20, 20));
        painter.drawText(edges.at(at), baseline, QString(letters_.at(at)));
    }
}

QPoint SyllableStrip::placeBefore(int letter) const {
    const QList<int> edges = letterEdges();
    const int x = letter < 0 || letter >= edges.size() ? 0
                  : cuts_.contains(letter)             ? edges.at(letter) - kGap / 2
                                                       : edges.at(letter);
    return {x, height() / 2};
}

void SyllableStrip::mousePressEvent(QMouseEvent *event) {
    const int x = event->position().toPoint().x();
    // The place between two letters nearest to the click.
    int nearest = -1;
    int distance = std::numeric_limits<int>::max();
    // Place 0 is left out, since no letter stands before it; a word of one letter or none leaves
    // nearest at -1. On a tie the place further left is kept.
    for (int at = 1; at < letters_.size(); ++at) {
        const int away = std::abs(placeBefore(at).x() - x);
        if (away < distance) {
            distance = away;
            nearest = at;
        }
    }
    if (nearest < 0) {
        return;
    }
    if (!cuts_.removeOne(nearest)) {
        cuts_.append(nearest);
        std::sort(cuts_.begin(), cuts_.end());
    }
    updateGeometry();
    update();
    Q_EMIT cutsChanged(cuts_);
}
