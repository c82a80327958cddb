// The calculation sheet of the single pile: base, shaft and negative friction.
#include "engine/geometry.h"
#include "engine/levels.h"
#include "engine/numbers.h"
#include "engine/pile_types.h"
#include "engine/shaft_resistance.h"
#include "engine/soil_catalogue.h"
#include "reports/sheet/calculation_sheet_parts.h"
#include "reports/sheet/sheet_numbers.h"

namespace tervana::sheet {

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
    if (span == 10 && factor == 10 &&
        (!IdilIsDensityIndex(soil.Kod.value_or(0)) || Dec(soil.IDIL) < 0.33_d)) {
        w.Text(symbol + " = " + Exact(span, 3) + " m (grunt spoisty lub ID < 0.33)",
               kInterpolationRef);
        return;
    }
    w.Formula(symbol + " = " + Num(factor) + "·√(D'/0.4) = " + Num(factor) + "·√(" +
              Num(c.srednica_sprowadzona, 3) + "/0.4) = " + Exact(span, 3) + " m" +
                  (factor == 13 ? " (pal wiercony)" : ""),
              kInterpolationRef);
}

namespace {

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
                      q + "·(" + Depth(row.Z) + " − " + Depth(row.RzHz) + ")/" + Exact(t.span, 3),
                      t.qr, Dec(qrmax), q) +
                  " = " + Rounded(t.qr, qr, 2) + " kPa",
              kInterpolationRef);
    w.Formula("Np" + suffix + " = Sp" + suffix + "·qr" + suffix + "·Ap = " + Num(sp, 1) + "·" +
                  Num(qr, 2) + "·" + Num(in.result.context.base_area, 3) + " = " +
                  Rounded(t.np, np, 2) + " kN",
              kBaseRef);
}

// qr and Np of the level's own layer, before the analysis took a weaker layer's qrmax.
void OwnBaseCapacity(const SheetInput& in, const AdoptedBase& a, SheetWriter& w) {
    const CalcRow& row = in.base();
    const std::string q = Num(a.replaced, 2);
    w.Text(
        "Opór własnej warstwy przy podstawie, przed przyjęciem qrmax warstwy słabszej (do "
        "minimalnego zagłębienia w warstwie nośnej):");
    w.Formula("qr (własna warstwa) = " +
                  Interpolated("qrmax·(Z − RzHz)/hc",
                               q + "·(" + Depth(row.Z) + " − " + Depth(row.RzHz) + ")/" +
                                   Exact(a.before.span, 3),
                               a.before.qr, Dec(a.replaced), q) +
                  " = " + Rounded(a.before.qr, a.qrBefore, 2) + " kPa",
              kInterpolationRef);
    w.Formula("Np (własna warstwa) = Sp·qr·Ap = " + Num(a.spReplaced, 1) + "·" +
                  Num(a.qrBefore, 2) + "·" + Num(in.result.context.base_area, 3) + " = " +
                  Rounded(a.before.np, a.npBefore, 2) + " kN",
              kBaseRef);
}

// Where qrmax is 0: the base in the fresh fill, the negative-friction layers or at the head.
std::string NoBaseResistance(const CalculationContext& c) {
    std::string where =
        "podstawa nie niżej niż spód zwieńczenia (" + Depth(c.head_depth) + " m ppt)";
    if (c.fill_bottom > 0)
        where += ", spąg świeżego nasypu (" + Depth(c.fill_bottom) + " m ppt)";
    if (c.negative_friction_bottom > 0)
        where += " lub spąg warstw z tarciem negatywnym (" + Depth(c.negative_friction_bottom) +
                 " m ppt)";
    return where;
}

