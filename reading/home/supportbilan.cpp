/*
 * Shows a note as a ring of stars around a button. The constructor places the star labels without
 * pictures, so showStars has to be called before the ring means anything. That method loads one
 * lit and one dark picture, shares them among the labels and can be called again for another note.
 */
#include "supportbilan.h"

#include "clicklabel.h"
#include "designcontrols.h"
#include "homeframes.h"
#include "picturebox.h"
#include "picturefile.h"
#include "pictures.h"
#include "twipsstage.h"
#include "windowsname.h"

#include <QLabel>

namespace {

// Top left corners in twips, clockwise from the top star, so a growing note fills the ring in that
// direction. The order here is the order of lighting.
constexpr std::array<QPoint, SupportBilan::kStars> kStarPlaces = {{{2160, 120},
                                                                   {3000, 420},
                                                                   {3420, 1020},
                                                                   {3420, 1740},
                                                                   {3000, 2400},
                                                                   {2160, 2580},
                                                                   {1260, 2400},
                                                                   {780, 1740},
                                                                   {780, 1020},
                                                                   {1260, 420}}};

QPixmap starPicture(const QString &folder, const QString &name, bool lit) {
    const QImage image = PictureFile::read(resolveWindowsName(folder, name));
    // lit matters only for the drawn star, used when reading the file gave a null image.
    return QPixmap::fromImage(image.isNull() ? Pictures::star(lit, 64) : image);
}

} // namespace

SupportBilan::SupportBilan(QWidget *parent) : QFrame(parent) {
    HomeFrames::setUp(this, QStringLiteral("Support_Bilan"));
    for (int i = 0; i < kStars; ++i) {
        auto *star = new QLabel(this);
        star->setObjectName(DesignControls::arrayName(QStringLiteral("Image1"), i));
        // The label stretches its picture to its own size, so the picture files need not match the
        // 495 twips square.
        star->setScaledContents(true);
        TwipsStage::program().place(star, QRect(kStarPlaces[i], QSize(495, 495)));
        Image1[i] = star;
    }
    Btn_FinBilan = DesignControls::picture(this, QStringLiteral("Btn_FinBilan"),
                                           {1920, 1140, 960, 960}, Bitmap::ThumbsUp);
    Btn_FinBilan->setToolTip(QStringLiteral("Suite"));
    Btn_Quitter =
        HomeFrames::cross(this, DesignControls::arrayName(QStringLiteral("Btn_Quitter"), 2),
                          {4200, 120, 555, 375}, QStringLiteral("Retour à l'accueil"));
}

void SupportBilan::showStars(int lit, const QString &ressourcesFolder) {
    // Kept as given, without limits: 12 would light all ten stars and still come back from
    // litCount, and a negative value lights none.
    lit_ = lit;
    const QPixmap on = starPicture(ressourcesFolder, QStringLiteral("etoile_ok.jpg"), true);
    const QPixmap off = starPicture(ressourcesFolder, QStringLiteral("etoile_sombre.jpg"), false);
    for (int i = 0; i < kStars; ++i) {
        // With lit = 3, stars 0, 1 and 2 light up: the top one and the next two down the right
        // side.
        Image1[i]->setPixmap(i < lit ? on : off);
        // Records the state on the label, so it can be read without comparing pictures.
        Image1[i]->setProperty("lit", i < lit);
    }
}
