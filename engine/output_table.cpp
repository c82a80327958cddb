#include "engine/output_table.h"

#include <algorithm>
#include <array>

#include "engine/calculation_trace.h"
#include "engine/geometry.h"
#include "engine/normative_conditions.h"
#include "engine/numbers.h"
#include "engine/shaft_resistance.h"

namespace tervana {

namespace {

const std::array<std::string, 8> kGroupTexts = {
    "Poprawna nośność grupy pali.",
    "Niewłaściwa nośność grupy pali wciskanych.",
    "Niewłaściwa nośność grupy pali wyciąganych.",
    "Niewłaściwa nośność grupy pali wciskanych oraz wyciąganych.",
    "Poprawna nośność grupy pali - nośność grupy pali na wciskanie n·Ntgr jest mniejsza od "
    "nośności fundamentu zastępczego na wciskanie NtFz.",
    "Niewłaściwa nośność grupy pali - nośność grupy pali na wciskanie n·Ntgr przekracza nośność "
    "fundamentu zastępczego na wciskanie NtFz.",
    "Poprawna nośność grupy pali - nośność grupy pali na wyciąganie n·Nwgr jest mniejsza od "
    "nośności fundamentu zastępczego na wyciąganie NwFz.",
    "Niewłaściwa nośność grupy pali - nośność grupy pali na wyciąganie n·Nwgr przekracza nośność "
    "fundamentu zastępczego na wyciąganie NwFz.",
};

const std::string& Pick(int first, int count, int code) {
    static const std::string none;
    return code >= 0 && code < count ? kGroupTexts[first + code] : none;
}

// An empty field reads as 0, as the tables read it.
Decimal Val(const OptD& v) {
    return Dec(v);
}

// Index of the first Calc row whose Z is at least z (calc.size() when none); the rows
// ascend, so a binary search keeps the table linear in its rows.
std::size_t FirstAtOrBelow(const std::vector<CalcRow>& calc, const Decimal& z) {
    const auto it = std::partition_point(calc.begin(), calc.end(),
                                         [&](const CalcRow& c) { return Val(c.Z) < z; });
    return static_cast<std::size_t>(it - calc.begin());
}

// Base capacity of a pile whose base stands at C: the weaker of the two layers at a
// boundary between different soils.
void SetBase(const CalcRow& c, bool group, OutputRow& o) {
    if (o.L.value_or(0) <= 0) {
        o.Np = o.NpFz = 0.0;  // no base at or above the head, for a single pile too
        return;
    }
    const bool below = c.P.value_or(0) == 2 && Val(c.Np2) < Val(c.Np);
    o.Np = (below ? c.Np2 : c.Np).value_or(0.0);
    if (group)
        o.NpFz = (below ? c.Np2Fz : c.NpFz).value_or(0.0);
}

// What every row of the table reads from the context, taken once, and where the shaft of an
// expanded base ends for the row being written (the rows ascend, so it only moves down).
struct TableWalk {
    explicit TableWalk(const CalculationContext& c)
        : ctx(c),
          m(Dec(c.m_factor)),
          head(Dec(c.head_depth).Round(2)),
          cap(Dec(c.cap_length).Round(2)),
          headDepth(Dec(c.head_depth)),
          n(c.pile_count) {}
    const CalculationContext& ctx;
    Decimal m, head, cap, headDepth, n;
    std::size_t shaftRow = 0;
};

// Shaft values: with an expanded base the positive resistance ends the shaft reduction above
// the base (the zone next to the base carries no friction), and none counts when that zone
// reaches the head. The negative friction acts down to the base whatever the base.
void SetShaft(TableWalk& w, const std::vector<CalcRow>& calc, std::size_t ci, OutputRow& o,
              Decimal& nw) {
    o.Tn = calc[ci].Tnsum.value_or(0.0);
    const std::optional<std::size_t> s = ShaftRowOf(w.ctx, calc, ci, w.shaftRow);
    if (!s) {
        o.Ns = o.Nw = 0.0;
        return;
    }
    w.shaftRow = *s;
    o.Ns = calc[*s].Nssum.value_or(0.0);
    nw = Val(calc[*s].Nwsum) * w.m;
    o.Nw = round2(nw);
}

// n·Ntgr and n·Nwgr against the substitute foundation.
void SetGroup(const TableWalk& w, const CalcRow& c, OutputRow& o) {
    o.NNtgr = round2(w.n * Val(o.Ntgr));
    o.NNwgr = round2(w.n * Val(o.Nwgr));
    // NtFz = m·(NsFz + NpFz) − mn·TnFz, NwFz = m·NswFz [kN]
    const Decimal ntFz = (Val(c.NssumFz) + Val(o.NpFz)) * w.m + Val(c.TnsumFz) * Val(c.Mn);
    const Decimal nwFz = Val(c.NwsumFz) * w.m;
    o.NtFz = round2(ntFz);
    o.NwFz = round2(nwFz);
    if (w.ctx.trace) {
        w.ctx.trace->lengths.back().ntFz = ntFz;
        w.ctx.trace->lengths.back().nwFz = nwFz;
    }
    const bool compression = Val(o.NNtgr) > Val(o.NtFz), tension = Val(o.NNwgr) > Val(o.NwFz);
    o.Warunek3 = compression && tension ? 3 : tension ? 2 : compression ? 1 : 0;
    o.Warunek4 = compression ? 1 : 0;
    o.Warunek5 = tension ? 1 : 0;
    o.Uwaga3 = VerdictText::Fixed(GroupVerdictText(*o.Warunek3));
    o.Uwaga4 = VerdictText::Fixed(GroupCompressionText(*o.Warunek4));
    o.Uwaga5 = VerdictText::Fixed(GroupTensionText(*o.Warunek5));
}

// Fills the fresh row `o` of the table for the level calc[ci].
void FillOutputRow(TableWalk& w, const std::vector<CalcRow>& calc, std::size_t ci, OutputRow& o) {
    const CalculationContext& ctx = w.ctx;
    const CalcRow& c = calc[ci];
    const Decimal& m = w.m;
    o.Z = c.Z;
    const Decimal below = Val(c.Z) - w.headDepth;
    o.L = below.Sign() >= 0 ? round2(below) : 0.0;
    o.Lc = (w.cap + Val(o.L)).ToDouble();
    SetBase(c, ctx.group, o);
    LengthTrace t;
    SetShaft(w, calc, ci, o, t.nw);
    const Decimal m2 = Val(c.M2), np = Val(o.Np), ns = Val(o.Ns);
    const Decimal negative = Val(o.Tn) * Val(c.Mn);  // mn·Tn
    t.nwgr = Val(c.M1w) * m2 * Val(o.Nw);
    o.Nwgr = round2(t.nwgr);
    // Nt = m·(Np + Ns) + mn·Tn, Tn negative [kN]
    t.nt = (np + ns) * m + negative;
    o.Nt = round2(t.nt);
    // Ntgr = m·m2·(Np + m1·Ns) + mn·Tn [kN]
    t.ntgr = m2 * m * (ns * Val(c.M1) + np) + negative;
    o.Ntgr = round2(t.ntgr);
    if (ctx.trace)
        ctx.trace->lengths.push_back(t);
    o.Warunek = c.Warunek.value_or(0);
    o.Warunek2 = c.Warunek2.value_or(0);
    o.Uwaga = VerdictText::Fixed(EmbedmentText(*o.Warunek));
    o.Uwaga2 = VerdictText::Fixed(BaseSoilText(*o.Warunek2));
    // Where the analysis graded the soil under the base, a profile that ends less than 5·D'
    // below it says so.
    if (c.Warunek2)
        if (const auto depth = UnexploredSoilDepth(ctx, Val(c.Z)))
            o.NierozpoznaneDo = depth->ToDouble();
    if (ctx.group)
        SetGroup(w, c, o);
}

}  // namespace

const std::string& GroupVerdictText(int warunek3) {
    return Pick(0, 4, warunek3);
}
const std::string& GroupCompressionText(int warunek4) {
    return Pick(4, 2, warunek4);
}
const std::string& GroupTensionText(int warunek5) {
    return Pick(6, 2, warunek5);
}

std::vector<OutputRow> BuildOutputTable(const CalculationContext& ctx,
                                        const std::vector<CalcRow>& calc) {
    std::vector<OutputRow> output;
    TableWalk walk(ctx);
    const std::size_t first = FirstAtOrBelow(calc, walk.head);
    output.reserve(calc.size() - first);
    for (std::size_t i = first; i < calc.size(); ++i)
        FillOutputRow(walk, calc, i, output.emplace_back());
    return output;
}

bool IsWholeMetreLength(const CalculationContext& ctx, const OutputRow& o) {
    if (Val(o.Z).Round(2) == Dec(ctx.head_depth).Round(2))
        return false;  // the pile head itself is no pile
    return Val(o.Lc).Round(2).Frac().IsZero();
}

bool ReachesCapacity(const OutputRow& o, const std::optional<double>& requiredNt,
                     const std::optional<double>& requiredNw) {
    return (!requiredNt || Val(o.Ntgr) >= Dec(*requiredNt)) &&
           (!requiredNw || Val(o.Nwgr) >= Dec(*requiredNw));
}

void SelectLengths(const LengthSelection& selection, const CalculationContext& ctx,
                   std::vector<OutputRow>& output) {
    for (OutputRow& o : output)
        o.visible = IsWholeMetreLength(ctx, o);
    if (selection.scope == ResultsScope::LengthRange) {
        // Total lengths from Edit2 to Edit3, both ends included.
        const Decimal shift = Dec(ctx.head_depth) - Dec(ctx.cap_length);
        const Decimal first = shift + Dec(selection.rangeBegin),
                      last = shift + Dec(selection.rangeEnd);
        for (OutputRow& o : output)
            o.visible = o.visible && LengthAtLeast(Val(o.Z), first) && LengthAtMost(Val(o.Z), last);
    } else if (selection.scope == ResultsScope::RequiredCapacity &&
               (selection.requiredNt || selection.requiredNw)) {
        // Only the shortest length that reaches the required capacities.
        bool found = false;
        for (OutputRow& o : output) {
            o.visible = o.visible && !found &&
                        ReachesCapacity(o, selection.requiredNt, selection.requiredNw);
            found = found || o.visible;
        }
    }
}

}  // namespace tervana
