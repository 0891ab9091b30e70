#pragma once

#include "exercisefile.h"
#include "finding.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

struct PlayerScreen;

// The findings of one exercise file, each at the line of the key it is about, and
// the checks that every player's screen shares: its background, its spoken
// instruction, its written instruction, its colour and its quit and replay zones.
// The player reads its exercise with the same checks: a refusing finding keeps the
// exercise from being played; the others are what the checker tells the teacher
// about a file that is played as well as it can be.
class ExerciseReport {
public:
    // Whether a fault keeps the exercise from being played.
    enum class Weight { Warns, Refuses };

    ExerciseReport(const QString &programFolder, const QString &path, const ExerciseFile &file,
                   QList<Finding> &findings);

    const ExerciseFile &file() const { return file_; }
    // "[01_NB_ZONES]", "[01_02_ZONE_X]".
    static QString key(int screen, const QString &name);
    static QString key(int screen, int item, const QString &name);

    // A fault at the line of the key; for a key that the file does not hold, at the
    // line of its screen's count of items, or of its background.
    void fault(const QString &key, const QString &message, Weight weight = Weight::Warns);
    // A fault that keeps the exercise from being played.
    void refuse(const QString &key, const QString &message) {
        fault(key, message, Weight::Refuses);
    }
    // A fault of the whole file.
    void fileFault(const QString &message, Weight weight = Weight::Warns);
    // The first fault that keeps the exercise from being played, if any.
    const Finding *refusal() const;

    // The picture that a key names in the exercises folder: its size in twips, or
    // an empty size, reported (refusing: a screen cannot be played on a picture that
    // is not there), when it cannot be read.
    QSize picture(const QString &key, const QString &name, const QString &what);
    void sound(const QString &key, const QString &name, const QString &what);
    // A zone that must lie on the screen's picture (when the picture was read). With
    // Refuses, a zone that the child cannot touch at all (empty, or wholly off the
    // picture) refuses; one partly off is only reported.
    void zoneOnPicture(const QString &key, const QRect &zone, const QSize &picture,
                       const QString &what, Weight weight = Weight::Warns);
    // The place of an item of its own size, whose top-left corner must lie on the
    // picture; refused when it does not, since the child could not reach the item.
    void placeOnPicture(const QString &key, const QPoint &place, const QSize &picture,
                        const QString &what);
    // An item's kind written in another case than the player's own word, or with
    // spaces around it: read all the same, reported.
    void kindCase(const QString &key, const QString &written, const QString &word);
    // A colour key that must name one of the palette's colours; what then happens.
    void colour(const QString &key, int value, const QString &otherwise);
    // A count key, read as the player reads it, which is answered: below zero it
    // refuses (the screen has nothing to do); above `most`, the player keeps the
    // first `most` items when `keepsFirst`, and refuses the screen otherwise.
    int count(int n, const QString &name, int most, bool keepsFirst, const QString &items,
              const QString &player);
    // The frame's checks of screen n; the size of its background picture, empty
    // when it has none or it cannot be read. `noBackground` is the player's value
    // for "no picture", if it has one.
    QSize frame(int n, const PlayerScreen &screen, const QString &noBackground = {});

private:
    // A written instruction too large, or placed off the picture: the player writes
    // it smaller, or at the picture's edge.
    void writtenInstruction(int n, const PlayerScreen &screen);

    QString programFolder_;
    QString partiesFolder_;
    QString path_;
    const ExerciseFile &file_;
    QList<Finding> &findings_;
    qsizetype first_;
};
