#include "textfile.h"

#include "busyretry.h"
#include "filelock.h"
#include "fileservices.h"
#include "logging.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QThread>
#include <sys/stat.h>
#include <unistd.h>

namespace {

thread_local QString lastFailure;

// Logs a write that failed with the error number, keeps its reason and answers false.
bool failed(const QString &path, int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        lastFailure = QStringLiteral("le disque est plein");
        break;
    case EACCES:
    case EPERM:
    case EROFS:
        lastFailure = QStringLiteral("le dossier ne peut pas être modifié");
        break;
    case EEXIST:
        lastFailure = QStringLiteral("un fichier de ce nom existe déjà");
        break;
    case ENOENT:
    case ENOTDIR:
        lastFailure = QStringLiteral("le dossier n'existe pas");
        break;
    case EIO:
        lastFailure = QStringLiteral("le fichier déjà là n'a pas pu être lu en entier");
        break;
    case EBUSY:
        lastFailure = QStringLiteral("un autre programme écrit ce fichier depuis trop longtemps");
        break;
    default:
        lastFailure = QString::fromLocal8Bit(std::strerror(error));
        break;
    }
    qCWarning(lcFiles).noquote() << "écriture impossible :" << path << "-" << lastFailure;
    return false;
}

// Windows-1252 characters 0x80..0x9F; the five undefined ones map to their C1 control.
constexpr std::array<char16_t, 32> kHighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool hasNonAscii(const QByteArray &bytes) {
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return true;
        }
    }
    return false;
}

// True when the bytes hold a well-formed UTF-8 sequence of two to four bytes.
bool holdsUtf8Letter(const QByteArray &bytes) {
    const auto at = [&bytes](qsizetype i) {
        return static_cast<unsigned char>(bytes.at(i));
    };
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const unsigned char lead = at(i);
        const int following = lead >= 0xC2 && lead <= 0xDF   ? 1
                              : lead >= 0xE0 && lead <= 0xEF ? 2
                              : lead >= 0xF0 && lead <= 0xF4 ? 3
                                                             : 0;
        if (following == 0 || i + following >= bytes.size()) {
            continue;
        }
        bool whole = true;
        for (int k = 1; k <= following; ++k) {
            whole = whole && (at(i + k) & 0xC0) == 0x80;
        }
        if (whole) {
            return true;
        }
    }
    return false;
}

// True when the bytes hold non-ASCII characters and are valid UTF-8 (then decoded
// into text when it is given).
bool readsAsUtf8(const QByteArray &bytes, QString *text) {
    if (!hasNonAscii(bytes)) {
        return false;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(bytes);
    if (utf8.hasError()) {
        return false;
    }
    if (text != nullptr) {
        *text = decoded;
    }
    return true;
}

QString decodeWindows1252(const QByteArray &bytes) {
    QString text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b <= 0x9F) {
            text.append(QChar(kHighTable[b - 0x80]));
        } else {
            text.append(QChar(static_cast<char16_t>(b)));
        }
    }
    return text;
}

