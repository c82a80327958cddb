#include "engine/decimal.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace tervana {

namespace {

using U = unsigned __int128;
using Int = Decimal::Int;

constexpr std::array<U, 39> MakePowers() {
    std::array<U, 39> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}
constexpr std::array<U, 39> kPow10 = MakePowers();
constexpr U kLimit = kPow10[Decimal::kDigits];  // mantissas stay below 10^34

int Digits(U x) {
    // The bit length gives the digit count to within one: 1233/4096 is just above log10(2).
    const auto high = static_cast<std::uint64_t>(x >> 64);
    const int bits = high != 0 ? 128 - __builtin_clzll(high)
                               : (x == 0 ? 0 : 64 - __builtin_clzll(static_cast<std::uint64_t>(x)));
    const int d = (bits * 1233) >> 12;
    return x >= kPow10[static_cast<std::size_t>(d)] ? d + 1 : d;
}

U Magnitude(Int m) {
    return m < 0 ? static_cast<U>(-(m + 1)) + 1 : static_cast<U>(m);
}

// How a dropped part compares with half a unit of the last kept digit.
enum class Half { Below, Exactly, Above };
Half Compare(U dropped, U unit, bool sticky) {
    const U half = unit / 2;
    if (dropped > half || (dropped == half && sticky))
        return Half::Above;
    return dropped == half ? Half::Exactly : Half::Below;
}

// q rounded up when the dropped part says so: halves to even, or away from zero.
U RoundUp(U q, Half h, bool evenHalves) {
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
        U q = mag / unit;
        const U r = mag - q * unit;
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
        U rem = 0;
        for (std::size_t i = limb.size(); i-- > 0;) {
            const U cur = (rem << 64) | limb[i];
            limb[i] = static_cast<std::uint64_t>(cur / d);
            rem = cur % d;
        }
        return static_cast<std::uint64_t>(rem);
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

// The exponent of the leading digit: |x| lies in [10^lead, 10^(lead+1)).
int Lead(U mag, int e) {
    return e + Digits(mag) - 1;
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
    const U unit = kPow10[static_cast<std::size_t>(k)];
    const U q = mag / unit;
    return RoundUp(q, Compare(mag - q * unit, unit, false), evenHalves);
}

// Both mantissas below 2^62 and exponents at most 18 apart: the aligned mantissas fit in 128
// bits with room for their sum, so no digit counting is needed.
constexpr Int kShort = static_cast<Int>(1) << 62;
bool Short(Int m) {
    return m < kShort && m > -kShort;
}

// Powers of ten exact in a double.
constexpr std::array<double, 23> kDoublePow10 = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

}  // namespace

Decimal operator+(const Decimal& a, const Decimal& b) {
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

Decimal operator*(const Decimal& a, const Decimal& b) {
    if (a.m_ == 0 || b.m_ == 0)
        return Decimal();
    const bool negative = (a.m_ < 0) != (b.m_ < 0);
    const U ma = Magnitude(a.m_), mb = Magnitude(b.m_);
    const int e = a.e_ + b.e_;
    constexpr U kHalfWidth = static_cast<U>(1) << 63;
    if (ma < kHalfWidth && mb < kHalfWidth)
        return Make(negative, ma * mb, e);
    return MakeWide(negative, MultiplyWide(ma, mb), e);
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    // NOTE: the stages guard every divisor; a zero divisor gives 0 rather than a crash.
    if (b.m_ == 0 || a.m_ == 0)
        return Decimal();
    const bool negative = (a.m_ < 0) != (b.m_ < 0);
    const U na = Magnitude(a.m_), nb = Magnitude(b.m_);
    int e = a.e_ - b.e_;
    U q = na / nb, r = na - q * nb;
    const int roomR = 38 - Digits(nb);
    // Long division, several digits a step, until 34 digits or an exact quotient.
    while (r != 0 && q < kLimit) {
        int k = 38 - Digits(q);
        if (k > roomR)
            k = roomR;
        if (k > 19)
            k = 19;
        const U x = r * kPow10[static_cast<std::size_t>(k)];
        const U digit = x / nb;
        r = x - digit * nb;
        q = q * kPow10[static_cast<std::size_t>(k)] + digit;
        e -= k;
    }
    return Make(negative, q, e, r != 0);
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
    const Int q = static_cast<Int>(mag / kPow10[static_cast<std::size_t>(-e_)]);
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
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
    return Parse(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)))
        .value_or(Decimal());
}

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

double Decimal::ToDouble() const {
    if (m_ == 0)
        return 0.0;
    const U mag = Magnitude(m_);
    constexpr U kExact = static_cast<U>(1) << 53;
    if (mag < kExact && e_ <= 0 && e_ >= -22) {
        const double v = static_cast<double>(static_cast<std::int64_t>(mag)) /
                         kDoublePow10[static_cast<std::size_t>(-e_)];
        return m_ < 0 ? -v : v;
    }
    const std::string s = ToString();
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

std::string Decimal::ToString() const {
    if (m_ == 0)
        return "0";
    U mag = Magnitude(m_);
    int e = e_;
    while (mag != 0 && e < 0 && mag % 10 == 0) {
        mag /= 10;
        ++e;
    }
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(mag % 10)));
        mag /= 10;
    } while (mag != 0);
    if (e >= 0) {
        if (digits != "0")
            digits.append(static_cast<std::size_t>(e), '0');
    } else {
        const auto places = static_cast<std::size_t>(-e);
        if (digits.size() <= places)
            digits.insert(0, places + 1 - digits.size(), '0');
        digits.insert(digits.size() - places, 1, '.');
    }
    if (m_ < 0)
        digits.insert(0, 1, '-');
    return digits;
}

namespace {

// A double near x from correctly rounded operations only, so that every machine gets the
// same one; it seeds the root and needs no more than its 15 digits.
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
