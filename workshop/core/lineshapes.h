#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the lesson room knows of each exercise screen to offer a form for its lines:
// its name and a sentence for teachers, how its words are written and what a mark
// on a word means there.
struct LineShape {
    // How the payload holds its words.
    enum class Words {
        One,     // the whole payload is one word (spaces part its syllables)
        Several, // words parted by blanks
    };
    // What "[" on a word says.
    enum class Answer {
        None,
        Word,    // "[word]": a right answer, a word to show, the picture's name
        Payload, // a payload that begins with "[": the sound is heard
    };

    QStringList codes; // the first is the one a new line takes
    QString name;
    QString description;
    Words words = Words::Several;
    QChar cutMark; // what parts the syllables of a word; none when not cut
    Answer answer = Answer::None;
    QString answerLabel; // the caption of the mark on a word
    QString firstRole;   // what the first word is
    QString otherRole;   // what the next ones are
    int maxWords = 1;
    QString example; // the payload of a new line

    QString code() const { return codes.constFirst(); }
    // The role of the word at `index` in the line.
    QString roleOf(qsizetype index) const { return index == 0 ? firstRole : otherRole; }

    // The thirteen screens, in the order of the new lines' menu.
    static const QList<LineShape> &all();
    // The shape of a code; null when no screen takes it.
    static const LineShape *of(const QString &code);
};
