// The keystroke filter of the dialogs' number fields: digits and backspace pass, a comma or
// a point is entered as the system's decimal separator, every other typed character is
// dropped. Keys that type nothing (arrows, Tab, Enter, Esc) keep their usual meaning; a
// pasted text is taken as if typed.
#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

namespace tervana {

// What a dialog's number field says, under the field, when it drops a typed key; the field
// keeps it in its property "droppedKeyNotice".
QString DroppedKeyNotice(char separator);

class DecimalFieldKeys : public QObject {
    Q_OBJECT
public:
    DecimalFieldKeys(char separator, QObject* parent);
    // Installs one filter object on the field; it lives as long as the field.
    static void install(QLineEdit* field, char separator);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    char separator_;
};

}  // namespace tervana
