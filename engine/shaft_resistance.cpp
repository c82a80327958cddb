#include "engine/shaft_resistance.h"

#include <algorithm>

#include "engine/geometry.h"
#include "engine/levels.h"
#include "engine/numbers.h"

namespace tervana {

namespace {

long double V(const OptD& v) {
    return v.value_or(0.0);
}

// Span of the shaft resistance below the interpolation level [m], PN-83/B-02482 point 2.2.4.
constexpr long double kShaftSpan = 5.0L;
// Material factor of negative skin friction, PN-83/B-02482 point 2.2.6.
constexpr long double kNegativeFrictionFactor = 1.1L;

bool BelowHead(const CalculationContext& ctx, long double z) {
    return z > ctx.head_depth + 0.001L;
}

// Mid-depth of the slice above the level: zm = Z − H/2 [m].
long double MidDepth(const CalcRow& row) {
    return V(row.Z) - V(row.H) / 2.0L;
}

// The compression sum from the head down; above and within a weak run thicker than 0.5 m it
// is 0, and below such a run it starts again, because the shaft above the run does not carry
// a base below it.
double AddCompressionSlice(const CalculationContext& ctx, const CalcRow& row, long double& sum,
                           long double slice) {
    if (InThickWeakRun(row)) {
        if (LengthAtLeast(V(row.SpagNie), V(row.Z)))
            sum = 0;
        return 0.0;
    }
    if (!BelowHead(ctx, V(row.Z)))
        return 0.0;
    sum += slice;
    return round2(sum);
}

// The tension sum from the head down; weak runs do not reset it.
double AddTensionSlice(const CalculationContext& ctx, const CalcRow& row, long double& sum,
                       long double slice) {
    if (BelowHead(ctx, V(row.Z)))
        sum += slice;
    return round2(sum);
}

// The negative-friction sum down to the bottom of the negative-friction layers, stored as a
// negative number so that the capacity formulas add it.
double AddNegativeSlice(const CalculationContext& ctx, const CalcRow& row, long double& sum,
                        long double slice) {
    if (round2(ctx.negative_friction_bottom) >= V(row.Z) && BelowHead(ctx, V(row.Z)))
        sum += slice;
    return round2(-sum);
}

}  // namespace

bool InThickWeakRun(const CalcRow& row) {
    const long double top = V(row.StropNie), bottom = V(row.SpagNie);
    return LengthLess(top, V(row.Z)) && !(top == 0 && bottom == 0) &&
           LengthGreater(V(row.H_Nie), 0.5L);
}

void ComputeUnitShaftResistances(const CalculationContext& ctx, CalcRow& row) {
    const long double z = V(row.Z);
    // trmax = γm·t [kPa]; no compression resistance in the negative-friction layers and none
    // in the fresh fill, while the negative-friction layers do resist tension.
    const double design = round2(V(row.Gm) * V(row.Tmax));
    const bool outOfFill = z > ctx.fill_bottom + 0.001L;
    row.Trmax = outOfFill && z > ctx.negative_friction_bottom + 0.001L ? design : 0.0;
    row.Trwmax = outOfFill ? design : 0.0;
    // tr = trmax interpolated from RzHz over 5 m at the mid-depth of the slice [kPa].
    const long double zm = MidDepth(row);
    row.Tr = round2(interpolate_from_level(*row.Trmax, V(row.RzHz), zm, kShaftSpan));
    row.Trw = round2(interpolate_from_level(*row.Trwmax, V(row.RzHz), zm, kShaftSpan));
}

void ComputeCompressionShaft(CalculationContext& ctx, CalcRow& row) {
    // Ns,i = Ss·tr·U·h [kN], PN-83/B-02482 point 2.2.1.a.
    row.Ns = round2(V(row.Tr) * V(row.Ss) * ctx.shaft_perimeter * V(row.H));
    row.Nssum = AddCompressionSlice(ctx, row, ctx.shaftSum, *row.Ns);
}

void ComputeTensionShaft(CalculationContext& ctx, CalcRow& row) {
    // Nsw,i = Sw·trw·U·h [kN], PN-83/B-02482 point 2.2.1.b.
    row.Nw = round2(V(row.Trw) * V(row.Sw) * ctx.shaft_perimeter * V(row.H));
    row.Nwsum = AddTensionSlice(ctx, row, ctx.tensionSum, *row.Nw);
}

void ComputeNegativeFriction(bool negativeFrictionAsLayers, CalculationContext& ctx, CalcRow& row) {
    const long double z = V(row.Z);
    // trnmax = 1.1·tn [kPa] down to and including the bottom of the negative-friction layers.
    row.Trnegmax = negativeFrictionAsLayers && round2(ctx.negative_friction_bottom) >= z
                       ? round2(kNegativeFrictionFactor * V(row.Tnegmax))
                       : 0.0;
    // trn grows from the ground surface over 5 m; in organic soils it is trnmax at once.
    const long double trnmax = *row.Trnegmax;
    const int kod = row.Kod.value_or(0);
    long double trn = std::min(trnmax * MidDepth(row) / kShaftSpan, trnmax);
    if (negativeFrictionAsLayers && (kod == 9 || kod == 10))
        trn = trnmax;
    row.Trneg = round2(trn);
    // Tn,i = Ss·trn·U·h [kN], PN-83/B-02482 point 2.2.6.
    row.Tn = round2(V(row.Trneg) * V(row.Ss) * ctx.shaft_perimeter * V(row.H));
    row.Tnsum = AddNegativeSlice(ctx, row, ctx.negativeSum, *row.Tn);
}

void ComputeSubstituteShaft(CalculationContext& ctx, CalcRow& row) {
    const long double l = ctx.fz_perimeter, h = V(row.H);
    row.NsFz = round2(V(row.Tr) * V(row.Ss) * l * h);
    row.NssumFz = AddCompressionSlice(ctx, row, ctx.shaftSumFz, *row.NsFz);
    row.NwFz = round2(V(row.Trw) * V(row.Sw) * l * h);
    row.NwsumFz = AddTensionSlice(ctx, row, ctx.tensionSumFz, *row.NwFz);
    row.TnFz = round2(V(row.Trneg) * V(row.Ss) * l * h);
    row.TnsumFz = AddNegativeSlice(ctx, row, ctx.negativeSumFz, *row.TnFz);
}

}  // namespace tervana
