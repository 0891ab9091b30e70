/*
 * Prepares the application-wide fonts, translations and dialogs. Prepare runs the steps in turn
 * and ignores a failed translation load, so the program then starts with Qt's untranslated
 * buttons.
 */
#include "desktopsetup.h"

#include "messageboxdialogs.h"
#include "services.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

namespace DesktopSetup {

void installFontSubstitutions() {
    QFont::insertSubstitution(QStringLiteral("habits"), QStringLiteral("Ecolier_court"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

bool installFrenchTranslations(QApplication &app) {
    auto *translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_fr"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // The application is already its parent and would keep the unused translator until exit.
        delete translator;
        return false;
    }
    QApplication::installTranslator(translator);
    return true;
}

double sizeFactor(const QString &family) {
    // A "habits" text asked for at 10 points is drawn at 13; other families keep their size.
    return family.compare(QLatin1String("habits"), Qt::CaseInsensitive) == 0 ? 1.3 : 1.0;
}

void prepare(QApplication &app) {
    installFontSubstitutions();
    installFrenchTranslations(app);
    // Registers a function that builds the dialogs, so no message box object is made here.
    Services::setDefaultDialogs([] { return std::make_unique<MessageBoxDialogs>(); });
}

} // namespace DesktopSetup
