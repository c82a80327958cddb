// Number routines shared by every layer: reading, formatting and filtering the numbers the
// user types and the files carry, and the decimal rounding the standard's tables rely on.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/decimal.h"

namespace tervana {

// A text that is no number. The message names the text, in Polish, for the message box.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const std::string& text);
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// Strict conversion of a field's text with the given decimal separator: optional blanks
// around, an optional sign, digits with at most one separator, an optional exponent.
// Throws ConversionError for anything else (a lone separator, two separators, "").
double FieldToNumber(std::string_view text, char separator);
// Whole number of a digits-only field (counts, lengths in whole metres).
int FieldToInteger(std::string_view text);

// Reads a number from a settings or project file: blanks around it dropped, an optional sign
// first, digits, and a comma or a point as the writer's separator: the first of them (the last
// character excluded) that is not `separator` is replaced everywhere by it, so "1,5" and "1.5"
// both read on any system. Any other character ("12 500", "1e4", "12_500") throws
// ConversionError naming the text.
double ParseNumber(std::string_view text, char separator);

// Fixed-point text with n decimals: rounded to 4 decimals first (halves to even), then to
// n decimals with halves away from zero, so 0.125 gives "0.13". Both halves are decided on
// the decimal the value stands for (a double: the shortest decimal that reads back as it).
std::string FormatNumber(int decimals, const Decimal& value, char separator);
std::string FormatNumber(int decimals, double value, char separator);
// The same text appended to `out`, for writers that lay out many numbers at once.
void AppendFormattedNumber(std::string& out, int decimals, double value, char separator);

// The shortest general form of up to 15 significant digits ("12", "11.8"), as the grids show
// a stored value that has no fixed decimals, with the given separator.
std::string GeneralNumber(double value, char separator);

// Last comma to a point: numbers in files always carry a point.
std::string ToFileDecimal(std::string_view text);

// Keystroke filters of the decimal and whole-number fields. A key of 0 is dropped.
inline constexpr char32_t kBackspace = 0x08;
char32_t DecimalKeyFilter(char32_t key, char separator);
char32_t IntegerKeyFilter(char32_t key);

// The exact decimal of a window text (the same grammar as FieldToNumber).
Decimal FieldToDecimal(std::string_view text, char separator);

// The decimal a stored value stands for; an empty field reads as 0, as the tables read it.
inline Decimal Dec(double v) {
    return Decimal::FromDouble(v);
}
inline Decimal Dec(const std::optional<double>& v) {
    return v ? Decimal::FromDouble(*v) : Decimal();
}

// x rounded to 1, 2 or 3 decimals with halves to even, decided on the exact decimal x; the
// result is what the tables store (the double nearest to the rounded decimal, never -0).
inline double round1(const Decimal& x) {
    return x.Round(1).ToDouble();
}
inline double round2(const Decimal& x) {
    return x.Round(2).ToDouble();
}
inline double round3(const Decimal& x) {
    return x.Round(3).ToDouble();
}
// The same for a stored value: the half is decided on the decimal the double stands for.
inline double round1(double x) {
    return round1(Dec(x));
}
inline double round2(double x) {
    return round2(Dec(x));
}
inline double round3(double x) {
    return round3(Dec(x));
}

}  // namespace tervana
