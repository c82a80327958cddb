// The decimal type's representation and arithmetic: sums, products, comparisons, roundings and
// the conversions to and from double and whole numbers.
#include "engine/decimal.h"
#include "engine/decimal_detail.h"
#include "engine/float_chars.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace tervana {

using namespace decimal_detail;

namespace {

int BitLength(U x) {
    const auto high = static_cast<std::uint64_t>(x >> 64);
    if (high != 0)
        return 128 - __builtin_clzll(high);
    const auto low = static_cast<std::uint64_t>(x);
    return low == 0 ? 0 : 64 - __builtin_clzll(low);
}

[[gnu::always_inline]] inline Decimal MakeSigned(Int m, int e) {
    return Make(m < 0, Magnitude(m), e);
}

// 256-bit magnitude, four 64-bit limbs, lowest first: the exact product of two mantissas.
struct Wide {
    std::array<std::uint64_t, 4> limb{};
    bool FitsU() const { return limb[2] == 0 && limb[3] == 0; }
    U Low() const { return (static_cast<U>(limb[1]) << 64) | limb[0]; }
    // Divides by d (below 2^64) and returns the remainder.
    std::uint64_t DivideBy(std::uint64_t d) {
        std::uint64_t rem = 0;
        for (std::size_t i = limb.size(); i-- > 0;)
            limb[i] = DivideNarrow(rem, limb[i], d, rem);
        return rem;
    }
};

Wide MultiplyWide(U a, U b) {
    const std::uint64_t a0 = static_cast<std::uint64_t>(a),
                        a1 = static_cast<std::uint64_t>(a >> 64);
    const std::uint64_t b0 = static_cast<std::uint64_t>(b),
                        b1 = static_cast<std::uint64_t>(b >> 64);
    const U p00 = static_cast<U>(a0) * b0, p01 = static_cast<U>(a0) * b1;
    const U p10 = static_cast<U>(a1) * b0, p11 = static_cast<U>(a1) * b1;
    Wide w;
    w.limb[0] = static_cast<std::uint64_t>(p00);
    const U mid = (p00 >> 64) + static_cast<std::uint64_t>(p01) + static_cast<std::uint64_t>(p10);
    w.limb[1] = static_cast<std::uint64_t>(mid);
    const U high = (mid >> 64) + (p01 >> 64) + (p10 >> 64) + static_cast<std::uint64_t>(p11);
    w.limb[2] = static_cast<std::uint64_t>(high);
    w.limb[3] = static_cast<std::uint64_t>((high >> 64) + (p11 >> 64));
    return w;
}

constexpr std::uint64_t kTen19 = 10000000000000000000ULL;

Decimal MakeWide(bool negative, Wide w, int e) {
    if (w.FitsU() && w.Low() < kPow10[38])
        return Make(negative, w.Low(), e);
    // Count the digits, then drop all but 34 of them, the last step deciding the half.
    Wide probe = w;
    int digits = 0;
    while (!(probe.FitsU() && probe.Low() < kPow10[38])) {
        probe.DivideBy(kTen19);
        digits += 19;
    }
    digits += Digits(probe.Low());
    int drop = digits - Decimal::kDigits;
    bool sticky = false;
    while (drop > 19) {
        sticky = sticky || w.DivideBy(kTen19) != 0;
        drop -= 19;
        e += 19;
    }
    const U unit = kPow10[static_cast<std::size_t>(drop)];
    const std::uint64_t r = w.DivideBy(static_cast<std::uint64_t>(unit));
    e += drop;
    return Make(negative, RoundUp(w.Low(), Compare(r, unit, sticky), true), e);
}

// mag·10^e rounded to the exponent t ≥ e.
U ScaleTo(U mag, int e, int t, bool evenHalves) {
    const int k = t - e;
    if (k <= 0)
        return mag;
    if (k > Digits(mag))
        return 0;            // below half a unit of the place t
    if (mag < kPow10[19]) {  // the common case, in 64-bit arithmetic
        const auto m = static_cast<std::uint64_t>(mag);
        const auto unit = static_cast<std::uint64_t>(kPow10[static_cast<std::size_t>(k)]);
        const std::uint64_t q = m / unit;
        return RoundUp(q, Compare(m - q * unit, unit, false), evenHalves);
    }
    if (k <= 19) {
        const U unit = kPow10[static_cast<std::size_t>(k)];
        U r = 0;
        const U q = DivideBy(mag, unit, r);
        return RoundUp(q, Compare(r, unit, false), evenHalves);
    }
    // Two divisions by 64-bit powers of ten: mag = (q·10^(k−19) + high)·10^19 + low. Half a
    // unit is 5·10^(k−20)·10^19, so `high` decides the half and `low` only breaks a tie.
    std::uint64_t low = 0, high = 0;
    const U upper = DivideBy64(mag, static_cast<std::uint64_t>(kPow10[19]), low);
    const auto unitHigh = static_cast<std::uint64_t>(kPow10[static_cast<std::size_t>(k - 19)]);
    const U q = DivideBy64(upper, unitHigh, high);
    return RoundUp(q, Compare(high, unitHigh, low != 0), evenHalves);
}

// Both mantissas below 2^62 and exponents at most 18 apart: the aligned mantissas fit in 128
// bits with room for their sum, so no digit counting is needed.
constexpr Int kShort = static_cast<Int>(1) << 62;
bool Short(Int m) {
    return m < kShort && m > -kShort;
}

}  // namespace