// The weaker layer's qrmax and Sp the normative analysis took, with the layer and what they
// replaced.
void Adoptions(const LevelTrace& t, SheetWriter& w) {
    for (const AdoptedBase& a : t.adoptions) {
        // NOTE: a weaker layer whose qrmax and Sp equal the level's own changes nothing; its
        // line read "621.00 kPa w miejsce 621.00 kPa".
        if (a.adopted == a.replaced && a.spAdopted == a.spReplaced)
            continue;
        w.Text(std::string("Przyjęto qrmax warstwy słabszej zalegającej ") +
               (a.below ? "poniżej podstawy: " : "powyżej: ") + SoilOfCode(a.soil) +
               (a.below ? " (poniżej " : " (powyżej ") + Num(a.boundary, 2) + " m ppt): qrmax = " +
               Num(a.adopted, 2) + " kPa w miejsce " + Num(a.replaced, 2) + " kPa" +
               (a.below ? " (grunt słabszy pod podstawą)"
                        : " (pal zagłębiony mniej niż 1.0 m w warstwie o większym oporze)"));
        w.Text("Sp = " + Num(a.spAdopted, 1) +
               (a.spAdopted == a.spReplaced ? "" : " w miejsce " + Num(a.spReplaced, 1)) +
               ": współczynnik Sp warstwy słabszej, przyjęty wraz z jej qrmax");
    }
}

// Why a slice's RzHz is not the base's: with a level below each weak layer the slice lies
// above the weak layer whose level the base takes.
std::string SliceLevelText(const SheetInput& in, const CalcRow& r) {
    const RunLevelTrace* run = nullptr;
    for (const RunLevelTrace& l : in.trace.runLevels)
        if (Dec(l.bottom) < Dec(r.Z))
            run = &l;
    const std::string level = "Poziom interpolacji odcinka: RzHz = " + Depth(r.RzHz) + " m ppt, ";
    if (run)
        return level +
               "bo odcinek leży nad spągiem warstwy nienośnej, od której poziom bierze "
               "podstawa; poziom spod warstwy nienośnej o spągu " +
               Depth(run->bottom) + " m ppt";
    return level + "bo odcinek leży nad spągiem pierwszej warstwy nienośnej nad podstawą; poziom " +
           (in.trace.weakCount > 0
                ? "warstw nienośnych od poziomu terenu (" + Depth(in.trace.weakBottom) + " m ppt)"
                : "od poziomu terenu (brak warstw nienośnych od poziomu "
                  "terenu)");
}

// Where the shaft of an expanded base ends: 2·D' above the base, or lr, the longer of 2·D'
// and the user pile's own reduction length.
void ShaftEnd(const SheetInput& in, SheetWriter& w) {
    const CalculationContext& c = in.result.context;
    const std::string de = Num(c.srednica_sprowadzona, 3);
    std::string lr = "2·D'", reduction = "2·" + de;
    if (const std::optional<Decimal>& typed = c.numbers.userReductionLength) {
        w.Formula("lr = max(2·D'; lu) = max(2·" + de + "; " + Num(*typed, 2) +
                  ") = " + Num(c.shaft_reduction, 2) +
                  " m (odcinek bez oporu na pobocznicy nad poszerzoną podstawą: dłuższy z 2·D' "
                  "i długości lu podanej dla pala użytkownika)");
        lr = "lr";
        reduction = Num(c.shaft_reduction, 2);
    }
    const Decimal top = Dec(in.base().Z) - c.shaft_reduction;
    w.Formula("Zs = Z − " + lr + " = " + Depth(in.base().Z) + " − " + reduction + " = " +
              Rounded(top, round2(top), 2) + " m ppt (koniec pobocznicy: bez oporu na długości " +
              lr + " nad poszerzoną podstawą)");
}

}  // namespace

