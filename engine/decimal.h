// Exact decimal numbers for the calculation: a value is mantissa·10^exponent, so the sums,
// differences and products of the decimals the user typed are exact, and a rounding decides
// its half on the decimal value, as a hand calculation does. Quotients and square roots are
// carried to 34 and 30 significant digits. Only integer arithmetic is used, so a run gives the same
// digits on every processor and with every compiler.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tervana {

class Decimal {
public:
    using Int = __int128;
    // Significant digits kept by a quotient, a square root or a product that would need more.
    static constexpr int kDigits = 34;

    constexpr Decimal() = default;
    // Whole numbers convert implicitly, so that 0, 1 and 10 read as they do on paper.
    constexpr Decimal(int value) : m_(value) {}
    // NOTE: a binary fraction never becomes a decimal silently (0.33 would turn into 0):
    // FromDouble says which decimal it stands for.
    Decimal(double) = delete;
    Decimal(long double) = delete;
    Decimal(float) = delete;
    constexpr Decimal(Int mantissa, int exponent) : m_(mantissa), e_(exponent) {}

    // The decimal a double stands for: the shortest decimal that reads back as the same
    // double. Stored table values and the numbers read from texts are such decimals.
    static Decimal FromDouble(double x) {
        // Most stored values carry at most four decimals: m/10^4 reading back as x proves
        // that x is the double nearest to m·10^-4, and below 10^9 the doubles lie closer
        // than 10^-4, so no other decimal of four places shares it.
        if (x < 1e9 && x > -1e9) {
            // Two places first: most stored values have them, and a rounding to two or
            // three places then needs no division.
            const double hundredths = x * 1e2;
            const auto h =
                static_cast<long long>(hundredths < 0 ? hundredths - 0.5 : hundredths + 0.5);
            if (static_cast<double>(h) / 1e2 == x)
                return Decimal(static_cast<Int>(h), -2);
            const double scaled = x * 1e4;
            const auto m = static_cast<long long>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
            if (static_cast<double>(m) / 1e4 == x)
                return Decimal(static_cast<Int>(m), -4);
        }
        return FromDoubleSlow(x);
    }
    // Plain decimal notation: optional sign, digits, optional point and digits, optional
    // exponent. Nothing else (no blanks); nullopt for anything else or too many digits.
    static std::optional<Decimal> Parse(std::string_view text);

    // The nearest double.
    double ToDouble() const {
        // A mantissa below 2^53 and a power of ten up to 10^22 are exact doubles, and their
        // quotient is correctly rounded.
        if (e_ <= 0 && e_ >= -22 && m_ < kExactInDouble && m_ > -kExactInDouble)
            return static_cast<double>(static_cast<std::int64_t>(m_)) / kPow10Double[-e_];
        return ToDoubleSlow();
    }
    explicit operator double() const { return ToDouble(); }
    // Plain notation with a point, no exponent, trailing zeros of the fraction dropped.
    std::string ToString() const;
    // Exactly `places` decimals after `separator` (none and no separator for 0); a value with
    // more decimals is rounded first, halves to even. No sign on zero.
    std::string ToFixed(int places, char separator) const;

    // Rounded to `decimals` places, halves to even / halves away from zero.
    Decimal Round(int decimals) const {
        if (e_ >= -decimals)
            return *this;
        return Narrow() && -decimals - e_ <= 18 ? RoundNarrow(decimals, true)
                                                : RoundSlow(decimals, true);
    }
    Decimal RoundHalfAway(int decimals) const {
        if (e_ >= -decimals)
            return *this;
        return Narrow() && -decimals - e_ <= 18 ? RoundNarrow(decimals, false)
                                                : RoundSlow(decimals, false);
    }
    // The whole part, towards zero, and what is left (with the sign of the value).
    Decimal Trunc() const;
    Decimal Frac() const { return *this - Trunc(); }
    int Sign() const { return m_ > 0 ? 1 : m_ < 0 ? -1 : 0; }
    bool IsZero() const { return m_ == 0; }
    Decimal Abs() const { return m_ < 0 ? -*this : *this; }
    // Whole number of a value known to be whole and small (levels counted, pixels).
    std::int64_t ToInt64() const;

    Int mantissa() const { return m_; }
    int exponent() const { return e_; }

    friend Decimal operator-(const Decimal& a) { return Decimal(-a.m_, a.e_); }
    // Sums, differences, products and comparisons of short mantissas (the typed decimals and
    // most stored values) are done inline in 64 bits; the rest, exactly the same, out of line.
    friend Decimal operator+(const Decimal& a, const Decimal& b) {
        if (a.Narrow() && b.Narrow()) {
            std::int64_t x = static_cast<std::int64_t>(a.m_), y = static_cast<std::int64_t>(b.m_);
            int e = a.e_;
            if (a.e_ != b.e_ && !Align(x, a.e_, y, b.e_, e))
                return Add(a, b);
            std::int64_t sum = 0;
            if (!__builtin_add_overflow(x, y, &sum))
                return Decimal(static_cast<Int>(sum), e);
        }
        return Add(a, b);
    }
    friend Decimal operator-(const Decimal& a, const Decimal& b) { return a + (-b); }
    friend Decimal operator*(const Decimal& a, const Decimal& b) {
        std::int64_t product = 0;
        if (a.Narrow() && b.Narrow() &&
            !__builtin_mul_overflow(static_cast<std::int64_t>(a.m_),
                                    static_cast<std::int64_t>(b.m_), &product))
            return Decimal(static_cast<Int>(product), a.e_ + b.e_);
        return Multiply(a, b);
    }
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
    Decimal& operator-=(const Decimal& b) { return *this = *this - b; }

    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
        if (a.e_ == b.e_)
            return a.m_ <=> b.m_;
        if (a.Narrow() && b.Narrow()) {
            std::int64_t x = static_cast<std::int64_t>(a.m_), y = static_cast<std::int64_t>(b.m_);
            int e = 0;
            if (Align(x, a.e_, y, b.e_, e))
                return x <=> y;
        }
        return CompareSlow(a, b);
    }
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

