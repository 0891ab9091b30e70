#pragma once

#include <QPoint>
#include <QWidget>

class BlockModel;

// The block of words of the occurrences screen, printed where its model has laid
// the words out, each in the colour of its state; a press anywhere in the block
// reports its place in twips.
class WordBlock : public QWidget {
    Q_OBJECT

public:
    explicit WordBlock(QWidget *parent = nullptr);

    // The block to print, in "Arial" at the size.
    void setBlock(const BlockModel *model, double points);
    double points() const { return points_; }
    // The point (pixels) in the middle of a printed word.
    QPoint pointOf(int item) const;
    // The height of a printed line in twips: that of "dp".
    static int lineHeight(double points);

Q_SIGNALS:
    void pressed(QPoint twips);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    const BlockModel *model_ = nullptr;
    double points_ = 24;
};