void WriteBase(const SheetInput& in, SheetWriter& w) {
    const CalcRow& row = in.base();
    const CalculationContext& c = in.result.context;
    w.Heading("Opór podstawy pala");
    if (in.out.L.value_or(0) <= 0) {
        w.Text("Np = 0 kN (podstawa na poziomie spodu zwieńczenia)");
        return;
    }
    const LevelTrace* t = in.traceOf(row);
    const bool adopted = row.P.value_or(0) == 1 && t && t->below;
    const CalcRow& soil = adopted ? in.result.calc[in.calcIndex + 1] : row;
    w.Subheading("Podstawa Z = " + Depth(row.Z) + " m ppt w warstwie: " + SoilOf(soil) +
                 (adopted ? " (granica warstw tego samego gruntu: wartości warstwy poniżej)" : ""));
    if (adopted) {
        w.Text("qrmax = " + Num(row.Qrmax, 2) + " kPa (warstwa poniżej granicy)", Ref("tabl. 1"));
    } else {
        // The level's own qrmax, before the analysis took a weaker layer's.
        const double own =
            t && !t->adoptions.empty() ? t->adoptions.front().replaced : row.Qrmax.value_or(0);
        if (own == 0 && row.Qmax.value_or(0) != 0)
            w.Text("qrmax = 0.00 kPa: " + NoBaseResistance(c));
        else
            w.Formula("qrmax = γm·q = " + Num(row.Gm, 2) + "·" + Num(row.Qmax, 2) + " ≈ " +
                          Num(own, 2) + " kPa",
                      Ref("tabl. 1"));
        if (t)
            Adoptions(*t, w);
    }
    if (t)
        BaseCapacity(in, soil, adopted ? *t->below : t->base, row.Qrmax.value_or(0),
                     row.Qr.value_or(0), row.Sp.value_or(0), row.Np.value_or(0), "", w);
    // NOTE: the minimum embedment compares the shaft with the Np of the level's own layer,
    // which the sheet used without deriving it once a weaker layer's qrmax was taken.
    if (!adopted && t && !t->adoptions.empty())
        OwnBaseCapacity(in, t->adoptions.front(), w);
    if (row.P.value_or(0) == 2 && t && t->below) {
        const CalcRow& next = in.result.calc[in.calcIndex + 1];
        w.Subheading("Podstawa na granicy warstw: warstwa poniżej (" + SoilOf(next) + ")");
        // Derived where the sheet first uses it, as the base's own qrmax is.
        if (round2(Dec(next.Gm) * Dec(next.Qmax)) == row.Qrmax2.value_or(0))
            w.Formula("qrmax2 = γm·q = " + Num(next.Gm, 2) + "·" + Num(next.Qmax, 2) + " ≈ " +
                          Num(row.Qrmax2, 2) + " kPa (qrmax warstwy poniżej)",
                      Ref("tabl. 1"));
        else
            w.Text("qrmax2 = " + Num(row.Qrmax2, 2) + " kPa (qrmax warstwy poniżej)",
                   Ref("tabl. 1"));
        w.Text("Sp2 = " + Num(row.Sp2, 1) + " (Sp warstwy poniżej, jak w parametrach warstw)");
        BaseCapacity(in, next, *t->below, row.Qrmax2.value_or(0), row.Qr2.value_or(0),
                     row.Sp2.value_or(0), row.Np2.value_or(0), "2", w);
        w.Formula("Np = min(Np; Np2) = min(" + Num(row.Np, 2) + "; " + Num(row.Np2, 2) +
                  ") = " + Num(in.out.Np, 2) + " kN");
    }
}

