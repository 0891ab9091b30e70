/*
 * Builds the first frame of the home window in one pass: the question with its two pictures and
 * captions, then information, quit, the version line and the site button. Positions are twips
 * within the frame, and each text look is filled in just before the labels that use it. The frame
 * ends up hidden, so its owner has to show it.
 */
#include "supportchoix.h"

#include "clicklabel.h"
#include "designcontrols.h"
#include "homeframes.h"
#include "picturebox.h"
#include "twipsstage.h"

using DesignControls::arrayName;

SupportChoix::SupportChoix(QWidget *parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Support_Choix"));
    TwipsStage::program().place(this, QRect(QPoint(0, 0), HomeFrames::kFrameSize));
    // A child widget paints no background of its own by default; without this the white would not
    // be filled in.
    setAutoFillBackground(true);
    DesignControls::setBackground(this, Qt::white);

    // This look is shared by the question and both captions, so a change here alters all three.
    TextLook big;
    big.points = 14.25;
    question = DesignControls::label(this, arrayName(QStringLiteral("Label1"), 2),
                                     {960, 240, 3255, 315}, QStringLiteral("On se connait ?"), big);
    question->setProperty("Tag", QStringLiteral("0A"));

    Btn_ConnaitNon =
        DesignControls::picture(this, QStringLiteral("Btn_ConnaitNon"), {1140, 840, 960, 960}, 130);
    Btn_ConnaitNon->setToolTip(QStringLiteral("On choisit un code secret"));
    Btn_ConnaitOui =
        DesignControls::picture(this, QStringLiteral("Btn_ConnaitOui"), {3060, 840, 960, 960}, 100);
    Btn_ConnaitOui->setToolTip(QStringLiteral("On s'identifie avec son code secret"));
    // The captions sit under their pictures: OUI has its middle at 2880 + 1335 / 2, about 3547,
    // and its picture at 3060 + 960 / 2 = 3540. The indices 0, 1 and 2 of Label1 do not follow the
    // order of creation.
    labelNon = DesignControls::label(this, arrayName(QStringLiteral("Label1"), 0),
                                     {900, 2040, 1395, 375}, QStringLiteral("NON"), big);
    labelOui = DesignControls::label(this, arrayName(QStringLiteral("Label1"), 1),
                                     {2880, 2040, 1335, 375}, QStringLiteral("OUI"), big);

    // In a symbol font the letter selects a drawing, so the family and the text of the label must
    // be changed together.
    TextLook information;
    information.family = QStringLiteral("Webdings");
    information.points = 36;
    information.colour = Qt::red;
    btn_HP = DesignControls::label(this, QStringLiteral("btn_HP"), {240, 60, 495, 615},
                                   QStringLiteral("X"), information);
    btn_HP->setProperty("Tag", QStringLiteral("0H"));
    btn_HP->setToolTip(QStringLiteral("Information"));

    TextLook cross;
    cross.family = QStringLiteral("Wingdings");
    cross.points = 20.25;
    Bnt_Fin = DesignControls::label(this, QStringLiteral("Bnt_Fin"), {4260, 60, 555, 375},
                                    QStringLiteral("x"), cross);
    Bnt_Fin->setToolTip(QStringLiteral("Quitter le programme"));

    TextLook version;
    version.points = 9.75;
    Label2 = DesignControls::label(this, QStringLiteral("Label2"), {0, 2700, 4575, 255},
                                   QStringLiteral("Tilvano V5"), version);

    TextLook small;
    small.border = true;
    // The version line reaches 4575 and this button starts at 4560. Being created later, the
    // button lies on top in the shared strip.
    btn_site = DesignControls::label(this, QStringLiteral("btn_site"), {4560, 2700, 255, 255},
                                     QStringLiteral("?"), small);
    hide();
}
