#include "engine/group_coefficients.h"

#include <gtest/gtest.h>

#include "engine/calculation_trace.h"
#include "engine/numbers.h"
#include "tests/engine/calc_fixtures.h"

using namespace tervana;
using namespace tervana::fixtures;

namespace {

TEST(M2, LowersDrivenPilesInLooseSandBySpacing) {
    struct Case {
        const char* what;
        int kod;
        double idil, r;
        int technology;
        double m2;
    } cases[] = {
        {"r = 3d", 3, 0.30, 1.20, 1, 1.15},
        {"r = 2.5d", 3, 0.30, 1.00, 1, 1.3},
        {"r below 2.5d", 3, 0.30, 0.90, 1, 1.3},
        {"r = 4d", 3, 0.30, 1.60, 1, 1.0},
        {"r = 3.6d", 3, 0.30, 1.44, 1, 1.06},
        {"r = 2.7d", 3, 0.30, 1.08, 1, 1.24},
        {"bored", 3, 0.30, 1.20, 4, 1.0},
        {"medium dense", 3, 0.50, 1.20, 1, 1.0},
        {"ID 0.33 as entered is above the limit", 3, 0.33, 1.20, 1, 1.0},
        {"cohesive", 6, 0.30, 1.20, 1, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(M2(c.kod, Dec(c.idil), 0.4_d, Dec(c.r), c.technology), c.m2) << c.what;
}

TEST(M1Curve, FollowsTheTableOfTheStandard) {
    // As the Calc table stores it: round2 of the curve.
    struct Case {
        double x, R, m1;
    } cases[] = {{1.0, 0.5, 0.71}, {1.33, 0.9, 0.86}, {0.6, 1, 0.45}, {2.0, 1, 1.0},
                 {2.01, 1, 1.0},   {0.59, 1, 0.45},   {1.0, 0, 1.0}};
    for (const Case& c : cases)
        EXPECT_EQ(round2(M1Curve(Dec(c.x), Dec(c.R))), c.m1) << c.x << " " << c.R;
}

TEST(TanSpreadAngle, ByDensityOrConsistency) {
    struct Case {
        int kod;
        double idil, tg;
    } cases[] = {
        {2, 0.8, 0.123},  {2, 0.67, 0.123}, {2, 0.5, 0.105}, {2, 0.33, 0.105}, {2, 0.2, 0.087},
        {2, 1.2, 0.123},  // beyond the table: the nearest class
        {6, -0.1, 0.105}, {6, 0.0, 0.07},   {6, 0.5, 0.07},  {6, 0.6, 0.017},  {6, 1.2, 0.017},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(static_cast<double>(TanSpreadAngle(c.kod, Dec(c.idil))), c.tg)
            << c.kod << " " << c.idil;
}

// A group (r 1.2 m) of driven precast piles 0.40 in clay IL 0.3, head at 2.00.
Project ClayGroup() {
    Project p = PileProject({{"Glina", 20.0, 0.3, 1400, 40.5, 40.5, 21, 11}});
    SetHead(p, "2.00", "0.00");
    MakeGroup(p, "1.2", "3.0", "3.0", 9);
    return p;
}

TEST(StressZone, GrowsFromTheHeadDown) {
    FirstStages r = RunToLevels(ClayGroup());
    // 10 m below the head: ΣR = 10·0.07 = 0.7, R = 0.9, r/R = 1.33, m1 = 0.86. The slice that
    // ends at the head lies above the pile and adds nothing.
    const CalcRow& row = *At(r.calc, 12.0);
    EXPECT_EQ(*row.SumR, 0.9);
    EXPECT_EQ(*row.R_r, 1.33);
    EXPECT_EQ(*row.M1, 0.86);
    EXPECT_EQ(*row.SumRw, 1.2);  // tension: tgα 0.1
    EXPECT_EQ(*row.R_rw, 1.0);
    EXPECT_EQ(*row.M1w, 0.71);
    EXPECT_EQ(*At(r.calc, 2.0)->Ri, 0.0);
    EXPECT_EQ(*At(r.calc, 2.0)->SumR, 0.2);
}

TEST(StressZone, OfRadiusZeroGivesNoInfiniteRatio) {
    CalculationContext ctx;
    ctx.srednica = 0.008;  // d/2 rounds to a zone of 0.00 m
    ctx.spacing = 1.2;
    ctx.head_depth = 5.0;  // the slice lies above the head and adds nothing
    CalcRow row;
    row.Z = 3.0;
    row.H = 1.0;
    row.Kod = 6;
    row.IDIL = 0.3;
    ComputeZoneCoefficients(4, ctx, row);
    EXPECT_EQ(*row.SumR, 0.0);
    EXPECT_EQ(*row.R_r, 0.0);
    EXPECT_EQ(*row.M1, 1.0);
    EXPECT_EQ(*row.R_rw, 0.0);
    EXPECT_EQ(*row.M1w, 1.0);
}

TEST(StressZone, OfASinglePileLeavesEveryCoefficientAtOne) {
    Project p = PileProject({{"Piasek drobny", 12.0, 0.30, 1500, 30, 30, 17, 9}});
    FirstStages r = RunToLevels(p);
    for (const CalcRow& row : r.calc) {
        EXPECT_EQ(*row.M1, 1.0) << *row.Z;
        EXPECT_EQ(*row.M1w, 1.0) << *row.Z;
        EXPECT_EQ(*row.M2, 1.0) << *row.Z;
        EXPECT_EQ(*row.Mn, 1.0) << *row.Z;
    }
}

TEST(Mn, IsEmptyWithoutNegativeFrictionInAGroup) {
    FirstStages r = RunToLevels(ClayGroup());
    for (const CalcRow& row : r.calc)
        EXPECT_FALSE(row.Mn.has_value()) << *row.Z;
}

TEST(Mn, FollowsTheRadiusOfTheZoneHeldByNegativeFriction) {
    CalculationContext ctx;
    ctx.group = true;
    ctx.group_length = ctx.group_width = 2.0;
    ctx.pile_count = 16;
    CalcRow above;
    above.Sigma = 10.0;
    above.Tnsum = 0.0;
    ctx.sigma = 10;
    ComputeMn(ctx, above);
    EXPECT_FALSE(above.Mn.has_value());  // no negative friction yet

    CalcRow row;
    row.Sigma = 10.0;
    row.Tnsum = -100.0;  // rn = √(100/10/π) = 1.784 m
    ComputeMn(ctx, row);
    EXPECT_EQ(*row.Mn, 0.19);

    CalcRow below;  // no further friction: the radius from above stays
    below.Sigma = 40.0;
    below.Tnsum = 0.0;
    ComputeMn(ctx, below);
    EXPECT_EQ(*below.Mn, 0.19);

    CalculationContext tiny = ctx;  // σ above 0 but stored as 0.00
    tiny.stressZoneTn = tiny.stressZoneSigma = 0;
    tiny.sigma = 0.004_d;
    CalcRow first;
    first.Sigma = 0.0;
    first.Tnsum = -0.01;
    ComputeMn(tiny, first);
    EXPECT_FALSE(first.Mn.has_value());
}

// The plain run settles mn in doubles when its rounding is clear; the traced run takes the
// root and the quotients exactly. Over a sweep of zones both must store the same mn, and a
// zone whose exact mn is a half or 1 (where only the exact value can tell) must agree too.
TEST(Mn, SettledInDoublesAsTheExactRootGivesIt) {
    int compared = 0;
    for (int pileCount : {2, 4, 9, 16})
        for (double side : {0.5, 1.2, 2.0, 3.35, 7.0})
            for (int t = 1; t <= 60; ++t) {
                CalculationContext ctx;
                ctx.group = true;
                ctx.group_length = side;
                ctx.group_width = side + 0.4;
                ctx.pile_count = pileCount;
                ctx.sigma = 1;
                CalcRow plain;
                plain.Sigma = 7.5 + t * 3.1;
                plain.Tnsum = -(t * t * 1.37);
                CalcRow traced = plain;
                ComputeMn(ctx, plain);
                CalculationTrace trace;
                trace.levels.emplace_back();
                ctx.trace = &trace;
                ComputeMn(ctx, traced);
                ASSERT_TRUE(plain.Mn.has_value());
                EXPECT_EQ(*plain.Mn, *traced.Mn) << pileCount << " " << side << " " << t;
                ++compared;
            }
    EXPECT_EQ(compared, 4 * 5 * 60);
    // Tn = π·σ makes rn exactly 1, and then mn = 2·(2 + A)/(n·π) with B = 0: A = π − 2 puts
    // mn exactly on 0.125 (n = 16, halves to even: 0.12) and exactly on 1 (n = 2).
    const struct {
        int n;
        double stored;
    } exact[] = {{16, 0.12}, {2, 1.0}};
    for (const auto& c : exact) {
        CalculationContext ctx;
        ctx.group = true;
        ctx.pile_count = c.n;
        ctx.group_length = 1.14159;
        ctx.group_width = 0;
        ctx.sigma = 1;
        CalcRow row;
        row.Sigma = 1.0;
        row.Tnsum = -3.14159;
        ComputeMn(ctx, row);
        EXPECT_EQ(*row.Mn, c.stored) << c.n;
    }
}

TEST(DenseLayerRule, SetsM1ToOneForABaseAMetreIntoDenseCoarseOrStiffSoil) {
    struct Case {
        const char* what;
        Layer bearing;
        double shallow, deep;  // levels 0.2 m and 1.2 m into the layer
    } cases[] = {
        {"medium sand ID 0.75", {"Piasek średni", 12.0, 0.75, 3500, 80, 80, 19, 10.5}, 5.2, 6.2},
        {"stiff clay IL -0.1", {"Glina", 12.0, -0.1, 2750, 95, 95, 22, 12}, 5.2, 6.2},
    };
    for (const Case& c : cases) {
        Project p = PileProject({{"Glina", 5.0, 0.3, 1400, 40.5, 40.5, 21, 11}, c.bearing});
        SetHead(p, "1.30", "0.10");
        MakeGroup(p, "0.6", "3.0", "3.0", 9);
        p.pileTechnology = 1;
        FirstStages r = RunToLevels(p);
        ApplyDenseLayerRule(r.calc);
        const CalcRow& shallow = *At(r.calc, c.shallow);
        const CalcRow& deep = *At(r.calc, c.deep);
        EXPECT_LT(*shallow.M1, 1.0) << c.what;
        EXPECT_EQ(*deep.M1, 1.0) << c.what;
        EXPECT_LT(*deep.M1w, 1.0) << c.what;  // tension keeps its own
        EXPECT_EQ(std::max(*deep.NiespoZag, *deep.SpoZwa), 1.2) << c.what;
        EXPECT_EQ(*At(r.calc, 5.0)->NiespoZag, 0.0) << c.what;  // the clay above resets
        EXPECT_EQ(*At(r.calc, 5.0)->SpoZwa, 0.0) << c.what;
    }
}

}  // namespace
