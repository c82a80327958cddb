#include "engine/graph_table.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/numbers.h"
#include "engine/output_table.h"
#include "tests/engine/calc_rows_fixture.h"

using namespace tervana;
using namespace tervana::testing;

namespace {

Project LayersTo(const std::vector<double>& bottoms) {
    Project p;
    for (double h : bottoms) {
        InputRow r;
        r.H = h;
        p.layers.push_back(r);
    }
    return p;
}

std::vector<double> Depths(const std::vector<GraphRow>& g) {
    std::vector<double> z;
    for (const auto& r : g)
        z.push_back(*r.Z);
    return z;
}

}  // namespace

TEST(BuildGraphTable, PointsAtTheHeadTheLayerBottomsBelowItAndTheDeepestBase) {
    const CalculationContext ctx = SinglePile(1.5, 0.5, 1.0);
    auto calc = Levels({0.5, 1.0, 1.5, 2.5, 3.5, 4.0, 4.5, 5.5, 6.5, 7.5, 8.5, 9.0});
    for (auto& r : calc)
        r.Np = 100;
    const auto output = BuildOutputTable(ctx, calc);
    const auto graph = BuildGraphTable(LayersTo({1.0, 4.0, 9.0}), ctx, calc, output);
    EXPECT_EQ(Depths(graph), (std::vector<double>{1.5, 4.0, 9.0}));
    EXPECT_EQ(*graph[0].Np, 0.0);  // no base resistance at the head
    EXPECT_EQ(*graph[1].Np, 100.0);

    // A profile deeper than the levels: bottoms below the last level are dropped and the
    // deepest base is added.
    auto shallow = Levels({0.5, 1.0, 1.5, 2.5, 3.5, 4.0, 4.5});
    const auto out2 = BuildOutputTable(ctx, shallow);
    EXPECT_EQ(Depths(BuildGraphTable(LayersTo({1.0, 4.0, 9.0}), ctx, shallow, out2)),
              (std::vector<double>{1.5, 4.0, 4.5}));
}

TEST(BuildGraphTable, SecondValueWhereTwoSoilsMeet) {
    // m = 0.9; at 4.00 clay (Np 300) over sand (Np2 500): Nt2 = Nt + 0.9·(500 − 300).
    CalculationContext ctx = SinglePile(1.0, 0.5, 0.9);
    auto calc = Levels({1.0, 2.0, 3.0, 4.0, 5.0, 6.0});
    for (auto& r : calc) {
        r.Np = 300;
        r.Nssum = 100 * (*r.Z - 1);
        r.Nwsum = 50 * (*r.Z - 1);
        r.H_Nie = 0.0;
    }
    calc[3].P = 2;
    calc[3].Np2 = 500;
    calc[5].Np2 = 700;  // the deepest level copies its own values
    const auto graph =
        BuildGraphTable(LayersTo({4.0, 6.0}), ctx, calc, BuildOutputTable(ctx, calc));
    ASSERT_EQ(graph.size(), 3u);
    EXPECT_EQ(*graph[1].P, 2);
    EXPECT_EQ(*graph[1].Nt, 540.0);   // 0.9·(300 + 300)
    EXPECT_EQ(*graph[1].Nt2, 720.0);  // 540 + 0.9·200
    EXPECT_EQ(*graph[1].Nw, 135.0);
    EXPECT_FALSE(graph[1].Ns2.has_value());
    // The deepest point takes its second value and has none left.
    EXPECT_EQ(*graph[2].P, 1);
    EXPECT_EQ(*graph[2].Np, 700.0);
    EXPECT_EQ(*graph[2].Nt, round2(0.9L * (700 + 500)));
    EXPECT_EQ(*graph[2].Np2, 0.0);
    EXPECT_EQ(*graph[2].Nt2, 0.0);
}

TEST(BuildGraphTable, SecondValueUnderAWeakRunAndInTheNegativeFrictionLayers) {
    struct Case {
        double ns, hNie, tn, nfb, np2;
        double nt2;
    } cases[] = {
        // No shaft yet above a thin weak run: no second value; 0.50 m is not thicker than
        // 0.5 m.
        {0, 0.50, 0, 0, 80, 0},
        // Thick weak run and no base below: the negative friction alone.
        {50, 2.0, -20, 0, 0, -20},
        // Inside the negative-friction layers: Nt + m·Np2 (m = 1), Np not taken off.
        {50, 0, -20, 4.0, 80, 30 + 50 - 20 + 80},
    };
    for (const auto& c : cases) {
        CalculationContext ctx = SinglePile(1.0, 0.5, 1.0);
        ctx.negative_friction_bottom = c.nfb;
        auto calc = Levels({1.0, 2.0, 4.0, 5.0});
        CalcRow& r = calc[2];
        r.P = 2;
        r.Np = 30;
        r.Np2 = c.np2;
        r.Nssum = c.ns;
        r.Tnsum = c.tn;
        r.H_Nie = c.hNie;
        calc[3].Np2 = 10;
        const auto graph =
            BuildGraphTable(LayersTo({4.0, 5.0}), ctx, calc, BuildOutputTable(ctx, calc));
        EXPECT_EQ(*graph[1].Nt2, c.nt2) << c.ns << " " << c.hNie;
    }
}

// An expanded base: the curve takes Ns and Nw where the table takes them, the shaft reduction
// above the base, and Tn at the base, so the chart and the table agree at every depth they
// share (the curve counted the shaft down to the base: capacities the pile does not reach).
TEST(BuildGraphTable, ExpandedBaseAgreesWithTheTableAtEverySharedDepth) {
    CalculationContext ctx = SinglePile(1.0, 0.5, 0.9);
    ctx.expanded_base = true;
    ctx.shaft_reduction = 2.2_d;
    auto calc = Levels({1.0, 2.0, 3.0, 3.8, 4.0, 5.0, 6.0});
    for (auto& r : calc) {
        r.Np = 300;
        r.Nssum = 100 * (*r.Z - 1);
        r.Nwsum = 50 * (*r.Z - 1);
        r.Tnsum = -10 * (*r.Z - 1);
    }
    calc.back().Np2 = calc.back().Np;  // the deepest level's own values, as the run gives it
    const auto output = BuildOutputTable(ctx, calc);
    const auto graph = BuildGraphTable(LayersTo({3.0, 6.0}), ctx, calc, output);
    ASSERT_EQ(Depths(graph), (std::vector<double>{1.0, 3.0, 6.0}));
    for (const GraphRow& g : graph)
        for (const OutputRow& o : output)
            if (*o.Z == *g.Z && *g.Z > 1.0) {
                EXPECT_EQ(*g.Ns, *o.Ns) << *g.Z;
                EXPECT_EQ(*g.Nw, *o.Nw) << *g.Z;
                EXPECT_EQ(*g.Tn, *o.Tn) << *g.Z;
                EXPECT_EQ(*g.Nt, *o.Nt) << *g.Z;
            }
    EXPECT_EQ(*graph[1].Ns, 0.0);    // 3.00 − 2.20 lies above the head: no shaft
    EXPECT_EQ(*graph[1].Tn, -20.0);  // … but the drag down to the base
    EXPECT_EQ(*graph[2].Ns, 280.0);  // the shaft ends at 3.80, not at 6.00 (500)
}
