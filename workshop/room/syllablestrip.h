#pragma once

#include <QList>
#include <QWidget>

// A word's letters in a row, its syllables in turn blue and red as in reading
// books; a click between two letters cuts the word there, or joins it again.
class SyllableStrip : public QWidget {
    Q_OBJECT

public:
    explicit SyllableStrip(QWidget *parent = nullptr);

    // The letters (braces left out) and the places, in letters, where a syllable begins.
    void setWord(const QString &letters, const QList<int> &cuts);
    QList<int> cuts() const { return cuts_; }

    // Where a click cuts the word, or joins it, before the letter at `letter`.
    QPoint placeBefore(int letter) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

Q_SIGNALS:
    // The teacher cut or joined the word.
    void cutsChanged(const QList<int> &cuts);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // The left edge of each letter, and the right edge of the last one.
    QList<int> letterEdges() const;
    QFont letterFont() const;

    QString letters_;
    QList<int> cuts_;
};
