// The replacement of the floating-point <charconv> functions (the WebAssembly build's) against
// the standard functions of this build: the same texts and the same values, double for double.
#include "engine/float_chars.h"

#include <gtest/gtest.h>

#include <locale.h>
#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

using namespace tervana;

namespace {

// The replacement stands on the C library, which under glibc follows the thread's locale;
// the WebAssembly build's C library always writes a point, as the "C" locale does here.
class CLocale {
public:
    // Creates a "C" locale and makes it the calling thread's locale with uselocale, keeping the
    // previous one; c_ is declared before old_, so it is initialized first, as old_'s initializer
    // needs it.
    CLocale() : c_(newlocale(LC_ALL_MASK, "C", nullptr)), old_(uselocale(c_)) {}
    // Restores the previous thread locale before freeing c_, so the freed locale is no longer the
    // one in use.
    ~CLocale() {
        uselocale(old_);
        freelocale(c_);
    }

private:
    locale_t c_;
    locale_t old_;
};

// Turns a to_chars result into the written text, or one fixed marker on any error, so two results
// compare equal only if both failed or both wrote the same characters.
std::string Text(std::to_chars_result r, const char* buf) {
    return r.ec == std::errc() ? std::string(buf, static_cast<std::size_t>(r.ptr - buf))
                               : "<error>";
}

// Values where the notations and the shortest digits are decided at their edges.
std::vector<double> TrickyValues() {
    std::vector<double> v = {0.0,
                             -0.0,
                             0.1,
                             0.3,
                             1.0 / 3,
                             2.0 / 3,
                             100,
                             1e15,
                             1e16,
                             1e21,
                             1e22,
                             1e23,
                             1e-4,
                             1e-5,
                             1.5e-5,
                             0.001,
                             12.125,
                             164.655,
                             5e-324,
                             1e-320,
                             2.2250738585072014e-308,
                             1.7976931348623157e308,
                             9007199254740992.0,
                             9007199254740994.0,
                             123456789012345678.0,
                             2.5e17,
                             12345678901234567890.0};
    // Powers of ten from 1e-30 to 1e30 and of two from 2^-90 to 2^90 cross the magnitudes where
    // the shortest form changes notation.
    for (int e = -30; e <= 30; ++e) {
        v.push_back(std::pow(10.0, e));
        v.push_back(std::ldexp(1.0, e * 3));
    }
    // Above 2^53 not every integer is a double, so many of these conversions round, e.g. 2^53 +
    // 7919 is odd and lands on an even neighbour.
    for (std::uint64_t i = 0; i < 200; ++i) {
        v.push_back(static_cast<double>((std::uint64_t{1} << 53) + i * 7919));
        v.push_back(static_cast<double>((std::uint64_t{1} << 60) + i * 104729));
    }
    // Every value of a project file and of the tables: decimals of a few places.
    for (int m = -2000; m <= 2000; ++m) {
        // m / 100.0 spans -20.00 to 20.00 in hundredths; values like m = 1 giving 0.0015 have no
        // exact binary form, so every format must pick the same nearby digits.
        v.push_back(m / 100.0);
        v.push_back(m / 1000.0 + 0.0005);
    }
    return v;
}

std::vector<double> RandomValues(std::size_t count) {
    // A fixed seed gives the same values on every run, so a failure can be reproduced.
    std::mt19937_64 random(20260501);
    std::vector<double> v;
    while (v.size() < count) {
        // Reinterpreting 64 random bits reaches every exponent, subnormals included; infinities
        // and NaNs are dropped. The result is count such doubles followed by count uniform values
        // in [-5000, 5000), 2 × count in all.
        const double d = std::bit_cast<double>(random());
        if (std::isfinite(d))
            v.push_back(d);
    }
    std::uniform_real_distribution<double> plain(-5000, 5000);
    for (std::size_t i = 0; i < count; ++i)
        v.push_back(plain(random));
    return v;
}

// Checks the shortest, fixed and general forms, the last with 15 significant digits; 512 bytes
// holds the fixed form of the largest double, whose integer part has 309 digits.
void ExpectSameTexts(double d) {
    char a[512], b[512];
    EXPECT_EQ(Text(portable_chars::ToChars(a, a + sizeof a, d), a),
              Text(std::to_chars(b, b + sizeof b, d), b));
    EXPECT_EQ(Text(portable_chars::ToCharsFixed(a, a + sizeof a, d), a),
              Text(std::to_chars(b, b + sizeof b, d, std::chars_format::fixed), b));
    EXPECT_EQ(Text(portable_chars::ToCharsGeneral(a, a + sizeof a, d, 15), a),
              Text(std::to_chars(b, b + sizeof b, d, std::chars_format::general, 15), b));
}

}  // namespace

