#pragma once

#include <functional>
#include <QByteArray>
#include <QString>
#include <QStringList>

// The one place where the suite's text files are decoded and encoded.
// Files are written as Windows-1252 with CR LF line ends. When reading, a file
// that is valid UTF-8 and holds non-ASCII bytes is taken as UTF-8 (saved by a
// Linux editor); anything else is Windows-1252.
namespace TextFile {

QString decode(const QByteArray &bytes);
// The two encodings of the suite's text files, and the one that decode reads the
// bytes in.
enum class Encoding { Windows1252, Utf8 };
Encoding encodingOf(const QByteArray &bytes);
// The bytes in that encoding, as they are (a UTF-8 byte order mark is kept).
QString decodeAs(const QByteArray &bytes, Encoding encoding);
// The text in that encoding; in Windows-1252, what it cannot hold becomes "?".
QByteArray encodeAs(const QString &text, Encoding encoding);
// True when the bytes are text that decode reads as its writer meant it: valid
// UTF-8, or Windows-1252 with none of its five undefined bytes; never with a NUL
// byte (a UTF-16 file, a picture or a document), nor UTF-8 letters beside a stray
// Windows-1252 byte (a mix, whose accents would all read wrong).
bool isWindows1252OrUtf8(const QByteArray &bytes);
// Characters that Windows-1252 cannot hold become "?".
QByteArray encode(const QString &text);

// Splits on CR LF, lone LF or lone CR. A final line end does not add an empty line.
QStringList splitLines(const QString &text);

// Removes from the folder the temporary files that writes cut short by a kill
// left behind (".enregistrement-XXXXXX"), once older than a few minutes, so that
// a write still under way elsewhere keeps its own.
void removeLeftovers(const QString &folder);
// Where a file stands for a moment while it is replaced on a server that cannot
// rename over a file. A writer stopped there (a machine switched off) leaves it
// whole: it is read there while the file is missing, and put back in its place by
// the next update, append or create.
QString asidePath(const QString &path);
// The file's bytes; empty when it cannot be read, or is no regular file, or is
// larger than a text file may be (the refusal is logged).
QByteArray readBytes(const QString &path);
// The whole file decoded, or an empty text when it cannot be read.
QString read(const QString &path);
QStringList readLines(const QString &path);

// True when every character of the text has its Windows-1252 byte.
bool fitsWindows1252(const QString &text);
// The writes below answer false on failure, log the file and the reason, and
// keep the reason for the message that tells the user (lastError).

// Replaces the file with the text, encoded, once the text is whole on the disk;
// false, the old file untouched, on failure. A link at the name is replaced.
[[nodiscard]] bool write(const QString &path, const QString &text);
// The same in UTF-8, for a text that Windows-1252 cannot hold.
[[nodiscard]] bool writeUtf8(const QString &path, const QString &text);
// The same in Windows-1252 when every letter fits, else in UTF-8.
[[nodiscard]] bool writeText(const QString &path, const QString &text);
// The same with the bytes as they are.
[[nodiscard]] bool replaceWith(const QString &path, const QByteArray &bytes);
// Creates a new file with the text; false when a file (or a link) of that name
// already exists or the text cannot be written whole.
[[nodiscard]] bool create(const QString &path, const QString &text);
// Replaces the file's text by what `change` makes of the text on the disk, read and
// written under the file's lock, so that writers on other machines take turns and
// none loses what another wrote meanwhile. Written in Windows-1252 when every
// letter fits, else in UTF-8. A file that is there but cannot be read whole is
// left as it is, and the update fails.
[[nodiscard]] bool update(const QString &path,
                          const std::function<QString(const QString &)> &change);
// Adds the text at the end of the file, creating it when missing, on a line of its
// own, and on the disk before it returns; a failure leaves the file as it was.
// A link is not followed.
[[nodiscard]] bool append(const QString &path, const QString &text);
// Why the last write of this thread failed, in French ("le disque est plein").
QString lastError();

// Joins lines, each ended by CR LF.
QString joinLines(const QStringList &lines);

} // namespace TextFile
