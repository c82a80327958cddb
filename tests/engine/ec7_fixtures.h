// The piles of the verification tests to PN-EN 1997-1: a precast 0.40 m driven pile with its
// head at 1.00 m and 0.50 m in the cap, in a profile whose q and t are typed (so each case
// shows the numbers that decide it), and how a test reads a decimal.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/decimal.h"
#include "engine/ec7_resistances.h"
#include "tests/engine/calc_fixtures.h"

namespace tervana::ec7_fixtures {

// EXPECT_DEC(value, "161.74"): the decimal equals the one written (161.740 does too), and a
// failure shows both as written. (A printer of Decimal for gtest's own macros would have to be
// seen by every test that compares decimals, or the linker may keep another one.)
inline ::testing::AssertionResult DecimalIs(const char* expression, const char*,
                                            const Decimal& actual, const char* expected) {
    const std::optional<Decimal> e = Decimal::Parse(expected);
    if (e && actual == *e)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << expression << " is " << actual.ToString() << ", expected " << expected;
}
#define EXPECT_DEC(actual, expected) \
    EXPECT_PRED_FORMAT2(::tervana::ec7_fixtures::DecimalIs, actual, expected)

using fixtures::Layer;

// One calculated length typed as decimals: Lc, Rb,cal, Rs,cal, Rs,t,cal and Tn,k.
inline Ec7CalculatedLength Length(const char* lc, const char* rb, const char* rs, const char* rst,
                                  const char* tnk) {
    Ec7CalculatedLength l;
    l.Lc = *Decimal::Parse(lc);
    l.Rb = *Decimal::Parse(rb);
    l.Rs = *Decimal::Parse(rs);
    l.Rst = *Decimal::Parse(rst);
    l.Tnk = *Decimal::Parse(tnk);
    l.standard = Ec7StandardGrade{LengthGrade::Correct, true};
    return l;
}

// The characteristic resistances of a project, labelled with its title, every length taken as
// graded correct by PN-83/B-02482: the cases of the checks to PN-EN 1997-1 keep the normative
// analysis off so that their numbers stay the hand calculation's; the grade's own part is
// tested on projects the standard grades.
inline Ec7ProjectResistances Characteristic(const Project& p) {
    Ec7ProjectResistances r = CalculatedResistances(p, RunCharacteristicCalculation(p, '.'));
    r.label = p.fileTitle;
    r.graded = true;
    for (Ec7CalculatedLength& l : r.lengths)
        l.standard = Ec7StandardGrade{LengthGrade::Correct, true};
    return r;
}

// Loose medium sand (ID 0.30: the critical depth is 10 m) with the typed q and t = 40 kPa,
// Sp = Ss = 1.0, Sw = 0.6, γm = 0.9.
inline Layer Sand(double bottom, double q) {
    return {.name = "Piasek średni", .bottom = bottom, .idil = 0.30, .q = q, .t = 40, .sw = 0.6};
}

// Clay (IL 0.30) with q = 1500 kPa, t = 30 kPa, Sp = 1.0, Ss = 0.9, Sw = 0.6, γm = 0.9.
inline Layer Clay(double bottom) {
    return {
        .name = "Glina", .bottom = bottom, .idil = 0.30, .q = 1500, .t = 30, .ss = 0.9, .sw = 0.6};
}

// Peat, with negative friction tn = 10 kPa and no resistance.
inline Layer Peat(double bottom) {
    return {.name = "Torf", .bottom = bottom, .idil = 0.0, .tn = 10, .gamma = 12.0, .gammaP = 2.0};
}

// The pile, single, on more piles (m = 0.9), head 1.00 m, 0.50 m in the cap: the levels lie
// at 0.50, 1.00 (head), 1.50, 2.50, … and at the layer bottoms and 5.00 m (the end of the
// interpolation zone); the whole-metre lengths are Lc = Z − 0.50. Ap = 0.16 m², U = 1.60 m.
inline Project Pile(const std::vector<Layer>& layers) {
    Project p = fixtures::PileProject(layers);
    fixtures::SetHead(p, "1.00", "0.50");
    return p;
}

}  // namespace tervana::ec7_fixtures