private:
    static constexpr Int kExactInDouble = static_cast<Int>(1) << 53;
    static constexpr double kPow10Double[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    static constexpr std::int64_t kPow10Int[19] = {1LL,
                                                   10LL,
                                                   100LL,
                                                   1000LL,
                                                   10000LL,
                                                   100000LL,
                                                   1000000LL,
                                                   10000000LL,
                                                   100000000LL,
                                                   1000000000LL,
                                                   10000000000LL,
                                                   100000000000LL,
                                                   1000000000000LL,
                                                   10000000000000LL,
                                                   100000000000000LL,
                                                   1000000000000000LL,
                                                   10000000000000000LL,
                                                   100000000000000000LL,
                                                   1000000000000000000LL};

    // The mantissa fits 64 bits, and so does its negation.
    bool Narrow() const { return m_ == static_cast<std::int64_t>(m_) && m_ != INT64_MIN; }

    // Brings x·10^ex and y·10^ey to the smaller exponent `e` in 64 bits; false when a
    // mantissa would overflow.
    static bool Align(std::int64_t& x, int ex, std::int64_t& y, int ey, int& e) {
        if (ex > ey) {
            e = ey;
            return ex - ey <= 18 && !__builtin_mul_overflow(x, kPow10Int[ex - ey], &x);
        }
        e = ex;
        return ey - ex <= 18 && !__builtin_mul_overflow(y, kPow10Int[ey - ex], &y);
    }

    // A 64-bit mantissa rounded to `decimals` places, 1 to 18 digits dropped.
    Decimal RoundNarrow(int decimals, bool evenHalves) const {
        const std::int64_t unit = kPow10Int[-decimals - e_];
        const auto m = static_cast<std::int64_t>(m_);
        const std::int64_t mag = m < 0 ? -m : m;
        std::int64_t q = mag / unit;
        const std::int64_t r = mag - q * unit, half = unit / 2;
        if (r > half || (r == half && (!evenHalves || (q & 1) != 0)))
            ++q;
        return Decimal(static_cast<Int>(m < 0 ? -q : q), -decimals);
    }

    static Decimal Add(const Decimal& a, const Decimal& b);
    static Decimal Multiply(const Decimal& a, const Decimal& b);
    double ToDoubleSlow() const;
    static Decimal FromDoubleSlow(double x);
    Decimal RoundSlow(int decimals, bool evenHalves) const;
    friend std::strong_ordering CompareSlow(const Decimal& a, const Decimal& b);
    friend Decimal QuotientRound(const Decimal& a, const Decimal& b, int places);

    Int m_ = 0;
    int e_ = 0;
};

// √x to 30 significant digits; a perfect square comes out exact. 0 for x ≤ 0.
Decimal Sqrt(const Decimal& x);

// A value rounded to `places` decimals (0 to 6, halves to even) when all that is known of it
// is `approx`, a double within a relative 1e-13 of it (a few correctly rounded double
// operations on the exact inputs are). Far from every half, the approximation and the value
// round alike, so the result is the exact value's rounding; near a half, or out of range,
// nullopt says that only the exact value can tell. A stage can so skip its long quotients
// and roots whenever the rounding is plain, and give the same digits.
std::optional<Decimal> RoundClearOfHalves(double approx, int places);

// A double within a few units of its last place of x, from correctly rounded operations
// only (the same on every machine); for approximations such as RoundClearOfHalves takes.
double Approximate(const Decimal& x);

// (a / b).Round(places), halves to even, with the same digits: for short a and b the
// quotient is rounded straight from a 64-bit division with its remainder, and only other
// operands take the 34-digit quotient first. 0 for b = 0, as the quotient gives.
Decimal QuotientRound(const Decimal& a, const Decimal& b, int places);

namespace decimal_literal {
constexpr Decimal Parse(const char* s) {
    Decimal::Int m = 0;
    int e = 0;
    bool fraction = false;
    for (; *s; ++s) {
        if (*s == '.') {
            fraction = true;
            continue;
        }
        if (*s == '\'')
            continue;
        m = m * 10 + (*s - '0');
        if (fraction)
            --e;
    }
    return Decimal(m, e);
}
}  // namespace decimal_literal

// 0.65_d is the decimal 0.65 itself, not the double nearest to it.
constexpr Decimal operator""_d(const char* text) {
    return decimal_literal::Parse(text);
}

}  // namespace tervana
