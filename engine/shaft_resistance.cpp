#include "engine/shaft_resistance.h"

#include <algorithm>

#include "engine/calculation_trace.h"
#include "engine/geometry.h"
#include "engine/levels.h"
#include "engine/numbers.h"

namespace tervana {

namespace {

Decimal V(const OptD& v) {
    return Dec(v);
}

// Span of the shaft resistance below the interpolation level [m], PN-83/B-02482 point 2.2.4.
constexpr Decimal kShaftSpan = 5;
// Material factor of negative skin friction, PN-83/B-02482 point 2.2.6.
constexpr Decimal kNegativeFrictionFactor = 1.1_d;

bool BelowHead(const CalculationContext& ctx, const Decimal& z) {
    return z > Dec(ctx.head_depth) + 0.001_d;
}

// x rounded to two places into its field, and the same value for the running sum (the sums
// add what the table shows).
Decimal Store2(const Decimal& x, OptD& field) {
    const Decimal rounded = x.Round(2);
    field = rounded.ToDouble();
    return rounded;
}

// Mid-depth of the slice above the level: zm = Z − H/2 [m].
Decimal MidDepth(const CalcRow& row) {
    return V(row.Z) - V(row.H) * 0.5_d;
}

// The compression sum from the head down; above and within a weak run thicker than 0.5 m it
// is 0, and below such a run it starts again, because the shaft above the run does not carry
// a base below it.
double AddCompressionSlice(const CalculationContext& ctx, const CalcRow& row, Decimal& sum,
                           const Decimal& slice) {
    if (InThickWeakRun(row)) {
        if (LengthAtLeast(V(row.SpagNie), V(row.Z)))
            sum = Decimal();
        return 0.0;
    }
    if (!BelowHead(ctx, V(row.Z)))
        return 0.0;
    sum += slice;
    return round2(sum);
}

// The tension sum from the head down; weak runs do not reset it.
double AddTensionSlice(const CalculationContext& ctx, const CalcRow& row, Decimal& sum,
                       const Decimal& slice) {
    if (BelowHead(ctx, V(row.Z)))
        sum += slice;
    return round2(sum);
}

// The negative-friction sum down to the bottom of the negative-friction layers, stored as a
// negative number so that the capacity formulas add it.
double AddNegativeSlice(const CalculationContext& ctx, const CalcRow& row, Decimal& sum,
                        const Decimal& slice) {
    if (Dec(ctx.negative_friction_bottom).Round(2) >= V(row.Z) && BelowHead(ctx, V(row.Z)))
        sum += slice;
    return round2(-sum);
}

}  // namespace

bool InThickWeakRun(const CalcRow& row) {
    const Decimal top = V(row.StropNie), bottom = V(row.SpagNie);
    return LengthLess(top, V(row.Z)) && !(top.IsZero() && bottom.IsZero()) &&
           LengthGreater(V(row.H_Nie), 0.5_d);
}

void ComputeUnitShaftResistances(const CalculationContext& ctx, CalcRow& row) {
    const Decimal z = V(row.Z);
    // trmax = γm·t [kPa]; no compression resistance in the negative-friction layers and none
    // in the fresh fill, while the negative-friction layers do resist tension.
    const double design = round2(V(row.Gm) * V(row.Tmax));
    const bool outOfFill = z > Dec(ctx.fill_bottom) + 0.001_d;
    row.Trmax = outOfFill && z > Dec(ctx.negative_friction_bottom) + 0.001_d ? design : 0.0;
    row.Trwmax = outOfFill ? design : 0.0;
    // tr = trmax interpolated from RzHz over 5 m at the mid-depth of the slice [kPa].
    const Decimal zm = MidDepth(row);
    if (ctx.trace) {
        const Decimal tr = interpolate_from_level(V(row.Trmax), V(row.RzHz), zm, kShaftSpan);
        const Decimal trw = interpolate_from_level(V(row.Trwmax), V(row.RzHz), zm, kShaftSpan);
        ctx.trace->levels.back().tr = tr;
        ctx.trace->levels.back().trw = trw;
        row.Tr = round2(tr);
        row.Trw = round2(trw);
        return;
    }
    row.Tr =
        interpolate_from_level_rounded(V(row.Trmax), V(row.RzHz), zm, kShaftSpan, 2).ToDouble();
    row.Trw =
        interpolate_from_level_rounded(V(row.Trwmax), V(row.RzHz), zm, kShaftSpan, 2).ToDouble();
}

void ComputeCompressionShaft(CalculationContext& ctx, CalcRow& row) {
    // Ns,i = Ss·tr·U·h [kN], PN-83/B-02482 point 2.2.1.a.
    const Decimal ns = V(row.Tr) * V(row.Ss) * Dec(ctx.shaft_perimeter) * V(row.H);
    if (ctx.trace)
        ctx.trace->levels.back().ns = ns;
    row.Nssum = AddCompressionSlice(ctx, row, ctx.shaftSum, Store2(ns, row.Ns));
}

void ComputeTensionShaft(CalculationContext& ctx, CalcRow& row) {
    // Nsw,i = Sw·trw·U·h [kN], PN-83/B-02482 point 2.2.1.b.
    const Decimal nw = V(row.Trw) * V(row.Sw) * Dec(ctx.shaft_perimeter) * V(row.H);
    if (ctx.trace)
        ctx.trace->levels.back().nw = nw;
    row.Nwsum = AddTensionSlice(ctx, row, ctx.tensionSum, Store2(nw, row.Nw));
}

void ComputeNegativeFriction(bool negativeFrictionAsLayers, CalculationContext& ctx, CalcRow& row) {
    const Decimal z = V(row.Z);
    // trnmax = 1.1·tn [kPa] down to and including the bottom of the negative-friction layers;
    // the characteristic run takes tn itself (factor 1.0).
    const Decimal factor = ctx.characteristic ? Decimal(1) : kNegativeFrictionFactor;
    row.Trnegmax = negativeFrictionAsLayers && Dec(ctx.negative_friction_bottom).Round(2) >= z
                       ? round2(factor * V(row.Tnegmax))
                       : 0.0;
    // trn grows from the ground surface over 5 m; in organic soils it is trnmax at once.
    const Decimal trnmax = V(row.Trnegmax);
    const int kod = row.Kod.value_or(0);
    Decimal trn = std::min(trnmax * MidDepth(row) / kShaftSpan, trnmax);
    if (negativeFrictionAsLayers && (kod == 9 || kod == 10))
        trn = trnmax;
    row.Trneg = round2(trn);
    // Tn,i = Ss·trn·U·h [kN], PN-83/B-02482 point 2.2.6.
    const Decimal tn = V(row.Trneg) * V(row.Ss) * Dec(ctx.shaft_perimeter) * V(row.H);
    if (ctx.trace) {
        ctx.trace->levels.back().trneg = trn;
        ctx.trace->levels.back().tn = tn;
    }
    row.Tnsum = AddNegativeSlice(ctx, row, ctx.negativeSum, Store2(tn, row.Tn));
}

void ComputeSubstituteShaft(CalculationContext& ctx, CalcRow& row) {
    const Decimal l = Dec(ctx.fz_perimeter), h = V(row.H);
    const Decimal ss = V(row.Ss);
    // NsFz,i = Ss·tr·L·h, NswFz,i = Sw·trw·L·h, TnFz,i = Ss·trn·L·h [kN]
    const Decimal ns = V(row.Tr) * ss * l * h, nw = V(row.Trw) * V(row.Sw) * l * h,
                  tn = V(row.Trneg) * ss * l * h;
    if (ctx.trace) {
        LevelTrace& t = ctx.trace->levels.back();
        t.nsFz = ns;
        t.nwFz = nw;
        t.tnFz = tn;
    }
    row.NssumFz = AddCompressionSlice(ctx, row, ctx.shaftSumFz, Store2(ns, row.NsFz));
    row.NwsumFz = AddTensionSlice(ctx, row, ctx.tensionSumFz, Store2(nw, row.NwFz));
    row.TnsumFz = AddNegativeSlice(ctx, row, ctx.negativeSumFz, Store2(tn, row.TnFz));
}

std::optional<std::size_t> ShaftRowOf(const CalculationContext& ctx,
                                      const std::vector<CalcRow>& calc, std::size_t base,
                                      std::size_t from) {
    if (!ctx.expanded_base)
        return base;
    const Decimal top = (V(calc[base].Z) - ctx.shaft_reduction).Round(2);
    if (top < Dec(ctx.head_depth).Round(2))
        return std::nullopt;
    std::size_t i = std::min(from, base);
    while (i < base && V(calc[i].Z) < top)
        ++i;
    return i;
}

}  // namespace tervana
