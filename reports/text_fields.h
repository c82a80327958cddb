// Number and text fields of the plain-text report: fixed-width decimal fields with a point,
// the two-decimal values of the parameter lines, and padding counted in characters.
#pragma once

#include <string>
#include <string_view>

namespace tervana {

// The value with d decimals, halves away from zero, always with a point. The halves are
// judged on the decimal value the double stands for (its shortest round-trip form), so a
// stored 0.15 written with one decimal gives "0.2", as the user reads it.
std::string FixedDecimal(int decimals, double value);

// FixedDecimal right-aligned in a field of `width` characters; a text that fills the field or
// is longer widens it, one blank before it, so that it never runs into the field before.
std::string FixedField(int width, int decimals, double value);

// The shared two-decimal format with a point whatever the system separator: "0.70".
std::string FileDecimal2(double value);

// Padding counted in characters (UTF-8 code points), never cutting a longer text.
std::string PadLeft(std::string_view text, std::size_t width);
std::string PadRight(std::string_view text, std::size_t width);

}  // namespace tervana
