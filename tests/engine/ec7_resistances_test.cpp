// The characteristic run and the calculated resistances of one pile per length, each number
// worked out by hand below from q, t, tn and the pile (Ap = 0.16 m², U = 1.60 m).
#include "engine/ec7_resistances.h"

#include <gtest/gtest.h>

#include "engine/calculation.h"
#include "engine/numbers.h"
#include "tests/engine/ec7_fixtures.h"

using namespace tervana;
using namespace tervana::ec7_fixtures;
using fixtures::At;

namespace {

const Ec7CalculatedLength& Length(const Ec7ProjectResistances& r, const Decimal& lc) {
    for (const Ec7CalculatedLength& l : r.lengths)
        if (l.Lc == lc)
            return l;
    throw std::logic_error("no such length");
}

}  // namespace

// Sand q = 2000, t = 40, interpolation level 0; base at Z = 8.50 (Lc = 8.00).
// Characteristic (γm = 1.0, m = 1.0):
//   qr = 2000·8.50/10 = 1700.00, Np = 1700.00·1.0·0.16 = 272.00
//   tr = 40·zm/5 up to 40; slices below the head (zm, h → Ns,i = tr·1.0·1.60·h):
//   1.50 (1.25, 0.5) 10·0.8 = 8.00; 2.50 (2.0, 1) 16·1.6 = 25.60; 3.50: 24·1.6 = 38.40;
//   4.50: 32·1.6 = 51.20; 5.00 (4.75, 0.5) 38·0.8 = 30.40; 5.50 (5.25, 0.5) 40·0.8 = 32.00;
//   6.50, 7.50, 8.50: 40·1.6 = 64.00 each
//   Ns = 8.00 + 25.60 + 38.40 + 51.20 + 30.40 + 32.00 + 3·64.00 = 377.60
//   Nsw = the same slices with Sw = 0.6: 0.6·377.60 = 226.56 (each slice exact)
// Ordinary (γm = 0.9, m = 0.9): qrmax = 1800, qr = 1530.00, Np = 244.80;
//   trmax = 36, Ns = 0.9·377.60 = 339.84 (slices 7.20, 23.04, 34.56, 46.08, 27.36, 28.80,
//   3·57.60); Nt = 0.9·(244.80 + 339.84) = 526.176 ≈ 526.18.
TEST(Ec7CharacteristicRun, TakesUnitFactorsWhileTheOrdinaryRunKeepsTheUsersOnes) {
    const Project p = Pile({Sand(12.0, 2000)});
    const CalculationResult ordinary = RunCalculation(p, '.');
    const CalculationResult characteristic =
        RunCalculation(p, '.', nullptr, RunOptions{.characteristic = true});

    const OutputRow& o = *At(ordinary.output, 8.5);
    EXPECT_EQ(*o.Np, 244.80);
    EXPECT_EQ(*o.Ns, 339.84);
    EXPECT_EQ(*o.Nt, 526.18);
    EXPECT_EQ(ordinary.context.m_factor, 0.9);

    const OutputRow& c = *At(characteristic.output, 8.5);
    EXPECT_EQ(*c.Lc, 8.0);
    EXPECT_EQ(*c.Np, 272.00);
    EXPECT_EQ(*c.Ns, 377.60);
    EXPECT_EQ(*c.Nw, 226.56);
    EXPECT_EQ(*c.Nt, 649.60);  // m·(Np + Ns) with m = 1.0
    EXPECT_EQ(characteristic.context.m_factor, 1.0);
    for (const CalcRow& row : characteristic.calc)
        EXPECT_EQ(*row.Gm, 1.0);
    // The project itself is not touched.
    EXPECT_EQ(*p.layers[0].Gm, 0.9);
    EXPECT_EQ(p.pileNoInFoundation, 3);

    const Ec7ProjectResistances r = CalculatedResistances(p, characteristic);
    EXPECT_EQ(r.pileKind, Ec7PileKind::Driven);
    EXPECT_FALSE(r.group);
    EXPECT_TRUE(r.materialFactors.empty());
    EXPECT_DEC(r.mFactor, "1");
    EXPECT_FALSE(r.negativeFrictionFactored);
    const Ec7CalculatedLength& l = Length(r, 8.00_d);
    EXPECT_DEC(l.Z, "8.50");
    EXPECT_DEC(l.Rb, "272.00");
    EXPECT_DEC(l.Rs, "377.60");
    EXPECT_DEC(l.Rst, "226.56");
    EXPECT_DEC(l.Tnk, "0");
    EXPECT_FALSE(l.m1.has_value());
    // The listed lengths: every whole metre, Lc = 1.00 (Z = 1.50) to 11.00 (Z = 11.50).
    ASSERT_EQ(r.lengths.size(), 11u);
    EXPECT_DEC(r.lengths.front().Lc, "1");
    EXPECT_DEC(r.lengths.back().Lc, "11");
}

