/*
 * Turns the faults of one exercise file into findings and holds the checks that the players'
 * screens share. The checks end in `fault`, which finds the line of the key concerned in the
 * file's text. `frame` chains them for one screen, background picture first, because the zones are
 * then measured against its size. An empty size means that no picture is known and turns the
 * bounds tests off, so a picture that cannot be read is reported once and not again for each zone.
 * Sizes and places are in twips throughout.
 */
#include "exercisereport.h"

#include "fileservices.h"
#include "keyfile.h"
#include "palette.h"
#include "picturefile.h"
#include "playerscreen.h"
#include "screenorder.h"
#include "twipsstage.h"
#include "windowsname.h"

#include <QDir>
#include <QRegularExpression>

// The exercises folder is taken from the file's own path, with a closing slash. The exercise file
// and the list of findings are held by reference: both must outlive the report.
ExerciseReport::ExerciseReport(const QString &programFolder, const QString &path,
                               const ExerciseFile &file, QList<Finding> &findings)
    : programFolder_(programFolder), partiesFolder_(QFileInfo(path).absolutePath() + u'/'),
      path_(path), file_(file), findings_(findings) {}

QString ExerciseReport::key(int screen, const QString &name) {
    return u'[' + ExerciseScreens::twoDigits(screen) + u'_' + name + u']';
}

QString ExerciseReport::key(int screen, int item, const QString &name) {
    return u'[' + ExerciseScreens::twoDigits(screen) + u'_' + ExerciseScreens::twoDigits(item) +
           u'_' + name + u']';
}

void ExerciseReport::fault(const QString &key, const QString &message) {
    int line = KeyFile::lineOf(key, file_.text());
    static const QRegularExpression screenKey(QStringLiteral("^\\[(\\d\\d)_"));
    const QRegularExpressionMatch screen = screenKey.match(key);
    // A missing key borrows the line of its screen's background: "[03_02_ZONE_X]" gives "03", then
    // the line of "[03_FOND]". The line stays 0 if that key is missing too, or if the key has no
    // screen number, as "[FICHE_PEDAGOGIQUE]".
    if (line == 0 && screen.hasMatch()) {
        line = KeyFile::lineOf(u'[' + screen.captured(1) + QStringLiteral("_FOND]"), file_.text());
    }
    // The name shown is relative to the program folder here; FolderCheck::check later replaces it
    // with one relative to the folder it was given.
    findings_.append({path_, QDir(programFolder_).relativeFilePath(path_), line, message});
}

void ExerciseReport::fileFault(const QString &message) {
    findings_.append({path_, QDir(programFolder_).relativeFilePath(path_), 0, message});
}

// A blank name is not looked up: it gives a null image and is reported like a picture that cannot
// be read.
QSize ExerciseReport::picture(const QString &key, const QString &name, const QString &what) {
    const QImage image = name.trimmed().isEmpty()
                             ? QImage()
                             : PictureFile::read(resolveWindowsName(partiesFolder_, name));
    if (image.isNull()) {
        fault(key, QStringLiteral("%1 est introuvable ou illisible : %2")
                       .arg(what, QStringLiteral("parties/") + name));
        return {};
    }
    // In twips, kept within what a size can count.
    constexpr int kWidest = 1 << 20;
    // The cap must come before the multiplication: at 1,048,576 pixels a side, the product fits an
    // int for any factor up to 2047, while an uncapped width could overflow.
    return QSize(std::min(image.width(), kWidest), std::min(image.height(), kWidest)) *
           TwipsStage::kTwipsPerPixel;
}

// Tests only that the file is there; its content is not opened.
void ExerciseReport::sound(const QString &key, const QString &name, const QString &what) {
    if (!FichierExiste(resolveWindowsName(partiesFolder_, name))) {
        fault(
            key,
            QStringLiteral("%1 est introuvable : %2").arg(what, QStringLiteral("parties/") + name));
    }
}

// The first test needs no picture and applies even when `picture` is empty. The second counts the
// edges as inside: on a picture 9600 twips wide, a zone at 9000 may be 600 wide (its last twip is
// 9599) but not 601.
void ExerciseReport::zoneOnPicture(const QString &key, const QRect &zone, const QSize &picture,
                                   const QString &what) {
    if (zone.width() <= 0 || zone.height() <= 0) {
        fault(key, QStringLiteral("%1 n'a ni largeur ni hauteur : l'enfant ne peut pas la "
                                  "toucher.")
                       .arg(what));
    } else if (!picture.isEmpty() && !QRect(QPoint(0, 0), picture).contains(zone)) {
        fault(key, QStringLiteral("%1 (%2, %3, %4 × %5 twips) dépasse de l'image "
                                  "(%6 × %7 twips).")
                       .arg(what)
                       .arg(zone.left())
                       .arg(zone.top())
                       .arg(zone.width())
                       .arg(zone.height())
                       .arg(picture.width())
                       .arg(picture.height()));
    }
}

// Only the corner is tested, so an item may run past the right or bottom edge. On a picture 9600
// twips wide, 9599 is the last x accepted.
void ExerciseReport::placeOnPicture(const QString &key, const QPoint &place, const QSize &picture,
                                    const QString &what) {
    if (!picture.isEmpty() && !QRect(QPoint(0, 0), picture).contains(place)) {
        fault(key, QStringLiteral("%1 (%2, %3 twips) est hors de l'image (%4 × %5 twips).")
                       .arg(what)
                       .arg(place.x())
                       .arg(place.y())
                       .arg(picture.width())
                       .arg(picture.height()));
    }
}

void ExerciseReport::colour(const QString &key, int value, const QString &otherwise) {
    if (value < 0 || value >= Palette::kColours) {
        fault(key, QStringLiteral("la couleur %1 n'est pas dans la palette (0 à %2) : %3.")
                       .arg(value)
                       .arg(Palette::kColours - 1)
                       .arg(otherwise));
    }
}

QSize ExerciseReport::frame(int n, const PlayerScreen &screen, const QString &noBackground) {
    QSize size;
    // A screen that holds the player's "no picture" value is not at fault, and `size` stays empty.
    // Without such a value, an empty background name is reported as a missing picture.
    if (noBackground.isEmpty() || screen.fond != noBackground) {
        size = picture(key(n, QStringLiteral("FOND")), screen.fond,
                       QStringLiteral("l'image de fond de l'écran %1").arg(n));
    }
    if (!screen.consigneOrale.isEmpty()) {
        sound(key(n, QStringLiteral("CONSIGNE_ORALE")), screen.consigneOrale,
              QStringLiteral("la consigne orale de l'écran %1").arg(n));
    }
    // The colour matters only when there is a written instruction to draw in it.
    if (!screen.consigneEcrite.isEmpty()) {
        colour(key(n, QStringLiteral("CONSIGNE_COULEUR")), screen.consigneCouleur,
               QStringLiteral("la consigne écrite sera noire"));
    }
    // An absent zone is no fault. With an empty `size`, the two zones are still tested for having
    // a width and a height.
    if (!screen.btnQuit.isEmpty()) {
        zoneOnPicture(key(n, QStringLiteral("BTN_QUIT")),
                      ExerciseScreens::rectangle(screen.btnQuit), size,
                      QStringLiteral("la zone pour quitter"));
    }
    if (!screen.btnExplic.isEmpty()) {
        zoneOnPicture(key(n, QStringLiteral("BTN_EXPLIC")),
                      ExerciseScreens::rectangle(screen.btnExplic), size,
                      QStringLiteral("la zone pour réentendre la consigne"));
    }
    return size;
}
