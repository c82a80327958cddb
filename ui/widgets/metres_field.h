// The edit fields of numbers: the field of a whole number of metres ("od", "do", a chart
// length) in the result dialogs, 40 px wide, digits only, typed or pasted; and what a typed
// key meets in any number field.
#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace tervana {

QLineEdit* MetresField(const char* name, QWidget* parent);

// The field's text without its selected part, which a typed key replaces.
QString TextBesideSelection(const QLineEdit* edit);

}  // namespace tervana
