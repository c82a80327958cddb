// The decimal type's text: reading plain decimal notation and writing its digits, plain or
// with a fixed number of places.
#include "engine/decimal.h"
#include "engine/decimal_detail.h"

#include <charconv>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace tervana {

using namespace decimal_detail;

namespace {

// "00" to "99": two digits a step.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The decimal digits of mag written backwards so that they end just before `end`; returns
// where they start (at most 39 digits). 64-bit steps where the value allows.
char* WriteDigitsBefore(U mag, char* end) {
    char* p = end;
    while (mag > static_cast<U>(UINT64_MAX)) {
        std::uint64_t digit = 0;
        mag = DivideBy64(mag, 10, digit);
        *--p = static_cast<char>('0' + static_cast<int>(digit));
    }
    auto small = static_cast<std::uint64_t>(mag);
    while (small >= 100) {
        const std::uint64_t pair = small % 100;
        small /= 100;
        p -= 2;
        std::memcpy(p, kDigitPairs + 2 * pair, 2);
    }
    if (small >= 10) {
        p -= 2;
        std::memcpy(p, kDigitPairs + 2 * small, 2);
    } else {
        *--p = static_cast<char>('0' + static_cast<int>(small));
    }
    return p;
}

}  // namespace

// The decimal digits of mag, most significant first, into `out` (room for 39); returns the
// count.
int decimal_detail::WriteDigits(U mag, char* out) {
    char digits[40];
    const char* first = WriteDigitsBefore(mag, digits + sizeof digits);
    const auto n = static_cast<int>(digits + sizeof digits - first);
    std::memcpy(out, first, static_cast<std::size_t>(n));
    return n;
}

namespace {

// Writes sign, whole part, and when places > 0 the separator and exactly `places` digits of
// the fraction, from `out` on; returns the end. The value has at most `places` decimals.
// Plain loops: the pieces are a few characters long, shorter than a library call costs.
char* WritePlain(Int m, int e, int places, char separator, char* out) {
    char digits[40];
    char* const digitsEnd = digits + sizeof digits;
    const char* first = WriteDigitsBefore(Magnitude(m), digitsEnd);
    const auto n = static_cast<int>(digitsEnd - first);
    const int fraction = e < 0 ? -e : 0;  // digits of the mantissa after the point
    char* p = out;
    if (m < 0)
        *p++ = '-';
    if (n > fraction) {
        for (const char* d = first; d < digitsEnd - fraction; ++d)
            *p++ = *d;
        for (int i = 0; i < e; ++i)  // the zeros of a positive exponent
            *p++ = '0';
    } else {
        *p++ = '0';
    }
    if (places > 0) {
        *p++ = separator;
        for (int i = n; i < fraction; ++i)
            *p++ = '0';
        for (const char* d = digitsEnd - (fraction < n ? fraction : n); d < digitsEnd; ++d)
            *p++ = *d;
        for (int i = fraction; i < places; ++i)
            *p++ = '0';
    }
    return p;
}

std::string Plain(Int m, int e, int places, char separator) {
    // At most 39 digits, a sign and a separator, besides the zeros of the exponent and of
    // the places.
    const std::size_t most = 42 + static_cast<std::size_t>(e > 0 ? e : 0) +
                             static_cast<std::size_t>(places > 0 ? places : 0);
    char local[96];
    if (most <= sizeof local)
        return std::string(local, WritePlain(m, e, places, separator, local));
    std::string out(most, '\0');
    out.resize(
        static_cast<std::size_t>(WritePlain(m, e, places, separator, out.data()) - out.data()));
    return out;
}

}  // namespace

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    U mag = 0;
    int e = 0, digits = 0, kept = 0;
    bool sticky = false, point = false;
    int roundDigit = -1;  // the first dropped digit, once digits run past 34
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            break;
        ++digits;
        if (mag == 0 && c == '0') {
            if (point)
                --e;
            continue;
        }
        if (kept < kDigits) {
            mag = mag * 10 + static_cast<unsigned>(c - '0');
            ++kept;
            if (point)
                --e;
        } else {
            if (roundDigit < 0)
                roundDigit = c - '0';
            else
                sticky = sticky || c != '0';
            if (!point)
                ++e;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        int exponent = 0;
        const char* first = text.data() + i + 1;
        const char* last = text.data() + text.size();
        if (first < last && *first == '+')
            ++first;
        const auto [ptr, ec] = std::from_chars(first, last, exponent);
        if (ec != std::errc() || ptr != last || exponent > 4000 || exponent < -4000)
            return std::nullopt;
        e += exponent;
        i = text.size();
    }
    if (i != text.size())
        return std::nullopt;
    if (roundDigit >= 0) {
        const Half h = roundDigit > 5 || (roundDigit == 5 && sticky) ? Half::Above
                       : roundDigit == 5                             ? Half::Exactly
                                                                     : Half::Below;
        mag = RoundUp(mag, h, true);
    }
    return Make(negative, mag, e);
}

std::string Decimal::ToString() const {
    if (m_ == 0)
        return "0";
    Int m = m_;
    int e = e_;
    while (e < 0 && m % 10 == 0) {
        m /= 10;
        ++e;
    }
    return Plain(m, e, e < 0 ? -e : 0, '.');
}

std::string Decimal::ToFixed(int places, char separator) const {
    if (e_ < -places)
        return Round(places).ToFixed(places, separator);
    return Plain(m_, e_, places, separator);
}

}  // namespace tervana
