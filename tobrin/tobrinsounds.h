#pragma once

#include <QString>

// Tobrin's sounds and words. A recorded file of the folder's "sons/" is played
// when there is one (sons/<name>.wav or .mp3); else a word is spoken by the
// program's speech, and a sound effect stays silent.
class TobrinSounds {
public:
    explicit TobrinSounds(const QString &folder);

    // What Tobrin says, by name: "bonjour", "atoi", "defi", "bravo", "dommage",
    // "absent", "arrivee".
    static QString words(const QString &name);
    void say(const QString &name);
    // A sound effect, by name: "de", "pas", "fanfare".
    void play(const QString &name);

private:
    // The recorded file of that name, empty when there is none.
    QString recorded(const QString &name) const;

    QString folder_;
};
