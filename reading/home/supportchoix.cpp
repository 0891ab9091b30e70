/*
 * Lays out a yes or no question with two pictures, their captions and a few side controls. No
 * click is connected here, so the frame's owner has to wire the controls. The question and btn_HP
 * carry a sound name in their Tag property for that purpose.
 */
#include "supportchoix.h"

#include "clicklabel.h"
#include "designcontrols.h"
#include "homeframes.h"
#include "picturebox.h"
#include "pictures.h"

SupportChoix::SupportChoix(QWidget *parent) : QFrame(parent) {
    HomeFrames::setUp(this, QStringLiteral("Support_Choix"));
    // The index has to differ from the 0 and 1 of the captions, as it makes the object name. The
    // label ends at 960 + 3255 = 4215, just short of the cross at 4260.
    question = HomeFrames::taggedLabel(this, 2, {960, 240, 3255, 315},
                                       QStringLiteral("On se connait ?"), QStringLiteral("0A"));
    Btn_ConnaitNon =
        DesignControls::picture(this, QStringLiteral("Btn_ConnaitNon"), {1140, 840, 960, 960});
    Btn_ConnaitNon->setToolTip(QStringLiteral("On choisit un code secret"));
    Btn_ConnaitOui =
        DesignControls::picture(this, QStringLiteral("Btn_ConnaitOui"), {3060, 840, 960, 960});
    Btn_ConnaitOui->setToolTip(QStringLiteral("On s'identifie avec son code secret"));
    // Sits under its picture: the caption's middle is near 1597 and the picture's is 1140 + 480 =
    // 1620, so the two should be moved together.
    labelNon =
        HomeFrames::taggedLabel(this, 0, {900, 2040, 1395, 375}, QStringLiteral("NON"), QString());
    labelOui =
        HomeFrames::taggedLabel(this, 1, {2880, 2040, 1335, 375}, QStringLiteral("OUI"), QString());

    TextLook information;
    information.family = QStringLiteral("Webdings");
    information.points = 36;
    information.colour = Qt::red;
    btn_HP = DesignControls::label(this, QStringLiteral("btn_HP"), {240, 60, 495, 615},
                                   QStringLiteral("X"), information);
    // Set by hand because taggedLabel takes neither this font nor this colour.
    btn_HP->setProperty("Tag", QStringLiteral("0H"));
    btn_HP->setToolTip(QStringLiteral("Information"));
    btn_HP->setCursor(Pictures::cursor(QStringLiteral("CURSEURDOIGTPOINTE")));

    Bnt_Fin = HomeFrames::cross(this, QStringLiteral("Bnt_Fin"), {4260, 60, 555, 375},
                                QStringLiteral("Quitter le programme"));

    TextLook version;
    version.points = 9.75;
    Label2 = DesignControls::label(this, QStringLiteral("Label2"), {0, 2700, 4575, 255},
                                   QStringLiteral("Tilvano V5"), version);
    TextLook small;
    small.border = true;
    // Made after Label2, so it lies on top where the two overlap, from 4560 to 4575 across, and
    // receives the clicks there.
    btn_site = DesignControls::label(this, QStringLiteral("btn_site"), {4560, 2700, 255, 255},
                                     QStringLiteral("?"), small);
}