void WriteShaft(const SheetInput& in, SheetWriter& w) {
    const CalculationContext& c = in.result.context;
    w.Heading("Opór pobocznicy pala");
    // With an expanded base the shaft ends the reduction length above the base.
    if (c.expanded_base)
        ShaftEnd(in, w);
    if (!in.shaftIndex) {
        w.Text(
            "Odcinek redukcji nad podstawą sięga spodu zwieńczenia: pobocznica bez oporu (tarcie "
            "negatywne "
            "działa do podstawy)");
        w.Text("Ns = 0 kN");
        w.Text("Nsw = 0 kN");
        return;
    }
    w.Text(
        "Odcinki pobocznicy między kolejnymi poziomami obliczeniowymi od spodu zwieńczenia; zm: "
        "głębokość środka odcinka, Z − h/2");
    const std::size_t last = *in.shaftIndex;
    std::string ns, nsw;
    std::optional<double> restart;     // the compression sum starts again below this depth
    std::optional<Decimal> explained;  // the last slice level told apart from the base's
    const auto slice = [&](std::size_t i) {
        const CalcRow& r = in.result.calc[i];
        const LevelTrace* t = in.traceOf(r);
        if (!t)
            return;
        const Decimal zm = MidDepth(r);
        w.Subheading(SliceTitle(in, i));
        // The slices above a weak layer take the level of the layers above it, which the
        // section on the interpolation level, written for the base, does not give.
        if (Dec(r.RzHz) != Dec(in.base().RzHz) && Dec(r.RzHz) != explained) {
            explained = Dec(r.RzHz);
            w.Text(SliceLevelText(in, r), kInterpolationRef);
        }
        // tr or trw: the maximum interpolated from RzHz over 5 m at the slice's mid-depth.
        const auto ramp = [&](const std::string& name, const OptD& vmax, const Decimal& traced,
                              const OptD& stored) {
            const std::string max = Num(vmax, 2);
            w.Formula(name + " = " +
                          Interpolated(name + "max·(zm − RzHz)/5",
                                       max + "·(" + Num(zm, 3) + " − " + Depth(r.RzHz) + ")/5",
                                       traced, Dec(vmax), max) +
                          " = " + Rounded(traced, stored.value_or(0), 2) + " kPa",
                      kInterpolationRef);
        };
        const auto maximum = [&](const std::string& name, const OptD& stored) {
            w.Formula(name + " = γm·t = " + Num(r.Gm, 2) + "·" + Num(r.Tmax, 2) + " ≈ " +
                          Num(stored, 2) + " kPa",
                      Ref("tabl. 2"));
        };
        const bool noCompression =
            r.Trmax.value_or(0) == 0 && r.Tmax.value_or(0) != 0 && r.Gm.value_or(0) != 0;
        if (noCompression) {
            w.Text("trmax = 0.00 kPa: odcinek nie niżej niż " +
                   std::string(c.fill_bottom > 0
                                   ? "spąg świeżego nasypu (" + Depth(c.fill_bottom) + " m ppt)"
                                   : "") +
                   (c.fill_bottom > 0 && c.negative_friction_bottom > 0 ? " lub " : "") +
                   (c.negative_friction_bottom > 0
                        ? "spąg warstw z tarciem negatywnym (" + Depth(c.negative_friction_bottom) +
                              " m ppt)"
                        : ""));
            w.Text("tr = 0.00 kPa");
        } else {
            maximum("trmax", r.Trmax);
            ramp("tr", r.Trmax, t->tr, r.Tr);
        }
        w.Formula("Ns,i = Ss·tr·U·h = " + Num(r.Ss, 1) + "·" + Num(r.Tr, 2) + "·" +
                      Num(c.shaft_perimeter, 3) + "·" + Num(r.H, 2) + " = " +
                      Rounded(t->ns, r.Ns.value_or(0), 2) + " kN",
                  kBaseRef);
        // In the negative-friction layers the shaft still resists tension.
        if (r.Trwmax != r.Trmax) {
            w.Text("W strefie tarcia negatywnego pobocznica stawia opór przy wyciąganiu:");
            maximum("trwmax", r.Trwmax);
        }
        if (r.Trw != r.Tr || r.Trwmax != r.Trmax)
            ramp("trw", r.Trwmax, t->trw, r.Trw);
        w.Formula("Nsw,i = Sw·trw·U·h = " + Num(r.Sw, 1) + "·" + Num(r.Trw, 2) + "·" +
                      Num(c.shaft_perimeter, 3) + "·" + Num(r.H, 2) + " = " +
                      Rounded(t->nw, r.Nw.value_or(0), 2) + " kN",
                  kTensionRef);
        // Above and within a weak run thicker than 0.5 m the shaft does not carry a base
        // below the run: the compression sum starts again under it.
        if (InThickWeakRun(r)) {
            if (Dec(r.SpagNie) >= Dec(r.Z)) {
                ns.clear();
                restart = r.SpagNie;
            }
            w.Text("Odcinek nad spągiem warstwy nienośnej grubszej niż 0.5 m (" + Depth(r.SpagNie) +
                   " m ppt): nie wchodzi do Ns pala opartego poniżej niej");
        } else {
            ns += (ns.empty() ? "" : " + ") + Num(r.Ns, 2);
        }
        nsw += (nsw.empty() ? "" : " + ") + Num(r.Nw, 2);
    };
    for (std::size_t i : ShaftRows(in, last))
        slice(i);
    const CalcRow& s = in.result.calc[last];
    const std::string to = c.expanded_base ? " do Zs" : "";
    w.Subheading("Sumy odcinków od spodu zwieńczenia" + to +
                 (restart ? " (Ns: odcinki poniżej " + Depth(restart) + " m ppt)" : ""));
    if (ns.empty())
        w.Text("Ns = 0 kN");
    else
        w.Formula("Ns = Σ Ns,i = " + ns + " = " + Num(s.Nssum, 2) + " kN", kBaseRef);
    if (nsw.empty())
        w.Text("Nsw = 0 kN");
    else
        w.Formula("Nsw = Σ Nsw,i = " + nsw + " = " + Num(s.Nwsum, 2) + " kN", kTensionRef);
    if (!c.expanded_base || last >= in.calcIndex)
        return;
    // NOTE: the minimum embedment compares Np with the shaft down to the base, which the
    // capacity does not count; the sheet used that sum without deriving it.
    w.Subheading(
        "Odcinki od Zs do podstawy: poza nośnością pala, tylko do Ns do poziomu "
        "podstawy (minimalne zagłębienie w warstwie nośnej)");
    for (std::size_t i = last + 1; i <= in.calcIndex; ++i)
        slice(i);
    const CalcRow& base = in.base();
    if (ns.empty())
        w.Text("Ns do poziomu podstawy = 0 kN");
    else
        w.Formula("Ns do poziomu podstawy = Σ Ns,i = " + ns + " = " + Num(base.Nssum, 2) + " kN",
                  kBaseRef);
}

