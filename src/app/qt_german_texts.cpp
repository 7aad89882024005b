/*
 * Loads qtbase_de from Qt's installed translations folder and installs it on the application.
 */
#include "app/qt_german_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace orvan::app {

bool installQtGermanTexts(QCoreApplication& application)
{
    // Parented to the application so it lives for the run; deleted at once when loading fails.
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace orvan::app
