/*
 * Reads and edits keyed text entirely in memory; only LitFichier and EcritFichier touch the disk.
 * Lookups rely on CR LF line ends, which LitFichier provides. To change an entry, a caller reads
 * the text, passes it through EcritCle and writes the result back.
 */
#include "keyfile.h"

#include "coreservices.h"
#include "dialogs.h"
#include "textfile.h"

#include <cmath>
#include <QRegularExpression>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Only warns: the caller goes on with the key as it is.
void checkKey(const QString &key) {
    if (!key.startsWith(u'[') || !key.endsWith(u']')) {
        Services::dialogs().warning(QStringLiteral("Débogage programme."),
                                    QStringLiteral("Attention : Erreur dans la clé ") + key +
                                        kCrLf +
                                        QStringLiteral("Le programme va néanmoins continuer."));
    }
}

QString endedByCrLf(const QString &text) {
    return text.endsWith(kCrLf) ? text : text + kCrLf;
}

} // namespace

namespace KeyFile {

QString LitFichier(const QString &path) {
    // A line ends at CR LF, a lone CR or a lone LF (a file saved by a Linux editor).
    return TextFile::joinLines(TextFile::readLines(path));
}

bool EcritFichier(const QString &path, const QString &text) {
    return TextFile::write(path, text + kCrLf);
}

QString LitCle(const QString &key, const QString &text) {
    checkKey(key);
    // With a final CR LF ensured, a value on the last line also has an end to find.
    const QString ended = endedByCrLf(text);
    const qsizetype at = ended.indexOf(key);
    if (at < 0) {
        // An absent key and a key without a value both give an empty string, so callers can't tell
        // them apart.
        return {};
    }
    const qsizetype start = at + key.size();
    const qsizetype end = ended.indexOf(kCrLf, start);
    return ended.mid(start, end - start).trimmed();
}

int lineOf(const QString &key, const QString &text) {
    const qsizetype at = text.indexOf(key);
    if (at < 0) {
        return 0;
    }
    const QStringView before = QStringView(text).left(at);
    return static_cast<int>(before.count(u'\n') + 1);
}

QString EcritCle(const QString &key, const QString &text, const QString &value) {
    QString result = endedByCrLf(text);
    const qsizetype at = result.indexOf(key);
    if (at >= 0) {
        const qsizetype start = at + key.size();
        const qsizetype end = result.indexOf(kCrLf, start);
        // Only the value is swapped: "[SCORE]65" with "075" becomes "[SCORE]075", and the lines
        // around it stay.
        result = result.left(start) + value + result.mid(end);
    } else {
        result += key + value + kCrLf;
    }
    if (result.size() > 2) {
        // The last CR LF is taken off because EcritFichier adds one; otherwise each rewrite would
        // lengthen the file by a blank line.
        result.chop(2);
    }
    return result;
}

double number(const QString &value) {
    // Text after the number is ignored: "12.5 cm" gives 12.5, and "3,5" gives 3 because a comma
    // ends it.
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
    const QRegularExpressionMatch match = leading.match(value);
    return match.hasMatch() ? match.captured(1).toDouble() : 0.0;
}

int integer(const QString &value) {
    // Clamped before the cast, since converting a double too large for an int is undefined. 2.5
    // gives 2 and 3.5 gives 4.
    return static_cast<int>(std::clamp(std::nearbyint(number(value)), -32768.0, 32767.0));
}

QString multiLine(const QString &value) {
    QString text = value;
    return text.replace(u'|', kCrLf);
}

} // namespace KeyFile
