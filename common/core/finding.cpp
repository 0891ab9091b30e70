/*
 * Formats findings for display and orders them by shown name, path and line.
 */
#include "finding.h"

#include <algorithm>

QString Finding::text() const {
    const QString where = line > 0 ? QStringLiteral("%1, ligne %2").arg(shown).arg(line) : shown;
    return where + QStringLiteral(" : ") + message;
}

void sortFindings(QList<Finding> &findings) {
    std::stable_sort(findings.begin(), findings.end(), [](const Finding &a, const Finding &b) {
        const int byName = QString::compare(a.shown, b.shown, Qt::CaseInsensitive);
        if (byName != 0) {
            return byName < 0;
        }
        return a.path != b.path ? a.path < b.path : a.line < b.line;
    });
}
