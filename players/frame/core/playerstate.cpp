#include "playerstate.h"

#include "windowsname.h"

QString PlayerState::ressource(const QString &name) const {
    return resolveWindowsName(ressourcFolder, name);
}

QString PlayerState::partie(const QString &name) const {
    return resolveWindowsName(partiesFolder, name);
}
