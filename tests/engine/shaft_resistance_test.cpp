#include "engine/shaft_resistance.h"

#include <gtest/gtest.h>

#include "engine/calculation.h"
#include "engine/numbers.h"
#include "tests/engine/calc_fixtures.h"

using namespace tervana;
using namespace tervana::fixtures;

namespace {

Layer Sand(double bottom) {
    return {"Piasek średni", bottom, 0.5, 2875, 60.5, 60.5, 18.5, 10.0};
}
// Soft clay: a non-bearing layer that still has a shaft resistance of its own.
Layer SoftClay(double bottom) {
    return {"Glina", bottom, 0.8, 0, 10, 10, 19.5, 9.5};
}

TEST(ShaftResistance, NoneInTheFreshFill) {
    Project p = PileProject({{"Piasek drobny", 2.0, 0.5, 2000, 40, 40, 17.5, 9}, Sand(10)});
    p.recentSoilLayer = 1;
    p.recentSoilLayerNo = "1";
    SetHead(p, "0.50", "0.00");
    FirstStages r = RunToLevels(p);
    for (const CalcRow& row : r.calc) {
        const double expected = *row.Z > 2.0 ? 54.45 : 0.0;  // 0.9·60.5
        EXPECT_EQ(*row.Trmax, expected) << *row.Z;
        EXPECT_EQ(*row.Trwmax, expected) << *row.Z;
    }
}

TEST(NegativeFriction, ActsDownToTheBottomOfItsLayersAndResistsTension) {
    Project p = PileProject({{"Glina", 4.0, 0.3, 1400, 40.5, 40.5, 21, 11}, Sand(12)});
    p.negativeFriction = 1;
    p.negativeFrictionNo = "1";
    FirstStages r = RunToLevels(p);
    const double tnsum = *At(r.calc, 4.0)->Tnsum;
    EXPECT_LT(tnsum, 0);
    for (const CalcRow& row : r.calc) {
        const double z = *row.Z;
        EXPECT_EQ(*row.Trmax, z > 4.0 ? 54.45 : 0.0) << z;
        // The level at the bottom of the layers has its slice inside them.
        EXPECT_EQ(*row.Trnegmax, z <= 4.0 ? 44.55 : 0.0) << z;  // 1.1·40.5
        EXPECT_GT(*row.Trwmax, 0.0) << z;
        if (z <= 1.3) {
            EXPECT_EQ(*row.Nssum, 0.0) << z;
            EXPECT_EQ(*row.Nwsum, 0.0) << z;
            EXPECT_EQ(*row.Tnsum, 0.0) << z;
        }
        if (z >= 4.0)
            EXPECT_EQ(*row.Tnsum, tnsum) << z;
    }
    // Slice 3.80-4.00: trn = 44.55·3.9/5 = 34.75 kPa, Tn = 34.75·1.0·1.6·0.2.
    EXPECT_EQ(*At(r.calc, 4.0)->Trneg, 34.75);
    EXPECT_EQ(*At(r.calc, 4.0)->Tn, 11.12);
}

TEST(NegativeFriction, InOrganicSoilIsFullAtEveryDepth) {
    Project p = PileProject({{"Torf", 3.0, 0.5, 0, 0, 10, 12, 2}, Sand(10)});
    p.negativeFriction = 1;
    p.negativeFrictionNo = "1";
    FirstStages r = RunToLevels(p);
    for (const CalcRow& row : r.calc)
        if (*row.Z <= 3.0)
            EXPECT_EQ(*row.Trneg, 11.0) << *row.Z;
}

// round2 of the slices (Ns or Nw) of the levels below `from` down to `to`.
double SumBelow(const std::vector<CalcRow>& calc, double from, double to,
                OptD CalcRow::*slice = &CalcRow::Ns) {
    long double s = 0;
    for (const CalcRow& row : calc)
        if (*row.Z > from + 0.001 && *row.Z <= to + 0.001)
            s += *(row.*slice);
    return round2(s);
}

TEST(ShaftResistance, StartsAgainBelowAWeakRunThickerThanHalfAMetre) {
    struct Case {
        const char* what;
        double top, bottom;
        bool reset;
    } cases[] = {
        {"run of 0.60 m", 5.0, 5.6, true},
        {"run of 0.40 m", 5.0, 5.4, false},
        {"run of exactly 0.50 m", 5.0, 5.5, false},
        {"run from 0.60 to 1.10 m, 0.50000000000000011 in binary", 0.6, 1.1, false},
    };
    for (const Case& c : cases) {
        Project p = PileProject({Sand(c.top), SoftClay(c.bottom), Sand(12)});
        SetHead(p, "0.30", "0.30");
        FirstStages r = RunToLevels(p);
        for (const CalcRow& row : r.calc) {
            const double z = *row.Z;
            const double expected = c.reset && z > c.top
                                        ? (z <= c.bottom ? 0.0 : SumBelow(r.calc, c.bottom, z))
                                        : SumBelow(r.calc, 0.3, z);
            EXPECT_EQ(*row.Nssum, expected) << c.what << " at " << z;
            // Weak runs never reset the tension sum.
            EXPECT_EQ(*row.Nwsum, SumBelow(r.calc, 0.3, z, &CalcRow::Nw)) << c.what;
        }
        // Slices in the run keep their own resistance.
        EXPECT_GT(*At(r.calc, c.bottom)->Ns, 0.0) << c.what;
    }
}

}  // namespace