TEST(FloatChars, WritesTheStandardTexts) {
    // The guard lives for the whole test, so every conversion writes a point as the decimal
    // separator.
    const CLocale c;
    for (double d : TrickyValues())
        ExpectSameTexts(d);
    for (double d : RandomValues(3000))
        ExpectSameTexts(d);
}

TEST(FloatChars, ShortestTextReadsBackAsTheSameDouble) {
    const CLocale c;
    for (double d : RandomValues(3000)) {
        char buf[64];
        const auto r = portable_chars::ToChars(buf, buf + sizeof buf, d);
        double back = 0;
        portable_chars::FromChars(buf, r.ptr, back);
        // Bit patterns, unlike ==, tell -0.0 from 0.0, so a lost sign also fails.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(d)) << buf;
    }
}

TEST(FloatChars, ReadsAsTheStandardFunctionDoes) {
    const CLocale c;
    const char* texts[] = {
        "12.50", "-3.00", "0", "-0", ".5", "5.", "-.5", "+1", "", ".", "-", "e5", "1e", "1e+",
        "1e-0", "1.5e-3x", "00012", "0x10", "inf", "-Infinity", "nan", "nan(abc)", "-nan", "1e400",
        "1e-400", "2e-324", "3e-324", "5e-324", "1.7976931348623159e308", "164.65499999999999",
        "0.30000000000000004", "2.2250738585072011e-308",
        // A long mantissa: the correct rounding of its digits past the seventeenth.
        "9007199254740993.000000000000000000000000000001", "9007199254740993",
        "1.00000000000000011102230246251565404236316680908203125", "12,5", " 1"};
    for (const char* t : texts) {
        const char* last = t + std::strlen(t);
        // Both start at 42 so a failed read, which leaves the value as it was, must also leave
        // both alike.
        double a = 42, b = 42;
        const auto ra = portable_chars::FromChars(t, last, a);
        const auto rb = std::from_chars(t, last, b);
        EXPECT_EQ(ra.ec, rb.ec) << t;
        // The characters consumed must agree too, e.g. "1.5e-3x" stops before the x, and "1e" is
        // expected to end the same way for both readers.
        EXPECT_EQ(ra.ptr - t, rb.ptr - t) << t;
        // NaNs are compared by sign only, not by their bits.
        EXPECT_EQ(std::isnan(a), std::isnan(b)) << t;
        if (!std::isnan(a))
            EXPECT_EQ(std::bit_cast<std::uint64_t>(a), std::bit_cast<std::uint64_t>(b)) << t;
        else
            EXPECT_EQ(std::signbit(a), std::signbit(b)) << t;
    }
    // The shortest texts of random doubles with more digits appended read back alike.
    for (double d : RandomValues(1000)) {
        char buf[80];
        // 25 significant digits go past the 17 a double needs, so both readers must round the
        // extra digits the same way.
        auto r = std::to_chars(buf, buf + 60, d, std::chars_format::scientific, 25);
        double a = 0, b = 0;
        portable_chars::FromChars(buf, r.ptr, a);
        std::from_chars(buf, r.ptr, b);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(a), std::bit_cast<std::uint64_t>(b)) << buf;
    }
}

TEST(FloatChars, ReportsATooSmallBuffer) {
    char buf[4];
    // "0.125" needs five characters, one more than buf holds, while "0.25" fits in exactly four.
    EXPECT_EQ(portable_chars::ToChars(buf, buf + sizeof buf, 0.125).ec, std::errc::value_too_large);
    EXPECT_EQ(portable_chars::ToChars(buf, buf + sizeof buf, 0.25).ec, std::errc());
}
