#pragma once

#include <memory>
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Small sound fixtures made with sox and lame; the path of the made file, or an
// empty text (and a test failure message in *error) when the tools fail.
namespace Fixtures {

QString makeTone(const QString &folder, const QString &name, double seconds, QString *error,
                 const QString &wave = QStringLiteral("sine"));
// Writes the bytes as the whole file; false when it cannot.
bool writeFile(const QString &path, const QByteArray &content);
// Puts QT_QPA_PLATFORM, HOME and the XDG folders of the test into a private folder.
void isolateEnvironment();
// Points $TMPDIR at a new empty folder (the previous one is removed first, so
// that the new one is not made inside it).
void freshTempFolder(std::unique_ptr<QTemporaryDir> &folder);

} // namespace Fixtures
