#pragma once

#include <QString>

// Teachers' files name other files Windows-style: backslashes or slashes, any case.
// Resolves such a name against a folder, component by component, taking an exact
// match first and else the first case-insensitive one. Returns the real path, or the
// path as written (with slashes) from the first component that matches nothing.
// An absolute name ("/..." or "\...") ignores the folder.
QString resolveWindowsName(const QString &folder, const QString &name);

// The folder's name with a "/" at its end.
QString withTrailingSlash(const QString &folder);
