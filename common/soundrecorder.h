#pragma once

#include <mutex>
#include <QByteArray>
#include <QString>
#include <vector>

// A word recorded from the microphone through the suite's sound stack (SDL), for
// the word sounds that a teacher makes in the workshop.
class SoundRecorder {
public:
    static constexpr int kRate = 22050;
    // A word is said in seconds: a recording left running stops at this length.
    static constexpr int kLongestSeconds = 30;

    SoundRecorder() = default;
    ~SoundRecorder();
    SoundRecorder(const SoundRecorder &) = delete;
    SoundRecorder &operator=(const SoundRecorder &) = delete;

    // False, with the reason in French, when the machine has no microphone that
    // the sound stack can open.
    bool start(QString *error);
    bool isRecording() const { return device_ != 0; }
    // Stops; the recording as a wave file (16-bit mono PCM), empty when nothing
    // was heard.
    QByteArray stop();

private:
    static void collect(void *recorder, unsigned char *stream, int length);

    unsigned int device_ = 0;
    std::mutex mutex_;
    std::vector<short> samples_;
};
