// The replacement stands on the C library's strtod and "%.*e"/"%.*g", which are correctly
// rounded and exact. NOTE: they follow the C library's locale; the WebAssembly build's C
// library always uses the point, and the desktop build takes the standard functions instead,
// so only the tests run this code under glibc (in the "C" locale).
#include "engine/float_chars.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

namespace tervana::portable_chars {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether [p, last) starts with `word`, letters compared without case.
bool StartsWithWord(const char* p, const char* last, const char* word) {
    const std::size_t n = std::strlen(word);
    if (static_cast<std::size_t>(last - p) < n)
        return false;
    for (std::size_t i = 0; i < n; ++i)
        if (Lower(p[i]) != word[i])
            return false;
    return true;
}

// The digits of |value| (finite, not zero) and the exponent of the first one: value =
// d.ddd × 10^exponent. `count` significant digits, correctly rounded.
struct Digits {
    char d[40];
    int n = 0;
    int exponent = 0;
};

Digits ScientificDigits(double value, int count) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", count - 1, std::fabs(value));
    Digits out;
    const char* p = text;
    for (; *p && *p != 'e'; ++p)
        if (IsDigit(*p))
            out.d[out.n++] = *p;
    out.exponent = std::atoi(p + 1);
    return out;
}

double ValueOf(const Digits& x) {
    char text[64];
    std::memcpy(text, x.d, static_cast<std::size_t>(x.n));
    std::snprintf(text + x.n, sizeof text - static_cast<std::size_t>(x.n), "e%d",
                  x.exponent - x.n + 1);
    return std::strtod(text, nullptr);
}

// The next n-digit decimal up or down from x (one unit in its last digit).
Digits Step(Digits x, bool up) {
    int i = x.n - 1;
    if (up) {
        while (i >= 0 && x.d[i] == '9')
            x.d[i--] = '0';
        if (i >= 0) {
            ++x.d[i];
        } else {  // 99…9 became 100…0: one digit longer, so drop the last and raise the exponent
            x.d[0] = '1';
            ++x.exponent;
        }
    } else {
        while (i >= 0 && x.d[i] == '0')
            x.d[i--] = '9';
        --x.d[i];
        if (x.d[0] == '0') {  // 100…0 became 099…9: the leading zero goes
            std::memmove(x.d, x.d + 1, static_cast<std::size_t>(x.n - 1));
            x.d[x.n - 1] = '9';
            --x.exponent;
        }
    }
    return x;
}

// The n-digit decimal that reads back as `magnitude` and lies nearest to it, if one does. Of
// all n-digit decimals, the nearest to the value, or else the nearest on its other side (the
// interval that reads back as the value can be narrower on one side), is the one.
std::optional<Digits> ReadingBack(double magnitude, int count) {
    const Digits nearest = ScientificDigits(magnitude, count);
    const double read = ValueOf(nearest);
    if (read == magnitude)
        return nearest;
    const Digits other = Step(nearest, read < magnitude);
    if (ValueOf(other) == magnitude)
        return other;
    return std::nullopt;
}

// The shortest digits that read back as `value`, the nearest to it among equally short ones.
// The interval of decimals that read back as a normal double is narrower than the spacing of
// 15-digit decimals, so it holds at most one of them: the shortest text of up to 15 digits is
// that one without its trailing zeros. Otherwise 16 digits, or 17, which always read back.
// A subnormal double has fewer digits: every length is tried, from one.
Digits ShortestDigits(double value) {
    const double magnitude = std::fabs(value);
    if (magnitude < std::numeric_limits<double>::min()) {
        for (int count = 1; count < 17; ++count)
            if (const std::optional<Digits> found = ReadingBack(magnitude, count))
                return *found;
        return ScientificDigits(magnitude, 17);
    }
    for (int count : {15, 16}) {
        if (std::optional<Digits> found = ReadingBack(magnitude, count)) {
            while (found->n > 1 && found->d[found->n - 1] == '0')
                --found->n;
            return *found;
        }
    }
    return ScientificDigits(magnitude, 17);
}

std::to_chars_result Put(char* first, char* last, const std::string& text) {
    if (static_cast<std::size_t>(last - first) < text.size())
        return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

// inf, nan and zero, which have no digits; nullptr for any other value.
const char* SpecialText(double value) {
    if (std::isnan(value))
        return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    if (value == 0)
        return std::signbit(value) ? "-0" : "0";
    return nullptr;
}

std::string Scientific(const Digits& x) {
    std::string s(1, x.d[0]);
    if (x.n > 1) {
        s += '.';
        s.append(x.d + 1, static_cast<std::size_t>(x.n - 1));
    }
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%c%02d", x.exponent < 0 ? '-' : '+',
                  std::abs(x.exponent));
    return s + exponent;
}

