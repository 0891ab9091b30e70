#pragma once

#include <QWidget>

// The big die that the child throws with a click (or Space, through the window).
// It glows while it waits for the child; it shows the face it is given.
class Die : public QWidget {
    Q_OBJECT

public:
    explicit Die(QWidget *parent = nullptr);

    int face() const { return face_; }
    void setFace(int face);
    // Waiting for the child: it glows and takes clicks.
    bool isWaiting() const { return waiting_; }
    void setWaiting(bool waiting);

Q_SIGNALS:
    void thrown();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int face_ = 1;
    bool waiting_ = false;
};
