// The decimal arithmetic of the calculation and the roundings a checking engineer does by hand.
#include "engine/decimal.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/group_coefficients.h"
#include "engine/normative.h"
#include "engine/numbers.h"

namespace tervana {
namespace {

Decimal D(const char* text) {
    return *Decimal::Parse(text);
}

TEST(Decimal, SumsDifferencesAndProductsOfTypedDecimalsAreExact) {
    EXPECT_EQ((D("146.30") + D("0.01") * D("20.5")).ToString(), "146.505");
    EXPECT_EQ((D("0.30") * D("0.105")).ToString(), "0.0315");
    EXPECT_EQ((D("1.10") - D("0.60")).ToString(), "0.5");
    EXPECT_EQ(D("1.10") - D("0.60"), D("0.5"));
    EXPECT_EQ((D("-2.5") * D("4")).ToString(), "-10");
    EXPECT_EQ((D("1e20") + D("1e-10")).ToString(), "100000000000000000000.0000000001");
}

TEST(Decimal, QuotientsAndRootsCarryThirtyFourDigits) {
    EXPECT_EQ((D("100") / D("0.23")).ToString(), "434.7826086956521739130434782608696");
    EXPECT_EQ((D("1") / D("3")).ToString(), "0.3333333333333333333333333333333333");
    EXPECT_EQ((D("0.0315") / D("0.105")).ToString(), "0.3");  // exact quotients stay short
    EXPECT_EQ(Sqrt(D("0.16")).ToString(), "0.4");
    EXPECT_EQ(Sqrt(D("2")).ToString().substr(0, 30), "1.4142135623730950488016887242");
    // A long quotient times a long quotient keeps its leading digits.
    const Decimal third = D("1") / D("3");
    EXPECT_EQ((third * third).ToString().substr(0, 20), "0.111111111111111111");
}

// The quotient one digit a step in plain 128-bit arithmetic, then cut to 34 digits with
// halves to even: slow and plainly right, the yardstick of the fast division.
Decimal SlowQuotient(const Decimal& a, const Decimal& b) {
    using U = unsigned __int128;
    auto mag = [](Decimal::Int m) { return m < 0 ? static_cast<U>(-m) : static_cast<U>(m); };
    const U na = mag(a.mantissa()), nb = mag(b.mantissa());
    U q = na / nb, r = na % nb;
    int e = a.exponent() - b.exponent();
    U keep = 1;  // 10^34
    for (int i = 0; i < 34; ++i)
        keep *= 10;
    while (q < keep && r != 0) {
        r *= 10;
        q = q * 10 + r / nb;
        r %= nb;
        --e;
    }
    // Drop what lies beyond 34 digits at once, the half decided on all of it.
    U unit = 1;
    while (q / unit >= keep)
        unit *= 10, ++e;
    const U dropped = q % unit;
    q /= unit;
    const bool above = dropped > unit / 2 || (dropped == unit / 2 && unit > 1 && r != 0);
    const bool tie = unit > 1 && dropped == unit / 2 && r == 0;
    if (above || (tie && (q & 1) != 0))
        ++q;
    if (q == keep)
        q /= 10, ++e;
    const bool negative = (a.mantissa() < 0) != (b.mantissa() < 0);
    return Decimal(negative ? -static_cast<Decimal::Int>(q) : static_cast<Decimal::Int>(q), e);
}

// A mantissa of `digits` random decimal digits (leading zeros allowed).
Decimal::Int RandomMantissa(std::mt19937_64& random, int digits) {
    Decimal::Int m = 0;
    for (int i = 0; i < digits; ++i)
        m = m * 10 + static_cast<int>(random() % 10);
    return m;
}

TEST(Decimal, LongDivisionAgreesWithTheDigitByDigitQuotient) {
    std::mt19937_64 random(20261213);
    auto mantissa = [&](int digits) {
        const Decimal::Int m = RandomMantissa(random, digits);
        return m == 0 ? Decimal::Int(7) : m;
    };
    for (int i = 0; i < 20000; ++i) {
        const int da = 1 + static_cast<int>(random() % 34),
                  db = 1 + static_cast<int>(random() % 34);
        const Decimal a(mantissa(da) * (random() % 2 ? 1 : -1), -static_cast<int>(random() % 40));
        const Decimal b(mantissa(db), -static_cast<int>(random() % 40));
        const Decimal fast = a / b, slow = SlowQuotient(a, b);
        ASSERT_EQ(fast, slow) << a.ToString() << " / " << b.ToString() << " = " << fast.ToString()
                              << " against " << slow.ToString();
    }
}

// The short rounded quotient must give the digits of the 34-digit quotient rounded: random
// operands of up to 18 digits with every sign and exponent, and exact halves.
TEST(Decimal, RoundedQuotientAgreesWithTheRoundedLongQuotient) {
    std::mt19937_64 random(20261214);
    auto mantissa = [&](int digits) { return RandomMantissa(random, digits); };
    for (int i = 0; i < 20000; ++i) {
        const Decimal a(mantissa(1 + static_cast<int>(random() % 18)) * (random() % 2 ? 1 : -1),
                        -static_cast<int>(random() % 8));
        const Decimal b(mantissa(1 + static_cast<int>(random() % 18)) * (random() % 2 ? 1 : -1),
                        -static_cast<int>(random() % 8));
        const int places = static_cast<int>(random() % 5);
        ASSERT_EQ(QuotientRound(a, b, places), (a / b).Round(places))
            << a.ToString() << " / " << b.ToString() << " to " << places;
    }
    const struct {
        Decimal a, b;
        int places;
        Decimal rounded;
    } halves[] = {
        {1, 8, 2, 0.12_d},         {3, 8, 2, 0.38_d},       {-3, 8, 2, -0.38_d}, {5, 2, 0, 2},
        {0.315_d, 10, 3, 0.032_d}, {2.675_d, 1, 2, 2.68_d}, {1, 0, 2, 0},        {0, 3, 2, 0}};
    for (const auto& h : halves)
        EXPECT_EQ(QuotientRound(h.a, h.b, h.places), h.rounded) << h.a.ToString();
}

TEST(Decimal, RoundsHalvesOnTheDecimalValue) {
    struct Case {
        const char* value;
        int decimals;
        const char* even;
        const char* away;
    } cases[] = {
        {"2.675", 2, "2.68", "2.68"},      {"0.0615", 3, "0.062", "0.062"},
        {"0.0315", 3, "0.032", "0.032"},   {"0.225", 2, "0.22", "0.23"},
        {"146.505", 2, "146.5", "146.51"}, {"1.075", 2, "1.08", "1.08"},
        {"0.85", 1, "0.8", "0.9"},         {"0.75", 1, "0.8", "0.8"},
        {"0.65", 1, "0.6", "0.7"},         {"-0.125", 2, "-0.12", "-0.13"},
        {"101.5", 0, "102", "102"},        {"0.004", 2, "0", "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(D(c.value).Round(c.decimals).ToString(), c.even) << c.value;
        EXPECT_EQ(D(c.value).RoundHalfAway(c.decimals).ToString(), c.away) << c.value;
    }
}

TEST(Decimal, ADoubleStandsForItsShortestDecimal) {
    for (double x : {0.1, 0.0315, 2.675, 146.505, 1e-7, 123456.789, -0.3299, 1.1193821052631578}) {
        const Decimal d = Decimal::FromDouble(x);
        EXPECT_EQ(d.ToDouble(), x);
        EXPECT_EQ(*Decimal::Parse(d.ToString()), d);
    }
    EXPECT_EQ(Decimal::FromDouble(0.1).ToString(), "0.1");
    EXPECT_EQ(Decimal::FromDouble(2.675).ToString(), "2.675");
    EXPECT_EQ(Decimal::FromDouble(1.1193821052631578).ToString(), "1.1193821052631578");
    EXPECT_EQ(Decimal::FromDouble(-0.0).ToDouble(), 0.0);
}

TEST(Decimal, ComparesAcrossExponents) {
    EXPECT_LT(D("0.3299"), D("0.33"));
    EXPECT_EQ(D("0.330"), D("0.33"));
    EXPECT_GT(D("1e3"), D("999.9999"));
    EXPECT_LT(D("-1e3"), D("-999.9999"));
    EXPECT_LT(D("-0.001"), D("0"));
}

// The roundings of a hand calculation, each against the value a checking engineer writes.
TEST(HandRounding, StoredValuesFollowTheDecimals) {
    // Ri = round3(H·tgα) of a 0.30 m slice of sand with ID 0.50 (tgα 0.105).
    EXPECT_EQ(round3(Dec(0.30) * TanSpreadAngle(3, Dec(0.50))), 0.032);
    // SumR at the first level of a 0.45 m pile is d/2 = 0.225, so 0.22; R_r = 100/0.22.
    EXPECT_EQ(round2(Dec(0.45) * 0.5_d), 0.22);
    EXPECT_EQ(round2(Dec(100) / Dec(0.22)), 454.55);
    // σ after 146.30 + 0.01·20.5.
    EXPECT_EQ(round2(Dec(146.30) + Dec(0.01) * Dec(20.5)), 146.50);
    // m2 at r = 3.5·d of a driven pile in loose sand: 1.6 − 0.15·3.5 = 1.075.
    EXPECT_EQ(M2(3, Dec(0.30), Dec(0.40), Dec(1.40), 1), 1.08);
    EXPECT_EQ(round2(2.675), 2.68);
    EXPECT_EQ(round3(0.0615), 0.062);
    EXPECT_EQ(round1(0.75), 0.8);
    EXPECT_EQ(round1(0.85), 0.8);
    EXPECT_EQ(round1(0.65), 0.6);
}

TEST(HandRounding, UserCoefficientsAreStoredWithOneDecimal) {
    PileForCoefficients pile;
    pile.pileType = 1;  // user pile, driven: its own coefficients stay
    pile.technology = 1;
    pile.userCoefficients[UserCoefficientIndex(kLooseOtherSand, 0)] = 0.75_d;
    pile.userCoefficients[UserCoefficientIndex(kLooseOtherSand, 1)] = 0.85_d;
    pile.userCoefficients[UserCoefficientIndex(kLooseOtherSand, 2)] = 0.65_d;
    EXPECT_EQ(round1(CoefficientSp(2, 0.5, pile)), 0.8);
    EXPECT_EQ(round1(CoefficientSs(2, 0.5, pile)), 0.8);
    EXPECT_EQ(round1(CoefficientSw(2, 0.5, pile)), 0.6);
}

TEST(HandRounding, AnIndexAtATableLimitFallsIntoTheClassAbove) {
    // "Piasek drobny": γ 17.0 up to ID 0.33, 17.5 from 0.33.
    EXPECT_EQ(NormativeGamma(8, 0.33), 17.5);
    EXPECT_EQ(NormativeGamma(8, 0.3299), 17.0);
    EXPECT_EQ(TanSpreadAngle(3, Dec(0.33)), 0.105_d);
    EXPECT_EQ(TanSpreadAngle(3, Dec(0.3299)), 0.087_d);
    EXPECT_EQ(TanSpreadAngle(3, Dec(0.67)), 0.123_d);
    EXPECT_EQ(M2(3, Dec(0.33), Dec(0.40), Dec(1.00), 1), 1.0);  // no longer loose
    EXPECT_EQ(M2(3, Dec(0.3299), Dec(0.40), Dec(1.00), 1), 1.3);
    // q of medium sand is continuous across 0.33, and 0.20 starts the table.
    EXPECT_EQ(NormativeQ(2, 0.33), 2150_d);
    EXPECT_EQ(NormativeQ(2, 0.20), 1450_d);
    EXPECT_EQ(NormativeQ(2, 0.1999), 0_d);
}

// A double that approximates an unknown value decides its rounding only far from a half:
// the double nearest 2.675 lies below the half, but the value it stands for may be the half.
TEST(Decimal, RoundsAnApproximationOnlyClearOfHalves) {
    const struct {
        double approx;
        int places;
        std::optional<Decimal> rounded;
    } cases[] = {
        {0.1251, 2, 0.13_d},
        {0.1249, 2, 0.12_d},
        {-0.1251, 2, -0.13_d},
        {0.4, 0, 0_d},
        {1234.5678, 3, 1234.568_d},
        {0.125, 2, std::nullopt},
        {2.675, 2, std::nullopt},
        {-0.125, 2, std::nullopt},
        {0.12500000000001, 2, std::nullopt},  // within the margin of the half
        {1e16, 2, std::nullopt},
        {0.5, 7, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<Decimal> r = RoundClearOfHalves(c.approx, c.places);
        EXPECT_EQ(r.has_value(), c.rounded.has_value()) << c.approx;
        if (r && c.rounded)
            EXPECT_EQ(*r, *c.rounded) << c.approx;
    }
}

TEST(FormatNumber, DecidesBothHalvesOnTheDecimal) {
    EXPECT_EQ(FormatNumber(1, 0.15, '.'), "0.2");
    EXPECT_EQ(FormatNumber(2, 0.125, ','), "0,13");
    EXPECT_EQ(FormatNumber(2, 2.675, '.'), "2.68");
    EXPECT_EQ(FormatNumber(2, 1.00005, '.'), "1.00");  // 4 decimals first: 1.0000
    EXPECT_EQ(FormatNumber(2, -0.001, '.'), "0.00");
    EXPECT_EQ(FormatNumber(0, 7.5, '.'), "8");
    EXPECT_EQ(FormatNumber(3, 1e20, '.'), "100000000000000000000.000");
}

// The short writer of the tables must give what the general one gives: signs, zeros before
// and after the digits, whole numbers, places from none to many, and values past 18 digits.
TEST(FormatNumber, ShortWriterAgreesWithTheGeneralOne) {
    const double values[] = {0.0,    -0.0,    0.004,     -0.004, 0.05,  -0.05,
                             1.0,    -1.0,    12.5,      -12.5,  0.125, 2.675,
                             99.995, -99.995, 1234.5678, 86.2,   1e-5,  -3.3e-3,
                             1e15,   -1e15,   9.99e17,   1.5e18, 1e20,  123456789.01};
    for (const double v : values)
        for (int places : {0, 1, 2, 3, 4, 6, 20, 25})
            for (char sep : {'.', ','}) {
                const std::string general =
                    Decimal::FromDouble(v).Round(4).RoundHalfAway(places).ToFixed(places, sep);
                std::string appended = "x";
                AppendFormattedNumber(appended, places, v, sep);
                EXPECT_EQ(FormatNumber(places, v, sep), general) << v << " " << places;
                EXPECT_EQ(appended, "x" + general) << v << " " << places;
            }
}

}  // namespace
}  // namespace tervana
