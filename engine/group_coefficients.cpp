#include "engine/group_coefficients.h"

#include <cmath>

#include "engine/geometry.h"
#include "engine/numbers.h"
#include "engine/shaft_resistance.h"

namespace tervana {

namespace {

long double V(const OptD& v) {
    return v.value_or(0.0);
}

constexpr int kDriven = 1;  // technology "wbijany"

// Whether the slice above the level widens the stress zone: below the head, below the
// negative-friction layers and the fresh fill, and not non-cohesive soil around a driven pile.
bool SliceCounts(const CalculationContext& ctx, const CalcRow& row, int technology) {
    const long double z = V(row.Z);
    return z > ctx.head_depth + 0.001L && round2(ctx.negative_friction_bottom) < z &&
           round2(ctx.fill_bottom) < z && (row.Kod.value_or(0) > 4 || technology != kDriven);
}

// Level in a weak run thicker than 0.5 m, where the zone starts again from the shaft.
bool ZoneRestarts(const CalcRow& row) {
    const long double z = V(row.Z);
    return LengthLess(V(row.StropNie), z) && LengthAtLeast(V(row.SpagNie), z) &&
           LengthGreater(V(row.H_Nie), 0.5L);
}

struct Zone {
    double increment, radius, ratio, m1;
};

// R = d/2 + Σ Ri [m], r/R and m1 = f(r/R), PN-83/B-02482 points 3.1, 3.2 and table 8;
// `sum` is Σ Ri above.
Zone GrowZone(const CalculationContext& ctx, const CalcRow& row, double increment,
              long double& sum) {
    const long double half = ctx.srednica / 2.0L;
    Zone z{};
    z.increment = increment;
    z.radius = ZoneRestarts(row) ? static_cast<double>(half) : round2(increment + sum + half);
    // NOTE: a zone of radius 0 (a pile thinner than 1 cm) gives r/R = 0 instead of a
    // division by zero; m1 is 1 for it by the curve.
    z.ratio = z.radius == 0 ? 0.0 : round2(static_cast<long double>(ctx.spacing) / z.radius);
    z.m1 = round2(M1Curve(z.ratio, z.radius));
    sum = z.radius - half;
    return z;
}

}  // namespace

long double TanSpreadAngle(int kod, double idil) {
    // tgα of PN-83/B-02482 table 8; outside the table's ranges the nearest class holds.
    const long double x = idil;
    if (kod <= 4) {
        if (x > 0.67L)
            return 0.123L;
        return x > 0.33L ? 0.105L : 0.087L;
    }
    if (x < 0)
        return 0.105L;
    return x <= 0.5L ? 0.07L : 0.017L;
}

long double M1Curve(long double x, long double R) {
    if (R == 0 || x > 2)
        return 1.0L;
    if (x < 0.6L)
        return 0.45L;
    // m1 = −0.2499·(r/R)² + 1.0375·(r/R) − 0.0794 between 0.6 and 2, after PN-83/B-02482
    // table 8.
    return -0.2499L * x * x + 1.0375L * x - 0.0794L;
}

double M2(int kod, double idil, double d, double r, int technology) {
    // m2 of piles driven into loose sands, PN-83/B-02482 point 3.2, by the spacing r/d.
    if (!(static_cast<long double>(idil) <= 0.33L && kod <= 4 && technology == kDriven))
        return 1.0;
    const long double rl = r, dl = d;
    if (LengthAtLeast(rl, 4.0L * dl))
        return 1.0;
    if (LengthAtLeast(rl, 3.0L * dl))
        return round2(1.6L - 0.15L * rl / dl);
    if (LengthAtLeast(rl, 2.5L * dl))
        return round2(2.05L - 0.3L * rl / dl);
    return 1.3;
}

void ComputeMn(CalculationContext& ctx, CalcRow& row) {
    if (!ctx.group) {
        row.Mn = 1.0;
        return;
    }
    const long double tn = -V(row.Tnsum), sigma = V(row.Sigma);
    // Radius of the zone that hangs on the pile by negative friction: rn = √(Tn/(σ·π)) [m].
    // NOTE: the stored σ must be above 0 too, else the radius would be infinite.
    if (ctx.sigma > 0 && tn > 0 && sigma > 0)
        ctx.stressZoneRadius = std::sqrt(tn / sigma / kPi);
    const long double rn = ctx.stressZoneRadius;
    if (rn <= 0)
        return;
    // mn = (2·rn + B)·(2·rn + A) / (n·π·rn²), commentary to PN-83/B-02482 formula (8).
    const long double mn = (2.0L * rn + ctx.group_width) * (2.0L * rn + ctx.group_length) /
                           (ctx.pile_count * kPi * rn * rn);
    row.Mn = mn >= 1 ? 1.0 : round2(mn);
}

void ComputeZoneCoefficients(int technology, CalculationContext& ctx, CalcRow& row) {
    const bool counts = SliceCounts(ctx, row, technology);
    const long double h = V(row.H);
    const Zone c = GrowZone(
        ctx, row, counts ? round3(h * TanSpreadAngle(row.Kod.value_or(0), V(row.IDIL))) : 0.0,
        ctx.zoneSum);
    row.Ri = c.increment;
    row.SumR = c.radius;
    row.R_r = c.ratio;
    row.M1 = c.m1;
    // In tension the zone spreads at tgα = 0.1 in every soil.
    const Zone w = GrowZone(ctx, row, counts ? round3(0.1L * h) : 0.0, ctx.zoneSumTension);
    row.Riw = w.increment;
    row.SumRw = w.radius;
    row.R_rw = w.ratio;
    row.M1w = w.m1;
}

void ApplyDenseLayerRule(std::vector<CalcRow>& calc) {
    long double dense = 0, stiff = 0;
    for (CalcRow& row : calc) {
        const int nr = row.Nr.value_or(0);
        const long double x = V(row.IDIL), h = V(row.H);
        const bool coarse = nr == 2 || nr == 4 || nr == 6 || nr == 7;
        if (coarse && x > 0.67L) {
            dense += h;
            row.NiespoZag = round2(dense);
            row.SpoZwa = 0.0;
            stiff = 0;
        } else {
            row.NiespoZag = 0.0;
            dense = 0;
        }
        if (row.Kod.value_or(0) >= 5 && x < 0) {
            stiff += h;
            row.SpoZwa = round2(stiff);
            row.NiespoZag = 0.0;
            dense = 0;
        } else {
            row.SpoZwa = 0.0;
            stiff = 0;
        }
        // A base at least 1 m into dense coarse or stiff cohesive soil: m1 = 1.
        if (LengthAtLeast(*row.NiespoZag, 1.0L) || LengthAtLeast(*row.SpoZwa, 1.0L))
            row.M1 = 1.0;
    }
}

}  // namespace tervana
