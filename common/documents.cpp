/*
 * Opens documents, web addresses and text files with the desktop's applications, reporting the
 * outcome as a code where 32 or less means failure. LanceDocument and LanceTexte do the work
 * without a message; OuvreDocument and OuvreTexte call them and warn the user on failure. A
 * document passes through name resolution, an existence test, a check of its kind and a query for
 * its default application before the desktop opens it. A text file skips the kind check: the
 * command in the text editor's desktop entry is started on it directly.
 */
#include "documents.h"

#include "dialogs.h"
#include "services.h"
#include "windowsname.h"

#include <array>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// Only these three schemes count, because a Windows path such as "C:\a.doc" can also parse as
// having a scheme, "c". Everything else is treated as a file name.
bool isWebAddress(const QString &path) {
    const QUrl url(path);
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("mailto");
}

// True for a file that would run when opened: an executable, a script, a launcher.
bool isProgramFile(const QString &path) {
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    static const std::array<const char *, 9> programTypes = {
        "application/x-executable",
        "application/x-sharedlib",
        "application/x-pie-executable",
        "application/x-shellscript",
        "application/x-desktop",
        "application/x-ms-dos-executable",
        "application/x-msdownload",
        "application/x-msi",
        "application/vnd.microsoft.portable-executable"};
    for (const char *programType : programTypes) {
        if (type.inherits(QLatin1String(programType))) {
            return true;
        }
    }
    // The type may come from the file's name alone, so the first bytes are looked at too: a
    // "notes.txt" that begins with "#!" still counts as a program.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray head = file.read(4);
    return head.startsWith("#!") ||
           head.startsWith("\x7f"
                           "ELF") ||
           head.startsWith("MZ");
}

// What a teacher's file may be to be opened: a document, a sheet, a picture, a
// sound or a web page. Anything else (archives, scripts, programs) is not opened.
bool isOpenableDocument(const QString &path) {
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    static const std::array<const char *, 12> kinds = {
        "application/pdf",
        "application/vnd.oasis.opendocument.",
        "application/msword",
        "application/vnd.openxmlformats-officedocument.",
        "application/vnd.ms-",
        "application/rtf",
        "text/rtf",
        "text/plain",
        "text/csv",
        "text/html",
        "image/",
        "audio/"};
    // The type's own name and its aliases are compared, but not its parents: a shell script
    // inherits from text/plain and would otherwise pass as a text.
    QStringList names = type.aliases();
    names.prepend(type.name());
    for (const QString &name : std::as_const(names)) {
        for (const char *kind : kinds) {
            const QLatin1String allowed(kind);
            // A kind ending in "/", "." or "-" is a prefix, so "image/" admits "image/png"; any
            // other must match whole, so "text/plain" admits only itself.
            const bool family =
                allowed.endsWith(u'/') || allowed.endsWith(u'.') || allowed.endsWith(u'-');
            if (family ? name.startsWith(allowed) : name == allowed) {
                return true;
            }
        }
    }
    return false;
}

// What a desktop entry's main group says of how to start it.
struct Entry {
    QString exec;          // its Exec line
    bool terminal = false; // it runs in a terminal, which no teacher's window opens
};

// An entry that cannot be opened gives an empty Exec line, which launchWith then refuses.
Entry readEntry(const QString &entryPath) {
    Entry read;
    QFile entry(entryPath);
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return read;
    }
    bool mainGroup = false;
    while (!entry.atEnd()) {
        const QString line = QString::fromUtf8(entry.readLine()).trimmed();
        if (line.startsWith(u'[')) {
            // Any other group header switches this off, so the Exec line of an extra action
            // further down does not replace the main one.
            mainGroup = line == QLatin1String("[Desktop Entry]");
        } else if (mainGroup && line.startsWith(QLatin1String("Exec="))) {
            read.exec = line.mid(5);
        } else if (mainGroup && line.startsWith(QLatin1String("Terminal="))) {
            read.terminal = line.mid(9).trimmed() == QLatin1String("true");
        }
    }
    return read;
}

// The Exec line's words with the file in place of its field codes (or after them
// when the line has none), the other codes left out.
QStringList execArguments(const QString &exec, const QString &file) {
    QStringList arguments;
    bool placed = false;
    for (const QString &word : QProcess::splitCommand(exec)) {
        if (word == QLatin1String("%f") || word == QLatin1String("%F")) {
            arguments.append(file);
            placed = true;
        } else if (word == QLatin1String("%u") || word == QLatin1String("%U")) {
            arguments.append(QUrl::fromLocalFile(file).toString());
            placed = true;
        } else if (word.size() == 2 && word.startsWith(u'%') && word != QLatin1String("%%")) {
            continue;
        } else {
            // A doubled percent sign stands for a plain one, which is why "%%" is kept out of the
            // dropped codes above.
            arguments.append(QString(word).replace(QLatin1String("%%"), QLatin1String("%")));
        }
    }
    if (!placed) {
        arguments.append(file);
    }
    return arguments;
}

} // namespace

