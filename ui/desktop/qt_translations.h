// Qt's own texts (file dialogs, standard buttons, context menus) in Polish, from the
// translations the system keeps for the Qt libraries.
#pragma once

class QTranslator;

namespace tervana {

// Loads "qtbase_pl" from Qt's translations folder and installs it in the application, which
// owns it; nullptr (and Qt's English texts) when the system has no such file.
QTranslator* InstallQtPolishTranslations();

}  // namespace tervana
