/*
 * Loads Qt's Japanese base catalogue and installs it for the whole application.
 */
#include "platform/QtJapanese.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace orvane {

bool installQtJapanese()
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    // Parented to the application, which owns it once loaded; a failed load deletes it here.
    if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace orvane
