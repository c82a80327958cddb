// The edit field of a whole number of metres ("od", "do", a chart length) in the result
// dialogs: 40 px wide, digits only, typed or pasted.
#pragma once

class QLineEdit;
class QWidget;

namespace tervana {

QLineEdit* MetresField(const char* name, QWidget* parent);

}  // namespace tervana
