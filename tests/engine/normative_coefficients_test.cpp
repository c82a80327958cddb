/*
 * Tests the technology coefficients Sp, Ss and Sw, which are chosen by pile type, technology, soil
 * class code and the index value. It covers the standard's table for built-in piles, the
 * user-defined pile reading its own 18 values by soil group, and bored technologies replacing
 * those values. It also checks that user values are read with the system separator.
 * ExpectCoefficients turns the soil name into a class code with SoilClassCode and compares each
 * coefficient after round1.
 */
#include <gtest/gtest.h>

#include "engine/normative.h"
#include "engine/numbers.h"
#include "engine/pile_types.h"
#include "engine/soil_catalogue.h"

using namespace tervana;

namespace {

struct CoefficientCase {
    int pileType, technology;
    const char* soil;
    double idil;
    double sp, ss, sw;  // after round1, as the grid stores them
};

// SCOPED_TRACE labels every failure with the pile type, technology, soil and index of its case.
void ExpectCoefficients(const CoefficientCase& c, const PileForCoefficients& pile) {
    SCOPED_TRACE(std::to_string(c.pileType) + "/" + std::to_string(c.technology) + " " + c.soil +
                 " " + std::to_string(c.idil));
    const int kod = SoilClassCode(c.soil);
    EXPECT_EQ(round1(CoefficientSp(kod, c.idil, pile)), c.sp);
    EXPECT_EQ(round1(CoefficientSs(kod, c.idil, pile)), c.ss);
    EXPECT_EQ(round1(CoefficientSw(kod, c.idil, pile)), c.sw);
}

}  // namespace

TEST(TechnologyCoefficients, FollowThePileAndTheSoilGroup) {
    // Precast driven rows treat 0.67 as dense, and a clay index of 0.00 already counts as plastic.
    // Pile type 3 or type 5 with technology 0 match no row and give zeros.
    const CoefficientCase cases[] = {
        // Precast pile driven: loose up to ID 0.67, a typed 0.67 is dense.
        {2, 1, "Piasek średni", 0.60, 1.1, 1.1, 0.6},
        {2, 1, "Piasek średni", 0.67, 1.0, 1.0, 0.6},
        {2, 1, "Piasek drobny", 0.40, 1.1, 1.1, 0.6},
        {2, 1, "Glina", -0.10, 1.0, 1.0, 0.7},
        {2, 1, "Glina", 0.00, 1.0, 0.9, 0.6},
        {2, 1, "", 0.50, 1.1, 1.1, 0.6},  // rows 1-3 cover the empty name
        // Vibrated and jetted precast piles carry nothing in cohesive and organic soils.
        {2, 2, "Glina", 0.30, 0, 0, 0},
        {2, 2, "Torf", 0.30, 0, 0, 0},
        {2, 2, "Żwir", 0.80, 1.0, 0.8, 0.5},
        {2, 3, "Piasek pylasty", 0.50, 1.0, 0.8, 0.4},
        {2, 3, "Namuł", 0.10, 0, 0, 0},
        // CFA, whatever the technology, and technology 7.
        {11, 0, "Glina", -0.20, 1.0, 1.0, 0.7},
        {11, 0, "Glina", 0.30, 1.0, 1.0, 0.6},
        {11, 0, "Piasek drobny", 0.80, 0.8, 0.7, 0.5},
        {11, 0, "Żwir", 0.50, 1.0, 1.1, 0.7},
        {5, 7, "Piasek gruby", 0.40, 1.0, 1.1, 0.7},
        // Bored piles.
        {5, 5, "Piasek pylasty", 0.70, 0.8, 0.6, 0.4},
        {5, 5, "Ił", 0.20, 1.0, 0.9, 0.6},
        {5, 6, "Glina", 0.10, 1.0, 0.8, 0.5},
        {5, 6, "Piasek drobny", 0.30, 0.9, 0.7, 0.5},
        {5, 4, "Żwir", 0.50, 1.0, 1.0, 0.7},
        {5, 4, "Pył", -0.1, 1.0, 0.9, 0.5},
        {5, 8, "Pospółka", 0.90, 1.0, 1.0, 0.7},
        {5, 8, "Ił", 0.20, 0, 0, 0},
        {5, 4, "", 0.50, 0, 0, 0},  // rows 4-8 leave the empty name out
        // No row applies.
        {3, 1, "Piasek średni", 0.50, 0, 0, 0},
        {5, 0, "Piasek średni", 0.50, 0, 0, 0},
        {0, 0, "Glina", 0.20, 0, 0, 0},
    };
    // Built-in piles pass empty user coefficients, so every value comes from the table.
    for (const CoefficientCase& c : cases)
        ExpectCoefficients(c, {c.pileType, c.technology, {}});
}

