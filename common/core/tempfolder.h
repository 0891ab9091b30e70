#pragma once

#include <QString>

// The user's own temporary folder, ending with "/", found by the same rule in every
// program and in the companion game: $TMPDIR when it is a folder of the user's own
// that no one else can write; else $XDG_RUNTIME_DIR when it is one; else
// "readingsuite/<this machine's name>" in the user's cache folder, made with mode
// 0700 (a home folder on a school's server is shared by its machines). Never a shared
// folder, never a random one: when none of these is safe, a message says so and
// the user's home folder is used.
QString DossierTemp();

// A real folder (not a link) of this user that no one else can write to.
bool isOwnFolder(const QString &path);
