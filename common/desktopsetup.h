#pragma once

class QApplication;

// What every program does once its QApplication exists: the design's font names
// mapped to the installed ones, Qt's own dialogs in French.
namespace DesktopSetup {

void installFontSubstitutions();
// Loads Qt's French translations so that standard buttons read "Oui", "Non", "Annuler".
// True when they were found.
bool installFrenchTranslations(QApplication &app);
void prepare(QApplication &app);

} // namespace DesktopSetup
