/*
 * Checks how the pile geometry is set up from a project's typed fields, and how it feeds later
 * values: section sizes with and without an expanded base, the user-defined pile's dialog values
 * and reduction length, spacing and group flags, the fresh-fill bottom, group factors and the
 * substitute foundation, exact decimal length comparisons, and concrete volume. Each geometry
 * check converts the project's number fields into the context before SetUpGeometry reads them.
 */
#include "engine/geometry.h"

#include <gtest/gtest.h>

#include "tests/engine/calc_fixtures.h"

using namespace tervana;
using namespace tervana::fixtures;

namespace {

// The geometry as the run sets it up: the project's number fields converted first.
void SetUpGeometryOf(const Project& p, char separator, CalculationContext& ctx) {
    // Overwritten on every call, so a context reused after the project changes, as the later tests
    // do, sees the new inputs rather than the previous run's.
    ctx.numbers = CalculationInputsOf(p, separator);
    SetUpGeometry(p, ctx);
}

// A single-layer profile shared by the section and volume tests; each case copies it into a new
// project.
const std::vector<Layer> kSand = {{"Piasek średni", 12.0, 0.5, 2875, 60.5}};

struct SectionCase {
    const char* what;
    int pileType;
    const char* diameter;
    const char* expandedBase;  // nullptr: without an expanded base
    double baseArea, perimeter, srednica, equivalent;
    bool expanded;
};

// Parameterised on the decimal separator, so each section test runs once with '.' and once with
// ',' and every typed value goes through Text with that separator.
class Sections : public ::testing::TestWithParam<char> {};

TEST_P(Sections, FollowThePileTypeAndTheExpandedBase) {
    const char sep = GetParam();
    const SectionCase cases[] = {
        {"square 0.30", 2, "0.30", nullptr, 0.09, 1.2, 0.3, 0.339, false},
        {"round 0.40", 5, "0.40", nullptr, 0.126, 1.257, 0.4, 0.4, false},
        {"square 0.30 on a 0.50 base", 2, "0.30", "0.50", 0.25, 1.2, 0.3, 0.564, true},
        {"round 0.40 on a 0.60 base", 11, "0.40", "0.60", 0.283, 1.257, 0.4, 0.6, true},
    };
    // Each case builds a new project and context, so an expanded base set by one case cannot leak
    // into the next.
    for (const SectionCase& c : cases) {
        Project p = PileProject(kSand, sep);
        p.pileType = c.pileType;
        p.pileDiameter = Text(c.diameter, sep);
        if (c.expandedBase) {
            p.expandedBase.withExpandedBase = 1;
            p.expandedBase.baseText = Text(c.expandedBase, sep);
        }
        CalculationContext ctx;
        SetUpGeometryOf(p, sep, ctx);
        // Exact equality holds because the context keeps rounded values: for the 0.30 square, 0.3²
        // = 0.09, 4·0.3 = 1.2 and √(4·0.09/π) ≈ 0.3385 is stored as 0.339; with a 0.50 base the
        // base area becomes 0.5² = 0.25 while the perimeter stays the shaft's.
        EXPECT_EQ(ctx.base_area, c.baseArea) << c.what;
        EXPECT_EQ(ctx.shaft_perimeter, c.perimeter) << c.what;
        EXPECT_EQ(ctx.srednica, c.srednica) << c.what;
        EXPECT_EQ(ctx.srednica_sprowadzona, c.equivalent) << c.what;
        EXPECT_EQ(ctx.expanded_base, c.expanded) << c.what;
    }
}

// The user-defined pile takes its own shaft size, even when the main window's diameter field
// says something else or nothing at all.
TEST_P(Sections, OfTheUserPileComeFromItsDialog) {
    const char sep = GetParam();
    Project p = PileProject(kSand, sep);
    // Pile type 1 is the user-defined pile; the empty main-window diameter must not affect it.
    p.pileType = 1;
    p.pileDiameter = "";
    p.userPile.diameter = Text("0.50", sep);
    p.userPile.circumference = Text("1.57", sep);
    p.userPile.baseArea = Text("0.28", sep);
    CalculationContext ctx;
    SetUpGeometryOf(p, sep, ctx);
    EXPECT_EQ(ctx.base_area, 0.28);
    EXPECT_EQ(ctx.shaft_perimeter, 1.57);
    EXPECT_EQ(ctx.srednica, 0.5);
    EXPECT_EQ(ctx.srednica_sprowadzona, 0.597);  // √(4·0.28/3.14159)
    EXPECT_FALSE(ctx.expanded_base);

    // Only the variable section with its exclusion box makes the expanded base.
    p.userPile.shaftVariable = 1;
    // The same context is reused; each SetUpGeometryOf call recomputes expanded_base from the
    // current project.
    p.userPile.frictionReduction = false;
    SetUpGeometryOf(p, sep, ctx);
    EXPECT_FALSE(ctx.expanded_base);
    p.userPile.frictionReduction = true;
    SetUpGeometryOf(p, sep, ctx);
    EXPECT_TRUE(ctx.expanded_base);
}

// The reduction length typed in the user pile's dialog counts where it is longer than 2·D'
// (it was read by nothing, so 3.00 m gave the results of 1.19 m).
TEST_P(Sections, TheUserPilesReductionLengthCountsWhereLongerThanTwoDiameters) {
    const char sep = GetParam();
    Project p = PileProject(kSand, sep);
    p.pileType = 1;
    p.userPile.diameter = Text("0.50", sep);
    p.userPile.circumference = Text("1.57", sep);
    p.userPile.baseArea = Text("0.28", sep);
    p.userPile.shaftVariable = 1;
    p.userPile.frictionReduction = true;
    const struct {
        const char* typed;
        Decimal reduction;
    } cases[] = {{"3.00", 3}, {"1.00", 1.194_d}, {"", 1.194_d}};  // 2·D' = 2·0.597
    for (const auto& c : cases) {
        p.userPile.frictionReductionLength = Text(c.typed, sep);
        CalculationContext ctx;
        SetUpGeometryOf(p, sep, ctx);
        EXPECT_EQ(ctx.shaft_reduction, c.reduction) << c.typed;
    }
    // A precast pile with an expanded base: 2·D' alone; none without the base.
    Project q = PileProject(kSand, sep);
    q.expandedBase.withExpandedBase = 1;
    q.expandedBase.baseText = Text("0.60", sep);
    CalculationContext ctx;
    SetUpGeometryOf(q, sep, ctx);
    // No dialog length applies here, so the reduction is exactly twice the equivalent diameter of
    // the 0.60 base.
    EXPECT_EQ(ctx.shaft_reduction, 2 * Dec(ctx.srednica_sprowadzona));
    q.expandedBase.withExpandedBase = 0;
    SetUpGeometryOf(q, sep, ctx);
    EXPECT_TRUE(ctx.shaft_reduction.IsZero());
}

TEST_P(Sections, ConvertTheHeadAndTheSpacingOfASinglePileIs100) {
    const char sep = GetParam();
    // The single pile's spacing is 100 whether the spacing field is empty or holds 1.2, and the
    // typed text is left untouched.
    for (const char* spacing : {"", "1.2"}) {
        Project p = PileProject(kSand, sep);
        p.pileGroupDistance = Text(spacing, sep);
        CalculationContext ctx;
        SetUpGeometryOf(p, sep, ctx);
        EXPECT_EQ(ctx.spacing, 100.0);
        EXPECT_FALSE(ctx.group);
        EXPECT_EQ(ctx.head_depth, 1.3);
        EXPECT_EQ(ctx.cap_length, 0.5);
        EXPECT_EQ(p.pileGroupDistance, Text(spacing, sep));  // the user's text stays
    }
    Project g = PileProject(kSand, sep);
    // In a group the typed spacing 1.2 is used as given.
    MakeGroup(g, "1.2", "3.0", "2.0", 6, sep);
    CalculationContext ctx;
    SetUpGeometryOf(g, sep, ctx);
    EXPECT_TRUE(ctx.group);
    EXPECT_EQ(ctx.spacing, 1.2);
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, Sections, ::testing::Values('.', ','));

TEST(FreshFill, EndsAtTheBottomOfTheLastCountedLayer) {
    Project p = PileProject(
        {{"Piasek drobny", 1.5, 0.5}, {"Piasek drobny", 3.0, 0.6}, {"Piasek średni", 6.0, 0.5}});
    CalculationContext ctx;
    ctx.numbers = CalculationInputsOf(p, '.');
    FreshFillStep(p, ctx);
    EXPECT_EQ(ctx.fill_bottom, 0.0);
    p.recentSoilLayer = 1;
    // A count of 2 ends the fill at the second layer's bottom, 3.0 m, not at the first (1.5) or
    // third (6.0).
    p.recentSoilLayerNo = "2";
    ctx.numbers = CalculationInputsOf(p, '.');
    FreshFillStep(p, ctx);
    EXPECT_EQ(ctx.fill_bottom, 3.0);
    p.recentSoilLayer = 0;  // the count stays typed but the option says no fill
    ctx.numbers = CalculationInputsOf(p, '.');
    FreshFillStep(p, ctx);
    EXPECT_EQ(ctx.fill_bottom, 0.0);
}

TEST(GroupValues, GiveTheFactorAndTheSubstituteFoundation) {
    const std::pair<int, double> factors[] = {{1, 0.7}, {2, 0.8}, {3, 0.9}, {4, 1.0}};
    for (auto [option, m] : factors)
        EXPECT_EQ(MFactor(static_cast<PileSupport>(option)), m) << option;
    EXPECT_EQ(MFactor(std::nullopt), 0.0);

    Project p = PileProject(kSand);
    MakeGroup(p, "1.2", "3.0", "2.0", 6);
    CalculationContext ctx;
    SetUpGeometryOf(p, '.', ctx);
    // Takes only the context, so it must run after SetUpGeometryOf has filled in the group's
    // values.
    SetFactorAndGroupValues(ctx);
    EXPECT_EQ(ctx.m_factor, 0.9);
    EXPECT_EQ(ctx.group_length, 3.0);
    EXPECT_EQ(ctx.group_width, 2.0);
    EXPECT_EQ(ctx.pile_count, 6);
    // The substitute foundation is 2.4 by 3.4 m, each side 0.4 m larger than the group's 2.0 by
    // 3.0.
    EXPECT_DOUBLE_EQ(ctx.fz_area, 2.4 * 3.4);
    EXPECT_DOUBLE_EQ(ctx.fz_perimeter, 2 * 2.4 + 2 * 3.4);
}

TEST(LengthComparison, ComparesTheDecimalsExactly) {
    const Decimal thick = Dec(1.10) - Dec(0.60);  // in binary 0.50000000000000011
    // Compared as decimals, so the binary excess of 1.10 − 0.60 does not make it longer than 0.5.
    EXPECT_FALSE(LengthGreater(thick, 0.5_d));
    EXPECT_TRUE(LengthAtMost(thick, 0.5_d));
    EXPECT_TRUE(LengthGreater(0.51_d, 0.5_d));
    EXPECT_TRUE(LengthLess(0.49_d, 0.5_d));
    // No rounding to two decimals either: 0.4999999 still counts as shorter.
    EXPECT_TRUE(LengthLess(0.4999999_d, 0.5_d));
    // 0.3·3 in decimals is exactly 0.9, so at least 0.9 holds.
    EXPECT_TRUE(LengthAtLeast(Dec(0.3) * 3, 0.9_d));
}

// The shaft section over the whole length; an expanded base as a block of the base section as
// high as its equivalent diameter, never higher than the pile.
TEST(PileConcreteVolume, TakesTheShaftAndTheExpandedBase) {
    const struct {
        const char* what;
        int pileType;
        const char* diameter;
        const char* base;  // nullptr: without an expanded base
        Decimal length;
        Decimal volume;
    } cases[] = {
        {"round 0.40, 10 m", 5, "0.40", nullptr, 10_d, 1.256636_d},
        {"square 0.30, 8 m", 2, "0.30", nullptr, 8_d, 0.72_d},
        {"round 0.40 on 0.60, 10 m", 11, "0.40", "0.60", 10_d, 1.35103784_d},
        {"square 0.30 on 0.50, 6 m", 2, "0.30", "0.50", 6_d, 0.63024_d},
        {"round 0.40 on 0.60, 0.4 m", 5, "0.40", "0.60", 0.4_d, 0.1132_d},
    };
    for (const auto& c : cases) {
        Project p = PileProject(kSand);
        p.pileType = c.pileType;
        p.pileDiameter = c.diameter;
        if (c.base) {
            p.expandedBase.withExpandedBase = 1;
            p.expandedBase.baseText = c.base;
        }
        CalculationContext ctx;
        SetUpGeometryOf(p, '.', ctx);
        // The expected volumes follow shaft area × (length − base height) + base_area × base
        // height, the height being the equivalent diameter capped at the length: 0.1256636·9.4 +
        // 0.283·0.6 = 1.35103784, 0.09·5.436 + 0.25·0.564 = 0.63024, and for the 0.4 m pile
        // 0.283·0.4 = 0.1132.
        EXPECT_EQ(PileConcreteVolume(c.pileType, ctx, c.length), c.volume) << c.what;
    }
}

}  // namespace