// The user-defined pile starts from its own table: every soil group reads its own column.
TEST(TechnologyCoefficients, UserPileReadsTheColumnOfTheSoilGroup) {
    // Slot i holds 1 + (i+1)/100, from 1.01 to 1.18, so every slot differs and a wrong column
    // shows at once.
    PileForCoefficients pile{kUserPileType, 1, {}};
    for (int i = 0; i < 18; ++i)
        pile.userCoefficients[static_cast<std::size_t>(i)] = 1 + Decimal(i + 1, -2);
    struct Case {
        const char* soil;
        double idil;
        UserCoefficientGroup group;
    };
    // The cases treat an ID of 0.67 as dense, clay at −0.01 as solid and at 0.00 as plastic, and
    // place peat in the plastic cohesive group.
    const Case cases[] = {
        {"Piasek średni", 0.50, kLooseOtherSand},
        {"Żwir", 0.67, kDenseOtherSand},
        {"Piasek drobny", 0.67, kDenseFineSiltySand},
        {"Piasek pylasty", 0.30, kLooseFineSiltySand},
        {"Glina", -0.01, kCohesiveSolid},
        {"Glina", 0.00, kCohesivePlastic},
        {"Torf", 0.50, kCohesivePlastic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.soil);
        const int kod = SoilClassCode(c.soil);
        // k is 0, 1 or 2 for Sp, Ss and Sw; the expected value is the user's slot for that group
        // and coefficient, rounded to two places.
        const auto expected = [&](int k) {
            return round2(
                pile.userCoefficients[static_cast<std::size_t>(UserCoefficientIndex(c.group, k))]);
        };
        EXPECT_EQ(static_cast<double>(CoefficientSp(kod, c.idil, pile)), expected(0));
        EXPECT_EQ(static_cast<double>(CoefficientSs(kod, c.idil, pile)), expected(1));
        EXPECT_EQ(static_cast<double>(CoefficientSw(kod, c.idil, pile)), expected(2));
    }
    EXPECT_EQ(CoefficientSp(0, 0.5, pile), 0);  // no name
}

// With technologies 4-8 the standard's rows replace the user's values; with 1-3 they stay.
TEST(TechnologyCoefficients, UserPileWithBoredTechnologyTakesTheTable) {
    // Every user value is 0.55, which round1 shows as 0.6. Technologies 6 and 7 instead give the
    // same values as the built-in bored and CFA rows for those soils.
    PileForCoefficients pile{kUserPileType, 1, {}};
    pile.userCoefficients.fill(0.55_d);
    ExpectCoefficients({1, 1, "Glina", 0.3, 0.6, 0.6, 0.6}, pile);
    pile.technology = 3;
    ExpectCoefficients({1, 3, "Glina", 0.3, 0.6, 0.6, 0.6}, pile);
    pile.technology = 6;
    ExpectCoefficients({1, 6, "Glina", 0.3, 1.0, 0.8, 0.5}, pile);
    pile.technology = 7;
    ExpectCoefficients({1, 7, "Piasek drobny", 0.8, 0.8, 0.7, 0.5}, pile);
}

TEST(TechnologyCoefficients, UserCoefficientsAreReadWithTheSystemSeparator) {
    // For each separator, texts written with it read as 0.75, and the same digits with the other
    // separator throw ConversionError.
    for (char separator : {'.', ','}) {
        Project p;
        p.pileType = kUserPileType;
        p.pileTechnology = 2;
        p.userPile.coefficients.fill(std::string("0") + separator + "75");
        p.userPile.coefficients[5] = "";  // empty reads as 0; the validation refuses it
        const PileForCoefficients pile = PileForCoefficientsOf(p, separator);
        EXPECT_EQ(pile.userCoefficients[0], 0.75_d);
        EXPECT_EQ(pile.userCoefficients[5], 0);
        p.userPile.coefficients[0] = std::string("0") + (separator == '.' ? ',' : '.') + "75";
        EXPECT_THROW(PileForCoefficientsOf(p, separator), ConversionError);
    }
}
