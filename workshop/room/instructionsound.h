#pragma once

#include "soundrecorder.h"

#include <functional>
#include <QWidget>

class QPushButton;

// The buttons that make a screen's spoken instruction: said by the French voice
// from the written one, recorded at the microphone, or brought from a sound file.
// Each writes the sound into the exercises folder under a name of the exercise and
// its screen, then tells that name.
class InstructionSound : public QWidget {
    Q_OBJECT

public:
    // `writtenText` gives the written instruction to say.
    explicit InstructionSound(std::function<QString()> writtenText, QWidget *parent = nullptr);

    // Where the sounds go: the exercises folder, and the name without its extension
    // ("fruits_consigne01"). An empty folder turns the buttons off.
    void setTarget(const QString &folder, const QString &stem);

Q_SIGNALS:
    void made(const QString &fileName);

private:
    void speak();
    void record(bool start);
    void import();
    // The file of this extension in the folder, and its name.
    QString pathFor(const QString &extension) const;
    QString nameFor(const QString &extension) const;
    void warn(const QString &text);

    std::function<QString()> writtenText_;
    QString folder_;
    QString stem_;
    SoundRecorder recorder_;
    QPushButton *speak_;
    QPushButton *record_;
    QPushButton *import_;
};
