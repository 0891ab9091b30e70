#pragma once

#include <QString>

class RandomSource;

// The exercise files and PRESENTE.FLG: text whose entries are a key between
// square brackets followed by its value on the same line. Keys are found by their
// first exact occurrence, anywhere in the text.
namespace KeyFile {

// The file's lines, each followed by CR LF; the empty text when it cannot be read.
QString LitFichier(const QString &path);
// Replaces the file by the text followed by one CR LF; true on success.
[[nodiscard]] bool EcritFichier(const QString &path, const QString &text);
// The value of the key: the rest of its line, spaces trimmed; empty when absent.
QString LitCle(const QString &key, const QString &text);
// The line (from 1) that holds the key where LitCle finds it; 0 when absent.
int lineOf(const QString &key, const QString &text);
// The text with the key's value replaced, or with a new entry at its end.
QString EcritCle(const QString &key, const QString &text, const QString &value);

// The leading decimal number of a value ("." as the point); 0 when there is none.
double number(const QString &value);
// The number rounded half to even and kept within the 16-bit range.
int integer(const QString &value);
// A multi-line value: each "|" becomes a line break.
QString multiLine(const QString &value);

} // namespace KeyFile
