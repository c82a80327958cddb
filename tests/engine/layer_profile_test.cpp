#include "engine/layer_profile.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/calc_fixtures.h"

using namespace tervana;
using namespace tervana::fixtures;

namespace {

// Soils of the profiles below: a bearing sand and two non-bearing organic soils.
Layer Sand(double bottom, double gamma = 18.5, double gammaP = 10.0) {
    return {"Piasek średni", bottom, 0.5, 2875, 60.5, 60.5, gamma, gammaP};
}
Layer Peat(double bottom) {
    return {"Torf", bottom, 0.5, 0, 0, 10, 12.0, 2.0};
}
Layer Mud(double bottom) {
    return {"Namuł", bottom, 0.6, 0, 0, 10, 17.0, 7.0};
}

struct WeakRun {
    double strop, spag;
};

TEST(WeakRuns, GiveEveryRowTheNearestRunAtOrBelowIt) {
    struct Case {
        const char* what;
        std::vector<std::pair<double, int>> rows;  // bottom, bearing flag
        std::vector<WeakRun> expected;
    };
    const Case cases[] = {
        {"run in the middle", {{3, 1}, {5, 0}, {6, 0}, {12, 1}}, {{3, 6}, {3, 6}, {3, 6}, {0, 0}}},
        {"run from the surface", {{2, 0}, {10, 1}}, {{0, 2}, {0, 0}}},
        {"run from the surface and one lower",
         {{2, 0}, {5, 1}, {6, 0}, {10, 1}},
         {{0, 2}, {5, 6}, {5, 6}, {0, 0}}},
        {"two runs",
         {{3, 1}, {5, 0}, {8, 1}, {10, 0}, {12, 1}},
         {{3, 5}, {3, 5}, {8, 10}, {8, 10}, {0, 0}}},
    };
    for (const Case& c : cases) {
        std::vector<BasicRow> basic;
        for (auto [z, bearing] : c.rows) {
            BasicRow r;
            r.Z = z;
            r.Nosny = bearing;
            r.StropNie = r.SpagNie = 0.0;
            basic.push_back(r);
        }
        MarkWeakRuns(basic);
        for (std::size_t i = 0; i < basic.size(); ++i) {
            EXPECT_EQ(*basic[i].StropNie, c.expected[i].strop) << c.what << " row " << i + 1;
            EXPECT_EQ(*basic[i].SpagNie, c.expected[i].spag) << c.what << " row " << i + 1;
        }
    }
}

TEST(BearingFlag, FollowsTheSoilAndTheFreshFill) {
    Project p = PileProject({Sand(3), Sand(6), Sand(12)});
    p.recentSoilLayer = 1;
    p.recentSoilLayerNo = "2";
    struct Case {
        int kod;
        double idil;
        int layer;
        int expected;
    } cases[] = {
        {10, 0.0, 3, 0},
        {9, 0.49, 3, 1},
        {9, 0.5, 3, 0},
        {6, 0.75, 3, 1},
        {6, 0.76, 3, 0},
        {2, 0.20, 3, 1},  // 0.20 as entered lies above the extended-precision
                          // limit
        {2, 0.19, 3, 0},
        {2, 0.5, 2, 0},  // fresh fill whatever the soil
        {2, 0.5, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BearingFlag(CalculationInputsOf(p, '.'), c.kod, c.layer, c.idil), c.expected)
            << c.kod << " " << c.idil << " layer " << c.layer;
}

TEST(InterpolationLevel, GlobalFromTheWeakLayersAtTheSurface) {
    // 2 m of peat (γ 12) over sand (γ 18.5): hz = 0.65·24/18.5.
    FirstStages r = RunToProfile(PileProject({Peat(2), Sand(10)}));
    EXPECT_EQ(r.ctx.global_hz, 0.65_d * 24 / 18.5_d);
    EXPECT_EQ(r.ctx.global_rzhz, 2 - 0.65_d * 24 / 18.5_d);
    EXPECT_EQ(*r.basic.back().Hz, 0.84);
    EXPECT_EQ(*r.basic.back().RzHz, 1.16);
}

TEST(InterpolationLevel, GlobalLevelLiesBelowTheStoredSubstituteThickness) {
    // Loose sand (γ 18, not bearing) 0-1 m over dense all-in aggregate (γ 20): hz = 0.65·18/20
    // = 0.585 m is kept as the run's double, and the level 1 − hz = 0.415 m is a half of a
    // centimetre; only the level taken from the stored hz rounds to 0.42 as the decimals do,
    // and the end of the interpolation zone then lies at 5.42, not 5.41.
    const Layer looseSand{"Piasek średni", 1.0, 0.15, 0, 0, 0, 18.0, 10.0};
    const Layer gravel{"Pospółka", 10.0, 0.80, 6143.94, 131.67, 131.67, 20.0, 11.0};
    FirstStages r = RunToProfile(PileProject({looseSand, gravel}));
    EXPECT_EQ(r.ctx.global_rzhz, 1 - r.ctx.global_hz);
    EXPECT_EQ(*r.basic.back().RzHz, 0.42);
    const std::vector<double> z = Depths(r.basic);
    EXPECT_EQ(std::count(z.begin(), z.end(), 5.42), 1);
    EXPECT_EQ(std::count(z.begin(), z.end(), 5.41), 0);
}

TEST(InterpolationLevel, GlobalFromTheNegativeFrictionLayersNeverAboveTheSurface) {
    // Clay (γ 21) with negative friction over sand under water (γ' 9): hz = 0.65·42/9 = 3.03 m
    // reaches above the ground, so the level is the surface.
    Project p = PileProject({{"Glina", 2.0, 0.3, 1400, 40.5, 40.5, 21.0, 11.0}, Sand(10, 19, 9)});
    p.negativeFriction = 1;
    p.negativeFrictionNo = "1";
    p.groundWater = 1;
    p.groundWaterZ = "2.00";
    FirstStages r = RunToProfile(p);
    EXPECT_EQ(r.ctx.negative_friction_bottom, 2.0);
    EXPECT_EQ(r.ctx.global_hz, 0.65_d * 42 / 9);
    EXPECT_EQ(r.ctx.global_rzhz, 0);
}

// The water table inside a layer: the overburden counts the layer's part above the water
// with γ and the part below with γ', and the unit weight that divides it is that of the layer
// below the weak layers on the side of the water where they end. Weighing each whole layer by
// its bottom moved hz by metres when the user split the layer at the water by hand.
TEST(InterpolationLevel, WaterInsideALayerWeighsEachPartWithItsOwnUnitWeight) {
    struct Case {
        const char* what;
        std::vector<Layer> layers;
        const char* water;
        int option;  // 1 global, 2 per row
        Decimal hz;
    };
    const Case cases[] = {
        {"dry top of the sand under the peat: γ divides",
         {Peat(3), Sand(12)},
         "6.00",
         1,
         0.65_d * (3 * 12) / 18.5_d},
        {"the same, per row", {Peat(3), Sand(12)}, "6.00", 2, 0.65_d * (3 * 12) / 18.5_d},
        {"peat crossed by the water at 1.50: γ above, γ' below, γ' divides",
         {Peat(4), Sand(12)},
         "1.50",
         1,
         0.65_d * (1.5_d * 12 + 2.5_d * 2) / 10},
        {"the same split by hand into two peat layers",
         {Peat(1.5), Peat(4), Sand(12)},
         "1.50",
         1,
         0.65_d * (1.5_d * 12 + 2.5_d * 2) / 10},
        {"a sand crossed by the water above a weak run, per row",
         {Sand(3), Mud(6), Sand(12, 19, 9)},
         "2.20",
         2,
         0.65_d * (2.2_d * 18.5_d + 0.8_d * 10 + 3 * 7) / 9},
    };
    for (const Case& c : cases) {
        Project p = PileProject(c.layers);
        p.groundWater = 1;
        p.groundWaterZ = c.water;
        p.interpolationLevel = c.option;
        FirstStages r = RunToProfile(p);
        const BasicRow& deepest = r.basic.back();
        if (c.option == 1)
            EXPECT_EQ(r.ctx.global_hz, c.hz) << c.what;
        EXPECT_EQ(*deepest.Hz, round2(c.hz)) << c.what;
    }
}

TEST(InterpolationLevel, PerRowStartsBelowEachWeakRun) {
    // Sand 0-3 (γ 18.5), peat 3-5 (γ 12), mud 5-6 (γ 17), sand 6-12 (γ 19):
    // hz = 0.65·(3·18.5 + 2·12 + 1·17)/19 = 3.30, RzHz = 6 − 3.30 = 2.70.
    FirstStages r = RunToProfile(PileProject({Sand(3), Peat(5), Mud(6), Sand(12, 19)}));
    for (const BasicRow& b : r.basic) {
        const bool below = *b.Z > 6.0;
        EXPECT_EQ(*b.Hz, below ? 3.30 : 0.0) << *b.Z;
        EXPECT_EQ(*b.RzHz, below ? 2.70 : 0.0) << *b.Z;
        EXPECT_EQ(*b.StropNie, below ? 0.0 : 3.0) << *b.Z;
        EXPECT_EQ(*b.SpagNie, below ? 0.0 : 6.0) << *b.Z;
    }
}

TEST(Splits, AtTheWaterTableAndTheHeadWithTheirUnitWeights) {
    struct Case {
        const char* what;
        std::vector<Layer> layers;
        const char* water;  // nullptr: no groundwater
        const char* head;
        std::vector<std::pair<double, double>> rows;  // Z, Gamma
    };
    const Case cases[] = {
        {"water at a layer bottom",
         {Sand(3), {"Piasek drobny", 10, 0.5, 2000, 40, 40, 17.5, 9.0}},
         "3.00",
         "3.00",
         {{3, 18.5}, {5, 9.0}, {10, 9.0}}},
        {"water and head in one layer",
         {Sand(4), {"Piasek drobny", 10, 0.5, 2000, 40, 40, 17.5, 9.0}},
         "2.00",
         "1.30",
         {{1.3, 18.5}, {2, 18.5}, {4, 10}, {5, 9}, {10, 9}}},
        {"no water, head inside",
         {Sand(10)},
         nullptr,
         "2.50",
         {{2.5, 18.5}, {5, 18.5}, {10, 18.5}}},
    };
    for (const Case& c : cases) {
        Project p = PileProject(c.layers);
        if (c.water) {
            p.groundWater = 1;
            p.groundWaterZ = c.water;
        }
        SetHead(p, c.head, "0.50");
        FirstStages r = RunToProfile(p);
        ASSERT_EQ(r.basic.size(), c.rows.size()) << c.what;
        double previous = 0;
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(*r.basic[i].Z, c.rows[i].first) << c.what;
            EXPECT_EQ(*r.basic[i].Gamma, c.rows[i].second) << c.what << " at " << *r.basic[i].Z;
            EXPECT_DOUBLE_EQ(*r.basic[i].H, c.rows[i].first - previous) << c.what;
            previous = c.rows[i].first;
        }
        EXPECT_EQ(r.ctx.levels_bottom, r.ctx.profile_bottom);
    }
}

TEST(GridOffset, IsTheFractionOfTheWholeMetreBaseDepths) {
    struct Case {
        double head, cap, offset;
    } cases[] = {
        {1.30, 0.50, 0.80},
        {2.00, 0.00, 0.00},
        {1.30, 0.00, 0.30},
        {1.00, 0.20, 0.80},
        {3.15, 0.15, 0.00},  // the binary remainder 0.99999999999999992 is the
                             // whole metre
        {0.45, 0.90, 0.55},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GridOffset(c.head, c.cap), c.offset) << c.head << " / " << c.cap;
}

// An expanded base gets a boundary 2·De above every whole-metre base below the head.
TEST(Splits, MarkTheZoneAboveEveryExpandedBase) {
    struct Case {
        const char* what;
        int pileType;
        const char *head, *cap, *diameter, *base;
        std::vector<double> expected;
    };
    const Case cases[] = {
        // Grid offset 0.00 (not 1.00): the 1 m pile with its base at 4.00 has its zone from 3.20.
        {"head 3.15, cap 0.15, De 0.40",
         5,
         "3.15",
         "0.15",
         "0.30",
         "0.40",
         {3.15, 3.2, 4.2, 5.0, 5.2, 6.2, 7.2, 8.0}},
        // The shortest pile (base 1.80, 0.80 m in the ground) is longer than 2·De = 0.678 m.
        {"head 1.00, cap 0.20, square De 0.339",
         2,
         "1.00",
         "0.20",
         "0.25",
         "0.30",
         {1.0, 1.12, 2.12, 3.12, 4.12, 5.0, 5.12, 6.12, 7.12, 8.0}},
    };
    for (const Case& c : cases) {
        Project p = PileProject({Sand(8)});
        p.pileType = c.pileType;
        p.pileTechnology = c.pileType == 2 ? 1 : 4;
        p.pileDiameter = c.diameter;
        p.expandedBase.withExpandedBase = 1;
        p.expandedBase.baseText = c.base;
        SetHead(p, c.head, c.cap);
        FirstStages r = RunToProfile(p);
        EXPECT_EQ(Depths(r.basic), c.expected) << c.what;
    }
}

}  // namespace
