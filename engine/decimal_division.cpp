// The decimal type's quotients and square roots, exact to 34 and 30 digits, and the roundings
// that skip them where a quotient or an approximation settles the digits.
#include "engine/decimal.h"
#include "engine/decimal_detail.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace tervana {

using namespace decimal_detail;

namespace {

// (r·10^k) / d with its remainder left in r, for a divisor of more than 64 bits, r < d and
// k ≤ 19, so that the quotient fits 64 bits: one step of schoolbook division in 64-bit
// limbs (Knuth, The Art of Computer Programming, 4.3.1, algorithm D), which takes 19 digits
// a step where the 128-bit remainder alone would leave room for only a few.
std::uint64_t DivideStepWide(U& r, U d, int k) {
    const auto p = static_cast<std::uint64_t>(kPow10[static_cast<std::size_t>(k)]);
    // x = r·10^k in three limbs.
    const U low = static_cast<U>(static_cast<std::uint64_t>(r)) * p;
    const U high = static_cast<U>(static_cast<std::uint64_t>(r >> 64)) * p;
    const U middle = (low >> 64) + static_cast<std::uint64_t>(high);
    const auto x0 = static_cast<std::uint64_t>(low);
    const auto x1 = static_cast<std::uint64_t>(middle);
    const auto x2 = static_cast<std::uint64_t>((middle >> 64) + (high >> 64));
    // Normalise: the divisor's top bit set. x < d·2^64 keeps x in three limbs.
    const int s = __builtin_clzll(static_cast<std::uint64_t>(d >> 64));
    const U dn = d << s;
    const auto v1 = static_cast<std::uint64_t>(dn >> 64);
    const auto v0 = static_cast<std::uint64_t>(dn);
    const std::uint64_t u2 = s == 0 ? x2 : (x2 << s) | (x1 >> (64 - s));
    const std::uint64_t u1 = s == 0 ? x1 : (x1 << s) | (x0 >> (64 - s));
    const std::uint64_t u0 = x0 << s;
    // The estimate from the top limbs is at most two too large.
    std::uint64_t qhat = 0, rhat = 0;
    bool rhatFits = true;
    if (u2 >= v1) {
        qhat = UINT64_MAX;
        const U sum = static_cast<U>(u1) + v1;  // u2·2^64 + u1 − qhat·v1 when u2 = v1
        rhatFits = (sum >> 64) == 0;
        rhat = static_cast<std::uint64_t>(sum);
    } else {
        qhat = DivideNarrow(u2, u1, v1, rhat);
    }
    while (rhatFits && static_cast<U>(qhat) * v0 > ((static_cast<U>(rhat) << 64) | u0)) {
        --qhat;
        const U sum = static_cast<U>(rhat) + v1;
        rhatFits = (sum >> 64) == 0;
        rhat = static_cast<std::uint64_t>(sum);
    }
    // Multiply and subtract; the remainder fits 128 bits, so it is taken modulo 2^128, and
    // one add-back corrects an estimate still one too large.
    const U p0 = static_cast<U>(qhat) * v0, p1 = static_cast<U>(qhat) * v1;
    const U carry = (p0 >> 64) + static_cast<std::uint64_t>(p1);
    const U tLow = (carry << 64) | static_cast<std::uint64_t>(p0);
    const U t2 = (carry >> 64) + (p1 >> 64);
    const U uLow = (static_cast<U>(u1) << 64) | u0;
    U rem = uLow - tLow;
    if (t2 > u2 || (t2 == u2 && tLow > uLow)) {
        --qhat;
        rem += dn;
    }
    r = rem >> s;
    return qhat;
}

}  // namespace

Decimal operator/(const Decimal& a, const Decimal& b) {
    // NOTE: the stages guard every divisor; a zero divisor gives 0 rather than a crash.
    if (b.m_ == 0 || a.m_ == 0)
        return Decimal();
    const bool negative = (a.m_ < 0) != (b.m_ < 0);
    const U na = Magnitude(a.m_), nb = Magnitude(b.m_);
    int e = a.e_ - b.e_;
    U r = 0;
    U q = DivideBy(na, nb, r);
    const bool wide = (nb >> 64) != 0;
    const int roomR = 38 - Digits(nb);
    // Long division, several digits a step, until 34 digits or an exact quotient.
    while (r != 0 && q < kLimit) {
        int k = 38 - Digits(q);
        if (!wide && k > roomR)
            k = roomR;
        if (k > 19)
            k = 19;
        const U digit = wide ? DivideStepWide(r, nb, k)
                             : DivideBy(r * kPow10[static_cast<std::size_t>(k)], nb, r);
        q = q * kPow10[static_cast<std::size_t>(k)] + digit;
        e -= k;
    }
    return Make(negative, q, e, r != 0);
}

