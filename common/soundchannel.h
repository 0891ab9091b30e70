#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// The program's one sound channel: starting a sound stops the one that is playing,
// and a missing or unplayable file is silent. Every call returns at once: a step
// that must come after the sound waits for `ended` (a flow's sound wait). The calls
// of the design are here; a back end provides the playing itself.
class SoundChannel : public QObject {
    Q_OBJECT

public:
    ~SoundChannel() override = default;

    // Plays the file at full volume on both sides.
    void JoueSon(const QString &chNomfic);
    void JoueSonImmediat(const QString &chNomfic, int volG, int volD);
    // Sets a channel's volume (0..100) for the sound in the channel: "left", "right"
    // (any case) or, for another word, both. Returns "Success", or "out of volume"
    // without changing anything.
    QString VolumeSon(const QString &channel, int volume);

    // Plays a wave file held in memory (speech).
    void playWave(const QByteArray &wave);
    // Stops and releases the current sound.
    void stop();
    virtual bool isPlaying() const = 0;
    // Reads and decodes the file ahead, so that playing it later starts at once.
    virtual void prepare(const QString &path) = 0;

Q_SIGNALS:
    // The back end has the sound ready and playing.
    void started();
    // The sound has ended, was stopped or could not be played.
    void ended();

protected:
    virtual void stopSound() = 0;
    // Starts the file; a missing or unplayable file plays nothing (false).
    virtual bool startFile(const QString &path) = 0;
    virtual bool startWave(const QByteArray &wave) = 0;
    // Volumes 0..100 of the sound now in the channel.
    virtual void applyVolume(int left, int right) = 0;

private:
    void openAndPlay(const QString &path, int volG, int volD);

    int left_ = 100;
    int right_ = 100;
};
