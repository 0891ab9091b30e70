#pragma once

#include "resultsfile.h"

#include <QDir>
#include <QFile>
#include <QString>

// A small class's results folder: AB failed lesson 1 then passed it, failed
// lesson 2 three times (one note written with a point), and has a line cut short
// by a power cut; CD chose a code and did no lesson; EF passed lesson 2.
namespace ClassResults {

inline bool write(const QString &folder) {
    const auto file = [&folder](const char *code, const QByteArray &lines) {
        QFile results(folder + u'/' + QLatin1String(code) + QStringLiteral(".csv"));
        const QByteArray bytes = ResultsFile::headerLine().toLatin1() + "\r\n" + lines;
        return results.open(QIODevice::WriteOnly) && results.write(bytes) == bytes.size();
    };
    return QDir().mkpath(folder) &&
           file("AB", "001\t2026/11/02\tLes voyelles\t10\t03\t07,00\r\n"
                      "001\t2026/11/03\tLes voyelles\t10\t01\t09,00\r\n"
                      "002\t2026/11/04\tLe son [o]\t12\t06\t05,00\r\n"
                      "002\t2026/11/05\tLe son [o]\t12\t04\t06.67\r\n"
                      "003\t2026/11/06\tLes syll\r\n"
                      "002\t2026/11/09\tLe son [o]\t12\t03\t07,50\r\n") &&
           file("CD", "") && file("EF", "002\t2026/11/10\tLe son [o]\t12\t00\t10,00\r\n");
}

} // namespace ClassResults
