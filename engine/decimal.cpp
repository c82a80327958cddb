#include "engine/decimal.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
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

int Digits(U x) {
    // The bit length gives the digit count to within one: 1233/4096 is just above log10(2).
    const auto high = static_cast<std::uint64_t>(x >> 64);
    const int bits = high != 0 ? 128 - __builtin_clzll(high)
                               : (x == 0 ? 0 : 64 - __builtin_clzll(static_cast<std::uint64_t>(x)));
    const int d = (bits * 1233) >> 12;
    return x >= kPow10[static_cast<std::size_t>(d)] ? d + 1 : d;
}

int BitLength(U x) {
    const auto high = static_cast<std::uint64_t>(x >> 64);
    if (high != 0)
        return 128 - __builtin_clzll(high);
    const auto low = static_cast<std::uint64_t>(x);
    return low == 0 ? 0 : 64 - __builtin_clzll(low);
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

// Powers of ten exact in a double.
constexpr std::array<double, 23> kDoublePow10 = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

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

// The decimal digits of mag, most significant first, into `out` (room for 39); returns the
// count.
int WriteDigits(U mag, char* out) {
    char digits[40];
    const char* first = WriteDigitsBefore(mag, digits + sizeof digits);
    const auto n = static_cast<int>(digits + sizeof digits - first);
    std::memcpy(out, first, static_cast<std::size_t>(n));
    return n;
}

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
    std::from_chars(text, end, v);
    return m_ < 0 ? -v : v;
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
