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
    double ToDouble() const;
    explicit operator double() const { return ToDouble(); }
    // Plain notation with a point, no exponent, trailing zeros of the fraction dropped.
    std::string ToString() const;

    // Rounded to `decimals` places, halves to even / halves away from zero.
    Decimal Round(int decimals) const {
        return e_ >= -decimals ? *this : RoundSlow(decimals, true);
    }
    Decimal RoundHalfAway(int decimals) const {
        return e_ >= -decimals ? *this : RoundSlow(decimals, false);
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
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b) { return a + (-b); }
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
    Decimal& operator-=(const Decimal& b) { return *this = *this - b; }

    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
        return a.e_ == b.e_ ? a.m_ <=> b.m_ : CompareSlow(a, b);
    }
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

private:
    static Decimal FromDoubleSlow(double x);
    Decimal RoundSlow(int decimals, bool evenHalves) const;
    friend std::strong_ordering CompareSlow(const Decimal& a, const Decimal& b);

    Int m_ = 0;
    int e_ = 0;
};

// √x to 30 significant digits; a perfect square comes out exact. 0 for x ≤ 0.
Decimal Sqrt(const Decimal& x);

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
