/*
 * Answers lookups from text held in memory: a Section completes the key with its prefix and
 * brackets, and the file searches the text again at each call. A Section only refers to its
 * ExerciseFile, which must outlive it.
 */
#include "exercisefile.h"

#include "keyfile.h"
#include "screenorder.h"

#include <algorithm>

ExerciseFile ExerciseFile::read(const QString &path) {
    return ExerciseFile(KeyFile::LitFichier(path));
}

QString ExerciseFile::value(const QString &key) const {
    return KeyFile::LitCle(key, text_);
}

ExerciseFile::Section ExerciseFile::screen(int number) const {
    return {*this, ExerciseScreens::twoDigits(number) + u'_'};
}

QString ExerciseFile::Section::value(const QString &name) const {
    return file_.value(u'[' + prefix_ + name + u']');
}

double ExerciseFile::Section::number(const QString &name) const {
    return KeyFile::number(value(name));
}

double ExerciseFile::Section::twips(const QString &name) const {
    return std::clamp(number(name), -32768.0, 32767.0);
}

int ExerciseFile::Section::integer(const QString &name) const {
    return KeyFile::integer(value(name));
}

ExerciseFile::Section ExerciseFile::Section::item(int number) const {
    // Prefixes add up: item 2 of screen 1 has "01_02_", so value("ZONE_X") looks for
    // "[01_02_ZONE_X]".
    return {file_, prefix_ + ExerciseScreens::twoDigits(number) + u'_'};
}
