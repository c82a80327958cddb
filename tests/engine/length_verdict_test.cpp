#include "engine/length_verdict.h"

#include <gtest/gtest.h>

using namespace tervana;

TEST(GradeLength, CombinesTheEmbedmentAndTheBaseSoilCodes) {
    struct Case {
        int w, w2;
        LengthGrade grade;
    } cases[] = {
        {1, 1, LengthGrade::Correct},        {2, 3, LengthGrade::Correct},
        {1, 3, LengthGrade::Correct},        {1, 2, LengthGrade::NotRecommended},
        {2, 4, LengthGrade::NotRecommended}, {0, 1, LengthGrade::Incorrect},
        {-2, 3, LengthGrade::Incorrect},     {-3, 2, LengthGrade::Incorrect},
        {1, -2, LengthGrade::Incorrect},     {1, 0, LengthGrade::Incorrect},
        {2, -5, LengthGrade::Incorrect},     {-1, -1, LengthGrade::Incorrect},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GradeLength(c.w, c.w2), c.grade) << c.w << " " << c.w2;
}

TEST(MakeLengthVerdict, WritesTheLengthWithTheSystemSeparatorAndColours) {
    struct Case {
        int w, w2;
        double lc;
        char separator;
        const char* text;
        VerdictColour colour;
    } cases[] = {
        {1, 3, 12, ',', "POPRAWNA DŁUGOŚĆ PALA L=12,00 m", VerdictColour::Black},
        {1, 3, 12, '.', "POPRAWNA DŁUGOŚĆ PALA L=12.00 m", VerdictColour::Black},
        {2, 4, 7.5, ',', "NIEZALECANA DŁUGOŚĆ PALA L=7,50 m", VerdictColour::Black},
        {0, 1, 3, '.', "NIEPOPRAWNA DŁUGOŚĆ PALA L=3.00 m", VerdictColour::Red},
        {1, -2, 9, ',', "NIEPOPRAWNA DŁUGOŚĆ PALA L=9,00 m", VerdictColour::Red},
    };
    for (const auto& c : cases) {
        OutputRow row;
        row.Warunek = c.w;
        row.Warunek2 = c.w2;
        row.Lc = c.lc;
        const LengthVerdict v = MakeLengthVerdict(row, c.separator);
        EXPECT_EQ(v.text, c.text);
        EXPECT_EQ(v.colour, c.colour) << c.text;
    }
}

TEST(GroupLineColour, IsRedWhenTheGroupFailsWhateverTheVerdict) {
    OutputRow row;
    row.Warunek = 1;
    row.Warunek2 = 1;
    EXPECT_EQ(GroupLineColour(row), VerdictColour::Black);  // a single pile: no code
    for (int w3 : {1, 2, 3}) {
        row.Warunek3 = w3;
        EXPECT_EQ(GroupLineColour(row), VerdictColour::Red);
        EXPECT_EQ(MakeLengthVerdict(row, '.').grade, LengthGrade::Correct);
    }
    row.Warunek3 = 0;
    EXPECT_EQ(GroupLineColour(row), VerdictColour::Black);
}
