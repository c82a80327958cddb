// The questions the program asks in a message box, with the Polish captions "Tak" and "Nie"
// on their buttons whatever translations the desktop offers.
#pragma once

#include <QString>

class QWidget;

namespace tervana {

// True when the user answers "Tak"; "Nie", Esc and closing the box answer no.
bool AskYesNo(QWidget* parent, const QString& title, const QString& text);

}  // namespace tervana
