#include "engine/output_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/normative_conditions.h"
#include "engine/numbers.h"
#include "tests/engine/calc_rows_fixture.h"

using namespace tervana;
using namespace tervana::testing;

namespace {

std::vector<double> VisibleLc(const std::vector<OutputRow>& rows) {
    std::vector<double> lc;
    for (const auto& r : rows)
        if (r.visible)
            lc.push_back(*r.Lc);
    return lc;
}

}  // namespace

TEST(BuildOutputTable, StartsAtTheHeadAndMeasuresLengthsBelowIt) {
    auto calc = Levels({0.80, 1.30, 1.80, 2.50, 2.80});
    const auto out = BuildOutputTable(SinglePile(1.30, 0.50), calc);
    ASSERT_EQ(out.size(), 4u);
    const double z[] = {1.30, 1.80, 2.50, 2.80}, l[] = {0.0, 0.5, 1.2, 1.5},
                 lc[] = {0.5, 1.0, 1.7, 2.0};
    for (std::size_t i = 0; i < out.size(); ++i) {
        EXPECT_EQ(*out[i].Z, z[i]);
        EXPECT_EQ(*out[i].L, l[i]);
        EXPECT_EQ(*out[i].Lc, lc[i]) << i;
    }
}

TEST(BuildOutputTable, TakesTheWeakerBaseOnlyAtABoundaryBetweenDifferentSoils) {
    struct Case {
        int p;
        double np, np2, expected;
    } cases[] = {{2, 400, 250, 250}, {2, 400, 600, 400}, {1, 400, 250, 400}, {0, 400, 250, 400}};
    for (const auto& c : cases) {
        auto calc = Levels({1.0, 2.0});
        calc[1].P = c.p;
        calc[1].Np = c.np;
        calc[1].Np2 = c.np2;
        calc[1].NpFz = c.np * 10;
        calc[1].Np2Fz = c.np2 * 10;
        const auto out = BuildOutputTable(Group(1.0, 0.5, 4), calc);
        EXPECT_EQ(*out[1].Np, c.expected) << c.p << " " << c.np2;
        EXPECT_EQ(*out[1].NpFz, c.expected * 10);
    }
}

TEST(BuildOutputTable, HeadRowHasNoBaseCapacity) {
    auto calc = Levels({2.0, 3.0});
    calc[0].Np = 120;
    calc[0].NpFz = 900;
    const auto single = BuildOutputTable(SinglePile(2.0, 0.0), calc);
    EXPECT_EQ(*single[0].Np, 0.0);
    EXPECT_EQ(*single[0].NpFz, 0.0);  // no base at the head, whatever the foundation
    const auto group = BuildOutputTable(Group(2.0, 0.0, 4), calc);
    EXPECT_EQ(*group[0].NpFz, 0.0);
}

TEST(BuildOutputTable, SinglePileCompressionAndTension) {
    // Nt = 0.7·(300 + 500) − 100 = 460; Nw = 0.7·300 = 210
    auto calc = Levels({1.0, 6.0});
    calc[1].Np = 300;
    calc[1].Nssum = 500;
    calc[1].Tnsum = -100;
    calc[1].Nwsum = 300;
    const auto out = BuildOutputTable(SinglePile(1.0, 0.5, 0.7), calc);
    EXPECT_EQ(*out[1].Nt, 460.0);
    EXPECT_EQ(*out[1].Ntgr, 460.0);
    EXPECT_EQ(*out[1].Nw, 210.0);
    EXPECT_EQ(*out[1].Nwgr, 210.0);
    EXPECT_EQ(*out[1].Ns, 500.0);
    EXPECT_EQ(*out[1].Tn, -100.0);
    for (auto f : {&OutputRow::NNtgr, &OutputRow::NtFz, &OutputRow::NpFz, &OutputRow::NwFz})
        EXPECT_FALSE((out[1].*f).has_value());
    EXPECT_FALSE(out[1].Warunek3.has_value());
    EXPECT_FALSE(out[1].Uwaga3.has_value());
}

