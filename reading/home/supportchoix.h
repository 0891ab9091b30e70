#pragma once

#include <QFrame>

class ClickLabel;
class PictureBox;

// The home frame: "On se connait ?" with NON and OUI, information, quit and the
// maker's page.
class SupportChoix : public QFrame {
    Q_OBJECT

public:
    explicit SupportChoix(QWidget *parent);

    ClickLabel *question;
    PictureBox *Btn_ConnaitNon;
    PictureBox *Btn_ConnaitOui;
    ClickLabel *labelNon;
    ClickLabel *labelOui;
    ClickLabel *btn_HP;
    ClickLabel *Bnt_Fin;
    ClickLabel *Label2;
    ClickLabel *btn_site;
};
