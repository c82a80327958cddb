#include "engine/graph_table.h"

#include "engine/geometry.h"
#include "engine/numbers.h"
#include "engine/shaft_resistance.h"

namespace tervana {

namespace {

Decimal Val(const OptD& v) {
    return Dec(v);
}

// Depths of the points: the head, every layer bottom below it, the deepest base.
std::vector<double> PointDepths(const Project& p, const CalculationContext& ctx,
                                const std::vector<CalcRow>& calc,
                                const std::vector<OutputRow>& output) {
    const Decimal head = Dec(ctx.head_depth).Round(2);
    std::vector<double> z = {head.ToDouble()};
    for (const InputRow& layer : p.layers)
        if (Val(layer.H).Round(2) > head)
            z.push_back(round2(Val(layer.H)));
    const Decimal deepest = calc.empty() ? head : Val(calc.back().Z).Round(2);
    while (!z.empty() && Dec(z.back()).Round(2) > deepest)
        z.pop_back();
    if (!output.empty() && (z.empty() || Dec(z.back()) != Val(output.back().Z)))
        z.push_back(*output.back().Z);
    return z;
}

// Index of the Calc row at exactly depth z; calc.size() when there is none.
std::size_t CalcRowAt(const std::vector<CalcRow>& calc, double z) {
    for (std::size_t i = 0; i < calc.size(); ++i)
        if (calc[i].Z == z)
            return i;
    return calc.size();
}

// Nt = m·(Np + Ns) + mn·Tn and, where two soils meet, the same with the layer below's Np2.
// Ns and Nw as the Output table takes them (an expanded base counts the shaft only down to
// the shaft reduction above it), so the curve and the table agree at every depth they share.
// The points ascend, so the search for the end of the shaft starts at the last one's.
GraphRow PointAt(const CalculationContext& ctx, const std::vector<CalcRow>& calc, std::size_t ci,
                 double z, std::size_t& shaftFrom) {
    const CalcRow& c = calc[ci];
    const Decimal m = Dec(ctx.m_factor), mn = Val(c.Mn);
    const std::optional<std::size_t> shaft = ShaftRowOf(ctx, calc, ci, shaftFrom);
    shaftFrom = shaft.value_or(shaftFrom);
    GraphRow g;
    g.Z = z;
    g.Np = Dec(ctx.head_depth).Round(2) >= Dec(z) ? 0.0 : c.Np.value_or(0.0);
    g.Ns = shaft ? calc[*shaft].Nssum.value_or(0.0) : 0.0;
    g.Tn = c.Tnsum.value_or(0.0);
    g.Nt = round2((Val(g.Ns) + Val(g.Np)) * m + Val(g.Tn) * mn);
    g.Nw = shaft ? round2(Val(calc[*shaft].Nwsum) * m) : 0.0;
    g.P = c.P.value_or(0) == 2 ? 2 : 1;
    g.Np2 = c.Np2;
    g.Nt2 = round2((Val(g.Np2) - Val(g.Np)) * m + Val(g.Nt));
    const Decimal weakRun = Val(c.H_Nie);
    if (*g.Ns == 0 && LengthAtMost(weakRun, 0.5_d))
        g.Nt2 = 0.0;
    if (Val(g.Np2).IsZero() && LengthGreater(weakRun, 0.5_d))
        g.Nt2 = g.Tn;
    if (*g.Tn < 0 && LengthAtMost(Dec(z), Dec(ctx.negative_friction_bottom)))
        g.Nt2 = round2(Val(g.Np2) * m + Val(g.Nt));
    return g;
}

}  // namespace

std::vector<GraphRow> BuildGraphTable(const Project& p, const CalculationContext& ctx,
                                      const std::vector<CalcRow>& calc,
                                      const std::vector<OutputRow>& output) {
    std::vector<GraphRow> graph;
    std::size_t shaftFrom = 0;
    for (double z : PointDepths(p, ctx, calc, output)) {
        const std::size_t ci = CalcRowAt(calc, z);
        if (ci < calc.size()) {
            graph.push_back(PointAt(ctx, calc, ci, z, shaftFrom));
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