TEST(BuildOutputTable, PileInAGroupUsesItsCoefficients) {
    // Ntgr = m·m2·(Np + m1·Ns) + mn·Tn = 0.9·1.1·(200 + 0.86·500) + 0.8·(−50) = 583.7
    // Nwgr = m1w·m2·Nw = 0.9·1.1·(0.9·400) = 356.4
    auto calc = Levels({1.0, 8.0});
    CalcRow& c = calc[1];
    c.Np = 200;
    c.Nssum = 500;
    c.Tnsum = -50;
    c.Nwsum = 400;
    c.M1 = 0.86;
    c.M1w = 0.9;
    c.M2 = 1.1;
    c.Mn = 0.8;
    const auto out = BuildOutputTable(Group(1.0, 0.5, 4, 0.9), calc);
    EXPECT_EQ(*out[1].Ntgr, 583.7);
    EXPECT_EQ(*out[1].Nwgr, 356.4);
    EXPECT_EQ(*out[1].Nt, 590.0);
}

TEST(BuildOutputTable, ComparesTheGroupWithTheSubstituteFoundation) {
    // Nine piles with Ntgr 500: n·Ntgr = 4500. NtFz = 0.9·(NsFz + NpFz) + mn·TnFz.
    struct Case {
        double nssumFz, nwsumFz;
        int w3, w4, w5;
    } cases[] = {
        {4444.44, 4000, 1, 1, 0},  // NtFz 4000 < 4500
        {6000, 100, 2, 0, 1},      // NwFz 90 < 9·Nwgr
        {4000, 100, 3, 1, 1},
        {5000, 4000, 0, 0, 0},  // NtFz exactly 4500: not exceeded
    };
    for (const auto& k : cases) {
        auto calc = Levels({1.0, 9.0});
        CalcRow& c = calc[1];
        c.Np = 0;
        c.Nssum = 555.56;  // 0.9·555.56 = 500.004 -> Ntgr 500
        c.Nwsum = 100;     // Nw 90, Nwgr 90, n·Nwgr 810
        c.NpFz = 0;
        c.NssumFz = k.nssumFz;
        c.NwsumFz = k.nwsumFz;
        c.TnsumFz = 0;
        const auto out = BuildOutputTable(Group(1.0, 0.5, 9, 0.9), calc);
        const OutputRow& o = out[1];
        EXPECT_EQ(*o.NNtgr, 4500.0);
        EXPECT_EQ(*o.Warunek3, k.w3) << k.nssumFz;
        EXPECT_EQ(*o.Warunek4, k.w4);
        EXPECT_EQ(*o.Warunek5, k.w5);
        EXPECT_EQ(*o.Uwaga3, GroupVerdictText(k.w3));
    }
    EXPECT_EQ(GroupVerdictText(0), "Poprawna nośność grupy pali.");
    EXPECT_EQ(GroupVerdictText(3), "Niewłaściwa nośność grupy pali wciskanych oraz wyciąganych.");
    EXPECT_EQ(GroupCompressionText(1),
              "Niewłaściwa nośność grupy pali - nośność grupy pali na wciskanie n·Ntgr przekracza "
              "nośność fundamentu zastępczego na wciskanie NtFz.");
    EXPECT_EQ(GroupTensionText(0),
              "Poprawna nośność grupy pali - nośność grupy pali na wyciąganie n·Nwgr jest mniejsza "
              "od nośności fundamentu zastępczego na wyciąganie NwFz.");
}

