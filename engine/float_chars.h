// The floating-point conversions of <charconv> the program relies on: the shortest text that
// reads back as the same double, the same in fixed notation, a given number of significant
// digits, and the correctly rounded reading of a text. Where the standard library has them
// (libstdc++ of the desktop build) they are the standard functions; the C++ library of the
// WebAssembly compiler has only the integer ones, and there the replacement below stands in,
// with the same texts and the same values, independent of any locale.
#pragma once

#include <charconv>
#include <system_error>

namespace tervana {

namespace portable_chars {

// std::from_chars(first, last, value) in the general format: an optional "-", digits with
// an optional point and exponent, or inf, infinity, nan; no "+", no blanks, no hex. A value
// that rounds to infinity or to zero from non-zero digits is result_out_of_range and leaves
// `value` as it was.
std::from_chars_result FromChars(const char* first, const char* last, double& value);
// std::to_chars(first, last, value): the shortest digits that read back as the value, in
// fixed or scientific notation, whichever is shorter (fixed on a tie).
std::to_chars_result ToChars(char* first, char* last, double value);
// std::to_chars(first, last, value, std::chars_format::fixed): the same digits in fixed
// notation; a whole number is written exactly.
std::to_chars_result ToCharsFixed(char* first, char* last, double value);
// std::to_chars(first, last, value, std::chars_format::general, precision), as "%.*g".
std::to_chars_result ToCharsGeneral(char* first, char* last, double value, int precision);

}  // namespace portable_chars

#if defined(__cpp_lib_to_chars)
inline std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}
inline std::to_chars_result ToChars(char* first, char* last, double value) {
    return std::to_chars(first, last, value);
}
inline std::to_chars_result ToCharsFixed(char* first, char* last, double value) {
    return std::to_chars(first, last, value, std::chars_format::fixed);
}
inline std::to_chars_result ToCharsGeneral(char* first, char* last, double value, int precision) {
    return std::to_chars(first, last, value, std::chars_format::general, precision);
}
#else
using portable_chars::FromChars;
using portable_chars::ToChars;
using portable_chars::ToCharsFixed;
using portable_chars::ToCharsGeneral;
#endif

}  // namespace tervana