namespace {

// Sand with negative friction over a thick weak run and sand, in a group of 3.0 × 2.0 m
// (substitute perimeter L = 2·3.4 + 2·2.4 = 11.6 m).
TEST(SubstituteFoundation, SumsLikeThePileWithTheGroupPerimeter) {
    Project p = PileProject(
        {{"Piasek drobny", 2.0, 0.5, 2000, 40, 40, 17.5, 9}, Sand(5.0), SoftClay(6.0), Sand(12)});
    p.negativeFriction = 1;
    p.negativeFrictionNo = "1";
    MakeGroup(p, "1.2", "3.0", "2.0", 6);
    FirstStages r = RunToLevels(p);
    const double l = r.ctx.fz_perimeter;
    EXPECT_DOUBLE_EQ(l, 11.6);
    for (const CalcRow& row : r.calc) {
        const double z = *row.Z, h = *row.H;
        EXPECT_EQ(*row.NsFz, round2(static_cast<long double>(*row.Tr) * *row.Ss * l * h)) << z;
        EXPECT_EQ(*row.NwFz, round2(static_cast<long double>(*row.Trw) * *row.Sw * l * h)) << z;
        EXPECT_EQ(*row.TnFz, round2(static_cast<long double>(*row.Trneg) * *row.Ss * l * h)) << z;
        // The same rules as the pile: nothing in the run, the tension sum goes on.
        EXPECT_EQ(*row.NssumFz == 0, *row.Nssum == 0) << z;
        EXPECT_EQ(*row.NwsumFz, SumBelow(r.calc, 1.3, z, &CalcRow::NwFz)) << z;
    }
    EXPECT_EQ(*At(r.calc, 6.0)->NssumFz, 0.0);
    EXPECT_EQ(*At(r.calc, 6.8)->NssumFz, *At(r.calc, 6.8)->NsFz);
    EXPECT_LT(*At(r.calc, 12.0)->TnsumFz, 0.0);
    EXPECT_EQ(*At(r.calc, 12.0)->TnsumFz, *At(r.calc, 2.0)->TnsumFz);
}

}  // namespace

// A non-bearing mineral soil (loose sand below ID 0.20, soft cohesive soil above IL 0.75)
// settles the most: in the negative-friction layers it drags with tn = 10 kPa, as mud and
// peat do, never with the zero its t is. Through the normative refresh of a whole run, the
// drag equals that of the same layer with tn = 10 typed by the user.
TEST(NegativeFriction, NonBearingMineralSoilsDragWithTheTablesTenKilopascals) {
    struct Case {
        const char* soil;
        double idil;
    };
    const Case cases[] = {{"Piasek drobny", 0.15},
                          {"Piasek pylasty", 0.0},
                          {"Glina piaszczysta", 0.80},
                          {"Ił", 1.00}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.soil) + " " + std::to_string(c.idil));
        Project p = PileProject({{c.soil, 3.0, c.idil}, Sand(12)});
        p.negativeFriction = 1;
        p.negativeFrictionNo = "1";
        Project typed = p;
        typed.layers[0].Tn = 10.0;
        typed.layers[0].ZmianaTn = 1;
        const CalculationOutcome run = Calculate(p, '.'), own = Calculate(typed, '.');
        ASSERT_TRUE(run.ran && own.ran);
        EXPECT_EQ(run.result.basic.front().Tneguser, 10.0);
        ASSERT_EQ(run.result.output.size(), own.result.output.size());
        ASSERT_TRUE(run.result.output.back().Tn);
        EXPECT_LT(*run.result.output.back().Tn, 0.0);
        for (std::size_t i = 0; i < run.result.output.size(); ++i)
            EXPECT_EQ(run.result.output[i].Tn, own.result.output[i].Tn) << i;
    }
}
