/*
 * Tests the helpers that turn text into numbers and numbers into text. ParseNumber reads a file
 * value written with either separator. FieldToNumber and FieldToDecimal read a window field and
 * accept only the system separator. FormatNumber writes a fixed count of decimals, the key filters
 * screen typed characters, and round1/round2/round3 give the stored precision. Every refusal
 * throws ConversionError, which carries the rejected text both through text() and quoted inside
 * what().
 */
#include "engine/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace tervana;

// The separator is the system one passed to the parser, not necessarily the one the text uses.
struct ParseCase {
    const char* text;
    char separator;
    double expected;
};

// "1,5" under '.' and "2.25" under ',' both read as plain values, so a file written on either
// system loads on the other.
TEST(ParseNumber, AcceptsEitherSeparatorOnEitherSystem) {
    const ParseCase cases[] = {
        {"1,5", '.', 1.5},    {"2.25", ',', 2.25}, {"1.5", '.', 1.5},   {"1,5", ',', 1.5},
        {"-3.00", ',', -3.0}, {"12", '.', 12.0},   {"0,35", '.', 0.35},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ParseNumber(c.text, c.separator), c.expected)
            << c.text << " sep " << c.separator;
}

// Under '.' a text ending in a comma is refused, while a trailing point is accepted: 5.0.
TEST(ParseNumber, NeverReplacesTheLastCharacter) {
    EXPECT_THROW(ParseNumber("5,", '.'), ConversionError);
    EXPECT_DOUBLE_EQ(ParseNumber("5.", '.'), 5.0);
}

// The message must quote the refused text between „ and ” so the user sees which entry failed.
TEST(ParseNumber, RefusesTextsThatAreNoNumberAndNamesThem) {
    for (const char* bad : {"", ",", ".", "1.2.3", "abc", "1,2,3", "--1"}) {
        try {
            ParseNumber(bad, '.');
            ADD_FAILURE() << "accepted: " << bad;
        } catch (const ConversionError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("„") + bad + "”"), std::string::npos);
        }
    }
}

// A hand-edited file: only a sign, digits and one separator make a number. "12 500" once read
// as 12.5, "1e4" as 1.4 and "+5" as 0.5, each a plainly wrong value taken without a word.
TEST(ParseNumber, RefusesEveryCharacterButASignDigitsAndOneSeparator) {
    // Each text is tried under both separators, and the exception must hand back the input exactly
    // as given.
    for (const char* bad : {"12 500", "1e4", "12'500", "12_500", "1 000,5", "0x10", "1,234.5",
                            "1.5e3", "-+5", "5-", "12\t500", "1\u00A0000"})
        for (char separator : {'.', ','}) {
            try {
                ParseNumber(bad, separator);
                ADD_FAILURE() << "accepted: " << bad << " sep " << separator;
            } catch (const ConversionError& e) {
                EXPECT_EQ(e.text(), bad);
            }
        }
    // Blanks around the number, one leading plus and leading zeros are accepted; "0012.50" still
    // reads as 12.5.
    const ParseCase accepted[] = {
        {"+5", '.', 5.0},       {"+5", ',', 5.0},       {" 12 ", '.', 12.0},
        {"\t1,5", '.', 1.5},    {"-0,35 ", ',', -0.35}, {"12500", ',', 12500.0},
        {"0012.50", ',', 12.5},
    };
    for (const auto& c : accepted)
        EXPECT_DOUBLE_EQ(ParseNumber(c.text, c.separator), c.expected)
            << c.text << " sep " << c.separator;
}

// Unlike ParseNumber, this reads a window field, so the other separator is refused: "0.40" throws
// under ','.
TEST(FieldToNumber, TakesOnlyTheSystemSeparator) {
    EXPECT_DOUBLE_EQ(FieldToNumber("0,40", ','), 0.40);
    EXPECT_THROW(FieldToNumber("0.40", ','), ConversionError);
    EXPECT_THROW(FieldToNumber(",", ','), ConversionError);
    EXPECT_THROW(FieldToNumber("1,,2", ','), ConversionError);
    // Window texts become the nearest double.
    EXPECT_EQ(FieldToNumber("0.1", '.'), 0.1);
}

