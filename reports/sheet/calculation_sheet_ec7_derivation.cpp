// The verification's calculated resistances derived on the sheet from its characteristic run
// (γm = 1.0 in every layer, m = 1.0, negative friction with the factor 1.0): the base with its
// Sp and area, the shaft slice by slice with Ss and U·h, the drag slice by slice, each line
// with the numbers of the lines above it. The values are the run's own, kept by the
// verification; nothing is calculated here.
#include "engine/numbers.h"
#include "engine/shaft_resistance.h"
#include "reports/sheet/calculation_sheet_parts.h"
#include "reports/sheet/sheet_numbers.h"

namespace tervana::sheet {

namespace {

// The Output row of the run at the length's base, and its Calc row.
std::optional<std::pair<std::size_t, std::size_t>> RowsOf(const CalculationResult& run,
                                                          const Ec7CalculatedLength& p) {
    for (std::size_t o = 0; o < run.output.size(); ++o) {
        const OutputRow& out = run.output[o];
        if (!out.visible || Dec(out.Lc) != p.Lc || Dec(out.Z) != p.Z)
            continue;
        for (std::size_t c = 0; c < run.calc.size(); ++c)
            if (run.calc[c].Z == out.Z)
                return std::pair(o, c);
    }
    return std::nullopt;
}

// "Sp·qr·Ap = 1.0·3639.78·0.503 = … kN" of one soil at the base.
void BaseOf(const SheetInput& in, const CalcRow& soil, const BaseTrace& t, double qrmax, double qr,
            double sp, double np, const std::string& suffix, const std::string& name,
            const Decimal& projectSpan, SheetWriter& w) {
    // The level written is always the length's base row, while soil may be the layer below when
    // the base takes that layer's values, so depths come from row and the critical depth from
    // soil.
    const CalcRow& row = in.base();
    const std::string hc = "hc" + suffix;
    // The critical depth depends on the soil and the pile only: derived above unless the run
    // at γm = 1.0 took the base in another soil.
    if (t.span != projectSpan)
        CriticalDepth(in, soil, t.span, w, hc);
    // The rounded qrmax is formatted once and passed both into the shown expression and as the cap
    // that Interpolated compares the traced qr against.
    const std::string q = Num(qrmax, 2);
    w.Formula("qr" + suffix + " = " +
                  Interpolated("qrmax" + suffix + "·(Z − RzHz)/" + hc,
                               q + "·(" + Depth(row.Z) + " − " + Depth(row.RzHz) + ")/" +
                                   Exact(t.span, 3),
                               t.qr, Dec(qrmax), q) +
                  " = " + Rounded(t.qr, qr, 2) + " kPa",
              kInterpolationRef);
    // Sp, qr and the context's base area are the run's stored values, and Rounded sets the traced
    // t.np beside the stored np so the sheet shows the product the run kept.
    w.Formula(name + " = Sp" + suffix + "·qr" + suffix + "·Ap = " + Num(sp, 1) + "·" + Num(qr, 2) +
                  "·" + Num(in.result.context.base_area, 3) + " = " + Rounded(t.np, np, 2) + " kN",
              kBaseRef);
}

// The spans hc (and hc2) the project's own sheet derived at the same level.
std::pair<Decimal, Decimal> ProjectSpans(const SheetInput& project) {
    // Without a trace for the project's base, both spans stay default Decimals, so BaseOf writes
    // its own critical depth unless the run's span equals that default.
    const LevelTrace* t = project.traceOf(project.base());
    if (!t)
        return {};
    // The adoption rule is the one Base applies: P equal to 1 with a trace below means the base
    // took the layer below, so the project's hc is that layer's span.
    const bool adopted = project.base().P.value_or(0) == 1 && t->below;
    // The second span exists only when there is a trace below, and it is compared only in the
    // boundary case, where the layer below is derived as well.
    return {adopted ? t->below->span : t->base.span, t->below ? t->below->span : Decimal()};
}

// Writes the base resistance of the characteristic run: the qrmax source, then qr and Np through
// BaseOf, and at a boundary a second layer and the smaller of the two.
void Base(const SheetInput& project, const SheetInput& in, bool group, SheetWriter& w) {
    const CalcRow& row = in.base();
    const std::string np = group ? "Np" : "Rb,cal = Np";
    // A length that is missing or not positive puts the base at the level of the cap's underside,
    // so Np is zero and nothing else is derived.
    if (in.out.L.value_or(0) <= 0) {
        w.Text(std::string(group ? "Np" : "Rb,cal") + " = 0 kN (podstawa na poziomie spodu zwieńczenia)");
        return;
    }
    // A base row without a level trace has no traced values to show, so the base part is left out
    // rather than written with zeros.
    const LevelTrace* t = in.traceOf(row);
    if (!t)
        return;
    // Both cases need a trace below: P 1 takes the layer below outright, P 2 derives both layers
    // and keeps the smaller Np.
    const bool adopted = row.P.value_or(0) == 1 && t->below;
    const bool boundary = row.P.value_or(0) == 2 && t->below;
    // When adopted, soil is the calc row that follows the base, the layer below the boundary.
    const CalcRow& soil = adopted ? in.result.calc[in.calcIndex + 1] : row;
    std::string qrmax = "qrmax = " + Num(row.Qrmax, 2) + " kPa";
    // The reason chain is ordered: adoption below the boundary first, then a weaker layer's q or
    // Sp when the last adoption differs from the first one replaced, then a base with no
    // resistance, then the layer's own q.
    if (adopted)
        qrmax += ": q warstwy poniżej granicy (" + SoilOf(soil) + ")";
    else if (!t->adoptions.empty() && (t->adoptions.back().adopted != t->adoptions.front().replaced ||
                                       t->adoptions.back().spAdopted != t->adoptions.front().spReplaced))
        qrmax += " i Sp " + Num(row.Sp, 1) + ": q i Sp warstwy słabszej (" +
                 SoilOfCode(t->adoptions.back().soil) + ")";
    else if (row.Qrmax.value_or(0) == 0 && row.Qmax.value_or(0) != 0)
        qrmax += ": podstawa bez oporu (jak w oporze podstawy pala)";
    else
        qrmax += ": q warstwy przy podstawie (" + SoilOf(soil) + ")";
    w.Text("Podstawa Z " + Depth(row.Z) + " m ppt; " + qrmax);
    const auto [span, span2] = ProjectSpans(project);
    // At a boundary the first result is named plain Np, because the Rb,cal name belongs to the
    // minimum written after the second layer.
    BaseOf(in, soil, adopted ? *t->below : t->base, row.Qrmax.value_or(0), row.Qr.value_or(0),
           row.Sp.value_or(0), row.Np.value_or(0), "", boundary ? "Np" : np, span, w);
    if (!boundary)
        return;
    // At a boundary the second layer is the calc row after the base, derived with the suffix 2
    // against the project's second span.
    const CalcRow& next = in.result.calc[in.calcIndex + 1];
    w.Text("Warstwa poniżej granicy (" + SoilOf(next) + "): qrmax2 = " + Num(row.Qrmax2, 2) +
           " kPa, Sp2 " + Num(row.Sp2, 1));
    BaseOf(in, next, *t->below, row.Qrmax2.value_or(0), row.Qr2.value_or(0),
           row.Sp2.value_or(0), row.Np2.value_or(0), "2", "Np2", span2, w);
    // The result is the output row's Np, the value the run chose, with both stored candidates
    // shown inside the min.
    w.Formula(np + " = min(Np; Np2) = min(" + Num(row.Np, 2) + "; " + Num(row.Np2, 2) + ") = " +
              Num(in.out.Np, 2) + " kN");
}

// tr or trw of a slice: t at γm = 1.0 interpolated from RzHz over 5 m.
void Ramp(const std::string& label, const std::string& name, const CalcRow& r, const OptD& vmax,
          const Decimal& traced, const OptD& stored, SheetWriter& w) {
    // The ramp grows linearly from RzHz to the slice's mid depth over 5 m, capped at vmax; the
    // rounded cap is both shown and handed to Interpolated as its limit.
    const std::string max = Num(vmax, 2);
    w.Formula(label + name + " = " +
                  Interpolated("t·(zm − RzHz)/5",
                               max + "·(" + Num(MidDepth(r), 3) + " − " + Depth(r.RzHz) + ")/5",
                               traced, Dec(vmax), max) +
                  " = " + Rounded(traced, stored.value_or(0), 2) + " kPa",
              kInterpolationRef);
}

// Writes each shaft slice's tr, Ns,i, trw and Nsw,i, building two term strings as it goes, then
// closes with sums taken from the run's shaft row.
void Shaft(const SheetInput& in, bool group, SheetWriter& w) {
    const CalculationContext& c = in.result.context;
    const std::string ns = group ? "Ns" : "Rs,cal = Ns";
    const std::string nsw = group ? "Nsw" : "Rs,t,cal = Nsw";
    const std::string nsAlone = group ? "Ns" : "Rs,cal", nswAlone = group ? "Nsw" : "Rs,t,cal";
    // Without a shaft row the shaft carries nothing, so both compression and tension resistance
    // are stated as zero.
    if (!in.shaftIndex) {
        w.Text(nsAlone + " = 0 kN (pobocznica bez oporu)");
        w.Text(nswAlone + " = 0 kN");
        return;
    }
    w.Text("Pobocznica, odcinki jak wyżej: trmax i trwmax równe t warstwy");
    std::string nsTerms, nswTerms;
    // ShaftRows runs from the shaft row; slices without a trace are skipped and add no term to
    // either sum.
    for (std::size_t i : ShaftRows(in, *in.shaftIndex)) {
        const CalcRow& r = in.result.calc[i];
        const LevelTrace* t = in.traceOf(r);
        if (!t)
            continue;
        const std::string label = SliceDepths(in, i) + ": ";
        // A slice whose Trmax is zero while its Tmax and Gm are not is stated as tr 0 in text
        // instead of a ramp.
        const bool noCompression =
            r.Trmax.value_or(0) == 0 && r.Tmax.value_or(0) != 0 && r.Gm.value_or(0) != 0;
        if (noCompression)
            w.Text(label + "tr = 0.00 kPa (nie niżej niż spąg świeżego nasypu lub warstw z tarciem "
                           "negatywnym)");
        else
            Ramp(label, "tr", r, r.Trmax, t->tr, r.Tr, w);
        const bool weak = InThickWeakRun(r);
        w.Formula("Ns,i = Ss·tr·U·h = " + Num(r.Ss, 1) + "·" + Num(r.Tr, 2) + "·" +
                      Num(c.shaft_perimeter, 3) + "·" + Num(r.H, 2) + " = " +
                      Rounded(t->ns, r.Ns.value_or(0), 2) + " kN" +
                      (weak ? " (nad spągiem warstwy nienośnej: poza Ns)" : ""),
                  kBaseRef);
        // trw gets its own ramp only when it or its cap differs from the compression values;
        // otherwise the tr line above already derives it.
        if (r.Trw != r.Tr || r.Trwmax != r.Trmax)
            Ramp(label, "trw", r, r.Trwmax, t->trw, r.Trw, w);
        w.Formula("Nsw,i = Sw·trw·U·h = " + Num(r.Sw, 1) + "·" + Num(r.Trw, 2) + "·" +
                      Num(c.shaft_perimeter, 3) + "·" + Num(r.H, 2) + " = " +
                      Rounded(t->nw, r.Nw.value_or(0), 2) + " kN",
                  kTensionRef);
        // Slices in a thick weak run add nothing to Ns. One whose SpagNie is at or below its own Z
        // clears the terms gathered so far: with slices 1 and 2 summed and slice 3 so marked, only
        // slices after 3 remain in Ns.
        if (weak) {
            if (Dec(r.SpagNie) >= Dec(r.Z))
                nsTerms.clear();
        } else {
            nsTerms += (nsTerms.empty() ? "" : " + ") + Num(r.Ns, 2);
        }
        // Tension keeps every traced slice, weak or not.
        nswTerms += (nswTerms.empty() ? "" : " + ") + Num(r.Nw, 2);
    }
    // The totals are the stored sums of the shaft row, not the terms added up here.
    const CalcRow& s = in.result.calc[*in.shaftIndex];
    if (nsTerms.empty())
        w.Text(nsAlone + " = 0 kN");
    else
        w.Formula(ns + " = Σ Ns,i = " + nsTerms + " = " + Num(s.Nssum, 2) + " kN", kBaseRef);
    if (nswTerms.empty())
        w.Text(nswAlone + " = 0 kN");
    else
        w.Formula(nsw + " = Σ Nsw,i = " + nswTerms + " = " + Num(s.Nwsum, 2) + " kN", kTensionRef);
}

// Writes trn and Tn,i for each slice down to the negative-friction bottom, then their sum as the
// drag load.
void Drag(const SheetInput& in, bool group, SheetWriter& w) {
    const CalculationContext& c = in.result.context;
    const std::string tn = group ? "|Tn|" : "Tn,k = |Tn|";
    // A missing or zero Tn means no drag on the length, so only the zero result is written.
    if (!in.out.Tn || *in.out.Tn == 0) {
        w.Text(std::string(group ? "|Tn|" : "Tn,k") +
               " = 0 kN (brak tarcia negatywnego na długości pala)");
        return;
    }
    w.Text("Tarcie negatywne ze współczynnikiem 1.0: trnmax równe tn warstwy");
    // The bottom is rounded to two decimals before slice depths are compared with it, so a slice
    // at that rounded depth is still included.
    const Decimal bottom = Dec(c.negative_friction_bottom).Round(2);
    std::string sum;
    for (std::size_t i : ShaftRows(in, in.calcIndex)) {
        const CalcRow& r = in.result.calc[i];
        const LevelTrace* t = in.traceOf(r);
        if (!t || Dec(r.Z) > bottom)
            continue;
        const std::string label = SliceDepths(in, i) + ": ";
        const std::string tmax = Num(r.Trnegmax, 2);
        const int kod = r.Kod.value_or(0);
        // For Kod 9 and 10 the full tn is stated without the depth ramp.
        if (kod == 9 || kod == 10)
            w.Text(label + "trn = " + Num(r.Trneg, 2) + " kPa (grunt organiczny: pełna wartość tn)",
                   kNegativeRef);
        else
            w.Formula(label + "trn = min(tn·zm/5; tn) = min(" + tmax + "·" + Num(MidDepth(r), 3) +
                          "/5; " + tmax + ") = " + Rounded(t->trneg, r.Trneg.value_or(0), 2) +
                          " kPa",
                      kNegativeRef);
        DragSliceLine(in, r, *t, w);
        sum += (sum.empty() ? "" : " + ") + Num(r.Tn, 2);
    }
    // The run keeps Tn as a negative value, so it is negated to show the drag as a positive load.
    w.Formula(tn + " = Σ Tn,i = " + sum + " = " + Num(-Dec(in.out.Tn), 2) + " kN", kNegativeRef);
}

}  // namespace

// Builds the sheet input of the characteristic run for one calculated length, or nothing when the
// length has no run or its rows cannot be found.
std::optional<SheetInput> CharacteristicInput(const SheetInput& project,
                                              const Ec7CalculatedLength& p) {
    if (!p.run)
        return std::nullopt;
    const CalculationResult& run = p.run->result;
    const auto rows = RowsOf(run, p);
    // The output row index also indexes the trace's lengths, so it must lie within them or no
    // input is built.
    if (!rows || rows->first >= p.run->trace.lengths.size())
        return std::nullopt;
    // Run, trace and the located rows come from the characteristic run; project data, separator
    // and overrides stay the project's.
    return SheetInput{project.project,
                      run,
                      p.run->trace,
                      run.output[rows->first],
                      p.run->trace.lengths[rows->first],
                      rows->second,
                      ShaftRowOf(run.context, run.calc, rows->second),
                      project.separator,
                      project.overrides};
}

// Writes base, shaft and drag in this order under one heading line, taking the group flag from the
// run's context.
void WriteCharacteristicDerivation(const SheetInput& project, const SheetInput& in,
                                   SheetWriter& w) {
    const bool group = in.result.context.group;
    w.Text("Warstwy z γm 1.0: qrmax i trmax równe q i t warstwy (parametry normowe warstw), m 1.0");
    Base(project, in, group, w);
    Shaft(in, group, w);
    Drag(in, group, w);
}

}  // namespace tervana::sheet