char encodeChar(QChar ch) {
    const char16_t u = ch.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
        return static_cast<char>(u);
    }
    for (std::size_t i = 0; i < kHighTable.size(); ++i) {
        if (kHighTable[i] == u) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

// Writes every byte, however many calls it takes; false at the first failure.
bool writeAll(int descriptor, const QByteArray &bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
            ::write(descriptor, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        done += written;
    }
    return true;
}

// The file's size as its server has it now, not as this machine last saw it (a
// file on a school's server that another machine has just written); -1 on failure.
off_t freshSize(int descriptor) {
    struct statx info {};
    if (::statx(descriptor, "", AT_EMPTY_PATH | AT_STATX_FORCE_SYNC, STATX_SIZE, &info) == 0) {
        return off_t(info.stx_size);
    }
    struct stat plain {};
    return ::fstat(descriptor, &plain) == 0 ? plain.st_size : -1;
}

bool missing(const QByteArray &path) {
    struct stat info {};
    return ::lstat(path.constData(), &info) != 0 && errno == ENOENT;
}

// Where the file stands while its replacement takes its place, on a server that
// cannot rename over a file: one name for each file, so that what a writer
// stopped there (a machine switched off) left is found again.
QByteArray asideName(const QByteArray &target) {
    const QFileInfo file(QFile::decodeName(target));
    return QFile::encodeName(file.absolutePath() + QStringLiteral("/.ancien-") + file.fileName());
}

// Renames the file; true also when the call failed but the server did it (a client
// of a school's server may lose the answer to a rename that took place).
bool moved(const QByteArray &from, const QByteArray &to) {
    if (retryWhileBusy([&] { return ::rename(from.constData(), to.constData()); }) == 0) {
        return true;
    }
    const int error = errno;
    if (missing(from) && !missing(to)) {
        return true;
    }
    errno = error;
    return false;
}

// Puts the new file in the old one's place. Some clients of a school's server
// cannot rename over a file that exists ("File exists"), and some remove it first
// and then fail: there the old file is moved aside, the new one takes its place,
// and the old one is removed, or put back when the new one cannot take its place.
bool putInPlace(const QByteArray &temporary, const QByteArray &target) {
    if (moved(temporary, target)) {
        return true;
    }
    const int refused = errno;
    if (missing(target)) {
        return moved(temporary, target);
    }
    if (refused != EEXIST) {
        errno = refused;
        return false;
    }
    const QByteArray aside = asideName(target);
    // One left there by a write that ended once its new file was in place.
    ::unlink(aside.constData());
    if (!moved(target, aside)) {
        return false;
    }
    if (!moved(temporary, target)) {
        const int error = errno;
        moved(aside, target);
        errno = error;
        return false;
    }
    ::unlink(aside.constData());
    return true;
}

// A file found missing while it stands aside (its writer was stopped between the
// two renames) is put back, so that the write that follows keeps what it held.
void takeBackAside(const QString &path) {
    const QByteArray target = QFile::encodeName(path);
    const QByteArray aside = asideName(target);
    if (missing(target) && !missing(aside) && moved(aside, target)) {
        qCInfo(lcFiles).noquote() << "fichier remis en place après une écriture interrompue :"
                                  << path;
    }
}

// The file's bytes, and the size that its server gives it at the moment of the read
// (-1 when unknown), which tells a read that came back short.
QByteArray readSized(const QString &name, off_t *size) {
    // A file missing while it stands aside is read where it stands.
    const QByteArray aside = asideName(QFile::encodeName(name));
    const QString path =
        missing(QFile::encodeName(name)) && !missing(aside) ? QFile::decodeName(aside) : name;
    const QString refused = refusedFile(path, FileLimits::kText);
    if (!refused.isEmpty()) {
        if (QFileInfo::exists(path)) {
            qCWarning(lcFiles).noquote() << "lecture refusée :" << path << "-" << refused;
        }
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // Another machine may have just replaced the file: its size is asked of the
    // server, so that the read is not cut at the size this machine remembers.
    const off_t fresh = freshSize(file.handle());
    if (size != nullptr) {
        *size = fresh;
    }
    return file.read(FileLimits::kText);
}

// An error of a school's server that a moment later may be gone (its connection
// busy, a request or its answer lost): the write is tried again.
bool passing(int error) {
    return error == EIO || error == ETIMEDOUT || error == EAGAIN || error == ECONNRESET;
}

constexpr int kWriteTries = 3;
constexpr unsigned long kPassingPause = 150;

// One try at appending a line: its error (0 when written whole), the file's size
// before it and the bytes written at its end.
struct Appended {
    int error = 0;
    off_t former = -1;
    QByteArray bytes;
};

Appended appendOnce(const QByteArray &name, const QByteArray &line) {
    Appended tried;
    const int descriptor = retryWhileBusy([&name] {
        return ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    });
    if (descriptor < 0) {
        tried.error = errno;
        return tried;
    }
    tried.former = freshSize(descriptor);
    tried.bytes = line;
    // A line torn by an earlier failure is ended, so that this one stands alone.
    char last = 0;
    if (tried.former > 0 &&
        (::pread(descriptor, &last, 1, tried.former - 1) != 1 || (last != '\n' && last != '\r'))) {
        tried.bytes.prepend("\r\n");
    }
    const bool whole = tried.former >= 0 &&
                       ::lseek(descriptor, tried.former, SEEK_SET) == tried.former &&
                       writeAll(descriptor, tried.bytes) && ::fsync(descriptor) == 0;
    tried.error = whole ? 0 : errno;
    if (!whole && tried.former >= 0 && ::ftruncate(descriptor, tried.former) == 0) {
        // What could not be written whole is taken back: the file is as it was.
        ::fsync(descriptor);
    }
    if (::close(descriptor) != 0 && tried.error == 0) {
        tried.error = errno;
    }
    return tried;
}

// Whether a try that answered an error left its bytes whole at the file's end all
// the same: the file has grown by them and ends with them.
bool landed(const QByteArray &name, const Appended &tried) {
    if (tried.former < 0 || tried.bytes.isEmpty()) {
        return false;
    }
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    const off_t size = freshSize(descriptor);
    QByteArray end(tried.bytes.size(), '\0');
    const bool grown = size == tried.former + off_t(tried.bytes.size()) &&
                       ::pread(descriptor, end.data(), std::size_t(end.size()), tried.former) ==
                           ssize_t(end.size());
    ::close(descriptor);
    return grown && end == tried.bytes;
}

mode_t currentUmask() {
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// One try at replacing the file: 0 when done, else the error. The bytes go to a
// new file beside the old one, which they replace only once they are whole on the
// disk: a full disk leaves the old file as it was, and a link planted at the name
// is replaced, never followed.
int replaceOnce(const QString &path, const QByteArray &bytes) {
    const QByteArray target = QFile::encodeName(path);
    QByteArray temporary = QFile::encodeName(QFileInfo(path).absolutePath() +
                                             QStringLiteral("/.enregistrement-XXXXXX"));
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        return errno;
    }
    // The new file keeps the old one's permissions; a new one gets the usual ones.
    struct stat old {};
    const mode_t mode = ::lstat(target.constData(), &old) == 0 && S_ISREG(old.st_mode)
                            ? (old.st_mode & 07777)
                            : (0666 & ~currentUmask());
    const bool whole =
        writeAll(descriptor, bytes) && ::fchmod(descriptor, mode) == 0 && ::fsync(descriptor) == 0;
    int error = whole ? 0 : errno;
    const bool closed = ::close(descriptor) == 0;
    error = error != 0 || closed ? error : errno;
    if (!whole || !closed || !putInPlace(temporary, target)) {
        error = error != 0 ? error : errno;
        ::unlink(temporary.constData());
        return error;
    }
    return 0;
}

} // namespace

namespace TextFile {

QString decode(const QByteArray &bytes) {
    QString text;
    if (readsAsUtf8(bytes, &text)) {
        if (text.startsWith(QChar(0xFEFF))) {
            text.remove(0, 1);
        }
        return text;
    }
    return decodeWindows1252(bytes);
}

Encoding encodingOf(const QByteArray &bytes) {
    return readsAsUtf8(bytes, nullptr) ? Encoding::Utf8 : Encoding::Windows1252;
}

QString decodeAs(const QByteArray &bytes, Encoding encoding) {
    return encoding == Encoding::Utf8 ? QString::fromUtf8(bytes) : decodeWindows1252(bytes);
}

QByteArray encodeAs(const QString &text, Encoding encoding) {
    return encoding == Encoding::Utf8 ? text.toUtf8() : encode(text);
}

bool isWindows1252OrUtf8(const QByteArray &bytes) {
    if (bytes.contains('\0')) {
        return false;
    }
    if (readsAsUtf8(bytes, nullptr)) {
        return true;
    }
    return !holdsUtf8Letter(bytes) && std::none_of(bytes.cbegin(), bytes.cend(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b >= 0x80 && b <= 0x9F && kHighTable[b - 0x80] == b;
    });
}

QByteArray encode(const QString &text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar ch : text) {
        bytes.append(encodeChar(ch));
    }
    return bytes;
}

QStringList splitLines(const QString &text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == u'\r' || ch == u'\n') {
            lines.append(text.mid(start, i - start));
            if (ch == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    if (start < text.size()) {
        lines.append(text.mid(start));
    }
    return lines;
}

void removeLeftovers(const QString &folder) {
    constexpr qint64 kOldSeconds = 10 * 60;
    const QDateTime old = QDateTime::currentDateTime().addSecs(-kOldSeconds);
    const QFileInfoList leftovers = QDir(folder).entryInfoList(
        {QStringLiteral(".enregistrement-??????")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &leftover : leftovers) {
        if (leftover.lastModified() < old && QFile::remove(leftover.absoluteFilePath())) {
            qCInfo(lcFiles).noquote()
                << "reste d'une écriture interrompue effacé :" << leftover.absoluteFilePath();
        }
    }
}

QString asidePath(const QString &path) {
    return QFile::decodeName(asideName(QFile::encodeName(path)));
}

QByteArray readBytes(const QString &path) {
    return readSized(path, nullptr);
}

QString read(const QString &path) {
    return decode(readBytes(path));
}

QStringList readLines(const QString &path) {
    return splitLines(read(path));
}

bool fitsWindows1252(const QString &text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar ch) { return ch == u'?' || encodeChar(ch) != '?'; });
}

bool write(const QString &path, const QString &text) {
    return replaceWith(path, encode(text));
}

bool writeUtf8(const QString &path, const QString &text) {
    return replaceWith(path, text.toUtf8());
}

bool writeText(const QString &path, const QString &text) {
    return fitsWindows1252(text) ? write(path, text) : writeUtf8(path, text);
}

bool replaceWith(const QString &path, const QByteArray &bytes) {
    int error = 0;
    for (int attempt = 0; attempt < kWriteTries; ++attempt) {
        if (attempt > 0) {
            QThread::msleep(kPassingPause * attempt);
        }
        error = replaceOnce(path, bytes);
        if (error == 0) {
            return true;
        }
        if (!passing(error)) {
            break;
        }
    }
    return failed(path, error);
}

bool create(const QString &path, const QString &text) {
    // Under the file's lock: some clients of a school's server let two machines
    // that create one file at the same moment both believe they made it.
    const FileLock lock(path);
    if (!lock.mayWrite()) {
        return failed(path, EBUSY);
    }
    takeBackAside(path);
    const QByteArray name = QFile::encodeName(path);
    const int descriptor = retryWhileBusy([&name] {
        return ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    });
    if (descriptor < 0) {
        return failed(path, errno);
    }
    const bool whole = writeAll(descriptor, encode(text)) && ::fsync(descriptor) == 0;
    const int error = whole ? 0 : errno;
    if (::close(descriptor) != 0 || !whole) {
        const int reason = error != 0 ? error : errno;
        ::unlink(QFile::encodeName(path).constData());
        return failed(path, reason);
    }
    return true;
}

namespace {

// Reads the whole file before it is replaced: true with its bytes, or with none
// when there is no file or an empty one; false when a file is there that cannot be
// read whole (larger than a text may be, not a regular file, or a server that did
// not answer), after a few tries, so that it is not replaced by a text that lost
// what it held. A client of a school's server may answer a read with nothing, or
// with less than the file holds, or say the file missing while another machine
// replaces it: a read is taken when it holds the size that the server gives, and
// "nothing there" only when every look says so for a while, in a folder that is
// there: a client that lost the server for a moment shows no folder at all, and
// the list it did not see is not an empty one.
bool folderThere(const QString &path) {
    struct stat info {};
    return ::stat(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &info) == 0 &&
           S_ISDIR(info.st_mode);
}

bool readBeforeReplacing(const QString &path, QByteArray *bytes) {
    constexpr int kTries = 12;
    constexpr int kNothingTimes = 5;
    int nothing = 0;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        off_t size = -1;
        *bytes = readSized(path, &size);
        if (!bytes->isEmpty() && bytes->size() >= size) {
            return true;
        }
        struct stat info {};
        const bool found = ::lstat(QFile::encodeName(path).constData(), &info) == 0;
        const bool none = found ? S_ISREG(info.st_mode) && info.st_size == 0 && size <= 0
                                : errno == ENOENT && folderThere(path);
        nothing = bytes->isEmpty() && none ? nothing + 1 : 0;
        if (nothing == kNothingTimes) {
            return true;
        }
        QThread::msleep(40);
    }
    return false;
}

} // namespace

