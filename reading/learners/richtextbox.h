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
    void setWordFont(const QString &family, double points);
    void setCentred(bool centred);
    void setBackground(const QColor &colour);
    QColor background() const;
    void setBorder(bool border);
    bool hasBorder() const;

    QColor colourAt(int position) const;
    QString familyAt(int position) const;
    bool isCentred() const;

Q_SIGNALS:
    void clicked(int position);

private:
    void placeLine();

    int lineOffset_ = 0;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};
