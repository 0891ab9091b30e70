/*
 * Checks an exercise's keys against the pictures, sounds and areas they refer to, and gathers the
 * findings as French messages. fault() ties a finding to the line of its key, while fileFault()
 * reports on the whole file, without line or key. frame() runs the checks common to the screens
 * and returns the picture's size in twips, which zoneOnPicture() and placeOnPicture() need to
 * judge positions. refusal() then gives the first finding that refuses the exercise.
 */
#include "exercisereport.h"

#include "fileservices.h"
#include "keyfile.h"
#include "palette.h"
#include "pcmsound.h"
#include "picturefile.h"
#include "playerscreen.h"
#include "playerwindow.h"
#include "screenorder.h"
#include "twipsstage.h"
#include "windowsname.h"

#include <QDir>
#include <QRegularExpression>

// first_ remembers how many findings the list already held, so that refusal() passes over them:
// with 5 findings present, its search starts at index 5.
ExerciseReport::ExerciseReport(const QString &programFolder, const QString &path,
                               const ExerciseFile &file, QList<Finding> &findings)
    : programFolder_(programFolder), partiesFolder_(QFileInfo(path).absolutePath() + u'/'),
      path_(path), file_(file), findings_(findings), first_(findings.size()) {}

QString ExerciseReport::key(int screen, const QString &name) {
    return u'[' + ExerciseScreens::twoDigits(screen) + u'_' + name + u']';
}

QString ExerciseReport::key(int screen, int item, const QString &name) {
    return u'[' + ExerciseScreens::twoDigits(screen) + u'_' + ExerciseScreens::twoDigits(item) +
           u'_' + name + u']';
}

void ExerciseReport::fault(const QString &key, const QString &message, Weight weight) {
    int line = KeyFile::lineOf(key, file_.text());
    static const QRegularExpression screenKey(QStringLiteral("^\\[(\\d\\d)_"));
    const QRegularExpressionMatch screen = screenKey.match(key);
    // A key that the file does not write: at the screen's count of items, where the
    // missing item was promised, or else at its background.
    for (const QString &name :
         {QStringLiteral("_NB_ZONES]"), QStringLiteral("_NB_COL]"), QStringLiteral("_FOND]")}) {
        if (line == 0 && screen.hasMatch()) {
            line = KeyFile::lineOf(u'[' + screen.captured(1) + name, file_.text());
        }
    }
    findings_.append({path_, QDir(programFolder_).relativeFilePath(path_), line, message, key,
                      weight == Weight::Refuses});
}

void ExerciseReport::fileFault(const QString &message, Weight weight) {
    findings_.append({path_,
                      QDir(programFolder_).relativeFilePath(path_),
                      0,
                      message,
                      {},
                      weight == Weight::Refuses});
}

// The pointer leads into the findings list: appending another finding may move the elements and
// leave it dangling.
const Finding *ExerciseReport::refusal() const {
    for (qsizetype i = first_; i < findings_.size(); ++i) {
        if (findings_.at(i).refuses) {
            return &findings_.at(i);
        }
    }
    return nullptr;
}

QSize ExerciseReport::picture(const QString &key, const QString &name, const QString &what) {
    const QSize size = name.trimmed().isEmpty()
                           ? QSize()
                           : PictureFile::size(resolveWindowsName(partiesFolder_, name));
    // A blank name and an unreadable file both end here. The empty size returned makes the zone
    // and place checks skip their comparison with the picture.
    if (size.isEmpty()) {
        refuse(key, QStringLiteral("%1 est introuvable ou illisible : %2")
                        .arg(what, QStringLiteral("parties/") + name));
        return {};
    }
    // In twips, kept within what a size can count.
    constexpr int kWidest = 1 << 20;
    // The clamp has to precede the multiplication: the result is stored in ints, and clamping it
    // afterwards would come too late for an overflow.
    return QSize(std::min(size.width(), kWidest), std::min(size.height(), kWidest)) *
           TwipsStage::kTwipsPerPixel;
}

void ExerciseReport::sound(const QString &key, const QString &name, const QString &what) {
    const QString path = resolveWindowsName(partiesFolder_, name);
    if (!FichierExiste(path)) {
        fault(
            key,
            QStringLiteral("%1 est introuvable : %2").arg(what, QStringLiteral("parties/") + name));
    } else if (!PcmSound::isSound(path)) {
        fault(key, QStringLiteral("%1 n'est pas un son (wave ou mp3) : %2. Le son habituel sera "
                                  "joué à sa place.")
                       .arg(what, QStringLiteral("parties/") + name));
    }
}

