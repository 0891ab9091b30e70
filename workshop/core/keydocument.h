#pragma once

#include "lessondocument.h"

#include <QByteArray>
#include <QString>

// An exercise file as the workshop edits it: its entries ("[01_FOND]fond.jpg")
// read as the players read them, and changed one entry at a time, so that every
// line whose entry did not change stays byte for byte (keys the workshop does not
// know, remarks, the file's line ends). A new entry goes after the last entry of
// its own screen or item, where the players' files keep it.
class KeyDocument {
public:
    explicit KeyDocument(const QByteArray &bytes = {});

    // The value as the players read it: the rest of the line of the key's first
    // occurrence, spaces trimmed; empty when absent.
    QString value(const QString &key) const;
    bool contains(const QString &key) const { return lineOf(key) >= 0; }
    // Writes the value; a value the players would read the same leaves the line as
    // it is, and an absent key is not written to say what its absence says (an
    // empty text, the number 0).
    void setValue(const QString &key, const QString &value);
    // A number written as the players read it ("900", "12.5"); the line is left as
    // it is when its value already reads as this number.
    void setNumber(const QString &key, double number);
    void remove(const QString &key);
    // Takes out every entry whose key begins so ("[03_": a whole screen).
    void removeGroup(const QString &prefix);

    bool isChanged() const { return document_.isChanged(); }
    QByteArray bytes() const { return document_.bytes(); }

private:
    // The line of the key's first occurrence; -1 when absent.
    qsizetype lineOf(const QString &key) const;
    // Where a new entry of the key goes.
    qsizetype placeFor(const QString &key) const;

    LessonDocument document_;
};
