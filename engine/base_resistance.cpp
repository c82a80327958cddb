#include "engine/base_resistance.h"

#include "engine/calculation_trace.h"
#include "engine/geometry.h"
#include "engine/normative.h"
#include "engine/numbers.h"

namespace tervana {

namespace {

Decimal V(const OptD& v) {
    return Dec(v);
}

// A base in the negative-friction layers, in the fresh fill or at or above the pile head
// has no base resistance.
bool BaseMayResist(const CalculationContext& ctx, const Decimal& z) {
    return z > Dec(ctx.negative_friction_bottom) + 0.001_d && z > Dec(ctx.fill_bottom) + 0.001_d &&
           z > Dec(ctx.head_depth) + 0.001_d;
}

// qr = q interpolated from the level RzHz over the critical depth [kPa].
double DesignBaseResistance(const LevelSettings& s, const CalcRow& row, const Decimal& qrmax,
                            int kod, const Decimal& idil, BaseTrace* trace = nullptr) {
    const Decimal span =
        critical_depth_from_root(kod, idil, s.criticalRoot, s.pileType, s.technology);
    if (!trace)
        return interpolate_from_level_rounded(qrmax, V(row.RzHz), V(row.Z), span, 2).ToDouble();
    const Decimal qr = interpolate_from_level(qrmax, V(row.RzHz), V(row.Z), span);
    trace->span = span;
    trace->qr = qr;
    return round2(qr);
}

// Where the trace keeps the level of this row, when the run keeps a trace.
LevelTrace* TraceOf(const CalculationContext& ctx, const CalcRow& row) {
    return ctx.trace ? ctx.trace->LevelAt(row.Z.value_or(0)) : nullptr;
}

// The substitute foundation's qr and Np for a base of `qrmax` and `sp`: qr over
// 10·√(Dfz/0.4) m, NpFz = Sp·qr·(A+d)·(B+d) [kN].
void SubstituteBase(const LevelSettings& s, const CalculationContext& ctx, const CalcRow& row,
                    const Decimal& qrmax, const Decimal& sp, OptD& qr, OptD& np, BaseTrace* trace) {
    if (trace) {
        trace->span = s.substituteSpan;
        trace->qr = interpolate_from_level(qrmax, V(row.RzHz), V(row.Z), s.substituteSpan);
        qr = round2(trace->qr);
        trace->np = V(qr) * sp * Dec(ctx.fz_area);
        np = round2(trace->np);
        return;
    }
    qr = interpolate_from_level_rounded(qrmax, V(row.RzHz), V(row.Z), s.substituteSpan, 2)
             .ToDouble();
    np = round2(V(qr) * sp * Dec(ctx.fz_area));
}

// The settings the base values need, for the stages that run after the levels.
LevelSettings BaseSettings(const Project& p, const CalculationContext& ctx) {
    LevelSettings s;
    s.pileType = p.pileType;
    s.technology = p.pileTechnology;
    s.criticalRoot = ctx.critical_root;
    s.substituteSpan = ctx.substitute_span;
    return s;
}

}  // namespace

Decimal SubstituteDiameter(const CalculationContext& ctx) {
    return Sqrt(4 * Dec(ctx.group_length) * Dec(ctx.group_width) / kPi);
}

Decimal SubstituteBaseSpan(const CalculationContext& ctx) {
    return 10 * Sqrt(SubstituteDiameter(ctx) / 0.4_d);
}

void ComputeDesignBaseResistance(const LevelSettings& s, const CalculationContext& ctx,
                                 CalcRow& row) {
    // qrmax = γm·q [kPa], PN-83/B-02482 point 2.2.1.a.
    row.Qrmax = BaseMayResist(ctx, V(row.Z)) ? round2(V(row.Gm) * V(row.Qmax)) : 0.0;
    LevelTrace* t = TraceOf(ctx, row);
    row.Qr = DesignBaseResistance(s, row, V(row.Qrmax), row.Kod.value_or(0), V(row.IDIL),
                                  t ? &t->base : nullptr);
}

void ComputeBaseCapacity(const CalculationContext& ctx, CalcRow& row) {
    // Np = Sp·qr·Ap [kN], PN-83/B-02482 point 2.2.1.a.
    const Decimal np = V(row.Qr) * V(row.Sp) * Dec(ctx.base_area);
    if (LevelTrace* t = TraceOf(ctx, row))
        t->base.np = np;
    row.Np = round2(np);
}

void ComputeSubstituteBaseCapacity(const LevelSettings& s, const CalculationContext& ctx,
                                   CalcRow& row) {
    LevelTrace* t = TraceOf(ctx, row);
    SubstituteBase(s, ctx, row, V(row.Qrmax), V(row.Sp), row.QrFz, row.NpFz,
                   t ? &t->baseFz : nullptr);
}

void RecomputeBaseValues(const Project& p, const CalculationContext& ctx, CalcRow& row,
                         const Decimal& newQrmax, const WeakerLayer& from) {
    const LevelSettings s = BaseSettings(p, ctx);
    LevelTrace* t = TraceOf(ctx, row);
    if (t)
        t->adoptions.push_back({row.Qrmax.value_or(0), round2(newQrmax), row.Sp.value_or(0),
                                from.sp, from.below, from.boundary, from.soil, t->base,
                                row.Qr.value_or(0), row.Np.value_or(0)});
    row.Qrmax = round2(newQrmax);
    // NOTE: the weaker layer's q is taken with its own Sp; the level's Sp with another
    // layer's q made a product of neither layer, up to a quarter above the weaker one's.
    row.Sp = from.sp;
    row.Qr = DesignBaseResistance(s, row, V(row.Qrmax), row.Kod.value_or(0), V(row.IDIL),
                                  t ? &t->base : nullptr);
    ComputeBaseCapacity(ctx, row);
    if (ctx.group)
        ComputeSubstituteBaseCapacity(s, ctx, row);
}

void AddLayerBelowValues(const Project& p, const CalculationContext& ctx,
                         std::vector<CalcRow>& calc) {
    if (p.layers.empty() || calc.empty())
        return;
    const LevelSettings s = BaseSettings(p, ctx);
    const Decimal bottom = V(p.layers.back().H).Round(2);
    std::size_t layer = 0;
    for (std::size_t i = 0; i < calc.size() && layer < p.layers.size() && bottom > V(calc[i].Z);
         ++i) {
        CalcRow& row = calc[i];
        if (V(row.Z).Round(2) != V(p.layers[layer].H).Round(2))
            continue;
        ++layer;
        if (i + 1 >= calc.size())
            break;
        const CalcRow& below = calc[i + 1];
        const int k2 = below.Kod.value_or(0);
        const Decimal x2 = V(below.IDIL);
        row.P = 2;
        row.Qrmax2 = round2(V(below.Qrmax));
        LevelTrace* t = TraceOf(ctx, row);
        BaseTrace belowTrace;
        row.Qr2 = DesignBaseResistance(s, row, V(row.Qrmax2), k2, x2, t ? &belowTrace : nullptr);
        // NOTE: Sp of the layer below as the project holds it, a value the user typed over
        // the normative one included; the table's value afresh overrode the user's choice.
        row.Sp2 = below.Sp;
        const Decimal np2 = V(row.Qr2) * V(row.Sp2) * Dec(ctx.base_area);
        if (t) {
            belowTrace.np = np2;
            t->below = belowTrace;
        }
        row.Np2 = round2(np2);
        if (ctx.group) {
            BaseTrace belowFz;
            SubstituteBase(s, ctx, row, V(row.Qrmax2), V(row.Sp2), row.Qr2Fz, row.Np2Fz,
                           t ? &belowFz : nullptr);
            if (t)
                t->belowFz = belowFz;
        }
    }
    CalcRow& last = calc.back();
    last.Qrmax2 = last.Qrmax;
    last.Qr2 = last.Qr;
    last.Sp2 = last.Sp;
    last.Np2 = last.Np;
    last.Qr2Fz = last.QrFz;
    last.Np2Fz = last.NpFz;
}

void AdoptLayerBelowValues(std::vector<CalcRow>& calc) {
    for (std::size_t i = 0; i + 1 < calc.size(); ++i) {
        CalcRow& row = calc[i];
        const CalcRow& next = calc[i + 1];
        if (row.P != 2 || next.Kod != row.Kod || next.IDIL != row.IDIL || next.Gamma != row.Gamma ||
            next.Nosny != row.Nosny)
            continue;
        row.Qrmax = row.Qrmax2;
        row.Qr = row.Qr2;
        row.Sp = row.Sp2;
        row.Np = row.Np2;
        row.QrFz = row.Qr2Fz;
        row.NpFz = row.Np2Fz;
        row.P = 1;
    }
}

}  // namespace tervana
