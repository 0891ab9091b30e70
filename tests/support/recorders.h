/*
 * Replaces sound, speech, dialogs, documents and processes with classes that note each request in
 * public lists and answer at once from preset values. A test calls install() to hand one over to
 * Services, lets the forms run, then reads the lists through the pointer it got back. The answers
 * are public fields too, so a test sets them before the form asks.
 */
#pragma once

#include "dialogs.h"
#include "documents.h"
#include "processes.h"
#include "soundchannel.h"
#include "speech.h"

#include <memory>
#include <QStringList>
#include <QTimer>

// Stand-ins for the platform services: they record what the forms ask for.

class RecordingSoundChannel : public SoundChannel {
public:
    // Nothing is ever playing here, so code that asks whether a sound is still going on finds it
    // over.
    bool isPlaying() const override { return false; }
    void prepare(const QString &path) override { prepared.append(path); }
    QStringList played;
    QStringList prepared;
    QList<QPair<int, int>> volumes;
    int stops = 0;

protected:
    void stopSound() override { ++stops; }
    bool startFile(const QString &path) override {
        played.append(path);
        return true;
    }
    bool startWave(const QByteArray &) override {
        // A wave held in memory has no path; the marker keeps its place in the order, as in
        // "a.mp3", "<wave>".
        played.append(QStringLiteral("<wave>"));
        return true;
    }
    void applyVolume(int left, int right) override { volumes.append({left, right}); }
};

// A recorder whose every sound plays for a while, then ends, as a real one would.
class TimedSoundChannel : public RecordingSoundChannel {
public:
    explicit TimedSoundChannel(int lengthMs) : lengthMs_(lengthMs) {
        // Single shot, or ended() would come again after each further lengthMs.
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { Q_EMIT ended(); });
    }
    bool isPlaying() const override { return timer_.isActive(); }

protected:
    void stopSound() override {
        RecordingSoundChannel::stopSound();
        // ended() is sent only for a sound cut short, not for a stop in silence. The timer stops
        // first, so isPlaying() is already false for whoever receives the signal.
        if (timer_.isActive()) {
            timer_.stop();
            Q_EMIT ended();
        }
    }
    // Only files are timed: startWave() is inherited, so a wave is noted but starts no timer and
    // brings no ended().
    bool startFile(const QString &path) override {
        RecordingSoundChannel::startFile(path);
        timer_.start(lengthMs_);
        return true;
    }

private:
    int lengthMs_;
    QTimer timer_;
};

class RecordingSpeech : public Speech {
public:
    void speak(const QString &text) override { spoken.append(text); }
    QStringList spoken;
};

class RecordingDialogs : public Dialogs {
public:
    struct Shown {
        QString title;
        QString text;
    };
    void warning(const QString &title, const QString &text) override {
        warnings.append({title, text});
    }
    bool askYesNo(const QString &title, const QString &text) override {
        questions.append({title, text});
        return answer;
    }
    void information(const QString &title, const QString &text) override {
        informations.append({title, text});
    }
    QString askText(const QString &title, const QString &label, bool secret,
                    bool *accepted) override {
        inputs.append({title, label});
        // Only the latest question's secrecy is kept, while inputs keeps them all.
        lastInputSecret = secret;
        *accepted = textAccepted;
        // A refused question gives an empty text whatever typedText holds: with "abc" and
        // textAccepted false, the caller gets "" and *accepted false.
        return textAccepted ? typedText : QString();
    }
    QList<Shown> warnings;
    QList<Shown> questions;
    QList<Shown> informations;
    QList<Shown> inputs;
    bool answer = true;
    QString typedText;
    bool textAccepted = true;
    bool lastInputSecret = false;
};

class RecordingDocuments : public DocumentOpener {
public:
    int LanceDocument(const QString &path) override {
        opened.append(path);
        return result;
    }
    int LanceTexte(const QString &path) override {
        openedAsText.append(path);
        return result;
    }
    QStringList opened;
    QStringList openedAsText;
    // Shared by both ways of opening; a test sets another value to play a failure.
    int result = Opened;
};

class RecordingProcesses : public ProcessLauncher {
public:
    void run(const QString &program, const QStringList &given, Ended ended) override {
        started.append(program);
        arguments.append(given);
        // Reports success before run() returns, so a caller must have its own state ready before
        // it calls.
        ended(true);
    }
    // Same index, same launch: arguments[0] belongs to started[0].
    QStringList started;
    QList<QStringList> arguments;
};

// Makes a recorder, hands it to a Services setter and returns it for the test.
template <typename Recorder, typename Setter> Recorder *install(Setter setter) {
    auto recorder = std::make_unique<Recorder>();
    // Taken before the move, which leaves recorder empty. The pointer owns nothing and is good
    // only as long as the recorder handed over lives.
    Recorder *result = recorder.get();
    setter(std::move(recorder));
    return result;
}