void ExerciseReport::zoneOnPicture(const QString &key, const QRect &zone, const QSize &picture,
                                   const QString &what, Weight weight) {
    const QRect area(QPoint(0, 0), picture);
    // Tested before the picture, because a zone without extent is a fault even when the picture's
    // size is unknown; the position needs a known size.
    if (zone.width() <= 0 || zone.height() <= 0) {
        fault(key,
              QStringLiteral("%1 n'a ni largeur ni hauteur : l'enfant ne peut pas la "
                             "toucher.")
                  .arg(what),
              weight);
    } else if (!picture.isEmpty() && !area.contains(zone)) {
        // A zone that overlaps the picture can still be touched there, so it only warns, whatever
        // weight was asked; one wholly outside takes the caller's weight. On a picture 6000 twips
        // wide, a zone with left 5900 and width 300 sticks out, and one with left 6000 is outside.
        const bool reachable = area.intersects(zone);
        fault(key,
              QStringLiteral("%1 (%2, %3, %4 × %5 twips) %6 de l'image (%7 × %8 twips).")
                  .arg(what)
                  .arg(zone.left())
                  .arg(zone.top())
                  .arg(zone.width())
                  .arg(zone.height())
                  .arg(reachable ? QStringLiteral("dépasse") : QStringLiteral("est en dehors"))
                  .arg(picture.width())
                  .arg(picture.height()),
              reachable ? Weight::Warns : weight);
    }
}

void ExerciseReport::placeOnPicture(const QString &key, const QPoint &place, const QSize &picture,
                                    const QString &what) {
    const QString at = QStringLiteral("%1 (%2, %3 twips) est hors de l'image")
                           .arg(what)
                           .arg(place.x())
                           .arg(place.y());
    // The far edges are excluded: a picture 6000 twips wide holds x from 0 to 5999.
    if (!picture.isEmpty() && !QRect(QPoint(0, 0), picture).contains(place)) {
        refuse(key,
               at + QStringLiteral(" (%1 × %2 twips).").arg(picture.width()).arg(picture.height()));
    } else if (place.x() < 0 || place.y() < 0) {
        // Without a picture size, only a negative coordinate is known to be outside, and the
        // message gives no size.
        refuse(key, at + u'.');
    }
}

int ExerciseReport::count(int n, const QString &name, int most, bool keepsFirst,
                          const QString &items, const QString &player) {
    const QString countKey = key(n, name);
    const int value = KeyFile::integer(file_.value(countKey));
    if (value < 0) {
        refuse(countKey, QStringLiteral("le nombre %1 est négatif : l'écran %2 n'a rien à faire.")
                             .arg(value)
                             .arg(n));
    } else if (value > most && keepsFirst) {
        fault(countKey, QStringLiteral("l'écran %1 a %2 %3 : seules les %4 premières seront "
                                       "montrées.")
                            .arg(n)
                            .arg(value)
                            .arg(items)
                            .arg(most));
    } else if (value > most) {
        refuse(countKey, ExerciseScreens::tooMany(n, value, items, player, most));
    }
    // The number as the file gives it, even when negative or above most: a caller that loops over
    // the items has to bound it itself.
    return value;
}

void ExerciseReport::kindCase(const QString &key, const QString &written, const QString &word) {
    // Reports only a difference of case or of surrounding blanks: for the word "Image", " image"
    // is reported, but neither "Image" itself nor "Imag".
    if (written != word && written.trimmed().compare(word, Qt::CaseInsensitive) == 0) {
        fault(key, QStringLiteral("le type « %1 » est lu comme « %2 » : écrivez-le ainsi.")
                       .arg(written, word));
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

void ExerciseReport::writtenInstruction(int n, const PlayerScreen &screen) {
    if (screen.consigneTaille > PlayerScreen::kLargestInstruction) {
        fault(key(n, QStringLiteral("CONSIGNE_TAILLE")),
              QStringLiteral("la consigne écrite en taille %1 ne tiendrait pas dans l'image : elle "
                             "sera écrite en taille %2.")
                  .arg(screen.consigneTaille)
                  .arg(PlayerScreen::kLargestInstruction));
    }
    const QRect area(QPoint(0, 0), PlayerWindow::kPictureArea);
    // Judged against the player's fixed picture area, not this screen's own picture. Fractions are
    // cut toward zero, so an x of -0.4 counts as 0 and is inside. A wrong y is also reported under
    // CONSIGNE_X.
    if (!area.contains(QPoint(int(screen.consigneX), int(screen.consigneY)))) {
        fault(key(n, QStringLiteral("CONSIGNE_X")),
              QStringLiteral("la consigne écrite (%1, %2 twips) est hors de l'image : elle sera "
                             "placée au bord de l'image.")
                  .arg(screen.consigneX)
                  .arg(screen.consigneY));
    }
}

QSize ExerciseReport::frame(int n, const PlayerScreen &screen, const QString &noBackground) {
    QSize size;
    // A background equal to noBackground marks a screen that needs no picture: nothing is looked
    // up, and size stays empty, so the zones below are checked for their extent only. When
    // noBackground is empty, no name is exempt.
    if (noBackground.isEmpty() || screen.fond != noBackground) {
        size = picture(key(n, QStringLiteral("FOND")), screen.fond,
                       QStringLiteral("l'image de fond de l'écran %1").arg(n));
    }
    if (!screen.consigneOrale.isEmpty()) {
        sound(key(n, QStringLiteral("CONSIGNE_ORALE")), screen.consigneOrale,
              QStringLiteral("la consigne orale de l'écran %1").arg(n));
    }
    if (!screen.consigneEcrite.isEmpty()) {
        colour(key(n, QStringLiteral("CONSIGNE_COULEUR")), screen.consigneCouleur,
               QStringLiteral("la consigne écrite sera noire"));
        writtenInstruction(n, screen);
    }
    // An empty value is skipped because rectangle() would make it a rectangle without extent,
    // which zoneOnPicture() reports as a fault.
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
