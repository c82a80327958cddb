#include "engine/numbers.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace tervana {

ConversionError::ConversionError(const std::string& text)
    : std::runtime_error("'" + text + "' nie jest poprawną wartością liczbową."), text_(text) {}

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Checks the grammar of a number with the given separator and returns it with a point.
bool normalise(std::string_view text, char separator, std::string& out) {
    std::size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t'))
        ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t'))
        --e;
    std::size_t i = b;
    out.clear();
    if (i < e && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            out += '-';
        ++i;
    }
    int digits = 0;
    while (i < e && isDigit(text[i]))
        out += text[i++], ++digits;
    if (i < e && text[i] == separator) {
        out += '.';
        ++i;
        while (i < e && isDigit(text[i]))
            out += text[i++], ++digits;
    }
    if (digits == 0)
        return false;
    if (i < e && (text[i] == 'e' || text[i] == 'E')) {
        out += 'e';
        ++i;
        if (i < e && (text[i] == '+' || text[i] == '-'))
            out += text[i++];
        int expDigits = 0;
        while (i < e && isDigit(text[i]))
            out += text[i++], ++expDigits;
        if (expDigits == 0)
            return false;
    }
    return i == e;
}

// NOTE: a rounded zero is +0 ("+ 0.0L" turns -0 into +0), as an integer rounding would
// give it; a stored -0 would print as "-0" in exports. rintl rounds halves to even in the
// default rounding mode, which nothing in the program changes; unlike nearbyintl it does not
// save and restore the floating-point environment, which made rounding most of a run's time.
double roundTo(long double x, long double scale) {
    return static_cast<double>(std::rintl(x * scale) / scale + 0.0L);
}

}  // namespace

double FieldToNumber(std::string_view text, char separator) {
    std::string plain;
    if (!normalise(text, separator, plain))
        throw ConversionError(std::string(text));
    double value = 0;
    const char* first = plain.data();
    if (*first == '+')
        ++first;
    auto [ptr, ec] = std::from_chars(first, plain.data() + plain.size(), value);
    if (ec != std::errc() || ptr != plain.data() + plain.size() || !std::isfinite(value))
        throw ConversionError(std::string(text));
    return value;
}

int FieldToInteger(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ')
        ++b;
    while (e > b && text[e - 1] == ' ')
        --e;
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data() + b, text.data() + e, value);
    if (b == e || ec != std::errc() || ptr != text.data() + e)
        throw ConversionError(std::string(text));
    return value;
}

double ParseNumber(std::string_view text, char separator) {
    std::string s(text);
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        char c = s[i];
        if (isDigit(c) || c == '-' || c == separator)
            continue;
        for (char& d : s)
            if (d == c)
                d = separator;
        break;
    }
    try {
        return FieldToNumber(s, separator);
    } catch (const ConversionError&) {
        throw ConversionError(std::string(text));  // name what the file said
    }
}

std::string FormatNumber(int decimals, double value, char separator) {
    if (decimals < 0)
        decimals = 0;
    const long double scaled = std::rintl(static_cast<long double>(value) * 10000.0L);
    if (!std::isfinite(static_cast<double>(scaled)) || std::fabs(scaled) >= 9e17L) {
        // Far outside any engineering quantity; keep it readable rather than exact.
        // NOTE: room for the over 300 digits a double can need, since a short buffer would
        // cut them and write a different number; to_chars, unlike printf, ignores the C
        // library's locale.
        std::string s(static_cast<std::size_t>(340 + decimals), '\0');
        const auto end =
            std::to_chars(s.data(), s.data() + s.size(), value, std::chars_format::fixed, decimals);
        s.resize(end.ec == std::errc() ? static_cast<std::size_t>(end.ptr - s.data()) : 0);
        for (char& c : s)
            if (c == '.')
                c = separator;
        return s;
    }
    const bool negative = scaled < 0;
    std::uint64_t units = static_cast<std::uint64_t>(std::fabs(scaled));  // value·10^4
    int shown = decimals;
    if (decimals < 4) {
        std::uint64_t div = 1;
        for (int k = decimals; k < 4; ++k)
            div *= 10;
        units = (units + div / 2) / div;  // halves away from zero
    } else {
        for (int k = 4; k < decimals && k < 19; ++k)
            units *= 10;
    }
    std::string digits = std::to_string(units);
    if (shown > 0) {
        if (static_cast<int>(digits.size()) <= shown)
            digits.insert(0, static_cast<std::size_t>(shown + 1 - digits.size()), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(shown), 1, separator);
    }
    if (negative && units != 0)
        digits.insert(0, 1, '-');
    return digits;
}

std::string ToFileDecimal(std::string_view text) {
    std::string s(text);
    auto pos = s.rfind(',');
    if (pos != std::string::npos)
        s[pos] = '.';
    return s;
}

char32_t DecimalKeyFilter(char32_t key, char separator) {
    if (key == kBackspace || (key >= U'0' && key <= U'9'))
        return key;
    if (key == U',' || key == U'.')
        return static_cast<char32_t>(separator);
    return 0;
}

char32_t IntegerKeyFilter(char32_t key) {
    if (key == kBackspace || (key >= U'0' && key <= U'9'))
        return key;
    return 0;
}

double round1(long double x) {
    return roundTo(x, 10.0L);
}
double round2(long double x) {
    return roundTo(x, 100.0L);
}
double round3(long double x) {
    return roundTo(x, 1000.0L);
}

}  // namespace tervana
