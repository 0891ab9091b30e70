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
// instruction, its colour and its quit and replay zones.
class ExerciseReport {
public:
    ExerciseReport(const QString &programFolder, const QString &path, const ExerciseFile &file,
                   QList<Finding> &findings);

    const ExerciseFile &file() const { return file_; }
    // "[01_NB_ZONES]", "[01_02_ZONE_X]".
    static QString key(int screen, const QString &name);
    static QString key(int screen, int item, const QString &name);

    // A fault at the line of the key; for a key that the file does not hold, at the
    // line of its screen's background.
    void fault(const QString &key, const QString &message);
    // A fault of the whole file.
    void fileFault(const QString &message);
    // The picture that a key names in the exercises folder: its size in twips, or
    // an empty size, reported, when it cannot be read.
    QSize picture(const QString &key, const QString &name, const QString &what);
    void sound(const QString &key, const QString &name, const QString &what);
    // A zone that must lie on the screen's picture (when the picture was read).
    void zoneOnPicture(const QString &key, const QRect &zone, const QSize &picture,
                       const QString &what);
    // The place of an item of its own size, whose top-left corner must lie on the picture.
    void placeOnPicture(const QString &key, const QPoint &place, const QSize &picture,
                        const QString &what);
    // A colour key that must name one of the palette's colours; what then happens.
    void colour(const QString &key, int value, const QString &otherwise);
    // The frame's checks of screen n; the size of its background picture, empty
    // when it has none or it cannot be read. `noBackground` is the player's value
    // for "no picture", if it has one.
    QSize frame(int n, const PlayerScreen &screen, const QString &noBackground = {});

private:
    QString programFolder_;
    QString partiesFolder_;
    QString path_;
    const ExerciseFile &file_;
    QList<Finding> &findings_;
};
