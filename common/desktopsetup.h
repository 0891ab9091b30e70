#pragma once

#include <QString>

class QApplication;

// What every program does once its QApplication exists: the design's font names
// mapped to the installed ones, Qt's own dialogs in French.
namespace DesktopSetup {

void installFontSubstitutions();
// Loads Qt's French translations so that standard buttons read "Oui", "Non", "Annuler".
// True when they were found.
bool installFrenchTranslations(QApplication &app);
void prepare(QApplication &app);
// How much larger than asked a design font is drawn: the school cursive that
// stands for "habits" draws its letters half as high as Arial at the same size.
double sizeFactor(const QString &family);

} // namespace DesktopSetup