bool update(const QString &path, const std::function<QString(const QString &)> &change) {
    const FileLock lock(path);
    if (!lock.mayWrite()) {
        return failed(path, EBUSY);
    }
    takeBackAside(path);
    QByteArray bytes;
    if (!readBeforeReplacing(path, &bytes)) {
        return failed(path, EIO);
    }
    const QString text = change(decode(bytes));
    return writeText(path, text);
}

bool append(const QString &path, const QString &text) {
    // Several programs may append to one file (a class on a school's server): one
    // at a time, each at the end as it then is.
    const FileLock lock(path);
    if (!lock.mayWrite()) {
        return failed(path, EBUSY);
    }
    takeBackAside(path);
    const QByteArray name = QFile::encodeName(path);
    const QByteArray line = encode(text);
    int error = 0;
    for (int attempt = 0; attempt < kWriteTries; ++attempt) {
        if (attempt > 0) {
            QThread::msleep(kPassingPause * attempt);
        }
        Appended tried = appendOnce(name, line);
        // A write whose answer was lost may have landed whole all the same.
        if (tried.error == 0 || landed(name, tried)) {
            return true;
        }
        error = tried.error;
        if (!passing(error)) {
            break;
        }
    }
    return failed(path, error);
}

QString lastError() {
    return lastFailure;
}

QString joinLines(const QStringList &lines) {
    QString text;
    for (const QString &line : lines) {
        text += line + QStringLiteral("\r\n");
    }
    return text;
}

} // namespace TextFile