// A code without a case of its own, such as 0 or 4, gets the general message.
QString DocumentOpener::messageFor(int code) {
    switch (code) {
    case 2:
        return QStringLiteral("Fichier non trouvé");
    case 3:
        return QStringLiteral("Chemin non trouvé");
    case 5:
        return QStringLiteral("Accès refusé ou opération interrompue");
    case 8:
        return QStringLiteral("Mémoire insuffisante");
    case 11:
        return QStringLiteral("Erreur dans le format de fichier");
    case 26:
        return QStringLiteral("Une violation de partage est survenue");
    case 27:
        return QStringLiteral("Association de fichier incomplète");
    case 28:
        return QStringLiteral("DDE Time out");
    case 29:
        return QStringLiteral("DDE transaction failed");
    case 30:
        return QStringLiteral("DDE busy");
    case 31:
        return QStringLiteral("Pas d'extension de fichier ou d'association");
    case 32:
        return QStringLiteral("DLL introuvable");
    default:
        return QStringLiteral("Une erreur est survenue");
    }
}

void DocumentOpener::OuvreDocument(const QString &path) {
    const int code = LanceDocument(path);
    if (code <= 32) {
        Services::dialogs().warning(QStringLiteral("Problème"), messageFor(code));
    }
}

void DocumentOpener::OuvreTexte(const QString &path, int line) {
    const int code = LanceTexte(path);
    if (code == NoAssociation) {
        const QString where = line > 0 ? QStringLiteral(", à la ligne %1").arg(line) : QString();
        Services::dialogs().warning(
            QStringLiteral("Problème"),
            QStringLiteral("Aucun éditeur de texte n'est installé pour ouvrir ce fichier :\n%1\n\n"
                           "Ouvrez-le avec l'éditeur de votre choix%2.")
                .arg(QDir::toNativeSeparators(path), where));
    } else if (code <= 32) {
        Services::dialogs().warning(QStringLiteral("Problème"), messageFor(code));
    }
}

bool DocumentOpener::isDocument(const QString &path) {
    return !isProgramFile(path) && isOpenableDocument(path);
}

int DesktopDocumentOpener::LanceDocument(const QString &path) {
    if (isWebAddress(path)) {
        // Without a browser the desktop's opener starts and fails out of sight.
        const QUrl url(path);
        // An answer of "?" is not empty, so when the query itself fails the desktop is still asked
        // to open the address.
        if (defaultApplication(QStringLiteral("x-scheme-handler/") + url.scheme().toLower())
                .isEmpty()) {
            return NoAssociation;
        }
        return launch(url) ? Opened : NoAssociation;
    }
    // With no folder given, a relative name is looked up from the program's current directory.
    const QString real = resolveWindowsName(QString(), path);
    const QFileInfo info(real);
    if (real.isEmpty() || !info.exists()) {
        // For a missing /srv/a.txt this is FileNotFound when /srv exists, and PathNotFound when it
        // does not.
        return info.absoluteDir().exists() ? FileNotFound : PathNotFound;
    }
    // A folder has no content to check and goes straight to the lookup of its application. A file
    // must be readable and of an accepted kind, and both refusals give the same code.
    if (info.isFile()) {
        QFile file(real);
        if (!file.open(QIODevice::ReadOnly) || !isDocument(real)) {
            return AccessDenied;
        }
    }
    const QString mimeType = QMimeDatabase().mimeTypeForFile(info).name();
    if (defaultApplication(mimeType).isEmpty()) {
        return NoAssociation;
    }
    return launch(QUrl::fromLocalFile(info.absoluteFilePath())) ? Opened : NoAssociation;
}

// The editor is the one set for text/plain, whatever the file's own type, so a web page opens as
// its source. A folder is refused here, unlike in LanceDocument.
int DesktopDocumentOpener::LanceTexte(const QString &path) {
    const QString real = resolveWindowsName(QString(), path);
    const QFileInfo info(real);
    if (real.isEmpty() || !info.isFile()) {
        return info.absoluteDir().exists() ? FileNotFound : PathNotFound;
    }
    const QString editor = defaultApplication(QStringLiteral("text/plain"));
    // Here "?" counts as a failure, because a real desktop entry name is needed to find the
    // command.
    if (editor.isEmpty() || editor == QLatin1String("?")) {
        return NoAssociation;
    }
    return launchWith(editor, info.absoluteFilePath()) ? Opened : NoAssociation;
}

bool DesktopDocumentOpener::launchWith(const QString &desktopId, const QString &file) {
    const QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, desktopId);
    const Entry entry = readEntry(path);
    const QStringList command = execArguments(entry.exec, file);
    // An editor of the terminal (vi, nano) would start where nobody sees it.
    if (path.isEmpty() || entry.terminal || command.size() < 2) {
        return false;
    }
    // No shell is involved, so the file name needs no quoting. True means that the program
    // started, not that it managed to open the file.
    return QProcess::startDetached(command.first(), command.mid(1));
}

// An empty answer means that no application is set for the type; "?" means that the question could
// not be answered. Callers depend on the difference.
QString DesktopDocumentOpener::defaultApplication(const QString &mimeType) const {
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    // The caller is blocked for up to five seconds; a missing xdg-mime also ends up here, since a
    // process that did not start never finishes.
    if (!query.waitForFinished(5000) || query.exitStatus() != QProcess::NormalExit) {
        return QStringLiteral("?");
    }
    return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

bool DesktopDocumentOpener::launch(const QUrl &url) {
    return QDesktopServices::openUrl(url);
}
