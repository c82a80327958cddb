// The questions the program asks in a message box, with the Polish captions "Tak" and "Nie"
// on their buttons whatever translations the desktop offers.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace tervana {

// True when the user answers "Tak"; "Nie", Esc and closing the box answer no.
bool AskYesNo(QWidget* parent, const QString& title, const QString& text);

// A message with the button "OK". A `detail` (what the program saw: a key of a file, a line)
// waits behind the box's button that shows the details, so the message itself stays plain.
void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                 const QString& detail = {});

}  // namespace tervana
