/*
 * Turns doubles into decimal text with a point and a fixed number of decimals, and pads text by
 * UTF-8 characters instead of bytes. FixedDecimal rounds on the decimal digits written by
 * ToCharsFixed, adding one in the last place where needed. FixedField right-aligns that text and
 * always leaves at least one blank before it. PadLeft and PadRight count code points, so a Polish
 * letter takes a single column.
 */
#include "reports/text_fields.h"

#include <charconv>
#include <cmath>

#include "engine/float_chars.h"
#include "engine/numbers.h"

namespace tervana {

namespace {

// Adds one unit in the last place of a string of decimal digits.
void incrementDigits(std::string& digits) {
    // Carries from the right: "199" becomes "200", and all nines become zeros with a 1 in front,
    // so "99" becomes "100".
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

// Counts the bytes that are not continuation bytes (10xxxxxx), which gives one per code point.
std::size_t characterCount(std::string_view text) {
    std::size_t n = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

}  // namespace

std::string FixedDecimal(int decimals, double value) {
    if (!std::isfinite(value))
        return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
    if (decimals < 0)
        decimals = 0;
    char buf[400];
    // Only the magnitude is formatted, and the sign is added at the end. A failed conversion
    // leaves an empty text, which then gives zeros.
    auto [end, ec] = ToCharsFixed(buf, buf + sizeof buf, std::fabs(value));
    std::string text(buf, ec == std::errc() ? end : buf);
    const std::size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    const auto d = static_cast<std::size_t>(decimals);
    // Only the first dropped digit decides: 2.345 to two decimals has '5' there and becomes 2.35.
    // Because the sign is applied afterwards, halves round away from zero.
    bool up = fraction.size() > d && fraction[d] >= '5';
    fraction.resize(d, '0');
    std::string digits = whole + fraction;
    if (up)
        incrementDigits(digits);
    // The whole and fraction digits are joined so that a carry can reach the whole part: 9.995 to
    // two decimals gives "999", then "1000", which is split into "10" and "00" as "10.00".
    std::string out = digits.substr(0, digits.size() - d);
    if (d > 0)
        out += '.' + digits.substr(digits.size() - d);
    // A result of all zeros loses its sign, so -0.001 to two decimals gives "0.00" and not
    // "-0.00".
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    return (value < 0 && !zero) ? '-' + out : out;
}

std::string FixedField(int width, int decimals, double value) {
    const std::string text = FixedDecimal(decimals, value);
    // NOTE: a number that filled its field, or one longer, stood against the column before
    // it ("1000.0010000000.00" at the largest capacities); it keeps one blank before it.
    if (text.size() >= static_cast<std::size_t>(width))
        return ' ' + text;
    return PadLeft(text, static_cast<std::size_t>(width));
}

std::string FileDecimal2(double value) {
    return ToFileDecimal(FormatNumber(2, value, '.'));
}

std::string PadLeft(std::string_view text, std::size_t width) {
    const std::size_t n = characterCount(text);
    // A text as long as the width, or longer, is returned whole and never cut.
    return n >= width ? std::string(text) : std::string(width - n, ' ') + std::string(text);
}

std::string PadRight(std::string_view text, std::size_t width) {
    const std::size_t n = characterCount(text);
    return n >= width ? std::string(text) : std::string(text) + std::string(width - n, ' ');
}

}  // namespace tervana
