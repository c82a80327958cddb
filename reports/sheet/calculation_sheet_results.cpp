// The calculation sheet's last sections: the capacities of the pile length, the normative
// conditions and the verdict.
#include "engine/length_verdict.h"
#include "engine/normative_conditions.h"
#include "engine/numbers.h"
#include "engine/output_table.h"
#include "engine/soil_catalogue.h"
#include "reports/sheet/calculation_sheet_parts.h"
#include "reports/sheet/sheet_numbers.h"

namespace tervana::sheet {

namespace {

const CalcRow* RowAt(const SheetInput& in, double z) {
    for (const CalcRow& r : in.result.calc)
        if (r.Z.value_or(0) == z)
            return &r;
    return nullptr;
}

// "ln/ln,min" of a level written as its parts: its own embedment over its minimum, and for a
// joint ratio the ratio J of the bearing layers above, itself in parts when it is their exact
// sum. `exact` tells whether the parts give the level's stored ratio without rounding.
std::string RatioTerms(const SheetInput& in, const CalcRow& r, bool& exact) {
    const LevelTrace* t = in.traceOf(r);
    const std::string own = Num(r.ZNosny, 2) + "/" + Num(r.MinZagl, 2);
    exact = t && t->embedment && t->embedment->ratio == Dec(r.ZNosnyWsp);
    if (!(t && t->embedment && t->embedment->joint))
        return own;
    const CalcRow* from = RowAt(in, t->embedment->jointFrom);
    bool fromExact = false;
    const std::string above = from ? RatioTerms(in, *from, fromExact) : "";
    if (from && fromExact && Dec(from->ZNosnyWsp) == *t->embedment->joint)
        return own + " + " + above;
    exact = false;  // J stands as a number: the line below derives it
    return own + " + " + Num(*t->embedment->joint, 2);
}

// The ratio of a level: "Σ ln/ln,min = 0.90/1.50 + 3.50/2.00 = 2.35", and J where it is
// written as a number.
void RatioLine(const SheetInput& in, const CalcRow& r, const std::string& symbol, SheetWriter& w) {
    const LevelTrace* t = in.traceOf(r);
    if (!(t && t->embedment))
        return;
    bool exact = false;
    const std::string terms = RatioTerms(in, r, exact);
    // The levels above whose ln and ln,min the joint ratio adds, each written before it.
    // (RatioTerms writes them in the sum only where the level's ratio is exactly its parts.)
    for (const LevelTrace* at = t; at && at->embedment && at->embedment->joint;) {
        const CalcRow* from = RowAt(in, at->embedment->jointFrom);
        if (!from)
            break;
        bool fromExact = false;
        RatioTerms(in, *from, fromExact);
        if (!fromExact || Dec(from->ZNosnyWsp) != *at->embedment->joint)
            break;
        w.Text("Warstwa nośna powyżej, " + LevelName(*from) + " (" + SoilOf(*from) + "): ln " +
               Num(from->ZNosny, 2) + " m, ln,min " + Num(from->MinZagl, 2) + " m");
        at = in.traceOf(*from);
    }
    w.Formula(symbol + " = " + terms + " = " +
              Rounded(t->embedment->ratio, r.ZNosnyWsp.value_or(0), 2));
    if (!t->embedment->joint)
        return;
    const CalcRow* from = RowAt(in, t->embedment->jointFrom);
    if (!from)
        return;
    bool fromExact = false;
    RatioTerms(in, *from, fromExact);
    const bool inline_ = fromExact && Dec(from->ZNosnyWsp) == *t->embedment->joint;
    if (inline_)
        return;
    w.Text("J: wskaźnik zagłębienia warstw nośnych powyżej, z poziomu " + LevelName(*from) + " (" +
           SoilOf(*from) + ")");
    if (Dec(from->ZNosnyWsp) == *t->embedment->joint)
        RatioLine(in, *from, "J", w);
    else
        w.Text("J = " + Num(*t->embedment->joint, 2) + " (wskaźniki warstw nośnych powyżej)");
}

// The depth the embedment of the base's level is counted from: the level above the run of
// levels of the base's soil that the count added up (the head, the bottom of the
// negative-friction layers or the top of the soil).
Decimal EmbeddedFrom(const SheetInput& in) {
    const std::vector<CalcRow>& calc = in.result.calc;
    const CalcRow& base = in.base();
    std::size_t i = in.calcIndex;
    while (i > 0 && calc[i - 1].Kod == base.Kod && calc[i - 1].IDIL == base.IDIL &&
           calc[i - 1].ZNosny.value_or(0) > 0)
        --i;
    return i > 0 ? Dec(calc[i - 1].Z) : Decimal();
}

void Embedment(const SheetInput& in, SheetWriter& w) {
    const CalcRow& row = in.base();
    const LevelTrace* t = in.traceOf(row);
    w.Subheading("Zagłębienie pala w warstwie nośnej");
    if (row.Nosny.value_or(0) != 1) {
        w.Text("Podstawa w gruncie nienośnym (" + SoilOf(row) + ")");
        return;
    }
    const int kod = row.Kod.value_or(0);
    const EmbedmentClass e = EmbedmentClassOf(kod, Dec(row.IDIL));
    const std::string idil = IdilIsDensityIndex(kod) ? "ID" : "IL";
    w.Text("Grunt przy podstawie: " + SoilOf(row) + ", " + idil + " = " + Num(row.IDIL, 2) +
           (IdilIsDensityIndex(kod) ? " (grunt niespoisty, " : " (grunt spoisty, ") + e.range + ")");
    if (e.risesWhenShaftWeaker && t && t->embedment) {
        w.Text(
            "ln,min = 1.00 m, a 1.50 m gdy nośność pobocznicy Ns jest mniejsza od nośności "
            "podstawy Np na tym poziomie");
        bool weaker = false;
        const std::string cmp =
            Compare(Dec(t->embedment->nssum), "<", Dec(t->embedment->np), "kN", 2, &weaker);
        // An expanded base: the Ns its capacity counts stops the reduction length above it.
        std::string ns = "Ns do poziomu podstawy";
        if (in.result.context.expanded_base) {
            w.Text("Ns do poziomu podstawy: " + Num(row.Nssum, 2) +
                   " kN; nośność pala z poszerzoną podstawą liczy Ns tylko do Zs: " +
                   Num(t->embedment->nssum, 2) + " kN");
            ns = "Ns do Zs";
        }
        w.Formula(ns + " < Np: " + cmp + (weaker ? " (tak)" : " (nie)") +
                  (t->adoptions.empty() ? ""
                                        : "; Np własnej warstwy, przed przyjęciem oporu "
                                          "warstwy słabszej"));
        w.Text("ln,min = " + Num(row.MinZagl, 2) + " m");
    } else {
        w.Text("ln,min = " + Num(row.MinZagl, 2) + " m");
    }
    // Where the bottom of the negative-friction layers starts the count, ln is the depth
    // below it.
    const Decimal frictionBottom = Dec(in.result.context.negative_friction_bottom).Round(2);
    if (frictionBottom.Sign() > 0 && EmbeddedFrom(in) == frictionBottom &&
        Dec(row.Z) - frictionBottom == Dec(row.ZNosny))
        w.Formula("ln = Z − spąg warstw z tarciem negatywnym = " + Depth(row.Z) + " − " +
                  Num(frictionBottom, 2) + " = " + Num(row.ZNosny, 2) +
                  " m: zagłębienie w gruncie nośnym poniżej warstw z tarciem negatywnym");
    else
        w.Text("ln = " + Num(row.ZNosny, 2) +
               " m: zagłębienie w gruncie nośnym tego samego rodzaju poniżej spodu zwieńczenia i "
               "warstw z tarciem negatywnym");
    if (t && t->embedment && t->embedment->joint)
        w.Text("Wskaźnik liczony łącznie z warstwami nośnymi powyżej (J)");
    RatioLine(in, row, t && t->embedment && t->embedment->joint ? "Σ ln/ln,min" : "ln/ln,min", w);
    w.Text(in.out.Uwaga.value_or(""));
}

void SoilUnderBase(const SheetInput& in, SheetWriter& w) {
    const CalculationContext& c = in.result.context;
    const CalcRow& row = in.base();
    const LevelTrace* t = in.traceOf(row);
    w.Subheading("Warunki geotechniczne pod podstawą pala");
    const std::string de = Num(c.srednica_sprowadzona, 3);
    const Decimal d = Dec(c.srednica_sprowadzona);
    w.Formula("2.5·D' = 2.5·" + de + " = " + Num(2.5_d * d, 2) + " m");
    w.Formula("5·D' = 5·" + de + " = " + Num(5 * d, 2) + " m");
    const Decimal dist = Dec(row.PNosny);
    if (t && t->soilChange) {
        const SoilChangeTrace& s = *t->soilChange;
        w.Text("Najbliższa zmiana gruntu poniżej podstawy: S = " + Num(s.depth, 2) + " m ppt (" +
               SoilOfCode(s.soilAbove) + " nad, " + SoilOfCode(s.soilBelow) + " pod)");
        w.Formula("a = S − Z = " + Num(s.depth, 2) + " − " + Depth(row.Z) + " = " +
                  Num(row.PNosny, 2) + " m");
        w.Formula("a wobec 2.5·D': " + Compare(dist, "<", 2.5_d * d, "m", 2));
        w.Formula("a wobec 5·D': " + Compare(dist, "<", 5 * d, "m", 2));
        // The layer below S: its qrmax is derived where it is used, as the base's is.
        const CalcRow* atS = RowAt(in, s.depth);
        const CalcRow* under =
            atS && atS + 1 != in.result.calc.data() + in.result.calc.size() ? atS + 1 : nullptr;
        if (under && round2(Dec(under->Gm) * Dec(under->Qmax)) == s.qrmax2)
            w.Formula("qrmax2 = γm·q = " + Num(under->Gm, 2) + "·" + Num(under->Qmax, 2) + " ≈ " +
                          Num(s.qrmax2, 2) + " kPa (grunt poniżej S: " + SoilOfCode(s.soilBelow) +
                          ")",
                      Ref("tabl. 1"));
        w.Formula("qrmax2·Sp (grunt poniżej S) = " + Num(s.qrmax2, 2) + "·" + Num(s.spBelow, 1) +
                  " = " + Num(Dec(s.qrmax2) * Dec(s.spBelow), 2) + " kPa");
        w.Formula("qrmax·Sp (grunt nad S) = " + Num(s.qrmax, 2) + "·" + Num(s.sp, 1) + " = " +
                  Num(Dec(s.qrmax) * Dec(s.sp), 2) + " kPa");
        w.Formula(std::string("grunt poniżej S ") + (s.weaker ? "słabszy: " : "nie słabszy: ") +
                  Compare(Dec(s.qrmax2) * Dec(s.spBelow), "<", Dec(s.qrmax) * Dec(s.sp), "kPa", 2));
    } else {
        w.Text("Poniżej podstawy brak zmiany gruntu do spągu profilu (" + Depth(c.profile_bottom) +
               " m ppt)");
        w.Formula("a = spąg profilu − Z = " + Depth(c.profile_bottom) + " − " + Depth(row.Z) +
                  " = " + Num(row.PNosny, 2) + " m");
    }
    // The profile ends less than 5·D' below the base: the soil there was not investigated,
    // which the reader must know before the text that calls the conditions correct.
    if (in.out.NierozpoznaneDo) {
        std::string b = "a";
        if (t && t->soilChange) {
            b = "b";
            w.Formula("b = spąg profilu − Z = " + Depth(c.profile_bottom) + " − " +
                      Depth(row.Z) + " = " + Num(Dec(c.profile_bottom) - Dec(row.Z), 2) + " m");
        }
        w.Formula(b + " wobec 5·D': " +
                  Compare(Dec(c.profile_bottom) - Dec(row.Z), "<", 5 * d, "m", 2) +
                  ": podłoże poniżej spągu profilu nie zostało rozpoznane");
        w.Formula("Z + 5·D' = " + Depth(row.Z) + " + 5·" + de + " = " +
                  Rounded(Dec(row.Z) + 5 * d, *in.out.NierozpoznaneDo, 2) + " m ppt");
        w.Text(UnexploredSoilNote(in.out, '.').value_or(""));
    }
    w.Text(in.out.Uwaga2.value_or(""));
}

}  // namespace

void WriteCapacities(const SheetInput& in, SheetWriter& w) {
    const CalculationContext& c = in.result.context;
    const OutputRow& o = in.out;
    const CalcRow& row = in.base();
    const LengthTrace& t = in.length;
    w.Heading(c.group ? "Nośność pala i pala w grupie" : "Nośność pala");
    const std::string m = Num(c.m_factor, 1);
    const Decimal tn = -Dec(o.Tn);
    const std::string friction = tn.IsZero() ? "" : " − " + Num(row.Mn, 2) + "·" + Num(tn, 2);
    const std::string frictionSymbols = tn.IsZero() ? "" : " − mn·Tn";
    w.Formula("Nt = m·(Np + Ns)" + frictionSymbols + " = " + m + "·(" + Num(o.Np, 2) + " + " +
                  Num(o.Ns, 2) + ")" + friction + " = " + Rounded(t.nt, o.Nt.value_or(0), 2) +
                  " kN",
              kBaseRef);
    const auto negative = NegativeCapacityNote(o);
    const OptD nsw = in.shaftIndex ? in.result.calc[*in.shaftIndex].Nwsum : OptD(0.0);
    w.Formula("Nw = m·Nsw = " + m + "·" + Num(nsw, 2) + " = " + Rounded(t.nw, o.Nw.value_or(0), 2) +
                  " kN",
              kTensionRef);
    if (!c.group) {
        if (negative)
            w.Text(*negative);
        return;
    }
    w.Formula("Ntgr = m·m2·(Np + m1·Ns)" + frictionSymbols + " = " + m + "·" + Num(row.M2, 2) +
                  "·(" + Num(o.Np, 2) + " + " + Num(row.M1, 2) + "·" + Num(o.Ns, 2) + ")" +
                  friction + " = " + Rounded(t.ntgr, o.Ntgr.value_or(0), 2) + " kN",
              kGroupRef);
    w.Formula("Nwgr = m1w·m2·Nw = " + Num(row.M1w, 2) + "·" + Num(row.M2, 2) + "·" + Num(o.Nw, 2) +
                  " = " + Rounded(t.nwgr, o.Nwgr.value_or(0), 2) + " kN",
              kGroupRef);
    if (negative)
        w.Text(*negative);
}

void WriteConditions(const SheetInput& in, SheetWriter& w) {
    w.Heading("Warunki normowe");
    Embedment(in, w);
    SoilUnderBase(in, w);
}

void WriteVerdict(const SheetInput& in, SheetWriter& w) {
    const CalculationContext& c = in.result.context;
    const OutputRow& o = in.out;
    const CalcRow& row = in.base();
    const LengthSelection& s = in.result.context.numbers.selection;
    w.Heading("Ocena długości pala");
    auto check = [&](const std::string& what, const Decimal& a, const char* op, const Decimal& b,
                     const std::string& unit) {
        bool holds = false;
        const std::string cmp = Compare(a, op, b, unit, 2, &holds);
        w.Formula(what + ": " + cmp + (holds ? " (warunek spełniony)" : " (warunek niespełniony)"));
    };
    // The required capacities are compared with the capacities of a pile in the group, which
    // for a single pile are Nt and Nw: "Nt = 1236.64 kN ≥ Nt,wym = 1200.00 kN".
    const std::string t = c.group ? "Ntgr" : "Nt", n = c.group ? "Nwgr" : "Nw";
    const auto required = [&](const std::string& symbol, const OptD& value, double wanted) {
        // The statement written is true: "<" where the capacity falls short.
        const bool holds = Dec(value) >= Dec(wanted);
        w.Formula(symbol + " = " + Value(Dec(value), 2) + " kN " + (holds ? "≥ " : "< ") + symbol +
                  ",wym = " + Value(Dec(wanted), 2) + " kN" +
                  (holds ? " (warunek spełniony)" : " (warunek niespełniony)"));
    };
    if (s.requiredNt || s.requiredNw)
        // NOTE: said once, so that nobody applies m or the negative friction a second time.
        w.Text(t + " i " + n + " zawierają już współczynnik m" +
               (Dec(o.Tn).IsZero() ? "" : " i tarcie negatywne") +
               ": porównuje się je z wymaganymi wprost.");
    if (s.requiredNt)
        required(t, o.Ntgr, *s.requiredNt);
    if (s.requiredNw)
        required(n, o.Nwgr, *s.requiredNw);
    // NOTE: without the analysis the sheet ended after the capacities, and a reader could
    // take its silence for conditions met.
    if (!in.result.analysis) {
        w.Text(kConditionsNotChecked);
        return;
    }
    check("wskaźnik zagłębienia ≥ 1", Dec(row.ZNosnyWsp), "≥", 1, "");
    w.Text("Zagłębienie pala w warstwie nośnej: " + o.Uwaga.value_or(""));
    if (const auto note = UnexploredSoilNote(o, '.'))
        w.Text(*note);
    w.Text("Warunki geotechniczne pod podstawą pala: " + o.Uwaga2.value_or(""));
    if (c.group)
        w.Text("Grupa pali: " + o.Uwaga3.value_or(""));
    w.Title(MakeLengthVerdict(o, '.').text);
}

}  // namespace tervana::sheet
