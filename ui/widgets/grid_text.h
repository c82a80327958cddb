// How the grids write numbers: the fixed decimals of a field and the general form the
// editors and the length columns use, always with the program's decimal separator.
#pragma once

#include <QString>
#include <optional>

namespace tervana {

// The value with `decimals` fixed decimals (the program's number formatter); "" when empty.
QString FixedText(const std::optional<double>& v, int decimals, char separator);

// The shortest general form of up to 15 significant digits ("12", "11.8"); "" when empty.
QString GeneralText(const std::optional<double>& v, char separator);

}  // namespace tervana
