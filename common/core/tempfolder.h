#pragma once

#include <QString>

// The user's own temporary folder, ending with "/": $TMPDIR when it is set, else
// privateTempFolder() under the system's temporary folder.
QString DossierTemp();

// "<base>/readingsuite-<user id>", created with mode 0700. When that name is taken
// by something that is not a private folder of this user (a link, a folder others
// can write to), a fresh private folder under the base is used instead.
QString privateTempFolder(const QString &base);
