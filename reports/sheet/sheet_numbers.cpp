/*
 * Turns Decimal values into the text the calculation sheet writes. Digits is the shared core: it
 * pads the unsigned decimal string with zeros to the requested places and prefixes kMinus for a
 * negative value. Num adds brackets on top of that, Value does not, and Exact and Rounded build
 * their texts from Digits. WithSeparator works on finished text.
 */
#include "reports/sheet/sheet_numbers.h"

#include <cctype>

#include "engine/numbers.h"

namespace tervana::sheet {

namespace {

constexpr const char* kMinus = "\xE2\x88\x92";  // U+2212 MINUS SIGN

// Plain digits with exactly `places` decimals of a value that has no more than that.
std::string Digits(const Decimal& v, int places) {
    std::string s = v.Abs().ToString();
    std::size_t point = s.find('.');
    // Counts the digits after the point. For example, "2.5" gives have 1, so with places 3 the
    // result is "2.500"; digits beyond `places` are kept, never dropped.
    int have = point == std::string::npos ? 0 : static_cast<int>(s.size() - point - 1);
    if (places > 0 && point == std::string::npos)
        s += '.';
    for (; have < places; ++have)
        s += '0';
    return v.Sign() < 0 ? std::string(kMinus) + s : s;
}

int Places(const Decimal& v) {
    const std::string s = v.ToString();
    const std::size_t point = s.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(s.size() - point - 1);
}

}  // namespace

std::string Num(const Decimal& v, int decimals) {
    const std::string s = Digits(v, decimals);
    return v.Sign() < 0 ? "(" + s + ")" : s;
}

std::string Num(double v, int decimals) {
    return Num(Dec(v), decimals);
}

std::string Num(const std::optional<double>& v, int decimals) {
    return Num(Dec(v), decimals);
}

std::string Value(const std::optional<double>& v, int decimals) {
    return Digits(Dec(v), decimals);
}

std::string Value(const Decimal& v, int decimals) {
    return Digits(v, decimals);
}

std::string Exact(const Decimal& v, int decimals) {
    const int shown = decimals + 4;
    // With decimals 2, shown is 6: a value with 6 places prints whole, and one with 7 is cut to 6
    // places plus the ellipsis.
    if (Places(v) <= shown)
        return Digits(v, decimals);
    // NOTE: cut, not rounded, so the digits shown are the value's own.
    const Decimal cut = v.Trunc() + (v.Frac() * Decimal(1, shown)).Trunc() * Decimal(1, -shown);
    return Digits(cut, shown) + "\xE2\x80\xA6";  // U+2026 HORIZONTAL ELLIPSIS
}

std::string Rounded(const Decimal& exact, double stored, int decimals) {
    if (exact == Dec(stored))
        return Digits(Dec(stored), decimals);
    return Exact(exact, decimals) + " \xE2\x89\x88 " + Digits(Dec(stored), decimals);  // ≈
}

std::string WithSeparator(std::string text, char separator) {
    // Starting at 1 and stopping before the last character keeps text[i - 1] and text[i + 1] in
    // range. For example, "1.5 m." with ',' becomes "1,5 m."; the final point has no digit on
    // either side, so it stays.
    for (std::size_t i = 1; i + 1 < text.size(); ++i)
        if (text[i] == '.' && std::isdigit(static_cast<unsigned char>(text[i - 1])) &&
            std::isdigit(static_cast<unsigned char>(text[i + 1])))
            text[i] = separator;
    return text;
}

}  // namespace tervana::sheet
