#pragma once

#include <QColor>
#include <QTextEdit>

// A word box of the exercise screens: plain text whose ranges take their own
// colour and font, centred or not, white or highlighted, with or without a
// single-line border. A click reports the character position under the mouse.
class RichTextBox : public QTextEdit {
    Q_OBJECT

public:
    explicit RichTextBox(QWidget *parent = nullptr);

    // Replaces the content by the text, in the box's own font, black.
    void setWord(const QString &text);
    QString word() const;
    void colourRange(int start, int length, const QColor &colour);
    // Font of the whole text, at the design's point size on the program's stage.
    // The box holds its word whole: a box too narrow grows, centred where it
    // stands, within its room; a word wider than that, or taller than the box
    // (a handwritten word's loops and tails), is drawn smaller.
    void setWordFont(const QString &family, double points);
    // The space the box may take when its word needs it (twips); none by default.
    void setRoom(const QRect &twips) { room_ = twips; }
    // The point size that the word is drawn at.
    double wordPoints() const { return points_; }
    // A text's width in twips in the design font (15 twips a pixel at scale 1).
    static int measure(const QString &text, const QString &family, double points);
    // The margins of a word in its box, both sides together (twips).
    static constexpr int kMargins = 200;
    // The pixels kept clear above and below the letters, in the box's frame.
    static constexpr int kClearance = 2;
    // The pixels that a border takes above and below, kept whether it shows or not.
    static constexpr int kBorder = 2;
    // The width a box needs for a word: the word and a margin on each side.
    static int widthFor(const QString &text, const QString &family, double points);
    void setCentred(bool centred);
    void setBackground(const QColor &colour);
    QColor background() const;
    void setBorder(bool border);
    bool hasBorder() const;

    // The point of the box (in its viewport) whose click gives this caret position.
    QPoint pointBefore(int position) const;
    QColor colourAt(int position) const;
    QString familyAt(int position) const;
    bool isCentred() const;

Q_SIGNALS:
    void clicked(int position);

private:
    void placeLine();
    // Whether the word's letters, from the top of the tallest to the foot of the
    // lowest, fit the box's height on the program's stage, clear of a border.
    bool fitsHeight(const QString &text, const QString &family, double points) const;

    int lineOffset_ = 0;
    QRect room_;
    double points_ = 0;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};
