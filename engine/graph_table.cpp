#include "engine/graph_table.h"

#include "engine/geometry.h"
#include "engine/numbers.h"

namespace tervana {

namespace {

long double Val(const OptD& v) {
    return v.value_or(0.0);
}

// Depths of the points: the head, every layer bottom below it, the deepest base.
std::vector<double> PointDepths(const Project& p, const CalculationContext& ctx,
                                const std::vector<CalcRow>& calc,
                                const std::vector<OutputRow>& output) {
    const double head = round2(ctx.head_depth);
    std::vector<double> z = {head};
    for (const InputRow& layer : p.layers)
        if (round2(layer.H.value_or(0.0)) > head)
            z.push_back(round2(layer.H.value_or(0.0)));
    const double deepest = calc.empty() ? head : round2(Val(calc.back().Z));
    while (!z.empty() && round2(z.back()) > deepest)
        z.pop_back();
    if (!output.empty() && (z.empty() || z.back() != Val(output.back().Z)))
        z.push_back(*output.back().Z);
    return z;
}

const CalcRow* CalcRowAt(const std::vector<CalcRow>& calc, double z) {
    for (const CalcRow& c : calc)
        if (c.Z == z)
            return &c;
    return nullptr;
}

// Nt = m·(Np + Ns) + mn·Tn and, where two soils meet, the same with the layer below's Np2.
GraphRow PointAt(const CalculationContext& ctx, const CalcRow& c, double z) {
    const long double m = ctx.m_factor, mn = Val(c.Mn);
    GraphRow g;
    g.Z = z;
    g.Np = round2(ctx.head_depth) >= z ? 0.0 : Val(c.Np);
    g.Ns = Val(c.Nssum);
    g.Tn = Val(c.Tnsum);
    g.Nt = round2((Val(g.Ns) + Val(g.Np)) * m + Val(g.Tn) * mn);
    g.Nw = round2(Val(c.Nwsum) * m);
    g.P = c.P.value_or(0) == 2 ? 2 : 1;
    g.Np2 = c.Np2;
    g.Nt2 = round2((Val(g.Np2) - Val(g.Np)) * m + Val(g.Nt));
    const long double weakRun = Val(c.H_Nie);
    if (*g.Ns == 0 && LengthAtMost(weakRun, 0.5L))
        g.Nt2 = 0.0;
    if (Val(g.Np2) == 0 && LengthGreater(weakRun, 0.5L))
        g.Nt2 = g.Tn;
    if (*g.Tn < 0 && LengthAtMost(z, ctx.negative_friction_bottom))
        g.Nt2 = round2(Val(g.Np2) * m + Val(g.Nt));
    return g;
}

}  // namespace

std::vector<GraphRow> BuildGraphTable(const Project& p, const CalculationContext& ctx,
                                      const std::vector<CalcRow>& calc,
                                      const std::vector<OutputRow>& output) {
    std::vector<GraphRow> graph;
    for (double z : PointDepths(p, ctx, calc, output)) {
        const CalcRow* c = CalcRowAt(calc, z);
        if (c) {
            graph.push_back(PointAt(ctx, *c, z));
        } else {
            GraphRow g;  // no level at that depth: an empty point rather than a guess
            g.Z = z;
            graph.push_back(g);
        }
    }
    if (!graph.empty()) {
        // The deepest point has no layer below: its second value is the one that holds.
        GraphRow& last = graph.back();
        last.P = 1;
        last.Np = last.Np2;
        last.Nt = last.Nt2;
        last.Np2 = 0.0;
        last.Nt2 = 0.0;
    }
    return graph;
}

}  // namespace tervana
