#pragma once

#include <QByteArray>
#include <QString>

class SoundChannel;

// Speaks an instruction that has no recorded sound.
class Speech {
public:
    virtual ~Speech() = default;
    // Starts saying the sentence on the program's sound channel, whose end signal
    // tells when it has been spoken; nothing is played when nothing can be spoken.
    virtual void speak(const QString &text) = 0;
};

// French speech from libespeak-ng, synthesised in memory and played through the
// program's sound channel. Where the voice cannot be loaded, nothing is spoken.
class EspeakSpeech : public Speech {
public:
    explicit EspeakSpeech(SoundChannel &channel);
    void speak(const QString &text) override;

    // The sentence as a wave file (16-bit mono PCM), empty without a voice.
    static QByteArray synthesize(const QString &text);

private:
    SoundChannel &channel_;
};