Decimal Decimal::Add(const Decimal& a, const Decimal& b) {
    if (a.m_ == 0)
        return b;
    if (b.m_ == 0)
        return a;
    if (a.e_ == b.e_)
        return MakeSigned(a.m_ + b.m_, a.e_);
    const Decimal& hi = a.e_ > b.e_ ? a : b;
    const Decimal& lo = a.e_ > b.e_ ? b : a;
    const int d = hi.e_ - lo.e_;
    if (d <= 18 && Short(hi.m_) && Short(lo.m_))
        return MakeSigned(hi.m_ * static_cast<Int>(kPow10[static_cast<std::size_t>(d)]) + lo.m_,
                          lo.e_);
    const int dh = Digits(Magnitude(hi.m_));
    if (dh + d <= 37)
        return MakeSigned(hi.m_ * static_cast<Int>(kPow10[static_cast<std::size_t>(d)]) + lo.m_,
                          lo.e_);
    // The smaller term lies below the 37 digits of the sum: round it to their last place.
    const int t = hi.e_ - (37 - dh);
    const Int small = static_cast<Int>(ScaleTo(Magnitude(lo.m_), lo.e_, t, true));
    const Int big = hi.m_ * static_cast<Int>(kPow10[static_cast<std::size_t>(37 - dh)]);
    return MakeSigned(big + (lo.m_ < 0 ? -small : small), t);
}

Decimal Decimal::Multiply(const Decimal& a, const Decimal& b) {
    if (a.m_ == 0 || b.m_ == 0)
        return Decimal();
    const bool negative = (a.m_ < 0) != (b.m_ < 0);
    const U ma = Magnitude(a.m_), mb = Magnitude(b.m_);
    const int e = a.e_ + b.e_;
    // A product below 2^127 (a long mantissa times a short one, such as y·0.5) is formed in
    // 128 bits; only two long mantissas need the 256-bit product.
    if (BitLength(ma) + BitLength(mb) <= 127)
        return Make(negative, ma * mb, e);
    return MakeWide(negative, MultiplyWide(ma, mb), e);
}

std::strong_ordering CompareSlow(const Decimal& a, const Decimal& b) {
    const int sa = a.Sign(), sb = b.Sign();
    if (sa != sb || sa == 0)
        return sa <=> sb;
    if (a.e_ != b.e_ && Short(a.m_) && Short(b.m_)) {
        const int d = a.e_ - b.e_;
        if (d > 0 && d <= 18)
            return a.m_ * static_cast<Int>(kPow10[static_cast<std::size_t>(d)]) <=> b.m_;
        if (d < 0 && d >= -18)
            return a.m_ <=> b.m_ * static_cast<Int>(kPow10[static_cast<std::size_t>(-d)]);
    }
    const U ma = Magnitude(a.m_), mb = Magnitude(b.m_);
    std::strong_ordering byMagnitude = std::strong_ordering::equal;
    if (a.e_ == b.e_) {
        byMagnitude = ma <=> mb;
    } else {
        const int la = Lead(ma, a.e_), lb = Lead(mb, b.e_);
        if (la != lb) {
            byMagnitude = la <=> lb;
        } else if (a.e_ > b.e_) {  // same leading place: the aligned mantissas fit
            byMagnitude = ma * kPow10[static_cast<std::size_t>(a.e_ - b.e_)] <=> mb;
        } else {
            byMagnitude = ma <=> mb * kPow10[static_cast<std::size_t>(b.e_ - a.e_)];
        }
    }
    return sa > 0 ? byMagnitude : 0 <=> byMagnitude;
}

Decimal Decimal::RoundSlow(int decimals, bool evenHalves) const {
    const U q = ScaleTo(Magnitude(m_), e_, -decimals, evenHalves);
    return Decimal(m_ < 0 ? -static_cast<Int>(q) : static_cast<Int>(q), -decimals);
}

Decimal Decimal::Trunc() const {
    if (e_ >= 0)
        return *this;
    const U mag = Magnitude(m_);
    if (-e_ > Digits(mag))
        return Decimal();
    U r = 0;
    const Int q = static_cast<Int>(DivideBy(mag, kPow10[static_cast<std::size_t>(-e_)], r));
    return Decimal(m_ < 0 ? -q : q, 0);
}

std::int64_t Decimal::ToInt64() const {
    const Decimal whole = Trunc();
    Int m = whole.m_;
    for (int i = 0; i < whole.e_ && i < 19; ++i)
        m *= 10;
    return static_cast<std::int64_t>(m);
}

Decimal Decimal::FromDoubleSlow(double x) {
    if (x == 0 || !std::isfinite(x))
        return Decimal();
    // Nine places: below 10^6 the doubles lie closer than 10^-9.
    if (std::fabs(x) < 1e6) {
        const double scaled = x * 1e9;
        const auto m = static_cast<std::int64_t>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
        if (static_cast<double>(m) / 1e9 == x)
            return Decimal(m, -9);
    }
    char buffer[64];
    const auto result = ToChars(buffer, buffer + sizeof buffer, x);
    return Parse(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)))
        .value_or(Decimal());
}

double Decimal::ToDoubleSlow() const {
    if (m_ == 0)
        return 0.0;
    const U mag = Magnitude(m_);
    constexpr U kExact = static_cast<U>(1) << 53;
    if (mag < kExact && e_ <= 0 && e_ >= -22) {
        const double v = static_cast<double>(static_cast<std::int64_t>(mag)) /
                         kDoublePow10[static_cast<std::size_t>(-e_)];
        return m_ < 0 ? -v : v;
    }
    // Correct rounding of a long mantissa is from_chars' business: mantissa digits and an
    // exponent, no string built.
    char text[48];
    const int n = WriteDigits(mag, text);
    text[n] = 'e';
    const auto end = std::to_chars(text + n + 1, text + sizeof text, e_).ptr;
    double v = 0;
    FromChars(text, end, v);
    return m_ < 0 ? -v : v;
}

}  // namespace tervana
