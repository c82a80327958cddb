// The calculation sheet from the base down to the verdict: base, shaft, negative friction,
// group coefficients, capacities and the normative conditions of one pile length.
#include "engine/geometry.h"
#include "engine/group_coefficients.h"
#include "engine/length_verdict.h"
#include "engine/levels.h"
#include "engine/numbers.h"
#include "engine/shaft_resistance.h"
#include "engine/soil_catalogue.h"
#include "reports/sheet/calculation_sheet_parts.h"
#include "reports/sheet/sheet_numbers.h"

namespace tervana::sheet {

namespace {

std::string SoilOf(const CalcRow& r) {
    return SoilName(r.Nr.value_or(1)).value_or("grunt");
}

// A unit resistance interpolated from RzHz, limited to 0 … its maximum (symbol `maxSymbol`,
// value `vmaxText`), as the run limited it.
std::string Interpolated(const std::string& symbols, const std::string& numbers, const Decimal& v,
                         const Decimal& vmax, const std::string& vmaxText) {
    const std::string maxSymbol = symbols.substr(0, symbols.find("·"));
    if (v == vmax && !vmax.IsZero())
        return "min(" + symbols + "; " + maxSymbol + ") = min(" + numbers + "; " + vmaxText + ")";
    if (v.IsZero())
        return "max(" + symbols + "; 0) = max(" + numbers + "; 0)";
    return symbols + " = " + numbers;
}

// The critical depth: 10 m, or 10 (13 for bored piles) times √(D'/0.4).
void CriticalDepth(const SheetInput& in, const CalcRow& soil, const Decimal& span, SheetWriter& w,
                   const std::string& symbol) {
    const CalculationContext& c = in.result.context;
    const Decimal factor = critical_depth_from_root(soil.Kod.value_or(0), Dec(soil.IDIL), 1,
                                                    in.project.pileType, in.project.pileTechnology);
    if (span == 10 && factor == 10 && (soil.Kod.value_or(0) > 4 || Dec(soil.IDIL) < 0.33_d)) {
        w.Text(symbol + " = 10 m (grunt spoisty lub ID < 0.33)", Ref("p. 2.2.4"));
        return;
    }
    w.Formula(symbol + " = " + Num(factor) + "·√(D'/0.4) = " + Num(factor) + "·√(" +
                  Num(c.srednica_sprowadzona, 3) + "/0.4) = " + Exact(span, 3) + " m",
              Ref("p. 2.2.4"));
}

// qr and Np of a base in the soil of `soil` with the values `q`, `sp`, `np` of the row.
void BaseCapacity(const SheetInput& in, const CalcRow& soil, const BaseTrace& t, double qrmax,
                  double qr, double sp, double np, const std::string& suffix, SheetWriter& w) {
    const CalcRow& row = in.base();
    const std::string hc = "hc" + suffix;
    CriticalDepth(in, soil, t.span, w, hc);
    const std::string q = Num(qrmax, 2);
    w.Formula("qr" + suffix + " = " +
                  Interpolated(
                      "qrmax" + suffix + "·(Z − RzHz)/" + hc,
                      q + "·(" + Num(row.Z, 2) + " − " + Num(row.RzHz, 2) + ")/" + Exact(t.span, 3),
                      t.qr, Dec(qrmax), q) +
                  " = " + Rounded(t.qr, qr, 2) + " kPa",
              Ref("p. 2.2.4"));
    w.Formula("Np" + suffix + " = Sp" + suffix + "·qr" + suffix + "·Ap = " + Num(sp, 1) + "·" +
                  Num(qr, 2) + "·" + Num(in.result.context.base_area, 3) + " = " +
                  Rounded(t.np, np, 2) + " kN",
              Ref("p. 2.2.1.a"));
}

// "Odcinek 1.50–2.40 m ppt (Piasek drobny): h 0.90 m, zm 1.950 m": the slice of the shaft
// between the level above and the level of Calc row i.
std::string SliceTitle(const SheetInput& in, std::size_t i, const Decimal& zm) {
    const CalcRow& r = in.result.calc[i];
    const OptD top = i > 0 ? in.result.calc[i - 1].Z : OptD(0.0);
    return "Odcinek " + Num(top, 2) + "–" + Num(r.Z, 2) + " m ppt (" + SoilOf(r) + "): h " +
           Num(r.H, 2) + " m, zm " + Num(zm, 3) + " m";
}

}  // namespace

void WriteBase(const SheetInput& in, SheetWriter& w) {
    const CalcRow& row = in.base();
    w.Heading("Opór podstawy pala");
    if (in.out.L.value_or(0) <= 0) {
        w.Text("Np = 0 kN (podstawa na poziomie głowicy pala)");
        return;
    }
    const LevelTrace* t = in.trace.LevelAt(row.Z.value_or(0));
    const bool adopted = row.P.value_or(0) == 1 && t && t->below;
    const CalcRow& soil = adopted ? in.result.calc[in.calcIndex + 1] : row;
    w.Subheading("Podstawa Z " + Num(row.Z, 2) + " m ppt w warstwie: " + SoilOf(soil) +
                 (adopted ? " (granica warstw tego samego gruntu: wartości warstwy poniżej)" : ""));
    if (row.Qrmax.value_or(0) == 0) {
        w.Text("qrmax = 0 kPa (podstawa w nasypie, w strefie tarcia negatywnego lub nad głowicą)",
               Ref("p. 2.2.1.a"));
    } else if (adopted) {
        w.Text("qrmax = " + Num(row.Qrmax, 2) + " kPa (warstwa poniżej granicy)",
               Ref("p. 2.2.1.a"));
    } else if (t && t->baseRecomputed) {
        w.Text("qrmax = " + Num(row.Qrmax, 2) +
                   " kPa: przyjęto opór warstwy słabszej (analiza warunków normowych)",
               Ref("p. 2.2.1.a"));
    } else {
        w.Formula("qrmax = γm·q = " + Num(row.Gm, 2) + "·" + Num(row.Qmax, 2) + " " + "≈ " +
                      Num(row.Qrmax, 2) + " kPa",
                  Ref("p. 2.2.1.a"));
    }
    if (t)
        BaseCapacity(in, soil, adopted ? *t->below : t->base, row.Qrmax.value_or(0),
                     row.Qr.value_or(0), row.Sp.value_or(0), row.Np.value_or(0), "", w);
    if (row.P.value_or(0) == 2 && t && t->below) {
        const CalcRow& next = in.result.calc[in.calcIndex + 1];
        w.Text("Podstawa na granicy warstw: sprawdzenie warstwy poniżej (" + SoilOf(next) +
                   "), Sp2 " + Num(row.Sp2, 1) + " z tablicy 4",
               Ref("p. 2.2.1.a"));
        w.Text("qrmax2 = " + Num(row.Qrmax2, 2) + " kPa (warstwa poniżej)");
        BaseCapacity(in, next, *t->below, row.Qrmax2.value_or(0), row.Qr2.value_or(0),
                     row.Sp2.value_or(0), row.Np2.value_or(0), "2", w);
        w.Formula("Np = min(Np; Np2) = min(" + Num(row.Np, 2) + "; " + Num(row.Np2, 2) +
                      ") = " + Num(in.out.Np, 2) + " kN",
                  Ref("p. 2.2.1.a"));
    }
}

void WriteShaft(const SheetInput& in, SheetWriter& w) {
    const CalculationContext& c = in.result.context;
    w.Heading("Opór pobocznicy pala");
    // With an expanded base the shaft ends 2·D' above the base.
    if (c.expanded_base)
        w.Formula("Zs = Z − 2·D' = " + Num(in.base().Z, 2) + " − 2·" +
                      Num(c.srednica_sprowadzona, 3) + " ≈ " +
                      Num((Dec(in.base().Z) - 2 * Dec(c.srednica_sprowadzona)).Round(2), 2) +
                      " m ppt (koniec pobocznicy: bez oporu na 2·D' nad poszerzoną podstawą)",
                  "PN-83/B-02482");
    if (!in.shaftIndex) {
        w.Text(
            "Strefa 2·D' nad podstawą sięga głowicy: pobocznica bez oporu i bez tarcia "
            "negatywnego");
        w.Text("Ns = 0 kN");
        w.Text("Nsw = 0 kN");
        return;
    }
    const std::size_t last = *in.shaftIndex;
    std::string ns, nsw;
    for (std::size_t i : ShaftRows(in, last)) {
        const CalcRow& r = in.result.calc[i];
        const LevelTrace* t = in.trace.LevelAt(r.Z.value_or(0));
        if (!t)
            continue;
        const Decimal zm = Dec(r.Z) - Dec(r.H) * 0.5_d;
        w.Subheading(SliceTitle(in, i, zm));
        // tr or trw: the maximum interpolated from RzHz over 5 m at the slice's mid-depth.
        const auto ramp = [&](const std::string& name, const OptD& vmax, const Decimal& traced,
                              const OptD& stored, const char* clause) {
            const std::string max = Num(vmax, 2);
            w.Formula(name + " = " +
                          Interpolated(name + "max·(zm − RzHz)/5",
                                       max + "·(" + Num(zm, 3) + " − " + Num(r.RzHz, 2) + ")/5",
                                       traced, Dec(vmax), max) +
                          " = " + Rounded(traced, stored.value_or(0), 2) + " kPa",
                      Ref(clause));
        };
        if (r.Trmax.value_or(0) == 0) {
            w.Text("tr = 0 kPa (nasyp lub strefa tarcia negatywnego)", Ref("p. 2.2.1.a"));
        } else {
            w.Formula("trmax = γm·t = " + Num(r.Gm, 2) + "·" + Num(r.Tmax, 2) + " ≈ " +
                          Num(r.Trmax, 2) + " kPa",
                      Ref("p. 2.2.1.a"));
            ramp("tr", r.Trmax, t->tr, r.Tr, "p. 2.2.4");
        }
        w.Formula("Ns,i = Ss·tr·U·h = " + Num(r.Ss, 1) + "·" + Num(r.Tr, 2) + "·" +
                      Num(c.shaft_perimeter, 3) + "·" + Num(r.H, 2) + " = " +
                      Rounded(t->ns, r.Ns.value_or(0), 2) + " kN",
                  Ref("p. 2.2.1.a"));
        if (r.Trw != r.Tr)
            ramp("trw", r.Trwmax, t->trw, r.Trw, "p. 2.2.1.b");
        w.Formula("Nsw,i = Sw·trw·U·h = " + Num(r.Sw, 1) + "·" + Num(r.Trw, 2) + "·" +
                      Num(c.shaft_perimeter, 3) + "·" + Num(r.H, 2) + " = " +
                      Rounded(t->nw, r.Nw.value_or(0), 2) + " kN",
                  Ref("p. 2.2.1.b"));
        // Above and within a weak run thicker than 0.5 m the shaft does not carry a base
        // below the run: the compression sum starts again under it.
        if (InThickWeakRun(r)) {
            if (Dec(r.SpagNie) >= Dec(r.Z))
                ns.clear();
            w.Text("Warstwa słaba grubsza niż 0.5 m: opór pobocznicy powyżej nie jest liczony",
                   Ref("p. 2.2.1.a"));
        } else {
            ns += (ns.empty() ? "" : " + ") + Num(r.Ns, 2);
        }
        nsw += (nsw.empty() ? "" : " + ") + Num(r.Nw, 2);
    }
    const CalcRow& s = in.result.calc[last];
    if (ns.empty())
        w.Text("Ns = 0 kN");
    else
        w.Formula("Ns = Σ Ns,i = " + ns + " = " + Num(s.Nssum, 2) + " kN", Ref("p. 2.2.1.a"));
    if (nsw.empty())
        w.Text("Nsw = 0 kN");
    else
        w.Formula("Nsw = Σ Nsw,i = " + nsw + " = " + Num(s.Nwsum, 2) + " kN", Ref("p. 2.2.1.b"));
}

void WriteNegativeFriction(const SheetInput& in, SheetWriter& w) {
    const CalculationContext& c = in.result.context;
    w.Heading("Tarcie negatywne");
    const Decimal bottom = Dec(c.negative_friction_bottom).Round(2);
    std::string sum;
    if (!in.out.Tn || *in.out.Tn == 0) {
        w.Text("Tn = 0 kN (brak tarcia negatywnego na długości pala)", Ref("p. 2.2.6"));
        return;
    }
    for (std::size_t i : ShaftRows(in, in.shaftIndex.value_or(0))) {
        const CalcRow& r = in.result.calc[i];
        const LevelTrace* t = in.trace.LevelAt(r.Z.value_or(0));
        if (!t || Dec(r.Z) > bottom)
            continue;
        const Decimal zm = Dec(r.Z) - Dec(r.H) * 0.5_d;
        const std::string tmax = Num(r.Trnegmax, 2);
        w.Subheading(SliceTitle(in, i, zm));
        w.Formula(
            "trnmax = 1.1·tn = 1.1·" + Num(r.Tnegmax, 2) + " ≈ " + Num(r.Trnegmax, 2) + " kPa",
            "PN-81/B-03020, p. 3.2");
        const int kod = r.Kod.value_or(0);
        if (kod == 9 || kod == 10)
            w.Text("trn = " + Num(r.Trneg, 2) + " kPa (grunt organiczny: pełna wartość trnmax)",
                   Ref("p. 2.2.6"));
        else
            w.Formula("trn = min(trnmax·zm/5; trnmax) = min(" + tmax + "·" + Num(zm, 3) + "/5; " +
                          tmax + ") = " + Rounded(t->trneg, r.Trneg.value_or(0), 2) + " kPa",
                      Ref("p. 2.2.6"));
        w.Formula("Tn,i = Ss·trn·U·h = " + Num(r.Ss, 1) + "·" + Num(r.Trneg, 2) + "·" +
                      Num(c.shaft_perimeter, 3) + "·" + Num(r.H, 2) + " = " +
                      Rounded(t->tn, r.Tn.value_or(0), 2) + " kN",
                  Ref("p. 2.2.6"));
        sum += (sum.empty() ? "" : " + ") + Num(r.Tn, 2);
    }
    w.Formula("Tn = Σ Tn,i = " + sum + " = " + Num(-Dec(in.out.Tn), 2) + " kN", Ref("p. 2.2.6"));
}

}  // namespace tervana::sheet
