#pragma once

#include <QFrame>

class ClickLabel;
class PictureBox;
class QLabel;

// After a good note: "On  joue ?" with the mascot, yes or no.
class SupportOnJoue : public QFrame {
    Q_OBJECT

public:
    explicit SupportOnJoue(QWidget *parent);
    // Gives the pictures their bitmaps and the mascot its picture (or nothing).
    void prepare(const QString &mascotPath);
    // The frame's controls, inactive while the game runs.
    void setActive(bool active);

    ClickLabel *question;
    PictureBox *Btn_JeuNon;
    QLabel *Image_Tobrin;
    PictureBox *Btn_JeuOui;
    ClickLabel *Btn_Quitter;
};