// Peat 0–3.00 m with negative friction (tn = 10, Ss = 1.0; in peat trn = trnmax at every
// depth), sand below; the slices of the peat below the head: 1.50 (h 0.5), 2.50 (1.0),
// 3.00 (0.5), 2.00 m in all.
//   characteristic: trnmax = 1.0·10 = 10.00, Tn = 10·1.60·2.00 = 32.00 (8.00 + 16.00 + 8.00)
//   ordinary:       trnmax = 1.1·10 = 11.00, Tn = 11·1.60·2.00 = 35.20 (8.80 + 17.60 + 8.80)
TEST(Ec7CharacteristicRun, TakesTheDragWithoutTheMaterialFactorOfNegativeFriction) {
    Project p = Pile({Peat(3.0), Sand(14.0, 2000)});
    p.negativeFriction = 1;
    p.negativeFrictionNo = "1";
    EXPECT_EQ(*At(RunCalculation(p, '.').output, 8.5)->Tn, -35.20);
    const CalculationResult run = RunCharacteristicCalculation(p, '.');
    EXPECT_EQ(*At(run.output, 8.5)->Tn, -32.00);
    EXPECT_EQ(*At(run.calc, 2.5)->Trnegmax, 10.0);
    const Ec7ProjectResistances r = CalculatedResistances(p, run);
    EXPECT_FALSE(r.negativeFrictionFactored);
    EXPECT_DEC(Length(r, 8.00_d).Tnk, "32.00");
}