namespace {

// The decimal of 15 significant digits nearest to a positive double (a short root such as
// 0.4 comes out exact).
Decimal Seed(double v) {
    int k = 0;  // v·10^k in [1e14, 1e15)
    double scaled = v;
    while (scaled < 1e14 && k < 300) {
        ++k;
        scaled = k <= 22 ? v * kDoublePow10[static_cast<std::size_t>(k)] : scaled * 10;
    }
    while (scaled >= 1e15 && k > -300) {
        --k;
        scaled = -k <= 22 ? v / kDoublePow10[static_cast<std::size_t>(-k)] : scaled / 10;
    }
    return Decimal(static_cast<std::int64_t>(scaled + 0.5), -k);
}

}  // namespace

double Approximate(const Decimal& x) {
    double v = static_cast<double>(x.mantissa());
    int e = x.exponent();
    for (; e > 22; e -= 22)
        v *= 1e22;
    for (; e < -22; e += 22)
        v /= 1e22;
    return e >= 0 ? v * kDoublePow10[static_cast<std::size_t>(e)]
                  : v / kDoublePow10[static_cast<std::size_t>(-e)];
}

Decimal QuotientRound(const Decimal& a, const Decimal& b, int places) {
    // The scaled quotient N/D = a/b·10^places in integers: N below 2^123, D below 10^19.
    // When it stays below 10^13, a half lies at least 1/(2D) away from it unless it is one,
    // more than the 34-digit quotient can be off (10^12·10^-33), so both round alike.
    if (a.Narrow() && b.Narrow() && !b.IsZero() && places >= 0 && places <= 18) {
        const int shift = a.e_ + places - b.e_;
        U n = Magnitude(a.m_), d = Magnitude(b.m_);
        if (shift >= 0 && shift <= 18)
            n *= kPow10[static_cast<std::size_t>(shift)];
        else if (shift < 0 && -shift <= 18 &&
                 d * kPow10[static_cast<std::size_t>(-shift)] < kPow10[19])
            d *= kPow10[static_cast<std::size_t>(-shift)];
        else
            d = 0;
        if (d != 0) {
            U r = 0;
            U q = DivideBy(n, d, r);
            if (q < kPow10[13]) {
                if (2 * r > d || (2 * r == d && (q & 1) != 0))
                    ++q;
                const Int m = static_cast<Int>(q);
                return Decimal((a.m_ < 0) != (b.m_ < 0) ? -m : m, -places);
            }
        }
    }
    return (a / b).Round(places);
}

std::optional<Decimal> RoundClearOfHalves(double approx, int places) {
    if (places < 0 || places > 6)
        return std::nullopt;
    const double t = approx * kDoublePow10[static_cast<std::size_t>(places)];
    if (!(t < 1e15 && t > -1e15))  // NaN too
        return std::nullopt;
    const double whole = std::floor(t);
    // Exact for t ≥ 0 (whole and t lie within a factor of two, or whole is 0); for t < 0 off
    // by far less than the margin below.
    const double fraction = t - whole;
    // The approximation is off by less than |t|·1e-13 (and the scaling by one rounding
    // more); a margin ten times as wide leaves no doubt on which side of the half it lies.
    if (std::fabs(fraction - 0.5) <= (std::fabs(t) + 1) * 1e-12)
        return std::nullopt;
    return Decimal(static_cast<std::int64_t>(whole) + (fraction > 0.5 ? 1 : 0), -places);
}

Decimal Sqrt(const Decimal& x) {
    if (x.Sign() <= 0)
        return Decimal();
    // Newton's steps y = (y + x/y)/2 from the double's root, each doubling the digits; the
    // root cut to 30 digits is exact where the root is a short decimal.
    Decimal y = Seed(std::sqrt(Approximate(x)));
    if (y.IsZero())
        y = x;
    const Decimal half(5, -1);
    // The double's root holds about 16 digits: two steps give over 30.
    for (int i = 0; i < 2; ++i)
        y = (y + x / y) * half;
    const U mag = Magnitude(y.mantissa());
    const int lead = Lead(mag, y.exponent());
    return y.Round(29 - lead);
}

}  // namespace tervana
