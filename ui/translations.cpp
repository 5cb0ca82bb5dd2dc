/*
 * Loads Qt's German base catalogue from disk and registers it for text lookups.
 */
#include "ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace greedy::ui {

bool InstallGermanQtTexts(QCoreApplication& app)
{
    // Installing takes no ownership; the app as parent keeps the translator alive while in use.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace greedy::ui
