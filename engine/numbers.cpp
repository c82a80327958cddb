#include "engine/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/float_chars.h"

namespace tervana {

ConversionError::ConversionError(const std::string& text)
    : std::runtime_error("„" + text + "” nie jest poprawną wartością liczbową."), text_(text) {}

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

}  // namespace

namespace {

// The usual text, "-12.50", read in one pass: at most 15 digits are an exact mantissa, and
// its quotient by an exact power of ten is the correctly rounded double, as from_chars
// would give it. Anything else takes the full reading.
std::optional<double> PlainNumber(std::string_view text, char separator) {
    static constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        ++i;
    std::int64_t m = 0;
    int whole = 0, fraction = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            m = m * 10 + (c - '0');
            (point ? fraction : whole) += 1;
            if (whole + fraction > 15)
                return std::nullopt;
        } else if (c == separator && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (whole == 0 || (point && fraction == 0))
        return std::nullopt;
    const double v = static_cast<double>(m) / kPow10[fraction];
    return negative ? -v : v;
}

}  // namespace

double FieldToNumber(std::string_view text, char separator) {
    if (const auto v = PlainNumber(text, separator))
        return *v;
    std::string plain;
    if (!normalise(text, separator, plain))
        throw ConversionError(std::string(text));
    double value = 0;
    const char* first = plain.data();
    if (*first == '+')
        ++first;
    auto [ptr, ec] = FromChars(first, plain.data() + plain.size(), value);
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
    // Nearly every number of a file is plain, with either separator: it reads the same as
    // after the replacement below, without the copy.
    if (const auto v = PlainNumber(text, separator))
        return *v;
    if (separator != '.')
        if (const auto v = PlainNumber(text, '.'))
            return *v;
    std::size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t'))
        ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t'))
        --e;
    std::string s(text.substr(b, e - b));
    // NOTE: the first other character was taken for the writer's decimal separator whatever
    // it was, so "12 500" read as 12.5, "1e4" as 1.4 and "+5" as 0.5. Only a comma or a point
    // is a separator, and a sign stands first; anything else refuses the text.
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (!isDigit(c) && c != '-' && c != ',' && c != '.' && !(i == 0 && c == '+'))
            throw ConversionError(std::string(text));
    }
    // The other separator, where it comes before the last character, was the writer's.
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        const char c = s[i];
        if (isDigit(c) || c == '-' || c == separator || c == '+')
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

namespace {

constexpr Decimal::Int kShortLimit = 1000000000000000000;  // 10^18

// The text of a value of up to 18 digits with at most `places` decimals, written from the
// end backwards: the common case of the tables, without the general digit writer.
bool AppendShortFixed(std::string& out, const Decimal& d, int places, char separator) {
    const Decimal::Int m = d.mantissa();
    const int fraction = -d.exponent();
    if (fraction < 0 || fraction > places || places > 20 || m >= kShortLimit || m <= -kShortLimit)
        return false;
    auto u = static_cast<std::uint64_t>(m < 0 ? -m : m);
    char buffer[48];
    char* const end = buffer + sizeof buffer;
    char* p = end;
    for (int i = fraction; i < places; ++i)
        *--p = '0';
    for (int i = 0; i < fraction; ++i, u /= 10)
        *--p = static_cast<char>('0' + u % 10);
    if (places > 0)
        *--p = separator;
    do {
        *--p = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (m < 0)
        *--p = '-';
    out.append(p, end);
    return true;
}

// FormatNumber's rounding and text, appended to `out`; decimals ≥ 0.
void AppendShown(std::string& out, int decimals, const Decimal& value, char separator) {
    const Decimal shown = value.Round(4).RoundHalfAway(decimals);
    if (!AppendShortFixed(out, shown, decimals, separator))
        out += shown.ToFixed(decimals, separator);
}

}  // namespace

std::string FormatNumber(int decimals, const Decimal& value, char separator) {
    std::string text;
    AppendShown(text, decimals < 0 ? 0 : decimals, value, separator);
    return text;
}

std::string FormatNumber(int decimals, double value, char separator) {
    if (!std::isfinite(value))
        return std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
    return FormatNumber(decimals, Decimal::FromDouble(value), separator);
}

void AppendFormattedNumber(std::string& out, int decimals, double value, char separator) {
    if (!std::isfinite(value) || decimals < 0) {
        out += FormatNumber(decimals, value, separator);
        return;
    }
    AppendShown(out, decimals, Decimal::FromDouble(value), separator);
}

std::string GeneralNumber(double value, char separator) {
    // Not printf, which follows the C library's locale: a Polish system would put its comma
    // in here whatever the separator asked for.
    char buf[64];
    const auto written = ToCharsGeneral(buf, buf + sizeof buf, value, 15);
    std::string s(buf, written.ptr);
    for (char& c : s)
        if (c == '.')
            c = separator;
    return s;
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

Decimal FieldToDecimal(std::string_view text, char separator) {
    // The usual text, "-12.50": its digits are the mantissa, as Decimal::Parse takes them.
    {
        std::size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
        const std::size_t start = i;
        std::int64_t m = 0;
        int digits = 0, fraction = -1;  // -1: no separator yet
        for (; i < text.size(); ++i) {
            const char c = text[i];
            if (isDigit(c) && digits < 18) {
                m = m * 10 + (c - '0');
                ++digits;
                if (fraction >= 0)
                    ++fraction;
            } else if (c == separator && fraction < 0 && digits > 0) {
                fraction = 0;
            } else {
                break;
            }
        }
        if (i == text.size() && digits > 0 && fraction != 0)
            return Decimal(start == 1 ? -m : m, fraction > 0 ? -fraction : 0);
    }
    std::string plain;
    if (!normalise(text, separator, plain))
        throw ConversionError(std::string(text));
    const auto value = Decimal::Parse(plain);
    if (!value)
        throw ConversionError(std::string(text));
    return *value;
}

}  // namespace tervana
