#include "keydocument.h"

#include "keyfile.h"

#include <QRegularExpression>

namespace {

// The group of a key: "[01_02_" for an item, "[01_" for a screen, "[" for the
// exercise's own keys.
QString groupOf(const QString &key) {
    static const QRegularExpression item(QStringLiteral(R"(^\[\d\d_\d\d_)"));
    static const QRegularExpression screen(QStringLiteral(R"(^\[\d\d_)"));
    if (const QRegularExpressionMatch match = item.match(key); match.hasMatch()) {
        return match.captured();
    }
    if (const QRegularExpressionMatch match = screen.match(key); match.hasMatch()) {
        return match.captured();
    }
    return QStringLiteral("[");
}

// The key that begins a line, if any: "[01_FOND]".
QString keyOfLine(const QString &line) {
    static const QRegularExpression key(QStringLiteral(R"(^\s*(\[[A-Z0-9_]+\]))"));
    const QRegularExpressionMatch match = key.match(line);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString numberText(double number) {
    return QString::number(number, 'g', 10);
}

} // namespace

KeyDocument::KeyDocument(const QByteArray &bytes) : document_(bytes) {}

qsizetype KeyDocument::lineOf(const QString &key) const {
    for (qsizetype at = 0; at < document_.lineCount(); ++at) {
        if (document_.line(at).contains(key)) {
            return at;
        }
    }
    return -1;
}

QString KeyDocument::value(const QString &key) const {
    const qsizetype at = lineOf(key);
    if (at < 0) {
        return {};
    }
    const QString line = document_.line(at);
    return line.mid(line.indexOf(key) + key.size()).trimmed();
}

qsizetype KeyDocument::placeFor(const QString &key) const {
    // After the last entry of the key's item, else of its screen, else of the
    // exercise's own keys (before the first screen), else at the end.
    const QString group = groupOf(key);
    const QString screen = group.left(4);
    qsizetype sameGroup = -1;
    qsizetype sameScreen = -1;
    qsizetype exercise = -1;
    for (qsizetype at = 0; at < document_.lineCount(); ++at) {
        const QString lineKey = keyOfLine(document_.line(at));
        if (lineKey.isEmpty()) {
            continue;
        }
        const QString lineGroup = groupOf(lineKey);
        if (lineGroup == group) {
            sameGroup = at;
        }
        if (group != u"[" && lineGroup.startsWith(screen)) {
            sameScreen = at;
        }
        if (lineGroup == u"[" && group == u"[") {
            exercise = at;
        }
    }
    const qsizetype after = sameGroup >= 0 ? sameGroup : sameScreen >= 0 ? sameScreen : exercise;
    if (after >= 0) {
        return after + 1;
    }
    if (group == u"[") {
        // Before the first screen's entries.
        for (qsizetype at = 0; at < document_.lineCount(); ++at) {
            if (groupOf(keyOfLine(document_.line(at))) != u"[") {
                return at;
            }
        }
    }
    // A new screen goes after the screens before it.
    qsizetype last = document_.lineCount();
    while (last > 0 && document_.line(last - 1).trimmed().isEmpty()) {
        --last;
    }
    for (qsizetype at = 0; at < document_.lineCount(); ++at) {
        const QString lineKey = keyOfLine(document_.line(at));
        if (!lineKey.isEmpty() && groupOf(lineKey) != u"[" && lineKey.mid(1, 2) > key.mid(1, 2)) {
            return at;
        }
    }
    return last;
}

void KeyDocument::setValue(const QString &key, const QString &value) {
    const qsizetype at = lineOf(key);
    if (at < 0) {
        // An absent key reads as empty: an empty value needs no line.
        if (!value.trimmed().isEmpty()) {
            document_.insertLine(placeFor(key), key + value);
        }
        return;
    }
    if (this->value(key) == value.trimmed()) {
        return;
    }
    const QString line = document_.line(at);
    document_.setLine(at, line.left(line.indexOf(key)) + key + value);
}

void KeyDocument::setNumber(const QString &key, double number) {
    // An absent key reads as 0, as a value that does not begin with a number does.
    if (KeyFile::number(value(key)) == number && (contains(key) || number == 0)) {
        return;
    }
    setValue(key, numberText(number));
}

void KeyDocument::remove(const QString &key) {
    const qsizetype at = lineOf(key);
    if (at >= 0) {
        document_.removeLine(at);
    }
}

void KeyDocument::removeGroup(const QString &prefix) {
    for (qsizetype at = document_.lineCount() - 1; at >= 0; --at) {
        if (keyOfLine(document_.line(at)).startsWith(prefix)) {
            document_.removeLine(at);
        }
    }
}
