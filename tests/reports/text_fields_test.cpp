/*
 * Checks the report text helpers: rounding to a fixed number of decimals, right-aligned number
 * fields that widen for long numbers, padding that counts a multi-byte UTF-8 letter as one
 * character, and the two-decimal form used in files.
 */
#include "reports/text_fields.h"

#include <gtest/gtest.h>

namespace tervana {
namespace {

// Values such as 0.15, 0.995 and 2.675 are stored as doubles just below the half, yet they still
// round up ("0.2", "1.00", "2.68"), so rounding must work on the decimal value. Halves go away
// from zero (-2.5 gives "-3"), and -0.001 at two decimals gives "0.00" with no minus sign.
TEST(FixedDecimal, RoundsHalvesAwayFromZeroOnTheDecimalValue) {
    struct Case {
        int decimals;
        double value;
        const char* text;
    } cases[] = {
        {2, 0.125, "0.13"},  {1, 0.15, "0.2"},       {1, 2.25, "2.3"},    {1, -2.25, "-2.3"},
        {0, 7.5, "8"},       {0, -2.5, "-3"},        {0, 7.49, "7"},      {2, 0.995, "1.00"},
        {1, 9.96, "10.0"},   {2, 1234.5, "1234.50"}, {2, -0.001, "0.00"}, {3, 0.0, "0.000"},
        {0, 1299.5, "1300"}, {2, 1e-7, "0.00"},      {2, 2.675, "2.68"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FixedDecimal(c.decimals, c.value), c.text) << c.value << ":" << c.decimals;
}

// A number that fills its field or is longer keeps a blank before it: the capacities at the
// largest accepted inputs ran into the column before ("1000.0010000000.00").
TEST(FixedField, RightAlignsAndWidensForALongerNumberKeepingABlankBeforeIt) {
    EXPECT_EQ(FixedField(8, 2, 3.5), "    3.50");
    EXPECT_EQ(FixedField(8, 1, -10), "   -10.0");
    EXPECT_EQ(FixedField(8, 2, 12345.678), " 12345.68");
    EXPECT_EQ(FixedField(8, 2, 123456.789), " 123456.79");
    EXPECT_EQ(FixedField(9, 2, 1000) + FixedField(10, 2, 10000000), "  1000.00 10000000.00");
    EXPECT_EQ(FixedField(10, 0, 1234567), "   1234567");
}

TEST(TextPadding, CountsPolishLettersAsOneCharacter) {
    EXPECT_EQ(PadRight("Piasek średni", 22), "Piasek średni         ");
    EXPECT_EQ(PadRight("Glina piaszczysta zwięzła", 22), "Glina piaszczysta zwięzła");
    EXPECT_EQ(PadLeft("ąę", 4), "  ąę");
}

TEST(FileDecimal2, AlwaysWritesAPointAndTwoDecimals) {
    EXPECT_EQ(FileDecimal2(0.7), "0.70");
    EXPECT_EQ(FileDecimal2(0.125), "0.13");
    EXPECT_EQ(FileDecimal2(1234.5), "1234.50");
}

}  // namespace
}  // namespace tervana
