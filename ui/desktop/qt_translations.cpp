/*
 * Loads Qt's own Polish translation from Qt's translations folder and installs it in the running
 * application.
 */
#include "ui/desktop/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tervana {

QTranslator* InstallQtPolishTranslations() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator))
        return translator;
    // On a failed load or install the translator is deleted, even though the application is its
    // parent.
    delete translator;
    return nullptr;
}

}  // namespace tervana
