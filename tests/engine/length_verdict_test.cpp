/*
 * Tests grading a pile length from its embedment code Warunek and its base-soil code Warunek2, and
 * the verdict text and colour built from that grade. They also cover the downgrade when the soil
 * under the base was not investigated to 5·D', the note for negative capacities, and the colour of
 * the group line. Each test fills OutputRow fields by hand and calls the functions directly.
 */
#include "engine/length_verdict.h"

#include <gtest/gtest.h>

using namespace tervana;

// In the cases listed, w of 1 or 2 with w2 of 1 or 3 is correct, and a positive w with w2 of 2 or
// 4 is not recommended. Any w or w2 of zero or below is incorrect.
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

// The length is printed with two decimals and the separator passed in, 7.5 becoming 7,50. Correct
// and not-recommended verdicts are black, incorrect ones red.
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

// A length whose soil under the base was not investigated to 5·D' is not recommended where
// its codes make it correct (it was "POPRAWNA" before); a worse grade stays, the codes too.
TEST(GradeOf, SoilNotInvestigatedTo5DBelowTheBaseIsNotRecommended) {
    // Setting NierozpoznaneDo, here 19.25 below a 16 m length, turns a correct grade into
    // NotRecommended. A not-recommended grade stays the same and an incorrect one stays incorrect.
    struct Case {
        int w, w2;
        bool unexplored;
        LengthGrade grade;
        const char* text;
    } cases[] = {
        {1, 1, false, LengthGrade::Correct, "POPRAWNA DŁUGOŚĆ PALA L=16,00 m"},
        {1, 1, true, LengthGrade::NotRecommended, "NIEZALECANA DŁUGOŚĆ PALA L=16,00 m"},
        {2, 3, true, LengthGrade::NotRecommended, "NIEZALECANA DŁUGOŚĆ PALA L=16,00 m"},
        {1, 2, true, LengthGrade::NotRecommended, "NIEZALECANA DŁUGOŚĆ PALA L=16,00 m"},
        {0, 1, true, LengthGrade::Incorrect, "NIEPOPRAWNA DŁUGOŚĆ PALA L=16,00 m"},
        {1, -1, true, LengthGrade::Incorrect, "NIEPOPRAWNA DŁUGOŚĆ PALA L=16,00 m"},
    };
    for (const auto& c : cases) {
        OutputRow row;
        row.Warunek = c.w;
        row.Warunek2 = c.w2;
        row.Lc = 16.0;
        if (c.unexplored)
            row.NierozpoznaneDo = 19.25;
        EXPECT_EQ(GradeOf(row), c.grade) << c.w << " " << c.w2 << " " << c.unexplored;
        EXPECT_EQ(MakeLengthVerdict(row, ',').text, c.text);
        // The downgrade acts on the grade only; the stored base-soil code is left as given.
        EXPECT_EQ(*row.Warunek2, c.w2);
    }
}

// A negative Nt (or, for a group, Ntgr) is explained rather than shown bare.
TEST(NegativeCapacityNote, NamesTheCapacitiesBelowZero) {
    struct Case {
        double nt, ntgr;
        bool group;
        std::optional<std::string> note;
    } cases[] = {
        {10.0, 10.0, false, std::nullopt},
        {0.0, 0.0, true, std::nullopt},
        {-9.91, -9.91, false,
         "Uwaga - tarcie negatywne gruntu przekracza opór pala o tej długości (Nt < 0)."},
        {-9.91, -9.91, true,
         "Uwaga - tarcie negatywne gruntu przekracza opór pala o tej długości (Nt < 0, Ntgr < 0)."},
        {5.0, -2.0, true,
         "Uwaga - tarcie negatywne gruntu przekracza opór pala o tej długości (Ntgr < 0)."},
    };
    // NNtgr is set only for a group, and only then can Ntgr < 0 be named. A single pile with
    // negative Nt lists Nt alone, and zero capacities give no note.
    for (const auto& c : cases) {
        OutputRow row;
        row.Nt = c.nt;
        row.Ntgr = c.ntgr;
        if (c.group)
            row.NNtgr = 9 * c.ntgr;
        EXPECT_EQ(NegativeCapacityNote(row), c.note) << c.nt << " " << c.ntgr;
    }
}

// The group line follows Warunek3 alone: codes 1 to 3 turn it red while the length verdict stays
// Correct. Zero, or no code at all, leaves it black.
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
