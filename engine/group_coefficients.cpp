#include "engine/group_coefficients.h"

#include <cmath>

#include "engine/calculation_trace.h"
#include "engine/geometry.h"
#include "engine/numbers.h"
#include "engine/shaft_resistance.h"
#include "engine/soil_catalogue.h"

namespace tervana {

namespace {

Decimal V(const OptD& v) {
    return Dec(v);
}

constexpr int kDriven = 1;  // technology "wbijany"

// Whether the slice above the level widens the stress zone: below the head, below the
// negative-friction layers and the fresh fill, and not non-cohesive soil around a driven pile.
ZoneSlice SliceOf(const CalculationContext& ctx, const CalcRow& row, int technology) {
    const Decimal z = V(row.Z);
    if (!(z > Dec(ctx.head_depth) + 0.001_d))
        return ZoneSlice::AboveHead;
    if (!(Dec(ctx.negative_friction_bottom).Round(2) < z))
        return ZoneSlice::NegativeFriction;
    if (!(Dec(ctx.fill_bottom).Round(2) < z))
        return ZoneSlice::Fill;
    if (IdilIsDensityIndex(row.Kod.value_or(0)) && technology == kDriven)
        return ZoneSlice::DrivenNonCohesive;
    return ZoneSlice::Counts;
}

// Level in a weak run thicker than 0.5 m, where the zone starts again from the shaft.
bool ZoneRestarts(const CalcRow& row) {
    const Decimal z = V(row.Z);
    return LengthLess(V(row.StropNie), z) && LengthAtLeast(V(row.SpagNie), z) &&
           LengthGreater(V(row.H_Nie), 0.5_d);
}

struct Zone {
    double increment, radius, ratio, m1;
    Decimal curve;  // m1 before round2
};

// What both zones of a level share: half the pile's size d/2, the spacing r, and whether the
// level lies in a weak run where the zones start again from the shaft.
struct ZoneLevel {
    Decimal half, spacing;
    bool restarts;
};

// R = d/2 + Σ Ri [m], r/R and m1 = f(r/R), PN-83/B-02482 points 3.1, 3.2 and table 8;
// `sum` is Σ Ri above.
Zone GrowZone(const ZoneLevel& level, const Decimal& increment, Decimal& sum) {
    const Decimal& half = level.half;
    Zone z{};
    z.increment = increment.ToDouble();
    const Decimal radius = level.restarts ? half : (increment + sum + half).Round(2);
    z.radius = radius.ToDouble();
    // NOTE: a zone of radius 0 (a pile thinner than 1 cm) gives r/R = 0 instead of a
    // division by zero; m1 is 1 for it by the curve.
    const Decimal ratio = radius.IsZero() ? Decimal() : QuotientRound(level.spacing, radius, 2);
    z.ratio = ratio.ToDouble();
    z.curve = M1Curve(ratio, radius);
    z.m1 = round2(z.curve);
    sum = radius - half;
    return z;
}

}  // namespace

SpreadAngle SpreadAngleOf(int kod, const Decimal& x) {
    // tgα of PN-83/B-02482 table 8; outside the table's ranges the nearest class holds. An ID
    // of exactly 0.33 or 0.67 falls into the class above, as the user reads the table.
    if (IdilIsDensityIndex(kod)) {
        if (x >= 0.67_d)
            return {0.123_d, "ID ≥ 0.67"};
        return x >= 0.33_d ? SpreadAngle{0.105_d, "0.33 ≤ ID < 0.67"}
                           : SpreadAngle{0.087_d, "ID < 0.33"};
    }
    if (x < 0)
        return {0.105_d, "IL < 0"};
    return x <= 0.5_d ? SpreadAngle{0.07_d, "0 ≤ IL ≤ 0.50"} : SpreadAngle{0.017_d, "IL > 0.50"};
}

Decimal M1Curve(const Decimal& x, const Decimal& R) {
    if (R.IsZero() || x > 2)
        return 1;
    if (x < 0.6_d)
        return 0.45_d;
    // m1 = −0.2499·(r/R)² + 1.0375·(r/R) − 0.0794 between 0.6 and 2, after PN-83/B-02482
    // table 8.
    return -0.2499_d * x * x + 1.0375_d * x - 0.0794_d;
}

double M2(int kod, const Decimal& idil, const Decimal& d, const Decimal& r, int technology,
          Decimal* unrounded, M2Case* why) {
    // m2 of piles driven into loose sands, PN-83/B-02482 point 3.2, by the spacing r/d; an
    // ID of exactly 0.33 is no longer loose.
    // The value before rounding and its case go to the calculation sheet when asked for.
    auto keep = [unrounded, why](const Decimal& v, double stored, M2Case c) {
        if (unrounded)
            *unrounded = v;
        if (why)
            *why = c;
        return stored;
    };
    if (technology != kDriven)
        return keep(1, 1.0, M2Case::NotDriven);
    if (!IdilIsDensityIndex(kod))
        return keep(1, 1.0, M2Case::Cohesive);
    if (!(idil < 0.33_d))
        return keep(1, 1.0, M2Case::NotLoose);
    if (LengthAtLeast(r, 4 * d))
        return keep(1, 1.0, M2Case::Wide);
    if (LengthAtLeast(r, 3 * d)) {
        const Decimal m2 = 1.6_d - 0.15_d * r / d;
        return keep(m2, round2(m2), M2Case::Formula1);
    }
    if (LengthAtLeast(r, 2.5_d * d)) {
        const Decimal m2 = 2.05_d - 0.3_d * r / d;
        return keep(m2, round2(m2), M2Case::Formula2);
    }
    return keep(1.3_d, 1.3, M2Case::Close);
}

Decimal StressZoneRadius(const CalculationContext& ctx) {
    if (ctx.stressZoneTn.Sign() <= 0)
        return Decimal();
    return Sqrt(ctx.stressZoneTn / ctx.stressZoneSigma / kPi);
}

void ComputeMn(CalculationContext& ctx, CalcRow& row) {
    if (!ctx.group) {
        row.Mn = 1.0;
        return;
    }
    const Decimal tn = -V(row.Tnsum), sigma = V(row.Sigma);
    // Radius of the zone that hangs on the pile by negative friction: rn = √(Tn/(σ·π)) [m].
    // NOTE: the stored σ must be above 0 too, else the radius would be infinite.
    if (ctx.sigma.Sign() > 0 && tn.Sign() > 0 && sigma.Sign() > 0) {
        ctx.stressZoneTn = tn;
        ctx.stressZoneSigma = sigma;
        ctx.stressZoneZ = row.Z.value_or(0);
    }
    if (ctx.stressZoneTn.Sign() <= 0)
        return;  // no radius yet
    // mn = (2·rn + B)·(2·rn + A) / (n·π·rn²), commentary to PN-83/B-02482 formula (8).
    // A dozen correctly rounded double operations on the exact inputs settle the rounding of
    // mn unless it lies next to a half or to 1; only then are the root and the quotients
    // taken exactly (and always when the calculation sheet asks for them).
    // (Sums of positive terms only, so no cancellation spoils the relative error.)
    if (!ctx.trace && ctx.group_width >= 0 && ctx.group_length >= 0 && ctx.pile_count > 0) {
        const double pi = kPi.ToDouble();
        const double rn =
            std::sqrt(ctx.stressZoneTn.ToDouble() / ctx.stressZoneSigma.ToDouble() / pi);
        const double mn = (2 * rn + ctx.group_width) * (2 * rn + ctx.group_length) /
                          (ctx.pile_count * pi * rn * rn);
        if (mn > 1 + 1e-9) {
            row.Mn = 1.0;
            return;
        }
        if (mn < 1 - 1e-9) {
            if (const auto rounded = RoundClearOfHalves(mn, 2)) {
                row.Mn = rounded->ToDouble();
                return;
            }
        }
    }
    const Decimal rn = StressZoneRadius(ctx);
    const Decimal mn = (2 * rn + Dec(ctx.group_width)) * (2 * rn + Dec(ctx.group_length)) /
                       (ctx.pile_count * kPi * rn * rn);
    row.Mn = mn >= 1 ? 1.0 : round2(mn);
    if (ctx.trace) {
        ctx.trace->levels.back().rn = rn;
        ctx.trace->levels.back().mn = mn;
        ctx.trace->levels.back().rnFrom = ctx.stressZoneZ;
    }
}

void ComputeZoneCoefficients(int technology, CalculationContext& ctx, CalcRow& row) {
    const ZoneSlice slice = SliceOf(ctx, row, technology);
    const bool counts = slice == ZoneSlice::Counts;
    const Decimal h = V(row.H);
    const ZoneLevel level{Dec(ctx.srednica) * 0.5_d, Dec(ctx.spacing), ZoneRestarts(row)};
    const Zone c = GrowZone(
        level, counts ? (h * TanSpreadAngle(row.Kod.value_or(0), V(row.IDIL))).Round(3) : 0,
        ctx.zoneSum);
    row.Ri = c.increment;
    row.SumR = c.radius;
    row.R_r = c.ratio;
    row.M1 = c.m1;
    // In tension the zone spreads at tgα = 0.1 in every soil.
    const Zone w = GrowZone(level, counts ? (0.1_d * h).Round(3) : 0, ctx.zoneSumTension);
    row.Riw = w.increment;
    row.SumRw = w.radius;
    row.R_rw = w.ratio;
    row.M1w = w.m1;
    if (ctx.trace) {
        ctx.trace->levels.back().m1 = c.curve;
        ctx.trace->levels.back().m1w = w.curve;
        ctx.trace->levels.back().zone = slice;
        ctx.trace->levels.back().zoneRestarts = level.restarts;
    }
}

void ApplyDenseLayerRule(std::vector<CalcRow>& calc) {
    Decimal dense, stiff;
    for (CalcRow& row : calc) {
        const int nr = row.Nr.value_or(0);
        const Decimal x = V(row.IDIL), h = V(row.H);
        const bool coarse = nr == 2 || nr == 4 || nr == 6 || nr == 7;
        // NOTE: an ID of exactly 0.67 counts as dense, as the user reads the limit.
        if (coarse && x >= 0.67_d) {
            dense += h;
            row.NiespoZag = round2(dense);
            row.SpoZwa = 0.0;
            stiff = Decimal();
        } else {
            row.NiespoZag = 0.0;
            dense = Decimal();
        }
        if (row.Kod.value_or(0) >= 5 && x < 0) {
            stiff += h;
            row.SpoZwa = round2(stiff);
            row.NiespoZag = 0.0;
            dense = Decimal();
        } else {
            row.SpoZwa = 0.0;
            stiff = Decimal();
        }
        // A base at least 1 m into dense coarse or stiff cohesive soil: m1 = 1.
        if (V(row.NiespoZag) >= 1 || V(row.SpoZwa) >= 1)
            row.M1 = 1.0;
    }
}

}  // namespace tervana
