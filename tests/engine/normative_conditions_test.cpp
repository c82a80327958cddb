#include "engine/normative_conditions.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/calculation_trace.h"
#include "engine/numbers.h"
#include "engine/output_table.h"
#include "tests/engine/calc_rows_fixture.h"

using namespace tervana;
using namespace tervana::testing;

namespace {

// D = 0.4 m: 2.5·D = 1.0 m, 5·D = 2.0 m; the base area 0.126 m2 of a round pile.
CalculationContext Pile(double head, double bottom) {
    CalculationContext ctx = SinglePile(head, 0.5);
    ctx.profile_bottom = ctx.levels_bottom = bottom;
    return ctx;
}

const CalcRow& At(const std::vector<CalcRow>& rows, double z) {
    for (const auto& r : rows)
        if (*r.Z == z)
            return r;
    throw std::runtime_error("no level");
}

std::vector<CalcRow> Analysed(const std::vector<Soil>& soils, const std::vector<double>& levels,
                              const CalculationContext& ctx) {
    auto rows = Profile(soils, levels, ctx);
    AnalyseNormativeConditions(Project{}, ctx, rows);
    return rows;
}

}  // namespace

TEST(MinimumEmbedment, FollowsTheSoilAndItsIndex) {
    struct Case {
        int kod;
        double idil;
        bool bearing;
        double np, nssum, expected;
    } cases[] = {
        {3, 0.80, true, 100, 500, 1.0}, {3, 0.80, true, 500, 100, 1.5},
        {3, 0.67, true, 100, 500, 1.0},  // 0.67 entered lies above the limit 0.67
        {3, 0.50, true, 100, 500, 2.0}, {3, 0.33, true, 100, 500, 2.0},
        {3, 0.30, true, 100, 500, 5.0}, {2, 0.15, true, 100, 500, 5.0},
        {6, 0.00, true, 100, 500, 1.0}, {6, -0.10, true, 500, 100, 1.5},
        {6, 0.25, true, 100, 500, 2.0}, {5, 0.26, true, 100, 500, 5.0},
        {7, 0.90, true, 100, 500, 5.0}, {3, 0.80, false, 100, 500, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MinimumEmbedment(c.kod, c.idil, c.bearing, c.np, c.nssum), c.expected)
            << c.kod << " " << c.idil;
}

TEST(AnalyseNormativeConditions, EmbedmentGrowsFromTheTopOfTheBearingLayer) {
    // Peat down to 4.00, then sand ID 0.5 (minimum 2.0 m); head at 2.00.
    const auto ctx = Pile(2.0, 8.0);
    const auto rows =
        Analysed({{4.0, 10, 0.5, 0, 50}, {8.0, 3, 0.5, 1, 3000}}, {1, 2, 3, 4, 5, 6, 7, 8}, ctx);
    struct Expect {
        double z, zNosny, ratio;
        int warunek;
    } expected[] = {{3, 0, 0, -3}, {4, 0, 0, -3}, {5, 1, 0.5, 0}, {6, 2, 1, 1}, {8, 4, 2, 1}};
    for (const auto& e : expected) {
        const CalcRow& r = At(rows, e.z);
        EXPECT_EQ(*r.ZNosny, e.zNosny) << e.z;
        EXPECT_EQ(*r.ZNosnyWsp, e.ratio) << e.z;
        EXPECT_EQ(*r.Warunek, e.warunek) << e.z;
        EXPECT_EQ(*r.Wspolnie, 0);
    }
    EXPECT_EQ(*At(rows, 5).MinZagl, 2.0);
    EXPECT_EQ(*At(rows, 4).MinZagl, 0.0);
    EXPECT_EQ(*At(rows, 5).Qrmax, 3000.0);  // 1.0 m into the sand is not too shallow
}

TEST(AnalyseNormativeConditions, NonBearingAndNegativeFrictionLevelsAreNoBase) {
    // Sand with negative friction down to 3.00, a non-bearing soft clay, then a stiff clay.
    auto ctx = Pile(1.0, 8.0);
    ctx.negative_friction_bottom = 3.0;
    const auto rows =
        Analysed({{3.0, 3, 0.5, 1, 2000}, {4.0, 7, 0.8, 0, 300}, {8.0, 6, 0.1, 1, 1000}},
                 {1, 2, 3, 4, 5, 6, 7, 8}, ctx);
    const int expected[] = {-1, -1, 0, -1, 0, 1, 1, 1};
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(*rows[i].Warunek, expected[i]) << *rows[i].Z;
    EXPECT_EQ(*At(rows, 2).ZNosny, 0.0);
    EXPECT_EQ(*At(rows, 4).MinZagl, 0.0);
    EXPECT_EQ(*At(rows, 4).ZNosnyWsp, 0.0);
    EXPECT_EQ(*At(rows, 5).ZNosny, 1.0);
}

TEST(AnalyseNormativeConditions, JointRatioOverBearingLayersOfOneGroup) {
    // 1.2 m into the upper sand (0.6) and 0.8 m into the lower one (0.4): jointly 1.0.
    const auto ctx = Pile(2.0, 6.0);
    struct Case {
        double lowerQrmax;
        int warunek;
        double qrmax;
    } cases[] = {
        {2500, 1, 2500},  // weaker lower layer keeps its own base resistance
        {4000, 2, 3000},  // stronger lower layer, less than 1.0 m into it: the upper governs
    };
    for (const auto& c : cases) {
        const auto rows = Analysed({{3.2, 3, 0.5, 1, 3000}, {6.0, 3, 0.6, 1, c.lowerQrmax}},
                                   {2.0, 3.0, 3.2, 4.0, 5.0, 6.0}, ctx);
        const CalcRow& r = At(rows, 4.0);
        EXPECT_EQ(*At(rows, 3.2).ZNosnyWsp, 0.6);
        EXPECT_EQ(*r.ZNosny, 0.8);
        EXPECT_EQ(*r.ZNosnyWsp, 1.0);
        EXPECT_EQ(*r.Wspolnie, 1);
        EXPECT_EQ(*r.Warunek, c.warunek) << c.lowerQrmax;
        EXPECT_EQ(*r.Qrmax, c.qrmax);
        EXPECT_EQ(*r.Np, round2(c.qrmax * 0.126L));
        EXPECT_EQ(*At(rows, 5.0).Qrmax, c.lowerQrmax);  // 1.8 m in: its own again
    }
}

// The slice that ends at the bottom of the negative-friction layers lies in the settling
// soil: the embedment counts from below it (the level at the bottom counted its 0.60 m and
// graded 4.40 correct with 1.40 m of real embedment).
TEST(AnalyseNormativeConditions, TheSliceEndingAtTheNegativeFrictionBottomIsNoEmbedment) {
    auto ctx = Pile(0.4, 12.0);
    ctx.negative_friction_bottom = 3.0;
    auto rows = Profile({{12.0, 3, 0.5, 1, 2000}}, {0.4, 1.4, 2.4, 3.0, 3.4, 4.4, 5.4}, ctx);
    for (CalcRow& r : rows)
        if (*r.Z <= 3.0)
            r.Qrmax = r.Qr = r.Np = 0.0;  // no base in the negative-friction layers
    AnalyseNormativeConditions(Project{}, ctx, rows);
    struct Expect {
        double z, zNosny;
        int warunek;
    } expected[] = {{2.4, 0, -1},
                    {3.0, 0, 0},
                    {3.4, 0.4, -2},  // too shallow: the q of the level above, none
                    {4.4, 1.4, 0},
                    {5.4, 2.4, 1}};
    for (const auto& e : expected) {
        EXPECT_EQ(*At(rows, e.z).ZNosny, e.zNosny) << e.z;
        EXPECT_EQ(*At(rows, e.z).Warunek, e.warunek) << e.z;
    }
}

// An expanded base's minimum embedment in dense sand rises to 1.5 m when Np exceeds the Ns
// its capacity counts, which stops the shaft reduction above the base; the sum down to the
// base (800 kN here) hid that the pile uses only 560 kN of its shaft.
TEST(AnalyseNormativeConditions, AnExpandedBasesMinimumComparesNpWithTheShaftItCounts) {
    for (const bool expanded : {false, true}) {
        auto ctx = Pile(1.0, 6.0);
        ctx.expanded_base = expanded;
        ctx.shaft_reduction = expanded ? 1.2_d : Decimal();
        auto rows = Profile({{6.0, 3, 0.7, 1, 5000}}, {1.0, 2.0, 3.0, 3.8, 4.0, 5.0}, ctx);
        for (CalcRow& r : rows)
            r.Nssum = 200 * (*r.Z - 1);  // 800 kN at 5.00, 560 kN at 3.80; Np 630 kN
        AnalyseNormativeConditions(Project{}, ctx, rows);
        EXPECT_EQ(*At(rows, 5.0).MinZagl, expanded ? 1.5 : 1.0) << expanded;
    }
}

// A level that takes a weaker layer's q takes that layer's Sp with it, from above (the first
// metre of a stronger layer) and from below (a weaker soil within 2.5·D); with the level's
// own Sp Np was the product of neither layer.
TEST(AnalyseNormativeConditions, AnAdoptedQBringsItsLayersSp) {
    const auto ctx = Pile(1.0, 8.0);
    struct Case {
        const char* what;
        std::vector<Soil> soils;
        double z, qrmax, sp;
    } cases[] = {
        {"weaker above",
         {{3.0, 3, 0.5, 1, 2000, 0.9}, {8.0, 3, 0.8, 1, 5000, 1.0}},
         3.5,
         2000,
         0.9},
        {"weaker below", {{4.0, 3, 0.5, 1, 3000, 1.1}, {8.0, 6, 0.1, 1, 900, 0.9}}, 3.8, 900, 0.9},
    };
    for (const Case& c : cases) {
        const auto rows = Analysed(c.soils, {1.0, 2.0, 3.0, 3.5, 3.8, 4.0, 5.0, 8.0}, ctx);
        const CalcRow& r = At(rows, c.z);
        EXPECT_EQ(*r.Qrmax, c.qrmax) << c.what;
        EXPECT_EQ(*r.Sp, c.sp) << c.what;
        EXPECT_EQ(*r.Np, round2(Dec(c.qrmax) * Dec(c.sp) * 0.126_d)) << c.what;
    }
}

TEST(AnalyseNormativeConditions, CohesiveAndNonCohesiveLayersAreCountedApart) {
    // Sand over clay: the clay counts alone. Clay over sand: jointly only when the sand is
    // weaker than the clay.
    const auto ctx = Pile(1.0, 5.0);
    struct Case {
        Soil upper, lower;
        double ratio;
        int joint;
    } cases[] = {
        {{2.0, 3, 0.5, 1, 3000}, {5.0, 6, 0.1, 1, 900}, 0.25, 0},  // 0.5/2.0
        {{2.0, 6, 0.1, 1, 900}, {5.0, 3, 0.5, 1, 800}, 0.75, 1},   // 0.5 + 0.25
        {{2.0, 6, 0.1, 1, 900}, {5.0, 3, 0.5, 1, 3000}, 0.25, 0},
    };
    for (const auto& c : cases) {
        const auto rows = Analysed({c.upper, c.lower}, {1.0, 2.0, 2.5, 5.0}, ctx);
        EXPECT_EQ(*At(rows, 2.5).ZNosnyWsp, c.ratio) << c.lower.qrmax;
        EXPECT_EQ(*At(rows, 2.5).Wspolnie, c.joint);
    }
}

TEST(AnalyseNormativeConditions, TooShallowInAStrongerLayerTakesTheWeakerOneAbove) {
    // Loose sand (minimum 5.0 m) to 3.00, then dense sand: at 3.50 the joint ratio is
    // 2/5 + 0.5/1 = 0.9 and the pile is 0.5 m into the stronger sand.
    const auto ctx = Pile(1.0, 6.0);
    const auto rows = Analysed({{3.0, 3, 0.25, 1, 1500}, {6.0, 3, 0.7, 1, 5000}},
                               {1.0, 1.5, 2.0, 3.0, 3.5, 4.0, 6.0}, ctx);
    EXPECT_EQ(*At(rows, 3.5).ZNosnyWsp, 0.9);
    EXPECT_EQ(*At(rows, 3.5).Warunek, -2);
    EXPECT_EQ(*At(rows, 3.5).Qrmax, 1500.0);
    // Right below the head the row above has no base resistance: 0.5 m in takes none, and
    // no −2 within 1.0 m of the head.
    EXPECT_EQ(*At(rows, 1.5).Qrmax, 0.0);
    EXPECT_EQ(*At(rows, 1.5).Np, 0.0);
    EXPECT_EQ(*At(rows, 1.5).Warunek, 0);
    EXPECT_EQ(*At(rows, 2.0).Qrmax, 1500.0);  // 1.0 m below the head
    EXPECT_EQ(*At(rows, 4.0).Warunek, 1);     // 1.0 m into the dense sand
}

TEST(AnalyseNormativeConditions, EveryLevelOfTheFirstMetreTakesTheWeakerLayerAbove) {
    // Medium sand (1.5 m in, ratio 0.75) over dense sand from 3.00: at 3.90 the pile is 0.9 m
    // into the stronger sand, whether or not an auxiliary level (an expanded base's split,
    // the head) lies between 3.00 and 3.90. The code and q at 3.90 must not depend on it.
    const auto ctx = Pile(1.5, 6.0);
    const std::vector<Soil> soils = {{3.0, 3, 0.5, 1, 2000}, {6.0, 3, 0.8, 1, 5000}};
    const std::vector<double> plain = {1.5, 2.0, 3.0, 3.9, 5.0, 6.0};
    std::vector<double> withAuxiliary = plain;
    withAuxiliary.insert(withAuxiliary.begin() + 3, {3.3, 3.6});
    for (const auto& levels : {plain, withAuxiliary}) {
        const auto rows = Analysed(soils, levels, ctx);
        for (double z : levels) {
            if (z <= 3.0 || z >= 4.0)
                continue;
            const CalcRow& r = At(rows, z);
            EXPECT_EQ(*r.Warunek, 2) << z << " of " << levels.size() << " levels";
            EXPECT_EQ(*r.Qrmax, 2000.0) << z;
            EXPECT_EQ(*r.Np, round2(2000 * 0.126L)) << z;
        }
        EXPECT_EQ(*At(rows, 5.0).Warunek, 1);  // 2.0 m in: its own q again
        EXPECT_EQ(*At(rows, 5.0).Qrmax, 5000.0);
    }
}

// For the calculation sheet the run records the weaker layer each level of the first metre
// took its q from (the layer above the change, not the level above it) and the q it replaced,
// and the parts of a joint ratio.
TEST(AnalyseNormativeConditions, TheTraceNamesTheWeakerLayerTheReplacedQAndTheJointParts) {
    CalculationContext ctx = Pile(1.5, 6.0);
    CalculationTrace trace;
    ctx.trace = &trace;
    const std::vector<double> levels = {1.5, 2.0, 3.0, 3.3, 3.6, 3.9, 5.0, 6.0};
    auto rows = Profile({{3.0, 3, 0.5, 1, 2000}, {6.0, 3, 0.8, 1, 5000}}, levels, ctx);
    for (CalcRow& r : rows)
        r.Nr = *r.Z <= 3.0 ? 7 : 4;  // "Piasek średni" over "Pospółka"
    for (double z : levels)
        trace.levels.emplace_back().z = z;
    AnalyseNormativeConditions(Project{}, ctx, rows);
    for (double z : {3.3, 3.6, 3.9}) {
        const LevelTrace& t = *trace.LevelAt(z);
        ASSERT_EQ(t.adoptions.size(), 1u) << z;
        EXPECT_FALSE(t.adoptions[0].below);
        EXPECT_EQ(t.adoptions[0].boundary, 3.0) << z;
        EXPECT_EQ(t.adoptions[0].soil, 7) << z;
        EXPECT_EQ(t.adoptions[0].replaced, 5000.0);
        EXPECT_EQ(t.adoptions[0].adopted, 2000.0);
    }
    EXPECT_TRUE(trace.LevelAt(5.0)->adoptions.empty());
    // 0.9 m into the dense sand (minimum 1.0 m) with the medium sand's 1.5/2.0 above it.
    const EmbedmentTrace& e = *trace.LevelAt(3.9)->embedment;
    ASSERT_TRUE(e.joint);
    EXPECT_EQ(*e.joint, Dec(0.75));
    EXPECT_EQ(e.jointFrom, 3.0);
    EXPECT_EQ(e.ratio, Dec(1.65));
    EXPECT_EQ(*At(rows, 3.9).ZNosnyWsp, 1.65);
}

TEST(AnalyseNormativeConditions, WaterTableInsideALayerDoesNotCountTheEmbedmentTwice) {
    // One sand layer (minimum 2.0 m) split by the water table at 2.50, where only the unit
    // weight changes: at 2.80 the pile is 1.8 m in, ratio 0.9, which is not enough.
    const auto ctx = Pile(1.0, 6.0);
    auto rows = Profile({{2.5, 3, 0.5, 1, 3000, 1.0, 18.5}, {6.0, 3, 0.5, 1, 3000, 1.0, 10}},
                        {1.0, 2.0, 2.5, 2.8, 3.8}, ctx);
    rows[2].P.reset();  // a split, not a boundary between input layers
    rows[2].Qrmax2.reset();
    AnalyseNormativeConditions(Project{}, ctx, rows);
    EXPECT_EQ(*At(rows, 2.8).ZNosny, 1.8);
    EXPECT_EQ(*At(rows, 2.8).ZNosnyWsp, 0.9);
    EXPECT_EQ(*At(rows, 2.8).Wspolnie, 0);
    EXPECT_EQ(*At(rows, 2.8).Warunek, 0);
    EXPECT_EQ(*At(rows, 3.8).Warunek, 1);
}

TEST(AnalyseNormativeConditions, JointRatioCountsEachLayerOnce) {
    // Three sands of 0.6 m each, minimum 2.0 m: 0.3 + 0.3 + 0.3 = 0.9 at 2.80.
    const auto ctx = Pile(1.0, 6.0);
    const auto rows =
        Analysed({{1.6, 3, 0.4, 1, 2000}, {2.2, 3, 0.5, 1, 2000}, {6.0, 3, 0.6, 1, 2000}},
                 {1.0, 1.6, 2.2, 2.8, 3.4}, ctx);
    EXPECT_EQ(*At(rows, 2.2).ZNosnyWsp, 0.6);
    EXPECT_EQ(*At(rows, 2.8).ZNosnyWsp, 0.9);
    EXPECT_EQ(*At(rows, 2.8).Warunek, 0);
    EXPECT_EQ(*At(rows, 3.4).ZNosnyWsp, 1.2);
    EXPECT_EQ(*At(rows, 3.4).Warunek, 1);
}

TEST(AnalyseNormativeConditions, OrganicBaseIsAlwaysWrong) {
    const auto ctx = Pile(1.0, 6.0);
    for (int kod : {9, 10}) {
        const auto rows = Analysed({{6.0, kod, 0.3, 1, 100}}, {1, 2, 3, 4, 5, 6}, ctx);
        EXPECT_EQ(*At(rows, 5).Warunek, -3) << kod;
    }
}

TEST(AnalyseNormativeConditions, SoilUnderTheBase) {
    // Soil A down to 4.00 over soil B; D = 0.4 m. Levels 0.80, 1.00, 1.20, 2.00 and 3.00 m
    // above the change, and the change itself; the head at 0.50.
    const auto ctx = Pile(0.5, 8.0);
    const std::vector<double> levels = {0.5, 1.0, 2.0, 2.8, 3.0, 3.2, 4.0, 5.0, 8.0};
    const double above[] = {4.0, 3.2, 3.0, 2.8, 2.0, 1.0};  // distances 0 .. 3.0
    const Soil sand = {4.0, 3, 0.5, 1, 3000};
    const Soil clay = {4.0, 6, 0.1, 1, 900};
    struct Case {
        const char* name;
        Soil a, b;
        int w2[6];
        bool lowered[6];  // base values taken from the soil below
    } cases[] = {
        {"weaker sand", sand, {8.0, 3, 0.35, 1, 1500}, {3, 3, 1, 1, 1, 1}, {0, 1, 0, 0, 0, 0}},
        {"stronger sand", sand, {8.0, 3, 0.8, 1, 4000}, {1, 1, 1, 1, 1, 1}, {}},
        {"clay on sand", clay, {8.0, 3, 0.5, 1, 3000}, {2, 2, 2, 2, 2, 2}, {}},
        {"clay on weaker sand", clay, {8.0, 3, 0.5, 1, 500}, {4, 4, 2, 2, 2, 2}, {0, 1}},
        {"sand on stiff clay", sand, {8.0, 6, 0.1, 1, 3500}, {-2, -2, 1, 1, 1, 1}, {}},
        {"sand on weaker clay", sand, {8.0, 6, 0.1, 1, 900}, {-5, -5, 1, 1, 1, 1}, {0, 1}},
        {"sand on soft clay", sand, {8.0, 6, 0.6, 1, 3500}, {-1, -1, -1, -1, 1, 1}, {}},
        {"sand on weaker soft clay",
         sand,
         {8.0, 6, 0.6, 1, 600},
         {-4, -4, -4, -4, 1, 1},
         {0, 1, 1, 1, 0, 0}},
        {"sand on peat", sand, {8.0, 10, 0.3, 0, 4000}, {0, 0, 0, 0, 1, 1}, {}},
        {"sand on weaker peat",
         sand,
         {8.0, 10, 0.3, 0, 100},
         {-3, -3, -3, -3, 1, 1},
         {0, 1, 1, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        const auto rows = Analysed({c.a, c.b}, levels, ctx);
        for (int i = 0; i < 6; ++i) {
            const CalcRow& r = At(rows, above[i]);
            EXPECT_EQ(*r.Warunek2, c.w2[i]) << c.name << " at " << above[i];
            EXPECT_EQ(*r.PNosny, round2(4.0L - above[i]));
            if (i < 5)  // the level 0.5 m below the head has no base resistance of its own
                EXPECT_EQ(*r.Qrmax, c.lowered[i] ? c.b.qrmax : c.a.qrmax) << c.name << above[i];
        }
        EXPECT_EQ(*At(rows, 5.0).Warunek2, 1);  // nothing known below the deepest change
        EXPECT_EQ(*At(rows, 5.0).PNosny, 3.0);
        EXPECT_FALSE(At(rows, 0.5).Warunek2.has_value());  // the head
        EXPECT_FALSE(At(rows, 0.5).PNosny.has_value());
    }
}

TEST(AnalyseNormativeConditions, AdoptedWeakerLayerBelowVoidsTheNoteOfTheLayerAbove) {
    struct Case {
        Soil upper, middle;
        std::vector<double> levels;
        double z;
        int warunek;
    } cases[] = {
        // 0.8 m into a stronger sand (code 2), a weaker sand 0.5 m below: code 1.
        {{3.2, 3, 0.5, 1, 3000}, {4.5, 3, 0.6, 1, 4000}, {2, 3, 3.2, 4, 4.5, 5, 8}, 4.0, 1},
        // too shallow in a stronger sand (code −2), a weaker sand 0.5 m below: code 0.
        {{3.0, 3, 0.25, 1, 1500}, {4.0, 3, 0.7, 1, 5000}, {2, 3, 3.5, 4, 5, 8}, 3.5, 0},
    };
    for (const auto& c : cases) {
        const auto ctx = Pile(2.0, 8.0);
        const auto rows = Analysed({c.upper, c.middle, {8.0, 3, 0.4, 1, 1000}}, c.levels, ctx);
        EXPECT_EQ(*At(rows, c.z).Warunek2, 3);
        EXPECT_EQ(*At(rows, c.z).Warunek, c.warunek) << c.z;
        EXPECT_EQ(*At(rows, c.z).Qrmax, 1000.0);
    }
}

// A base with less than 5·D' of profile below it keeps its codes and gets the depth Z + 5·D'
// it was not investigated to; the Output row carries it and every view writes the same note.
TEST(AnalyseNormativeConditions, ProfileEndingWithin5DBelowTheBaseIsNoted) {
    // D' = 0.4 m: 5·D' = 2.0 m; one sand down to the profile bottom at 8.00.
    const auto ctx = Pile(0.5, 8.0);
    const std::vector<double> levels = {0.5, 1.0, 5.0, 6.0, 6.5, 7.95, 8.0};
    const auto rows = Analysed({{8.0, 3, 0.5, 1, 3000}}, levels, ctx);
    const auto output = BuildOutputTable(ctx, rows);
    struct Case {
        double z;
        std::optional<double> depth;
    } cases[] = {
        {0.5, std::nullopt},                                    // the head: no base, no verdict
        {5.0, std::nullopt}, {6.0, std::nullopt},               // exactly 5·D' of profile left
        {6.5, 8.5},          {7.95, 9.95},        {8.0, 10.0},  // the profile's bottom
    };
    for (const Case& c : cases) {
        const OutputRow* row = nullptr;
        for (const OutputRow& o : output)
            if (*o.Z == c.z)
                row = &o;
        ASSERT_NE(row, nullptr) << c.z;
        EXPECT_EQ(row->NierozpoznaneDo, c.depth) << c.z;
        if (c.z > 0.5)  // the code stays "correct": the note goes beside it
            EXPECT_EQ(At(rows, c.z).Warunek2.value_or(0), 1) << c.z;
    }
    const OutputRow& last = output.back();
    EXPECT_EQ(UnexploredSoilNote(last, ','),
              "Uwaga - poniżej podstawy pala nie rozpoznano podłoża na głębokość 5D (do 10,00 m "
              "ppt) - długość pala niezalecana.");
    EXPECT_EQ(UnexploredSoilNote(last, '.'),
              "Uwaga - poniżej podstawy pala nie rozpoznano podłoża na głębokość 5D (do 10.00 m "
              "ppt) - długość pala niezalecana.");
    EXPECT_FALSE(UnexploredSoilNote(output.front(), '.').has_value());

    // Without the analysis no verdict is shown, and no note with it.
    for (const OutputRow& o : BuildOutputTable(ctx, Profile({{8.0, 3, 0.5, 1, 3000}}, levels, ctx)))
        EXPECT_FALSE(o.NierozpoznaneDo) << *o.Z;
}

TEST(ConditionTexts, EveryCodeHasItsText) {
    for (int w : {-3, -2, -1, 0, 1, 2})
        EXPECT_FALSE(EmbedmentText(w).empty()) << w;
    for (int w : {-5, -4, -3, -2, -1, 0, 1, 2, 3, 4})
        EXPECT_FALSE(BaseSoilText(w).empty()) << w;
    EXPECT_TRUE(EmbedmentText(3).empty());
    EXPECT_EQ(EmbedmentText(-1),
              "Niewłaściwe zagłębienie pala - podstawa pala znajduje się w warstwie nienośnej.");
    EXPECT_EQ(BaseSoilText(2),
              "Niezalecane warunki geotechniczne pod podstawą pala - podstawa pala znajduje się "
              "w gruncie spoistym, a poniżej zalega grunt niespoisty.");
    EXPECT_EQ(BaseSoilText(-4),
              "Niewłaściwe warunki geotechniczne pod podstawą pala - w odległości mniejszej niż "
              "5D od podstawy pala zalega grunt miękkoplastyczny. Uwaga - przyjęto opór pod "
              "podstawą pala q dla warstwy słabszej zalegającej poniżej.");
}
