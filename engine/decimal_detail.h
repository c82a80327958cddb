// The integer pieces of the decimal type that its arithmetic, its division and its text share;
// not for other callers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/decimal.h"

namespace tervana::decimal_detail {

using U = unsigned __int128;
using Int = Decimal::Int;

constexpr std::array<U, 39> MakePowers() {
    std::array<U, 39> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}
inline constexpr std::array<U, 39> kPow10 = MakePowers();
inline constexpr U kLimit = kPow10[Decimal::kDigits];  // mantissas stay below 10^34

// (hi·2^64 + lo) / d for hi < d, so that the quotient fits 64 bits. On x86-64 that is one
// instruction; elsewhere the compiler's 128-bit division. Integer division is exact, so
// both give the same digits.
[[gnu::always_inline]] inline std::uint64_t DivideNarrow(std::uint64_t hi, std::uint64_t lo,
                                                         std::uint64_t d, std::uint64_t& rem) {
#if defined(__x86_64__)
    std::uint64_t q;
    asm("divq %4" : "=a"(q), "=d"(rem) : "a"(lo), "d"(hi), "rm"(d) : "cc");
    return q;
#else
    const U x = (static_cast<U>(hi) << 64) | lo;
    const auto q = static_cast<std::uint64_t>(x / d);
    rem = static_cast<std::uint64_t>(x - static_cast<U>(q) * d);
    return q;
#endif
}

// x / d and x % d for a divisor below 2^64: two narrow divisions instead of a 128-bit one.
[[gnu::always_inline]] inline U DivideBy64(U x, std::uint64_t d, std::uint64_t& rem) {
    const auto hi = static_cast<std::uint64_t>(x >> 64);
    const auto lo = static_cast<std::uint64_t>(x);
    if (hi == 0) {
        rem = lo % d;
        return lo / d;
    }
    const std::uint64_t qHigh = hi / d;
    const std::uint64_t qLow = DivideNarrow(hi % d, lo, d, rem);
    return (static_cast<U>(qHigh) << 64) | qLow;
}

// x / d and x % d for any divisor.
[[gnu::always_inline]] inline U DivideBy(U x, U d, U& rem) {
    if ((d >> 64) == 0) {
        std::uint64_t r = 0;
        const U q = DivideBy64(x, static_cast<std::uint64_t>(d), r);
        rem = r;
        return q;
    }
    const U q = x / d;
    rem = x - q * d;
    return q;
}

inline int Digits(U x) {
    // The bit length gives the digit count to within one: 1233/4096 is just above log10(2).
    const auto high = static_cast<std::uint64_t>(x >> 64);
    const int bits = high != 0 ? 128 - __builtin_clzll(high)
                               : (x == 0 ? 0 : 64 - __builtin_clzll(static_cast<std::uint64_t>(x)));
    const int d = (bits * 1233) >> 12;
    return x >= kPow10[static_cast<std::size_t>(d)] ? d + 1 : d;
}

inline U Magnitude(Int m) {
    return m < 0 ? static_cast<U>(-(m + 1)) + 1 : static_cast<U>(m);
}

// How a dropped part compares with half a unit of the last kept digit.
enum class Half { Below, Exactly, Above };
inline Half Compare(U dropped, U unit, bool sticky) {
    const U half = unit / 2;
    if (dropped > half || (dropped == half && sticky))
        return Half::Above;
    return dropped == half ? Half::Exactly : Half::Below;
}

// q rounded up when the dropped part says so: halves to even, or away from zero.
inline U RoundUp(U q, Half h, bool evenHalves) {
    if (h == Half::Above || (h == Half::Exactly && (!evenHalves || (q & 1) != 0)))
        return q + 1;
    return q;
}

// A decimal of the magnitude mag·10^e (plus a non-zero remainder below it when sticky),
// cut to 34 significant digits with halves to even.
[[gnu::always_inline]] inline Decimal Make(bool negative, U mag, int e, bool sticky = false) {
    if (mag >= kLimit) {
        const int k = Digits(mag) - Decimal::kDigits;
        const U unit = kPow10[static_cast<std::size_t>(k)];
        U r = 0;
        U q = DivideBy(mag, unit, r);
        q = RoundUp(q, Compare(r, unit, sticky), true);
        e += k;
        if (q >= kLimit) {  // 9…9 rounded up to 10^34
            q /= 10;
            ++e;
        }
        mag = q;
    }
    const Int m = static_cast<Int>(mag);
    return Decimal(negative ? -m : m, e);
}

// The exponent of the leading digit: |x| lies in [10^lead, 10^(lead+1)).
inline int Lead(U mag, int e) {
    return e + Digits(mag) - 1;
}

// Powers of ten exact in a double.
inline constexpr std::array<double, 23> kDoublePow10 = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The decimal digits of mag, most significant first, into `out` (room for 39); returns the
// count.
int WriteDigits(U mag, char* out);

}  // namespace tervana::decimal_detail
