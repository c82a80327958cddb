// The factors of the verification to PN-EN 1997-1: ξ3 and ξ4 of table A.10 by n, divided by
// 1.1 for a stiff structure, and where each factor comes from.
#include "engine/ec7_factors.h"

#include <gtest/gtest.h>

#include "tests/engine/ec7_fixtures.h"

using namespace tervana;

namespace {

struct XiCase {
    int n;
    const char *xi3, *xi4;
};

class TableA10 : public ::testing::TestWithParam<XiCase> {};

}  // namespace

TEST_P(TableA10, GivesTheColumnOfNOrOfTheListedNBelowIt) {
    const XiCase c = GetParam();
    const Ec7CorrelationFactors xi = CorrelationFactors(c.n, false);
    EXPECT_DEC(xi.xi3.value(), c.xi3);
    EXPECT_DEC(xi.xi4.value(), c.xi4);
    EXPECT_FALSE(xi.xi3.divided || xi.xi4.divided);
}

INSTANTIATE_TEST_SUITE_P(Ec7, TableA10,
                         ::testing::Values(XiCase{1, "1.40", "1.40"}, XiCase{2, "1.35", "1.27"},
                                           XiCase{3, "1.33", "1.23"}, XiCase{4, "1.31", "1.20"},
                                           XiCase{5, "1.29", "1.15"}, XiCase{6, "1.29", "1.15"},
                                           XiCase{7, "1.27", "1.12"}, XiCase{9, "1.27", "1.12"},
                                           XiCase{10, "1.25", "1.08"}, XiCase{25, "1.25", "1.08"}));

// ξ/1.1 is kept as the quotient: X/ξ = X·1.1/ξ. 1.08/1.1 = 0.98… and 1.08 is the only value
// of the table below 1.1, so only ξ4 of n ≥ 10 is raised to 1.0; 1.12/1.1 = 1.018… stays.
TEST(Ec7Factors, AStiffStructureDividesXiByOnePointOneNeverBelowOne) {
    const Ec7CorrelationFactors one = CorrelationFactors(1, true);
    EXPECT_DEC(one.xi3.dividend(), "1.1");
    EXPECT_DEC(one.xi3.divisor(), "1.40");
    EXPECT_FALSE(one.xi3.atOne);
    const Ec7CorrelationFactors seven = CorrelationFactors(7, true);
    EXPECT_FALSE(seven.xi4.atOne);
    EXPECT_DEC(seven.xi4.divisor(), "1.12");
    const Ec7CorrelationFactors ten = CorrelationFactors(12, true);
    EXPECT_FALSE(ten.xi3.atOne);
    EXPECT_TRUE(ten.xi4.atOne);
    EXPECT_DEC(ten.xi4.value(), "1");
    EXPECT_DEC(ten.xi4.dividend(), "1");
}

TEST(Ec7Factors, NameTheTableOfEachRecommendedValueAndTheUsersOwn) {
    Ec7Settings s;
    Ec7Factors f = FactorsOf(s, Ec7PileKind::Bored, 1, false);
    EXPECT_EQ(f.gammaB.source, "PN-EN 1997-1, tabl. A.7");
    EXPECT_EQ(f.gammaST.source, "PN-EN 1997-1, tabl. A.7");
    EXPECT_EQ(f.gammaG.source, "PN-EN 1997-1, tabl. A.3");
    EXPECT_EQ(f.gammaRd.source, "PN-EN 1997-1, 7.6.2.3(8)");
    EXPECT_EQ(FactorsOf(s, Ec7PileKind::Driven, 1, false).gammaS.source, "PN-EN 1997-1, tabl. A.6");
    EXPECT_EQ(FactorsOf(s, Ec7PileKind::Cfa, 1, false).gammaT.source, "PN-EN 1997-1, tabl. A.8");
    EXPECT_EQ(std::string(kEc7XiSource), "PN-EN 1997-1, tabl. A.10");
    EXPECT_DEC(f.gammaST.value, "1.15");
    EXPECT_DEC(f.gammaQ.value, "1.50");

    // Typed by the user: the user's, even the recommended value; a changed value left marked
    // as recommended is the user's all the same.
    s.gammaS = {1.10_d, true};
    s.gammaB = {1.20_d, false};
    f = FactorsOf(s, Ec7PileKind::Bored, 1, false);
    EXPECT_EQ(f.gammaS.source, "wartość użytkownika");
    EXPECT_EQ(f.gammaB.source, "wartość użytkownika");
    EXPECT_DEC(f.gammaB.value, "1.20");
}

TEST(Ec7Factors, SettingsAreAPlainValueThatComparesEqual) {
    const Ec7Settings recommended;
    EXPECT_FALSE(recommended.enabled);
    EXPECT_EQ(recommended.drag, Ec7Drag::Action);
    EXPECT_EQ(recommended.profileCount, 1);
    Ec7Settings s = recommended;
    EXPECT_TRUE(s == recommended);
    s.gammaRd = {1.0_d, true};
    EXPECT_FALSE(s == recommended);
    s = recommended;
    s.designTension = 10_d;
    EXPECT_FALSE(s == recommended);
    EXPECT_TRUE(Ec7SettingsProblems(recommended).empty());
}