// The reduction above an expanded base takes away positive friction only: the negative
// friction acts down to the base (taking it 2·D' above the base lost the drag there and
// graded a pile that carries nothing as correct).
TEST(BuildOutputTable, ExpandedBaseTakesTheShaftAboveTheReductionAndTheDragDownToTheBase) {
    // 2·D = 1.20: a base at 3.00 under a head at 2.00 has no shaft; a base at 5.00 takes the
    // shaft sums of the first level at or below 3.80.
    auto calc = Levels({2.0, 3.0, 3.8, 4.0, 5.0});
    for (std::size_t i = 0; i < calc.size(); ++i) {
        calc[i].Nssum = 100.0 * i;
        calc[i].Tnsum = -10.0 * i;
        calc[i].Nwsum = 50.0 * i;
    }
    CalculationContext ctx = SinglePile(2.0, 0.0, 1.0);
    ctx.expanded_base = true;
    ctx.srednica_sprowadzona = 0.6;
    ctx.shaft_reduction = 1.2_d;
    const auto out = BuildOutputTable(ctx, calc);
    EXPECT_EQ(*out[1].Ns, 0.0);
    EXPECT_EQ(*out[1].Tn, -10.0);
    EXPECT_EQ(*out[1].Nw, 0.0);
    EXPECT_EQ(*out[1].Nt, -10.0);  // negative: the drag exceeds what the pile carries
    EXPECT_EQ(*out[4].Ns, 200.0);
    EXPECT_EQ(*out[4].Tn, -40.0);
    EXPECT_EQ(*out[4].Nw, 100.0);

    // A user pile's reduction of 2.00 m, longer than 2·D': the shaft of the base at 5.00
    // ends at 3.00.
    ctx.shaft_reduction = 2;
    const auto user = BuildOutputTable(ctx, calc);
    EXPECT_EQ(*user[4].Ns, 100.0);
    EXPECT_EQ(*user[4].Nw, 50.0);
    EXPECT_EQ(*user[4].Tn, -40.0);
}

TEST(BuildOutputTable, EmptyConditionCodesReadAsZeroWithTheirTexts) {
    auto calc = Levels({1.0, 2.0, 3.0});
    calc[2].Warunek = 1;
    calc[2].Warunek2 = -5;
    const auto out = BuildOutputTable(SinglePile(1.0, 0.5), calc);
    EXPECT_EQ(*out[1].Warunek, 0);
    EXPECT_EQ(*out[1].Warunek2, 0);
    EXPECT_EQ(*out[1].Uwaga, EmbedmentText(0));
    EXPECT_EQ(*out[1].Uwaga2, BaseSoilText(0));
    EXPECT_EQ(*out[2].Uwaga, "Poprawne zagłębienie pala w warstwie nośnej.");
    EXPECT_EQ(*out[2].Uwaga2, BaseSoilText(-5));
}