void DragSliceLine(const SheetInput& in, const CalcRow& r, const LevelTrace& t, SheetWriter& w) {
    w.Formula("Tn,i = Ss·trn·U·h = " + Num(r.Ss, 1) + "·" + Num(r.Trneg, 2) + "·" +
                  Num(in.result.context.shaft_perimeter, 3) + "·" + Num(r.H, 2) + " = " +
                  Rounded(t.tn, r.Tn.value_or(0), 2) + " kN",
              kNegativeRef);
}

void WriteNegativeFriction(const SheetInput& in, SheetWriter& w) {
    const CalculationContext& c = in.result.context;
    w.Heading("Tarcie negatywne");
    const Decimal bottom = Dec(c.negative_friction_bottom).Round(2);
    std::string sum;
    if (!in.out.Tn || *in.out.Tn == 0) {
        w.Text("Tn = 0 kN (brak tarcia negatywnego na długości pala)");
        return;
    }
    // The negative friction acts down to the base, an expanded base's too.
    for (std::size_t i : ShaftRows(in, in.calcIndex)) {
        const CalcRow& r = in.result.calc[i];
        const LevelTrace* t = in.traceOf(r);
        if (!t || Dec(r.Z) > bottom)
            continue;
        const Decimal zm = MidDepth(r);
        const std::string tmax = Num(r.Trnegmax, 2);
        w.Subheading(SliceTitle(in, i));
        w.Formula(
            "trnmax = 1.1·tn = 1.1·" + Num(r.Tnegmax, 2) + " ≈ " + Num(r.Trnegmax, 2) + " kPa",
            kNegativeRef + "; PN-81/B-03020, p. 3.2");
        const int kod = r.Kod.value_or(0);
        if (kod == 9 || kod == 10)
            w.Text("trn = " + Num(r.Trneg, 2) + " kPa (grunt organiczny: pełna wartość trnmax)",
                   kNegativeRef);
        else
            w.Formula("trn = min(trnmax·zm/5; trnmax) = min(" + tmax + "·" + Num(zm, 3) + "/5; " +
                          tmax + ") = " + Rounded(t->trneg, r.Trneg.value_or(0), 2) + " kPa",
                      kNegativeRef);
        DragSliceLine(in, r, *t, w);
        sum += (sum.empty() ? "" : " + ") + Num(r.Tn, 2);
    }
    w.Subheading("Suma odcinków od spodu zwieńczenia do spągu warstw z tarciem negatywnym");
    w.Formula("Tn = Σ Tn,i = " + sum + " = " + Num(-Dec(in.out.Tn), 2) + " kN", kNegativeRef);
}

}  // namespace tervana::sheet
