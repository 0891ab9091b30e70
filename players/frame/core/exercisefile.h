#pragma once

#include <QString>

// An exercise file read once: its entries found by key, and those of one screen
// ("[01_FOND]") or of one item of a screen ("[01_02_ZONE_X]") by their short
// name, as in file.screen(1).value("FOND").
class ExerciseFile {
public:
    // The keys of one screen, or of one item of a screen.
    class Section {
    public:
        Section(const ExerciseFile &file, const QString &prefix) : file_(file), prefix_(prefix) {}

        QString value(const QString &name) const;
        double number(const QString &name) const;
        // A place or a size in twips, kept within what a screen can hold (the
        // 16-bit range), so that no sum or conversion of it can overflow.
        double twips(const QString &name) const;
        int integer(const QString &name) const;
        Section item(int number) const;

    private:
        const ExerciseFile &file_;
        QString prefix_;
    };

    explicit ExerciseFile(QString text = {}) : text_(std::move(text)) {}
    // The file's text as LitFichier gives it; empty when it cannot be read.
    static ExerciseFile read(const QString &path);

    const QString &text() const { return text_; }
    // The value of a whole key, brackets included: value("[TITRE]").
    QString value(const QString &key) const;
    Section screen(int number) const;

private:
    QString text_;
};
