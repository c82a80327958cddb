// Qt's own dialogs and buttons speak Polish once the program loads Qt's translations.
#include "ui/desktop/qt_translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

namespace tervana {
namespace {

// The file dialogs and standard buttons were in English ("Look in", "Cancel", "Yes").
TEST(QtTranslations, FileDialogAndButtonTextsArePolish) {
    QTranslator* polish = InstallQtPolishTranslations();
    ASSERT_NE(polish, nullptr) << "qtbase_pl.qm is missing (qt6-translations-l10n)";
    const struct {
        const char* context;
        const char* english;
    } texts[] = {
        {"QPlatformTheme", "Cancel"}, {"QPlatformTheme", "&Yes"},     {"QPlatformTheme", "Save"},
        {"QFileDialog", "Look in:"},  {"QFileDialog", "File &name:"},
    };
    for (const auto& t : texts)
        EXPECT_NE(QCoreApplication::translate(t.context, t.english), QString::fromUtf8(t.english))
            << t.context << " " << t.english;
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Anuluj"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Tak"));
    // The other window tests read Qt's texts untranslated.
    QCoreApplication::removeTranslator(polish);
    delete polish;
}

}  // namespace
}  // namespace tervana
