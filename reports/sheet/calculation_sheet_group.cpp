// The calculation sheet of a pile group: the stress zone level by level with m1 and m1w, m2,
// mn of negative friction, and the substitute foundation compared with the group.
#include "engine/group_coefficients.h"
#include "engine/numbers.h"
#include "engine/shaft_resistance.h"
#include "reports/sheet/calculation_sheet_parts.h"
#include "reports/sheet/sheet_numbers.h"

namespace tervana::sheet {

namespace {

// A zone kind with no entry, including Counts, gives an empty reason.
const char* ZoneReason(ZoneSlice z) {
    switch (z) {
        case ZoneSlice::AboveHead:
            return "nie poniżej spodu zwieńczenia";
        case ZoneSlice::NegativeFriction:
            return "w strefie tarcia negatywnego";
        case ZoneSlice::Fill:
            return "w świeżym nasypie";
        case ZoneSlice::DrivenNonCohesive:
            return "grunt niespoisty wokół pala wbijanego";
        case ZoneSlice::Counts:
            break;
    }
    return "";
}

// ΣRi written as what it is, the radius above less d/2: "(0.31 − 0.30)"; 0.00 at the first
// level.
std::string ZoneSumAboveTerms(const SheetInput& in, std::size_t i, bool tension) {
    // The first level has nothing above it, so its sum is zero.
    if (i == 0)
        return Num(Decimal(), 2);
    const CalcRow& above = in.result.calc[i - 1];
    // The radius above already contains d/2, so it is subtracted again to leave the summed
    // increments.
    return "(" + Num(tension ? above.SumRw : above.SumR, 2) + " − " +
           Num(Dec(in.result.context.srednica) * 0.5_d, 2) + ")";
}

// Ri (Riw) and R (Rw) of one level whose slice widens the zone.
void ZoneStep(const SheetInput& in, std::size_t i, bool tension, SheetWriter& w) {
    const CalcRow& r = in.result.calc[i];
    const LevelTrace* t = in.traceOf(r);
    const std::string s = tension ? "w" : "";
    const OptD& ri = tension ? r.Riw : r.Ri;
    const OptD& radius = tension ? r.SumRw : r.SumR;
    const std::string half = Num(Dec(in.result.context.srednica) * 0.5_d, 2);
    const std::string& zoneRef = tension ? kTensionZoneRef : kZoneRef;
    // Tension widens the zone by 0.1·h, compression by h·tgα, with the tangent from the level's
    // Kod and ID or IL.
    if (tension)
        w.Formula("Riw = 0.1·h = 0.1·" + Num(r.H, 2) + " ≈ " + Num(ri, 3) + " m", zoneRef);
    else
        w.Formula("Ri = h·tgα = " + Num(r.H, 2) + "·" +
                      Num(TanSpreadAngle(r.Kod.value_or(0), Dec(r.IDIL)), 3) + " ≈ " + Num(ri, 3) +
                      " m",
                  zoneRef);
    // A restarting level resets the radius to d/2 and ignores the increments above.
    if (t && t->zoneRestarts)
        w.Formula("R" + s + " = d/2 = " + Num(in.result.context.srednica, 2) + "/2 = " + half +
                      " m (poziom w warstwie nienośnej grubszej niż 0.5 m: strefa od nowa)",
                  zoneRef);
    else
        w.Formula("R" + s + " = Ri" + s + " + ΣRi" + s + " + d/2 = " + Num(ri, 3) + " + " +
                      ZoneSumAboveTerms(in, i, tension) + " + " + half + " ≈ " + Num(radius, 2) +
                      " m",
                  zoneRef);
}

// The stress zone from the top level down to the base: the levels whose slices widen it one
// by one, the others in runs that keep the radius (or start it again in a weak run).
void ZoneLevels(const SheetInput& in, SheetWriter& w) {
    const std::vector<CalcRow>& calc = in.result.calc;
    const CalculationContext& c = in.result.context;
    w.Formula("d/2 = " + Num(c.srednica, 2) + "/2 = " + Num(Dec(c.srednica) * 0.5_d, 2) + " m");
    w.Text(
        "Promień strefy na każdym poziomie: Ri + ΣRi + d/2 zaokrąglone do 0.01 m, ΣRi to "
        "promień poziomu powyżej bez d/2; przyrost Ri: h·tgα przy wciskaniu, 0.1·h przy "
        "wyciąganiu",
        kZonesRef);
    // A level without a trace counts as widening, and its restart flag is false.
    auto zoneOf = [&](std::size_t k) {
        const LevelTrace* t = in.traceOf(calc[k]);
        return std::pair(t ? t->zone : ZoneSlice::Counts, t && t->zoneRestarts);
    };
    // The last level is the base row or the final calc row, whichever comes first.
    const std::size_t last = std::min(in.calcIndex, calc.size() - 1);
    // The index advances inside the body, by a whole run or by one widening level.
    for (std::size_t i = 0; i <= last;) {
        const auto [zone, restarts] = zoneOf(i);
        if (zone != ZoneSlice::Counts) {
            // A run of levels that add nothing: one line with the radius they keep.
            std::size_t j = i;
            // A run continues while the next level has the same zone kind and the same restart
            // flag, and never past last.
            while (j < last && zoneOf(j + 1) == zoneOf(i))
                ++j;
            // The radii shown are the last level's in the run, the values it hands to the level
            // below.
            w.Text(std::string(j > i ? "Poziomy Z " : "Poziom Z ") + Depth(calc[i].Z) +
                   (j > i ? "–" + Depth(calc[j].Z) : "") + " m ppt (" + ZoneReason(zone) +
                   "): Ri 0, Riw 0" +
                   (restarts ? "; w warstwie nienośnej grubszej niż 0.5 m strefa od nowa, R i Rw "
                               "równe d/2"
                             : "") +
                   "; R " + Num(calc[j].SumR, 2) + " m, Rw " + Num(calc[j].SumRw, 2) + " m");
            i = j + 1;
            continue;
        }
        // A widening level gets its soil and spread angle, then both the compression and tension
        // steps.
        const CalcRow& r = calc[i];
        const SpreadAngle a = SpreadAngleOf(r.Kod.value_or(0), Dec(r.IDIL));
        w.Subheading(LevelName(r) + ", h " + Num(r.H, 2) + " m, " + SoilOf(r) +
                     ": tgα = " + Num(a.tangent, 3) + " (" + a.range + ")");
        ZoneStep(in, i, false, w);
        ZoneStep(in, i, true, w);
        ++i;
    }
}

// r/R and m1 (m1w) at the base by the curve of table 8, or 1 for a base at least 1 m into
// dense coarse or stiff cohesive soil (compression only).
void ZoneCoefficient(const SheetInput& in, bool tension, SheetWriter& w) {
    const CalculationContext& c = in.result.context;
    const CalcRow& row = in.base();
    const LevelTrace* t = in.traceOf(row);
    const std::string s = tension ? "w" : "";
    const OptD& radius = tension ? row.SumRw : row.SumR;
    const OptD& ratio = tension ? row.R_rw : row.R_r;
    const OptD& m1 = tension ? row.M1w : row.M1;
    const std::string rr = "r/R" + s;
    // The ratio line is written only for a nonzero radius; a zero radius leads to m1 1.00 below.
    if (!Dec(radius).IsZero())
        w.Formula(rr + " = " + Num(c.spacing, 2) + "/" + Num(radius, 2) + " ≈ " + Num(ratio, 2),
                  kGroupRef);
    if (!tension) {
        const Decimal dense = Dec(row.NiespoZag), stiff = Dec(row.SpoZwa);
        w.Text(
            "Podstawa w gruncie niespoistym zagęszczonym (żwir, pospółka, piasek gruby lub "
            "średni, ID ≥ 0.67) na długości " +
            Num(dense, 2) + " m, w gruncie spoistym zwartym (IL < 0) na długości " + Num(stiff, 2) +
            " m");
        // Either length of at least 1 m sets m1 to 1.00 and skips the table entirely; this applies
        // to compression only.
        if (dense >= 1 || stiff >= 1) {
            w.Formula("m1 = 1.00: podstawa co najmniej 1 m w takim gruncie (" +
                          Compare(dense >= 1 ? dense : stiff, "≥", 1, "m", 2) + ")",
                      kGroupRef);
            return;
        }
        // The longer of the two lengths is compared, so the note holds for both.
        w.Formula(Compare(std::max(dense, stiff), "<", 1, "m", 2) + ": m1 z tablicy 8 według r/R");
    }
    const Decimal x = Dec(ratio);
    // The curve value comes from the trace; without one a zero Decimal stands beside the stored
    // m1.
    const Decimal curve = t ? (tension ? t->m1w : t->m1) : Decimal();
    const std::string name = "m1" + s;
    const std::string ref = Ref("p. 3.1, 3.2, tabl. 8");
    // Above 2 the value is 1.00, below 0.6 it is 0.45, and between them the curve applies: r/R
    // 1.00 gives −0.2499 + 1.0375 − 0.0794 = 0.7082, shown as 0.71.
    if (x > 2 || Dec(radius).IsZero())
        w.Text(name + " = 1.00 (" + rr + " > 2)", ref);
    else if (x < 0.6_d)
        w.Text(name + " = 0.45 (" + rr + " < 0.6)", ref);
    else
        w.Formula(name + " = −0.2499·(" + rr + ")² + 1.0375·(" + rr + ") − 0.0794 = −0.2499·" +
                      Num(x, 2) + "·" + Num(x, 2) + " + 1.0375·" + Num(x, 2) +
                      " − 0.0794 = " + Rounded(curve, m1.value_or(0), 2),
                  ref);
}

// m2 of the level with its case.
void M2Line(const SheetInput& in, SheetWriter& w) {
    const CalculationContext& c = in.result.context;
    const CalcRow& row = in.base();
    const LevelTrace* t = in.traceOf(row);
    const std::string ref = Ref("p. 3.2");
    const std::string r = Num(c.spacing, 2), d = Num(c.srednica, 2);
    // A missing trace is treated as a pile that is not driven, so m2 is 1.00.
    const M2Case why = t ? t->m2Case : M2Case::NotDriven;
    w.Text("m2 < 1 dotyczy pali wbijanych w piaski luźne (grunt niespoisty, ID < 0.33)", ref);
    // These three cases settle m2 at 1.00 before any spacing is compared.
    switch (why) {
        case M2Case::NotDriven:
            w.Text("m2 = 1.00: pal nie jest wbijany", ref);
            return;
        case M2Case::Cohesive:
            w.Text("m2 = 1.00: grunt przy podstawie (" + SoilOf(row) + ") nie jest niespoisty",
                   ref);
            return;
        case M2Case::NotLoose:
            w.Text("m2 = 1.00: ID " + Num(row.IDIL, 2) + " ≥ 0.33 (" + SoilOf(row) + ")", ref);
            return;
        default:
            break;
    }
    // The three diameter multiples are written first so that each spacing case can refer to them.
    const Decimal rr = Dec(c.spacing), dd = Dec(c.srednica);
    w.Formula("4·d = 4·" + d + " = " + Num(4 * dd, 2) + " m");
    w.Formula("3·d = 3·" + d + " = " + Num(3 * dd, 2) + " m");
    w.Formula("2.5·d = 2.5·" + d + " = " + Num(2.5_d * dd, 2) + " m");
    switch (why) {
        case M2Case::Wide:
            // The comparison, then m2 on a line of its own, as every other case states it.
            w.Formula("r ≥ 4·d: " + Compare(rr, "≥", 4 * dd, "m", 2));
            w.Text("m2 = 1.00: r ≥ 4·d", ref);
            break;
        case M2Case::Formula1:
        case M2Case::Formula2: {
            // 3·d ≤ r < 4·d: 1.6 − 0.15·r/d; 2.5·d ≤ r < 3·d: 2.05 − 0.3·r/d
            const bool wider = why == M2Case::Formula1;
            // For d 0.40 and r 1.40, 1.20 ≤ 1.40 < 1.60 selects the first formula: 1.6 − 0.15·3.5
            // = 1.075. A trace is present here because a missing one ends as NotDriven.
            const Decimal low = wider ? 3 * dd : 2.5_d * dd, high = wider ? 4 * dd : 3 * dd;
            w.Formula(std::string(wider ? "3·d ≤ r < 4·d: " : "2.5·d ≤ r < 3·d: ") +
                      Compare(low, "≤", rr, "m", 2) + ", " + Compare(rr, "<", high, "m", 2));
            w.Formula(std::string(wider ? "m2 = 1.6 − 0.15·r/d = 1.6 − 0.15·"
                                        : "m2 = 2.05 − 0.3·r/d = 2.05 − 0.3·") +
                          r + "/" + d + " = " + Rounded(t->m2, row.M2.value_or(0), 2),
                      ref);
            break;
        }
        default:
            // Any remaining case is taken as r below 2.5·d, with m2 1.30.
            w.Formula("r < 2.5·d: " + Compare(rr, "<", 2.5_d * dd, "m", 2));
            w.Text("m2 = 1.30: r < 2.5·d", ref);
            break;
    }
}

// σ at the level rn was taken at: the intervals above it, grouped where the soil and the unit
// weight stay the same, with the unit weight each one weighs with.
void Overburden(const SheetInput& in, const CalcRow& at, const LevelTrace& t, SheetWriter& w) {
    const std::vector<CalcRow>& calc = in.result.calc;
    const std::optional<double> water = in.trace.waterLevel;
    std::string terms;
    // Intervals run from the top through the level at which rn was taken, compared as decimals.
    for (std::size_t i = 0; i < calc.size() && Dec(calc[i].Z) <= Dec(at.Z);) {
        const LevelTrace* ti = in.traceOf(calc[i]);
        const bool submerged = ti && ti->submerged;
        std::size_t j = i;
        Decimal h = Dec(calc[i].H);
        // Consecutive rows join one interval while their Nr, unit weight and submerged flag all
        // match; a change in any starts a new interval.
        while (j + 1 < calc.size() && Dec(calc[j + 1].Z) <= Dec(at.Z) &&
               calc[j + 1].Nr == calc[i].Nr && calc[j + 1].Gamma == calc[i].Gamma) {
            const LevelTrace* tj = in.traceOf(calc[j + 1]);
            if ((tj && tj->submerged) != submerged)
                break;
            h += Dec(calc[++j].H);
        }
        // An interval's top is the Z of the row above it, or ground level for the first row.
        const OptD top = i > 0 ? calc[i - 1].Z : OptD(0.0);
        const std::string gamma =
            std::string(submerged ? "γ'" : "γ") + " " + Num(calc[i].Gamma, 1) + " kN/m3";
        // The note about the water table appears only when the trace has a water level.
        w.Text("Z " + Depth(top) + "–" + Depth(calc[j].Z) + " m ppt, " + SoilOf(calc[i]) + ": h " +
               Num(h, 2) + " m, " + gamma +
               (!water      ? ""
                : submerged ? " (poniżej zwierciadła wody)"
                            : " (nad zwierciadłem wody)"));
        // Each term is the grouped thickness times the unit weight shown for that interval.
        terms += (terms.empty() ? "" : " + ") + Num(h, 2) + "·" + Num(calc[i].Gamma, 1);
        i = j + 1;
    }
    w.Formula("σ = Σ h·γ = " + terms + " = " + Rounded(t.sigma, at.Sigma.value_or(0), 2) + " kPa");
}

// The slices of the substitute foundation's shaft, each on one line: NsFz,i, NswFz,i and in
// the negative-friction layers TnFz,i.
void SubstituteShaft(const SheetInput& in, SheetWriter& w) {
    const CalculationContext& c = in.result.context;
    const std::string l = Num(c.fz_perimeter, 2);
    // Rounded like the drag bottom, so the TnFz slices are the ones the pile's drag derivation
    // used.
    const Decimal frictionBottom = Dec(c.negative_friction_bottom).Round(2);
    std::string ns, nsw, tn;
    std::optional<double> restart;
    w.Subheading("Pobocznica fundamentu zastępczego: odcinki jak dla pala, obwód L zamiast U");
    for (std::size_t i : ShaftRows(in, in.calcIndex)) {
        const CalcRow& r = in.result.calc[i];
        const LevelTrace* t = in.traceOf(r);
        if (!t)
            continue;
        const std::string slice = "Odcinek " + SliceDepths(in, i) + ": ";
        w.Formula(slice + "NsFz,i = Ss·tr·L·h = " + Num(r.Ss, 1) + "·" + Num(r.Tr, 2) + "·" + l +
                  "·" + Num(r.H, 2) + " = " + Rounded(t->nsFz, r.NsFz.value_or(0), 2) + " kN",
                  kBaseRef);
        w.Formula(slice + "NswFz,i = Sw·trw·L·h = " + Num(r.Sw, 1) + "·" + Num(r.Trw, 2) + "·" + l +
                  "·" + Num(r.H, 2) + " = " + Rounded(t->nwFz, r.NwFz.value_or(0), 2) + " kN",
                  kTensionRef);
        // A slice adds TnFz only above the rounded bottom, and only when a bottom exists at all.
        if (Dec(r.Z) <= frictionBottom && c.negative_friction_bottom > 0) {
            w.Formula(slice + "TnFz,i = Ss·trn·L·h = " + Num(r.Ss, 1) + "·" + Num(r.Trneg, 2) +
                      "·" + l + "·" + Num(r.H, 2) + " = " +
                      Rounded(t->tnFz, r.TnFz.value_or(0), 2) + " kN",
                      kNegativeRef);
            tn += (tn.empty() ? "" : " + ") + Num(r.TnFz, 2);
        }
        // The weak-run rule is the same as for the pile's shaft; the last restart depth is also
        // kept for the heading of the sums.
        if (InThickWeakRun(r)) {
            if (Dec(r.SpagNie) >= Dec(r.Z)) {
                ns.clear();
                restart = r.SpagNie;
            }
        } else {
            ns += (ns.empty() ? "" : " + ") + Num(r.NsFz, 2);
        }
        nsw += (nsw.empty() ? "" : " + ") + Num(r.NwFz, 2);
    }
    // The totals are the base row's stored sums.
    const CalcRow& row = in.base();
    w.Subheading(std::string("Sumy odcinków od spodu zwieńczenia do podstawy") +
                 (restart ? " (NsFz: odcinki poniżej " + Depth(restart) + " m ppt)" : ""));
    if (ns.empty())
        w.Text("NsFz = 0 kN");
    else
        w.Formula("NsFz = Σ NsFz,i = " + ns + " = " + Num(row.NssumFz, 2) + " kN", kBaseRef);
    if (nsw.empty())
        w.Text("NswFz = 0 kN");
    else
        w.Formula("NswFz = Σ NswFz,i = " + nsw + " = " + Num(row.NwsumFz, 2) + " kN",
                  kTensionRef);
    // The TnFz total appears only when at least one slice lay in the negative-friction zone.
    if (!tn.empty())
        w.Formula("TnFz = Σ TnFz,i = " + tn + " = " + Num(-Dec(row.TnsumFz), 2) + " kN",
                  kNegativeRef);
}

// qrFz and NpFz of the substitute foundation's base (with the layer below at a boundary).
void SubstituteBase(const SheetInput& in, SheetWriter& w) {
    const CalculationContext& c = in.result.context;
    const CalcRow& row = in.base();
    const LevelTrace* t = in.traceOf(row);
    const std::string p = Num(c.fz_area, 2);
    // The same lines serve both layers; s is empty for the base layer and "2" for the layer below.
    auto base = [&](const std::string& s, double qrmax, const BaseTrace& bt, double qr, double sp,
                    double np) {
        const std::string q = Num(qrmax, 2);
        w.Formula("qr" + s + "Fz = " +
                  Interpolated(
                      "qrmax" + s + "·(Z − RzHz)/hcFz",
                      q + "·(" + Depth(row.Z) + " − " + Depth(row.RzHz) + ")/" + Exact(bt.span, 3),
                      bt.qr, Dec(qrmax), q) +
                  " = " + Rounded(bt.qr, qr, 2) + " kPa",
                  kInterpolationRef);
        w.Formula("Np" + s + "Fz = Sp" + s + "·qr" + s + "Fz·P = " + Num(sp, 1) + "·" + Num(qr, 2) +
                  "·" + p + " = " + Rounded(bt.np, np, 2) + " kN",
                  kBaseRef);
    };
    // No trace or no length gives a zero base, as for the pile.
    if (!t || in.out.L.value_or(0) <= 0) {
        w.Text("NpFz = 0 kN (podstawa na poziomie spodu zwieńczenia)");
        return;
    }
    w.Text("qrmax = " + Num(row.Qrmax, 2) + " kPa (jak dla podstawy pala)");
    base("", row.Qrmax.value_or(0), t->baseFz, row.QrFz.value_or(0), row.Sp.value_or(0),
         row.NpFz.value_or(0));
    // The second layer is derived only at a boundary whose trace below exists; the chosen NpFz is
    // the output row's value.
    if (row.P.value_or(0) == 2 && t->belowFz) {
        base("2", row.Qrmax2.value_or(0), *t->belowFz, row.Qr2Fz.value_or(0), row.Sp2.value_or(0),
             row.Np2Fz.value_or(0));
        w.Text("NpFz = " + Num(in.out.NpFz, 2) +
               " kN: wartość warstwy wybranej dla podstawy pala (mniejsze z Np i Np2)");
    }
}

}  // namespace

// mn of negative friction: the radius rn from Tn and σ, then the expression before min(…; 1).
void NegativeFrictionFactor(const SheetInput& in, SheetWriter& w) {
    const CalculationContext& c = in.result.context;
    const CalcRow& row = in.base();
    const LevelTrace* t = in.traceOf(row);
    // mn needs the traced rn and mn and the stored Mn; if any is missing, only the no-friction
    // note is written.
    if (!(t && t->rn && t->mn && row.Mn)) {
        w.Text("mn: brak tarcia negatywnego", kMnRef);
        return;
    }
    // The level is the last calc row whose Z equals rnFrom exactly; with no match nothing more is
    // written.
    const CalcRow* from = nullptr;
    for (const CalcRow& r : in.result.calc)
        if (r.Z.value_or(0) == t->rnFrom)
            from = &r;
    if (!from)
        return;
    const LevelTrace* tf = in.traceOf(*from);
    w.Subheading("Współczynnik tarcia negatywnego mn: Tn i σ z poziomu " + LevelName(*from));
    // σ is itemised only when that level has a trace; rn and mn are written either way.
    if (tf)
        Overburden(in, *from, *tf, w);
    const std::string rn = Exact(*t->rn, 3);
    // Tnsum is stored as a negative value and is negated here.
    w.Formula("rn = √(Tn/σ/π) = √(" + Num(-Dec(from->Tnsum), 2) + "/" + Num(from->Sigma, 2) +
                  "/3.14159) = " + rn + " m",
              kMnRef);
    const std::string b = Num(c.group_width, 2), a = Num(c.group_length, 2);
    w.Formula("(2·rn + B)·(2·rn + A)/(n·π·rn·rn) = (2·" + rn + " + " + b + ")·(2·" + rn + " + " +
                  a + ")/(" + std::to_string(c.pile_count) + "·3.14159·" + rn + "·" + rn +
                  ") = " + Exact(*t->mn, 2),
              kMnRef);
    // Capped at 1: an expression of 1.37 gives mn 1, while 0.82 stays 0.82.
    const Decimal mn = *t->mn < 1 ? *t->mn : Decimal(1);
    w.Formula("mn = min((2·rn + B)·(2·rn + A)/(n·π·rn·rn); 1) = min(" + Exact(*t->mn, 2) +
                  "; 1) = " + Rounded(mn, row.Mn.value_or(0), 2),
              kMnRef);
}

// Writes the zone radii first, then m1 and m1w, which read the base radius, then m2 and mn.
void WriteGroup(const SheetInput& in, SheetWriter& w) {
    w.Heading("Współczynniki grupy pali");
    w.Subheading("Promień strefy naprężeń wokół pala, poziom po poziomie");
    ZoneLevels(in, w);
    w.Subheading("Współczynnik m1 przy wciskaniu (poziom podstawy)");
    ZoneCoefficient(in, false, w);
    w.Subheading("Współczynnik m1w przy wyciąganiu (poziom podstawy)");
    ZoneCoefficient(in, true, w);
    w.Subheading("Współczynnik m2");
    M2Line(in, w);
    NegativeFrictionFactor(in, w);
}

void WriteSubstituteFoundation(const SheetInput& in, SheetWriter& w) {
    const CalculationContext& c = in.result.context;
    const OutputRow& o = in.out;
    const CalcRow& row = in.base();
    const LengthTrace& t = in.length;
    w.Heading("Fundament zastępczy i nośność grupy pali");
    const std::string a = Num(c.group_length, 2), b = Num(c.group_width, 2), d = Num(c.srednica, 2);
    // For A 2.00, B 1.20 and d 0.40: L = 2·2.40 + 2·1.60 = 8.00 m and P = 2.40·1.60 = 3.84 m².
    w.Formula("L = 2·(A + d) + 2·(B + d) = 2·(" + a + " + " + d + ") + 2·(" + b + " + " + d +
              ") = " + Num(c.fz_perimeter, 2) + " m");
    w.Formula("P = (A + d)·(B + d) = (" + a + " + " + d + ")·(" + b + " + " + d +
              ") = " + Num(c.fz_area, 2) + " m²");
    const std::string dfz = Exact(in.trace.substituteDiameter, 2);
    w.Formula("Dfz = √(4·A·B/π) = √(4·" + a + "·" + b + "/3.14159) = " + dfz + " m");
    w.Formula("hcFz = 10·√(Dfz/0.4) = 10·√(" + dfz +
              "/0.4) = " + Exact(in.result.context.substitute_span, 3) + " m",
              kInterpolationRef);
    // The base and the shaft sums come before the capacity, which uses them.
    SubstituteBase(in, w);
    SubstituteShaft(in, w);
    const std::string m = Num(c.m_factor, 1);
    // TnsumFz is stored negative; when it is zero, the mn·TnFz term is left out of both the
    // expression and the numbers.
    const Decimal tnFz = -Dec(row.TnsumFz);
    w.Subheading("Nośność fundamentu zastępczego");
    w.Formula("NtFz = m·(NsFz + NpFz)" + std::string(tnFz.IsZero() ? "" : " − mn·TnFz") + " = " +
              m + "·(" + Num(row.NssumFz, 2) + " + " + Num(o.NpFz, 2) + ")" +
              (tnFz.IsZero() ? "" : " − " + Num(row.Mn, 2) + "·" + Num(tnFz, 2)) + " = " +
              Rounded(t.ntFz, o.NtFz.value_or(0), 2) + " kN",
              kBaseRef);
    w.Formula("NwFz = m·NswFz = " + m + "·" + Num(row.NwsumFz, 2) + " = " +
              Rounded(t.nwFz, o.NwFz.value_or(0), 2) + " kN",
              kTensionRef);
    w.Subheading("Porównanie grupy pali z fundamentem zastępczym");
    const std::string n = std::to_string(c.pile_count);
    w.Formula("n·Ntgr = " + n + "·" + Num(o.Ntgr, 2) + " = " + Value(o.NNtgr, 2) + " kN");
    w.Formula("n·Nwgr = " + n + "·" + Num(o.Nwgr, 2) + " = " + Value(o.NNwgr, 2) + " kN");
    // Compare sets holds for each comparison in turn, so it is read immediately after each call.
    bool holds = false;
    const std::string compression = Compare(Dec(o.NNtgr), "≤", Dec(o.NtFz), "kN", 2, &holds);
    w.Formula("n·Ntgr ≤ NtFz: " + compression +
              (holds ? " (warunek spełniony)" : " (warunek niespełniony)"));
    const std::string tension = Compare(Dec(o.NNwgr), "≤", Dec(o.NwFz), "kN", 2, &holds);
    w.Formula("n·Nwgr ≤ NwFz: " + tension +
              (holds ? " (warunek spełniony)" : " (warunek niespełniony)"));
    // When no note is stored, an empty text is written.
    w.Text(o.Uwaga3.value_or(""));
}

}  // namespace tervana::sheet
