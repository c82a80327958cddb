/*
 * Tests the design base resistance at single levels and at layer boundaries. The checks cover
 * where it is zero near the head, the fresh fill and the negative friction, and how a boundary
 * level takes the layer below with the Sp the user typed. They also cover when those values are
 * adopted for unchanged soil, and how a recomputation carries a weaker layer's Qrmax and Sp
 * through Np and the group. Cases build the context and rows by hand or run the first stages on a
 * clay-over-sand profile.
 */
#include "engine/base_resistance.h"

#include <gtest/gtest.h>

#include "tests/engine/calc_fixtures.h"

using namespace tervana;
using namespace tervana::fixtures;

namespace {

// Each case puts the level against one limit: at or within 0.0005 m of it Qrmax stays 0, and past
// it Qrmax is Gm·Qmax = 0.9·1000 = 900.
TEST(BaseResistance, NoneAtTheHeadInTheFillOrInTheNegativeFrictionLayers) {
    struct Case {
        const char* what;
        double head, fill, negative, z, qrmax;
    } cases[] = {
        {"at the head", 1.3, 0, 0, 1.3, 0},
        {"just below the head", 1.3, 0, 0, 1.31, 900},
        {"0.0005 m below the fill", 0.5, 2.0, 0, 2.0005, 0},
        {"below the fill", 0.5, 2.0, 0, 2.01, 900},
        {"at the bottom of the negative friction", 0.5, 0, 4.0, 4.0, 0},
        {"below the negative friction", 0.5, 0, 4.0, 4.01, 900},
    };
    for (const Case& c : cases) {
        CalculationContext ctx;
        ctx.head_depth = c.head;
        ctx.fill_bottom = c.fill;
        ctx.negative_friction_bottom = c.negative;
        ctx.base_area = 0.16;
        CalcRow row;
        row.Z = c.z;
        row.Gm = 0.9;
        row.Qmax = 1000;
        row.Kod = 6;
        row.IDIL = 0.3;
        row.RzHz = -20.0;  // fully developed resistance
        row.Sp = 1.1;
        ComputeDesignBaseResistance(LevelSettings{}, ctx, row);
        ComputeBaseCapacity(ctx, row);
        EXPECT_EQ(*row.Qrmax, c.qrmax) << c.what;
        EXPECT_EQ(*row.Qr, c.qrmax) << c.what;
        // Np is Qr·Sp·Ap, for example 900·1.1·0.16 = 158.4.
        EXPECT_DOUBLE_EQ(*row.Np, c.qrmax * 1.1 * 0.16) << c.what;
    }
}

// Clay over sand at 6.00 under a driven precast pile 0.40 (Ap 0.16, De 0.451).
std::vector<Layer> ClayOverSand() {
    // The fields follow Layer: name, bottom, ID/IL, q, t, tn, γ, γ', Sp, Ss, Sw, so the sand
    // carries the user's Sp of 0.75.
    return {{"Glina", 6.0, 0.3, 1300, 40, 0, 20.5, 10.5, 1.0, 1.0, 1.0},
            {"Piasek średni", 12.0, 0.5, 2875, 60.5, 0, 18.5, 10.0, 0.75, 1.0, 1.0}};
}

// The user typed Sp 0.75 over the sand's 1.1: the boundary takes the layer below as the
// project holds it (the table's value afresh gave Np2 37 % higher than the user allows).
TEST(LayerBelowValues, AtABoundaryGiveTheLayerBelowWithTheSpTheUserTyped) {
    FirstStages r = RunToLevels(PileProject(ClayOverSand()));
    // This fills P = 2 and the values of the layer below on the boundary level only.
    AddLayerBelowValues(PileProject(ClayOverSand()), r.ctx, r.calc);
    const CalcRow& b = *At(r.calc, 6.0);
    EXPECT_EQ(b.P, 2);
    EXPECT_EQ(*b.Qrmax, 1170);          // 0.9·1300
    EXPECT_EQ(*b.Qr, 702);              // over 10 m from the level 0
    EXPECT_EQ(*b.Np, 112.32);           // 702·1.0·0.16
    EXPECT_EQ(*b.Qrmax2, 2587.5);       // 0.9·2875 of the row below
    EXPECT_EQ(*b.Qr2, 1462.09);         // 2587.5·6/(10·√(0.451/0.4))
    EXPECT_EQ(*b.Sp2, 0.75);            // the user's, not the table's 1.1
    EXPECT_EQ(*b.Np2, 175.45);          // 1462.09·0.75·0.16
    EXPECT_FALSE(b.Qr2Fz.has_value());  // single pile

    // No level between the head and the bottom, except the boundary, may carry layer-below values.
    for (const CalcRow& row : r.calc) {
        if (*row.Z == 6.0 || &row == &r.calc.back())
            continue;
        EXPECT_FALSE(row.P.has_value()) << *row.Z;
        EXPECT_FALSE(row.Qrmax2.has_value()) << *row.Z;
        EXPECT_FALSE(row.Np2.has_value()) << *row.Z;
    }
    const CalcRow& last = r.calc.back();
    EXPECT_FALSE(last.P.has_value());
    // The last level has no layer below, so its second values repeat its own.
    EXPECT_EQ(last.Np2, last.Np);
    EXPECT_EQ(last.Sp2, last.Sp);
    EXPECT_EQ(last.Qrmax2, last.Qrmax);
}

// Two identical sand layers adopt the values below (P = 1), but with the water at 4.00 the level
// stays a boundary (P = 2).
TEST(LayerBelowValues, AreAdoptedWhereTheSoilDoesNotChange) {
    struct Case {
        const char* what;
        const char* water;  // nullptr: none
        int p;
    } cases[] = {
        {"same soil, same unit weight", nullptr, 1},
        {"same soil, the lower one under water", "4.00", 2},
    };
    for (const Case& c : cases) {
        Project p = PileProject({{"Piasek średni", 4.0, 0.5, 2875, 60.5, 0, 18.5, 10, 1.1},
                                 {"Piasek średni", 10.0, 0.5, 2875, 60.5, 0, 18.5, 10, 1.1}});
        if (c.water) {
            p.groundWater = 1;
            p.groundWaterZ = c.water;
        }
        FirstStages r = RunToLevels(p);
        AddLayerBelowValues(p, r.ctx, r.calc);
        // This must run after AddLayerBelowValues, whose second values it compares and adopts.
        AdoptLayerBelowValues(r.calc);
        const CalcRow& b = *At(r.calc, 4.0);
        EXPECT_EQ(b.P, c.p) << c.what;
        if (c.p == 1) {
            EXPECT_EQ(b.Np, b.Np2) << c.what;
            EXPECT_EQ(b.Qr, b.Qr2) << c.what;
            EXPECT_EQ(b.Sp, b.Sp2) << c.what;
        }
    }
}

TEST(RecomputeBaseValues, TakesTheWeakerLayersQrmaxWithItsSpThroughNpAndTheGroup) {
    Project p = PileProject({{"Piasek średni", 12.0, 0.5}});
    p.pileType = 5;
    p.pileTechnology = 4;
    CalculationContext ctx;
    ctx.base_area = 0.126;
    ctx.srednica_sprowadzona = 0.4;
    ctx.group = true;
    ctx.group_length = ctx.group_width = 3.0;
    ctx.fz_area = 3.4 * 3.4;
    ctx.critical_root = CriticalDepthRoot(0.4_d);  // taken by the geometry set-up in a run
    ctx.substitute_span = SubstituteBaseSpan(ctx);
    CalcRow row;
    row.Z = 6.5;
    row.RzHz = 0.0;
    row.Kod = 2;
    row.IDIL = 0.5;
    row.Sp = 1.1;  // the level's own Sp gives way to the weaker layer's 1.0
    WeakerLayer from;
    from.sp = 1.0;
    // The passed Qrmax of 1300.004 comes out as 1300.0, and the weaker layer's Sp 1.0 replaces the
    // row's 1.1.
    RecomputeBaseValues(p, ctx, row, 1300.004_d, from);
    EXPECT_EQ(*row.Qrmax, 1300.0);
    EXPECT_EQ(*row.Sp, 1.0);
    // Qr grows with depth over the span: 1300·6.5/13 = 650, and Np = 650·1.0·0.126 = 81.9.
    EXPECT_EQ(*row.Qr, 650.0);  // bored pile: 13 m span
    EXPECT_EQ(*row.Np, 81.9);
    // Dfz = √(4·9/π) = 3.385, span 10·√(Dfz/0.4) = 29.09 m.
    EXPECT_EQ(*row.QrFz, 290.47);
    // NpFz is QrFz·Sp·fz_area: 290.47·1.0·11.56 = 3357.83.
    EXPECT_EQ(*row.NpFz, 3357.83);
}

}  // namespace