// A typed decimal keeps the digits as written, trailing zeros included, whether the plain
// text takes the short reading or the general one.
TEST(FieldToDecimal, KeepsTheDigitsAsWritten) {
    // Written in comma form; each is rewritten with the tested separator for input, and in point
    // form for the reference.
    const char* texts[] = {"0",
                           "-0",
                           "12",
                           "-12,50",
                           "0,05",
                           "007",
                           "10,0",
                           "123456789012345678",
                           "1234567890123456789",
                           "-99999,999999999999",
                           " 1,5",
                           "+2",
                           "1,",
                           "1e3"};
    for (const char* t : texts)
        for (char sep : {',', '.'}) {
            std::string text = t;
            for (char& c : text)
                if (c == ',')
                    c = sep;
            std::string point = t;
            for (char& c : point)
                if (c == ',')
                    c = '.';
            // The reference parse gets the text without leading blanks or plus signs, so " 1,5"
            // must match "1.5" and "+2" must match "2".
            const std::size_t b = point.find_first_not_of(" +");
            const auto expected = Decimal::Parse(point.substr(b));
            ASSERT_TRUE(expected.has_value()) << t;
            const Decimal read = FieldToDecimal(text, sep);
            // Mantissa and exponent are compared separately: "10,0" must keep its trailing zero,
            // not merely equal 10 by value.
            EXPECT_EQ(read.mantissa(), expected->mantissa()) << text;
            EXPECT_EQ(read.exponent(), expected->exponent()) << text;
        }
    for (const char* bad : {"", "-", ",", "1,2,3", "--1", "1,5x"})
        EXPECT_THROW(FieldToDecimal(bad, ','), ConversionError) << bad;
}

struct FormatCase {
    int decimals;
    double value;
    const char* point;
};

// 1.005 is stored just below 1.005, yet gives "1.01" because it is first rounded to four decimals
// (1.0050) and the half then goes away from zero; -0.001 prints "0.00" without a minus sign.
TEST(FormatNumber, RoundsToFourDecimalsThenHalvesAwayFromZero) {
    const FormatCase cases[] = {
        {2, 0.3, "0.30"},     {0, 7.6, "8"},
        {1, 3.0, "3.0"},      {2, 0.125, "0.13"},
        {2, -0.125, "-0.13"}, {2, 1.005, "1.01"},
        {2, 12.5, "12.50"},   {2, -3.0, "-3.00"},
        {0, 2.5, "3"},        {2, 0.00004, "0.00"},
        {2, -0.001, "0.00"},  {4, 0.125, "0.1250"},
        {5, 1.5, "1.50000"},  {2, 1234567.891, "1234567.89"},
    };
    // Each case is checked with '.' and again with the point swapped for ','.
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(c.decimals, c.value, '.'), c.point) << c.value;
        std::string comma = c.point;
        for (char& ch : comma)
            if (ch == '.')
                ch = ',';
        EXPECT_EQ(FormatNumber(c.decimals, c.value, ','), comma) << c.value;
    }
}

// Only the last comma becomes a point, so "1,234,5" keeps its first comma; a text without a comma
// is returned unchanged.
TEST(ToFileDecimal, ReplacesTheLastCommaOnly) {
    EXPECT_EQ(ToFileDecimal("1,25"), "1.25");
    EXPECT_EQ(ToFileDecimal("12.5"), "12.5");
    EXPECT_EQ(ToFileDecimal("1,234,5"), "1,234.5");
}

// A return of 0 means the key is dropped. Either separator key becomes the system one, and a
// minus, a plus, an exponent letter or a space can never be typed.
TEST(KeyFilters, PassDigitsAndBackspaceTurnSeparatorsAndDropTheRest) {
    EXPECT_EQ(DecimalKeyFilter(U'7', '.'), U'7');
    EXPECT_EQ(DecimalKeyFilter(kBackspace, '.'), kBackspace);
    EXPECT_EQ(DecimalKeyFilter(U',', '.'), U'.');
    EXPECT_EQ(DecimalKeyFilter(U'.', ','), U',');
    for (char32_t dropped : {U'-', U'e', U'E', U'+', U'a', U' ', U'ł'})
        EXPECT_EQ(DecimalKeyFilter(dropped, '.'), 0u);
    EXPECT_EQ(IntegerKeyFilter(U'3'), U'3');
    EXPECT_EQ(IntegerKeyFilter(U','), 0u);
    EXPECT_EQ(IntegerKeyFilter(U'-'), 0u);
}

// On long double input a half goes to the even digit: 0.125 gives 0.12, while 0.135 gives 0.14.
TEST(Rounding, HalvesGoToEvenInExtendedPrecision) {
    EXPECT_EQ(round2(0.125L), 0.12);
    EXPECT_EQ(round2(0.135L), 0.14);
    EXPECT_EQ(round1(0.25L), 0.2);
    EXPECT_EQ(round1(0.35L), 0.4);
    EXPECT_EQ(round3(0.0005L), 0.0);
    EXPECT_EQ(round3(3.14159L * 0.4L), 1.257);
    // 0.85 is stored slightly below 0.85, so one decimal gives 0.8.
    EXPECT_EQ(round1(0.85), 0.8);
    // 0.75 is exact in binary, so this is a true half and goes to the even 0.8.
    EXPECT_EQ(round1(0.75), 0.8);
    EXPECT_EQ(round2(-1.005L), -1.0);
    // A negative value that rounds to zero is stored as +0, never as -0.
    EXPECT_FALSE(std::signbit(round2(-0.001L)));
    // Negative zero passed in also comes out as +0.
    EXPECT_FALSE(std::signbit(round2(-0.0L)));
}
