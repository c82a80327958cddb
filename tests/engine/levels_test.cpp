/*
 * Tests building the calculation levels and the values carried on them. A whole-metre grid shifted
 * by the grid offset is merged with every basic interval bottom, and the overburden is summed
 * downward. Each level takes the interpolation level of the chosen option, values ramp up below
 * that level, and the critical depth depends on soil and pile. Small tests feed hand-made
 * intervals or contexts straight into the functions; the others run a fixture project through the
 * earlier stages with RunToLevels and look rows up by depth. A last check requires identical
 * tables with either decimal separator.
 */
#include "engine/levels.h"

#include <gtest/gtest.h>

#include "engine/geometry.h"
#include "tests/engine/calc_fixtures.h"

using namespace tervana;
using namespace tervana::fixtures;

namespace {

// Basic intervals with the given bottoms; each carries its 1-based position as Kod so that a
// level shows which interval it was computed from.
std::vector<BasicRow> Intervals(const std::vector<double>& bottoms) {
    std::vector<BasicRow> basic;
    for (std::size_t i = 0; i < bottoms.size(); ++i) {
        BasicRow b;
        b.Z = bottoms[i];
        b.Kod = static_cast<int>(i) + 1;
        basic.push_back(b);
    }
    return basic;
}

// Each level is either offset + n metres or an interval bottom. H is the distance from the
// previous level, or from the surface for the first. Kod names the interval the level falls in,
// and a level equal to a bottom belongs to the interval above it: with offset 0.8 and bottom 3.8,
// level 3.8 has Kod 1.
TEST(GenerateLevels, MergesTheWholeMetreGridWithEveryIntervalBottom) {
    struct Case {
        const char* what;
        double offset;
        std::vector<double> bottoms;
        std::vector<double> z, h;
        std::vector<int> interval;
    };
    const Case cases[] = {
        {"offset 0.80, bottom 12.00 below the last whole metre",
         0.80,
         {2.5, 6.0, 12.0},
         {0.8, 1.8, 2.5, 2.8, 3.8, 4.8, 5.8, 6.0, 6.8, 7.8, 8.8, 9.8, 10.8, 11.8, 12.0},
         {0.8, 1.0, 0.7, 0.3, 1.0, 1.0, 1.0, 0.2, 0.8, 1.0, 1.0, 1.0, 1.0, 1.0, 0.2},
         {1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3}},
        {"bottom on a grid level",
         0.80,
         {3.8, 6.0},
         {0.8, 1.8, 2.8, 3.8, 4.8, 5.8, 6.0},
         {0.8, 1.0, 1.0, 1.0, 1.0, 1.0, 0.2},
         {1, 1, 1, 1, 2, 2, 2}},
        {"two bottoms between grid levels",
         0.80,
         {2.2, 2.5, 4.0},
         {0.8, 1.8, 2.2, 2.5, 2.8, 3.8, 4.0},
         {0.8, 1.0, 0.4, 0.3, 0.3, 1.0, 0.2},
         {1, 1, 1, 2, 3, 3, 3}},
        {"offset 0.00", 0.0, {3.0}, {0.0, 1.0, 2.0, 3.0}, {0.0, 1.0, 1.0, 1.0}, {1, 1, 1, 1}},
    };
    // levels_bottom is the last bottom, so the grid stops there; with offset 0.00 the first level
    // sits at the surface with H 0.
    for (const Case& c : cases) {
        CalculationContext ctx;
        ctx.grid_offset = c.offset;
        ctx.levels_bottom = c.bottoms.back();
        std::vector<CalcRow> calc;
        GenerateLevels(Project{}, ctx, Intervals(c.bottoms), calc);
        ASSERT_EQ(Depths(calc), c.z) << c.what;
        for (std::size_t i = 0; i < calc.size(); ++i) {
            EXPECT_DOUBLE_EQ(*calc[i].H, c.h[i]) << c.what << " at " << c.z[i];
            EXPECT_EQ(*calc[i].Kod, c.interval[i]) << c.what << " at " << c.z[i];
        }
    }
}

TEST(GenerateLevels, SumsTheOverburdenDownTheProfile) {
    FirstStages r = RunToLevels(PileProject({{"Piasek średni", 3.0, 0.5, 2875, 60.5, 0, 18.5},
                                             {"Piasek drobny", 12.0, 0.5, 2000, 40, 0, 19.0}}));
    // Head split 1.30 and the end of the interpolation zone 5.00 are levels too.
    EXPECT_EQ(Depths(r.calc), (std::vector<double>{0.8, 1.3, 1.8, 2.8, 3.0, 3.8, 4.8, 5.0, 5.8, 6.8,
                                                   7.8, 8.8, 9.8, 10.8, 11.8, 12.0}));
    EXPECT_EQ(*At(r.calc, 3.8)->Sigma, 70.7);  // 3·18.5 + 0.8·19
    // 226.5 = 3·18.5 + 9·19, the sand's 3 m plus the fine sand's 9 m down to 12.00.
    EXPECT_EQ(*At(r.calc, 12.0)->Sigma, 226.5);
}

TEST(ComputeLevelRow, TakesTheInterpolationLevelOfTheChosenOption) {
    const std::vector<Layer> layers = {{"Torf", 2.0, 0.5, 0, 0, 10, 12.0},
                                       {"Piasek średni", 10.0, 0.5}};
    Project p = PileProject(layers);
    p.interpolationLevel = 1;
    FirstStages global = RunToLevels(p);
    EXPECT_EQ(*At(global.calc, 6.8)->RzHz, 1.13);  // 2 − 0.65·24/18
    // Option 3 reads the user's level "1,257" with the comma as separator. Hz is then zero on
    // every row, and RzHz is that level rounded to two places, 1.26.
    Project q = PileProject(layers, ',');
    q.interpolationLevel = 3;
    q.interpolationLevelZ = "1,257";
    FirstStages user = RunToLevels(q, ',');
    for (const CalcRow& row : user.calc) {
        EXPECT_EQ(*row.Hz, 0.0);
        EXPECT_EQ(*row.RzHz, 1.26);
    }
}

// The value is 0 down to the level at 2 and reaches the maximum at level + span, rising linearly
// between: at z 4.5 over a span of 5 it is (4.5 − 2)/5 · 100 = 50.
TEST(InterpolateFromLevel, RampsFromTheLevelOverTheSpan) {
    struct Case {
        double z, span, expected;
    } cases[] = {{4.5, 5, 50},
                 {2.0, 5, 0},
                 {1.0, 5, 0},
                 {7.0, 5, 100},
                 {9.0, 5, 100},
                 // No span: a step at the level, never a division by zero.
                 {1.9, 0, 0},
                 {2.0, 0, 100},
                 {3.0, 0, 100}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(static_cast<double>(interpolate_from_level(100, 2, Dec(c.z), Dec(c.span))),
                         c.expected)
            << c.z << " over " << c.span;
}

// The rounded ramp skips the 34-digit quotient where it can; it must give the same digits as
// the exact ramp rounded, for short spans (5 m), long ones (a critical depth from its root),
// negative and many-place maxima, and depths on, inside and past the ramp.
TEST(InterpolateFromLevel, RoundedRampAgreesWithTheExactRampRounded) {
    // The spans include zero, two long ones built from square roots and a short 0.7 m. The maxima
    // include zero, a negative value and one with three decimals.
    const Decimal spans[] = {5, 0, Sqrt(0.45_d / 0.4_d) * 10,
                             10 * Sqrt(Sqrt(4 * 2.4_d * 3.1_d / kPi) / 0.4_d), 0.7_d};
    const Decimal maxima[] = {100, 1710.33_d, 0, -45.5_d, 12.345_d, 0.01_d};
    int compared = 0;
    for (const Decimal& span : spans)
        for (const Decimal& vmax : maxima)
            for (int step = -10; step <= 140; ++step) {
                // The steps run from −10 to 140, so z goes from 2 − 1.05 = 0.95 to 2 + 14·1.05 =
                // 16.70. This puts depths above the level, on the ramp and past its end.
                const Decimal z = 2 + Decimal(step, -1) * 1.05_d;  // 2.00 + step·0.105
                const Decimal exact = interpolate_from_level(vmax, 2, z, span).Round(2);
                EXPECT_EQ(interpolate_from_level_rounded(vmax, 2, z, span, 2), exact)
                    << vmax.ToString() << " at " << z.ToString() << " over " << span.ToString();
                ++compared;
            }
    // 5 spans × 6 maxima × 151 steps = 4530 comparisons, which confirms that no loop was skipped.
    EXPECT_EQ(compared, 5 * 6 * 151);
}

// In the cases listed, kod 2 with ID at least 0.33 gives 10 for a 0.4 m driven precast pile and 15
// for a 0.9 m one. Kod 6, or an ID of 0.32, stays at 10, pile type 11 at 0.4 m gives 13, and type
// 5 with technology 4 gives 19.5.
TEST(CriticalDepth, GrowsWithTheBaseInDenseNonCohesiveSoil) {
    struct Case {
        int kod;
        double idil, d;
        int pileType, technology;
        double expected;
    } cases[] = {
        {2, 0.5, 0.4, 2, 1, 10},
        {2, 0.5, 0.9, 2, 1, 15},
        {2, 0.5, 0.4, 11, 0, 13},
        {6, 0.1, 0.9, 2, 1, 10},
        {2, 0.32, 0.9, 2, 1, 10},
        {2, 0.33, 0.9, 2, 1, 15},  // an ID of 0.33 lies in the class above the limit
        {2, 0.5, 0.9, 5, 4, 19.5},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(static_cast<double>(critical_depth(c.kod, Dec(c.idil), Dec(c.d),
                                                            c.pileType, c.technology)),
                         c.expected)
            << c.kod << " " << c.idil << " " << c.d << " type " << c.pileType;
}

}  // namespace

namespace {

// A group with negative friction, water, an expanded base and the user's interpolation level:
// every text the stages convert, once with each separator.
Project EveryTextProject(char sep) {
    // Every numeric text goes through Text(..., sep), so each water level, base, user level and
    // group dimension is written with the separator under test.
    Project p = PileProject({{"Torf", 2.0, 0.5, 0, 0, 10, 12.0, 2.0},
                             {"Piasek średni", 6.5, 0.5, 2875, 60.5, 0, 18.5, 10.0},
                             {"Glina", 14.0, 0.3, 1400, 40.5, 0, 21.0, 11.0}},
                            sep);
    p.pileType = 5;
    p.pileTechnology = 4;
    p.negativeFriction = 1;
    p.negativeFrictionNo = "1";
    p.groundWater = 1;
    p.groundWaterZ = Text("3.25", sep);
    p.expandedBase.withExpandedBase = 1;
    p.expandedBase.baseText = Text("0.60", sep);
    p.interpolationLevel = 3;
    p.interpolationLevelZ = Text("1.50", sep);
    MakeGroup(p, "1.6", "3.2", "1.6", 6, sep);
    return p;
}

// The same project is run once with each separator. The depths must match before every field of
// every row is compared, and the context's fz_area and spacing must agree as well.
TEST(GenerateLevels, GiveTheSameTablesWithEitherSeparator) {
    FirstStages point = RunToLevels(EveryTextProject('.'), '.');
    FirstStages comma = RunToLevels(EveryTextProject(','), ',');
    ASSERT_EQ(Depths(point.calc), Depths(comma.calc));
    ASSERT_NE(At(point.calc, 3.25), nullptr);  // the water table is a level
    for (std::size_t i = 0; i < point.calc.size(); ++i)
        for (const auto& f : CalcRow::Fields())
            EXPECT_EQ(GetField(point.calc[i], f), GetField(comma.calc[i], f))
                << f.name << " at " << *point.calc[i].Z;
    EXPECT_EQ(point.ctx.fz_area, comma.ctx.fz_area);
    EXPECT_EQ(point.ctx.spacing, 1.6);
}

}  // namespace