// The shortest digits in fixed notation; a whole number is written exactly, as its digits
// past the shortest ones need not be zeros.
std::string Fixed(const Digits& x, double value) {
    if (x.exponent >= x.n - 1) {
        char text[400];
        std::snprintf(text, sizeof text, "%.0f", std::fabs(value));
        return text;
    }
    if (x.exponent >= 0) {
        std::string s(x.d, static_cast<std::size_t>(x.exponent + 1));
        s += '.';
        s.append(x.d + x.exponent + 1, static_cast<std::size_t>(x.n - x.exponent - 1));
        return s;
    }
    std::string s = "0.";
    s.append(static_cast<std::size_t>(-x.exponent - 1), '0');
    s.append(x.d, static_cast<std::size_t>(x.n));
    return s;
}

// Lengths as the choice between the notations counts them, from the shortest digits.
std::size_t FixedLength(const Digits& x) {
    if (x.exponent >= x.n - 1)
        return static_cast<std::size_t>(x.exponent + 1);
    if (x.exponent >= 0)
        return static_cast<std::size_t>(x.n + 1);
    return static_cast<std::size_t>(x.n - x.exponent + 1);
}

}  // namespace

std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    const char* p = first;
    const bool negative = p < last && *p == '-';
    if (negative)
        ++p;
    if (StartsWithWord(p, last, "inf")) {
        p += StartsWithWord(p, last, "infinity") ? 8 : 3;
        value = negative ? -std::numeric_limits<double>::infinity()
                         : std::numeric_limits<double>::infinity();
        return {p, std::errc()};
    }
    if (StartsWithWord(p, last, "nan")) {
        p += 3;
        if (p < last && *p == '(') {
            const char* q = p + 1;
            while (q < last && (IsDigit(*q) || (Lower(*q) >= 'a' && Lower(*q) <= 'z') || *q == '_'))
                ++q;
            if (q < last && *q == ')')
                p = q + 1;
        }
        value = std::copysign(std::numeric_limits<double>::quiet_NaN(), negative ? -1.0 : 1.0);
        return {p, std::errc()};
    }
    bool nonZero = false, anyDigit = false;
    for (; p < last && IsDigit(*p); ++p) {
        anyDigit = true;
        nonZero = nonZero || *p != '0';
    }
    if (p < last && *p == '.') {
        ++p;
        for (; p < last && IsDigit(*p); ++p) {
            anyDigit = true;
            nonZero = nonZero || *p != '0';
        }
    }
    if (!anyDigit)
        return {first, std::errc::invalid_argument};
    // The exponent counts only when it is complete: "1e" and "1e+" read as 1.
    if (p < last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q < last && (*q == '+' || *q == '-'))
            ++q;
        if (q < last && IsDigit(*q)) {
            while (q < last && IsDigit(*q))
                ++q;
            p = q;
        }
    }
    const std::string text(first, p);
    const double read = std::strtod(text.c_str(), nullptr);
    if (std::isinf(read) || (read == 0 && nonZero))
        return {p, std::errc::result_out_of_range};
    value = read;
    return {p, std::errc()};
}

std::to_chars_result ToChars(char* first, char* last, double value) {
    if (const char* special = SpecialText(value))
        return Put(first, last, special);
    const Digits x = ShortestDigits(value);
    const std::size_t scientificLength = static_cast<std::size_t>(x.n + (x.n > 1 ? 1 : 0) + 2) +
                                         (std::abs(x.exponent) >= 100 ? 3 : 2);
    const std::string sign = value < 0 ? "-" : "";
    if (scientificLength < FixedLength(x))
        return Put(first, last, sign + Scientific(x));
    return Put(first, last, sign + Fixed(x, value));
}

std::to_chars_result ToCharsFixed(char* first, char* last, double value) {
    if (const char* special = SpecialText(value))
        return Put(first, last, special);
    const std::string sign = value < 0 ? "-" : "";
    return Put(first, last, sign + Fixed(ShortestDigits(value), value));
}

std::to_chars_result ToCharsGeneral(char* first, char* last, double value, int precision) {
    if (std::isnan(value) || std::isinf(value))
        return Put(first, last, SpecialText(value));
    char text[400];
    std::snprintf(text, sizeof text, "%.*g", precision, value);
    return Put(first, last, text);
}

}  // namespace tervana::portable_chars