TEST(SelectLengths, KeepsWholeMetreTotalLengthsBelowTheHead) {
    // Head 1.30, cap 0.50: levels at 0.80 + k and the layer bottoms 6.00 and 12.00.
    std::vector<double> depths = {0.80, 1.30};
    for (double z = 1.80; z < 12; z += 1.0)
        depths.push_back(round2(z));
    depths.insert(depths.begin() + 7, 6.00);
    depths.push_back(12.00);
    auto out = BuildOutputTable(SinglePile(1.30, 0.50), Levels(depths));
    SelectLengths({ResultsScope::WholeProfile}, SinglePile(1.30, 0.50), out);
    EXPECT_EQ(VisibleLc(out), (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(out.size(), depths.size() - 1);  // rows are marked, not deleted

    // No cap: the head row (Lc 0.00) is no pile.
    auto flush = BuildOutputTable(SinglePile(2.0, 0.0), Levels({1.0, 2.0, 3.0, 4.0}));
    SelectLengths({ResultsScope::WholeProfile}, SinglePile(2.0, 0.0), flush);
    EXPECT_EQ(VisibleLc(flush), (std::vector<double>{1, 2}));
}

TEST(SelectLengths, RangeKeepsBothEndsWhateverTheBinaryFractions) {
    // head + 3 − cap is 3.8000000000000000444 in binary against a level stored as
    // 3.7999999999999998224: the 3 m pile must stay (and with head 0.31, cap 0.15 the 5 m
    // pile at the other end).
    struct Case {
        double head, cap;
    } cases[] = {{1.30, 0.50}, {1.10, 0.10}, {2.00, 0.00}, {0.70, 0.35}, {0.31, 0.15}};
    for (const auto& c : cases) {
        const CalculationContext ctx = SinglePile(c.head, c.cap);
        std::vector<double> depths;
        for (int k = 0; k <= 9; ++k)
            depths.push_back(round2(c.head - c.cap + k));
        auto out = BuildOutputTable(ctx, Levels(depths));
        LengthSelection range{ResultsScope::LengthRange, 3.0, 5.0};
        SelectLengths(range, ctx, out);
        EXPECT_EQ(VisibleLc(out), (std::vector<double>{3, 4, 5})) << c.head << " " << c.cap;
    }
}

TEST(SelectLengths, RequiredCapacityKeepsOnlyTheShortestPileThatReachesIt) {
    // Ntgr grows 100 per metre, Nwgr 40 per metre; the half-metre row never counts.
    auto calc = Levels({1.0, 1.5, 2.0, 3.0, 4.0, 5.0, 6.0});
    for (auto& r : calc) {
        r.Np = 0;
        r.Nssum = 100 * (*r.Z - 1.0);
        r.Nwsum = 40 * (*r.Z - 1.0);
    }
    struct Case {
        std::optional<double> nt, nw;
        std::vector<double> lc;
    } cases[] = {
        {250, std::nullopt, {4}},                       // Nt 300 at Lc 4
        {std::nullopt, 80, {3}},                        // Nw 80 at Lc 3
        {150, 160, {5}},                                // both
        {std::nullopt, std::nullopt, {2, 3, 4, 5, 6}},  // nothing required: all lengths
        {600, std::nullopt, {}},                        // never reached: no row at all
        {50, std::nullopt, {2}},  // Lc 1.5 would reach 50 but is no whole length
    };
    for (const auto& c : cases) {
        const CalculationContext ctx = SinglePile(1.0, 1.0, 1.0);
        auto out = BuildOutputTable(ctx, calc);
        SelectLengths({ResultsScope::RequiredCapacity, 0, 0, c.nt, c.nw}, ctx, out);
        EXPECT_EQ(VisibleLc(out), c.lc) << c.nt.value_or(-1) << " " << c.nw.value_or(-1);
    }
}

TEST(SelectLengths, GroupComparesTheCapacityPerPileInTheGroup) {
    auto calc = Levels({1.0, 2.0, 3.0, 4.0});
    for (auto& r : calc) {
        r.Np = 0;
        r.Nssum = 100 * (*r.Z - 1.0);
        r.M1 = 0.5;  // Ntgr is half of Nt
    }
    const CalculationContext ctx = Group(1.0, 0.0, 4, 1.0);
    auto out = BuildOutputTable(ctx, calc);
    SelectLengths({ResultsScope::RequiredCapacity, 0, 0, 150.0, std::nullopt}, ctx, out);
    EXPECT_EQ(VisibleLc(out), (std::vector<double>{3}));  // Nt reaches 150 at 2 m already
}

TEST(LengthSelectionOf, ConvertsOnlyTheTextsOfTheChosenScope) {
    Project p;
    p.resultsScope = 2;
    p.lengthRangeBegin = "3,5";
    p.lengthRangeEnd = "7";
    p.minNtRequiredValue = "x";
    const LengthSelection s = LengthSelectionOf(p, ',');
    EXPECT_EQ(s.rangeBegin, 3.5);
    EXPECT_EQ(s.rangeEnd, 7.0);
    p.resultsScope = 3;
    p.minNtRequired = false;
    p.minNwRequired = true;
    p.minNwRequiredValue = "120.5";
    const LengthSelection r = LengthSelectionOf(p, '.');
    EXPECT_FALSE(r.requiredNt.has_value());
    EXPECT_EQ(*r.requiredNw, 120.5);
    p.minNtRequired = true;
    EXPECT_THROW(LengthSelectionOf(p, '.'), ConversionError);
}