// A group of 9 piles at r = 1.00 m in clay (q 1500, t 30, Ss 0.9, Sw 0.6); base at Z = 6.50
// (Lc = 6.00). Characteristic:
//   qr = 1500·6.50/10 = 975.00, Np = 975.00·0.16 = 156.00
//   tr = 30·zm/5 up to 30, Ns,i = tr·0.9·1.60·h: 1.50: 7.5·0.72 = 5.40; 2.50: 12·1.44 = 17.28;
//   3.50: 18·1.44 = 25.92; 4.50: 24·1.44 = 34.56; 5.00: 28.5·0.72 = 20.52; 5.50: 30·0.72 =
//   21.60; 6.50: 30·1.44 = 43.20; Ns = 168.48; with Sw = 0.6 in place of Ss: Nsw = 112.32
//   (3.60, 11.52, 17.28, 23.04, 13.68, 14.40, 28.80)
//   m2 = 1 (clay). Stress zone, tgα = 0.07 (IL 0.30), from the first slice below the head
//   down, d/2 = 0.2: Ri = 0.035 (h 0.5) or 0.070 (h 1); R = round2(Ri + ΣR + 0.2), ΣR = R − 0.2:
//   1.50: 0.235 ≈ 0.24; 2.50: 0.31; 3.50: 0.38; 4.50: 0.45; 5.00: 0.485 ≈ 0.48;
//   5.50: 0.515 ≈ 0.52; 6.50: 0.07 + 0.32 + 0.2 = 0.59
//   r/R = 1.00/0.59 = 1.694… ≈ 1.69; m1 = −0.2499·1.69² + 1.0375·1.69 − 0.0794 = 0.9602… ≈ 0.96
//   tension, Riw = 0.1·h: Rw = 0.25, 0.35, 0.45, 0.55, 0.60, 0.65, 0.75 (at 6.50);
//   r/Rw = 1.00/0.75 = 1.333… ≈ 1.33; m1w = −0.2499·1.33² + 1.0375·1.33 − 0.0794 = 0.8584… ≈ 0.86
//   Rb = 1·156.00 = 156.00; Rs = 1·0.96·168.48 = 161.7408 ≈ 161.74; Rs,t = 1·0.86·112.32 =
//   96.5952 ≈ 96.60; Ntgr = 1·1·(156.00 + 0.96·168.48) = 317.7408 ≈ 317.74 = Rb + Rs;
//   Nwgr = 0.86·1·112.32 ≈ 96.60 = Rs,t
TEST(Ec7CharacteristicRun, GivesOnePileOfAGroupWithTheGroupReductions) {
    Project p = Pile({Clay(12.0)});
    fixtures::MakeGroup(p, "1.00", "2.40", "2.40", 9);
    const CalculationResult run = RunCharacteristicCalculation(p, '.');
    const Ec7ProjectResistances r = CalculatedResistances(p, run);
    EXPECT_TRUE(r.group);
    const Ec7CalculatedLength& l = Length(r, 6.00_d);
    EXPECT_DEC(l.Np, "156.00");
    EXPECT_DEC(l.Ns, "168.48");
    EXPECT_DEC(l.Nsw, "112.32");
    EXPECT_DEC(*l.m2, "1");
    EXPECT_DEC(*l.m1, "0.96");
    EXPECT_DEC(*l.m1w, "0.86");
    EXPECT_DEC(*l.mn, "1");  // no negative friction: mn stays empty in the table
    EXPECT_DEC(l.Rb, "156.00");
    EXPECT_DEC(l.Rs, "161.74");
    EXPECT_DEC(l.Rst, "96.60");
    EXPECT_DEC(l.Tnk, "0");
    const OutputRow& o = *At(run.output, 6.5);
    EXPECT_EQ(*o.Ntgr, 317.74);
    EXPECT_EQ(*o.Nwgr, 96.60);
    EXPECT_TRUE(Dec(o.Ntgr) == l.Rc() && Dec(o.Nwgr) == l.Rst);
}

TEST(Ec7CharacteristicRun, ListsEveryLengthWhenTheProjectAsksForARequiredCapacity) {
    Project p = Pile({Sand(12.0, 2000)});
    p.resultsScope = 3;
    p.minNtRequired = true;
    p.minNtRequiredValue = "400";
    EXPECT_EQ(Characteristic(p).lengths.size(), 11u);
    // A range stays the range.
    p.resultsScope = 2;
    p.lengthRangeBegin = "4";
    p.lengthRangeEnd = "6";
    const Ec7ProjectResistances r = Characteristic(p);
    ASSERT_EQ(r.lengths.size(), 3u);
    EXPECT_DEC(r.lengths.front().Lc, "4");
}

TEST(Ec7CharacteristicRun, NamesThePileKindWhoseTableGivesTheResistanceFactors) {
    EXPECT_EQ(Ec7PileKindOf(2, 1), Ec7PileKind::Driven);
    EXPECT_EQ(Ec7PileKindOf(1, 3), Ec7PileKind::Driven);
    EXPECT_EQ(Ec7PileKindOf(5, 4), Ec7PileKind::Bored);
    EXPECT_EQ(Ec7PileKindOf(1, 7), Ec7PileKind::Bored);
    EXPECT_EQ(Ec7PileKindOf(11, 0), Ec7PileKind::Cfa);
}
