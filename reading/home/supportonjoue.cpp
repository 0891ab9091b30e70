/*
 * Asks whether to play, with the mascot in the middle and a yes and a no picture beside it. The
 * constructor only places the controls; prepare() has to run before the frame is shown, since it
 * supplies the bitmaps and the mascot, and setActive() switches the controls off and on around a
 * game.
 */
#include "supportonjoue.h"

#include "clicklabel.h"
#include "designcontrols.h"
#include "homeframes.h"
#include "picturebox.h"
#include "picturefile.h"
#include "pictures.h"
#include "twipsstage.h"

#include <QLabel>

SupportOnJoue::SupportOnJoue(QWidget *parent) : QFrame(parent) {
    HomeFrames::setUp(this, QStringLiteral("Support_OnJoue"));
    // The mascot is created first because Qt stacks later siblings above earlier ones: the
    // question (from 3240) and the no picture (up to 1200) overlap its span of 960 to 3705.
    Image_Tobrin = new QLabel(this);
    Image_Tobrin->setObjectName(QStringLiteral("Image_Tobrin"));
    Image_Tobrin->setAlignment(Qt::AlignCenter);
    TwipsStage::program().place(Image_Tobrin, {960, 0, 2745, 3315});
    question = HomeFrames::taggedLabel(this, 7, {3240, 2400, 1455, 315},
                                       QStringLiteral("On  joue ?"), QStringLiteral("0G"));
    Btn_JeuNon = DesignControls::picture(this, QStringLiteral("Btn_JeuNon"), {240, 720, 960, 960});
    Btn_JeuNon->setToolTip(QStringLiteral("On revient à la page d'accueil"));
    Btn_JeuOui = DesignControls::picture(this, QStringLiteral("Btn_JeuOui"), {3840, 720, 960, 960});
    Btn_JeuOui->setToolTip(QStringLiteral("On joue avec Tobrin"));
    Btn_Quitter =
        HomeFrames::cross(this, DesignControls::arrayName(QStringLiteral("Btn_Quitter"), 3),
                          {4260, 60, 555, 375}, QStringLiteral("Retour à l'accueil"));
}

void SupportOnJoue::prepare(const QString &mascotPath) {
    Btn_JeuOui->setBitmap(Bitmap::ThumbsUp);
    Btn_JeuNon->setBitmap(Bitmap::Cross);
    const QImage mascot = PictureFile::read(mascotPath);
    // Clearing removes the mascot of an earlier call; the yes and no pictures already have their
    // bitmaps by then.
    if (mascot.isNull()) {
        Image_Tobrin->clear();
        return;
    }
    // The mascot keeps its proportions inside its place.
    const QSize room = Image_Tobrin->size();
    Image_Tobrin->setPixmap(
        QPixmap::fromImage(mascot.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void SupportOnJoue::setActive(bool active) {
    // The casts give the list one element type, which the loop needs to deduce it.
    for (QWidget *control :
         {static_cast<QWidget *>(question), static_cast<QWidget *>(Btn_JeuNon),
          static_cast<QWidget *>(Btn_JeuOui), static_cast<QWidget *>(Btn_Quitter)}) {
        control->setEnabled(active);
    }
}
