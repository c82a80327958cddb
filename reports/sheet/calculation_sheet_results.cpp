// The calculation sheet's last sections: the group coefficients, the capacities of the pile
// length and the normative conditions with the verdict.
#include "engine/geometry.h"
#include "engine/group_coefficients.h"
#include "engine/length_verdict.h"
#include "engine/numbers.h"
#include "engine/shaft_resistance.h"
#include "reports/sheet/calculation_sheet_parts.h"
#include "reports/sheet/sheet_numbers.h"

namespace tervana::sheet {

namespace {

// Ri, R, r/R and m1 of one zone (compression or tension) at the base row.
void Zone(const SheetInput& in, SheetWriter& w, bool tension) {
    const CalculationContext& c = in.result.context;
    const std::vector<CalcRow>& calc = in.result.calc;
    const CalcRow& row = in.base();
    const LevelTrace* t = in.trace.LevelAt(row.Z.value_or(0));
    const std::string s = tension ? "w" : "";
    const OptD& ri = tension ? row.Riw : row.Ri;
    const OptD& radius = tension ? row.SumRw : row.SumR;
    const OptD& ratio = tension ? row.R_rw : row.R_r;
    const OptD& m1 = tension ? row.M1w : row.M1;
    const std::string half = Num(Dec(c.srednica) * 0.5_d, 2);
    if (Dec(ri).IsZero())
        w.Text("Ri" + s + " = 0 m (warstwa nie poszerza strefy naprężeń)", Ref("p. 3.4.3"));
    else if (tension)
        w.Formula("Riw = 0.1·h = 0.1·" + Num(row.H, 2) + " ≈ " + Num(ri, 3) + " m",
                  Ref("p. 3.4.3"));
    else
        w.Formula("Ri = h·tgα = " + Num(row.H, 2) + "·" +
                      Num(TanSpreadAngle(row.Kod.value_or(0), Dec(row.IDIL))) + " ≈ " + Num(ri, 3) +
                      " m",
                  Ref("p. 3.4.3"));
    const Decimal z = Dec(row.Z);
    const bool restart = Dec(row.StropNie) < z && Dec(row.SpagNie) >= z && Dec(row.H_Nie) > 0.5_d;
    if (restart) {
        w.Formula("R" + s + " = d/2 = " + Num(c.srednica, 3) + "/2 = " + half +
                      " m (strefa od nowa w warstwie słabej)",
                  Ref("p. 3.4.2"));
    } else {
        const Decimal above = in.calcIndex > 0 ? Dec(tension ? calc[in.calcIndex - 1].SumRw
                                                             : calc[in.calcIndex - 1].SumR) -
                                                     Dec(c.srednica) * 0.5_d
                                               : Decimal();
        w.Formula("R" + s + " = Ri" + s + " + Σ Ri" + s + " + d/2 = " + Num(ri, 3) + " + " +
                      Num(above, 2) + " + " + half + " ≈ " + Num(radius, 2) + " m",
                  Ref("p. 3.4.2, 3.4.3"));
    }
    if (!Dec(radius).IsZero())
        w.Formula(
            "r/R" + s + " = " + Num(c.spacing, 2) + "/" + Num(radius, 2) + " ≈ " + Num(ratio, 2),
            Ref("p. 3.2"));
    const Decimal x = Dec(ratio);
    const Decimal curve = t ? (tension ? t->m1w : t->m1) : Decimal();
    const bool dense = !tension && (row.NiespoZag.value_or(0) >= 1 || row.SpoZwa.value_or(0) >= 1);
    if (dense)
        w.Text(
            "m1 = 1.00 (podstawa co najmniej 1 m w gruncie niespoistym zagęszczonym lub "
            "spoistym zwartym)",
            Ref("p. 3.2"));
    else if (x > 2 || Dec(radius).IsZero())
        w.Text("m1" + s + " = 1.00 (r/R > 2)", Ref("tabl. 8"));
    else if (x < 0.6_d)
        w.Text("m1" + s + " = 0.45 (r/R < 0.6)", Ref("tabl. 8"));
    else
        w.Formula("m1" + s + " = −0.2499·(r/R)² + 1.0375·(r/R) − 0.0794 = −0.2499·" + Num(x, 2) +
                      "·" + Num(x, 2) + " + 1.0375·" + Num(x, 2) +
                      " − 0.0794 = " + Rounded(curve, m1.value_or(0), 2),
                  Ref("tabl. 8, p. 3.1, 3.2"));
}

}  // namespace

void WriteGroup(const SheetInput& in, SheetWriter& w) {
    const CalculationContext& c = in.result.context;
    const CalcRow& row = in.base();
    const LevelTrace* t = in.trace.LevelAt(row.Z.value_or(0));
    w.Heading("Współczynniki grupy pali");
    Zone(in, w, false);
    Zone(in, w, true);
    const Decimal r = Dec(c.spacing), d = Dec(c.srednica);
    if (t && t->m2 != 1 && r >= 2.5_d * d) {
        const bool wide = r >= 3 * d;
        w.Formula(std::string(wide ? "m2 = 1.6 − 0.15·r/d = 1.6 − 0.15·"
                                   : "m2 = 2.05 − 0.3·r/d = 2.05 − 0.3·") +
                      Num(r, 2) + "/" + Num(d, 3) + " = " + Rounded(t->m2, row.M2.value_or(0), 2),
                  Ref("p. 3.2"));
    } else {
        w.Text("m2 = " + Num(row.M2, 2), Ref("p. 3.2"));
    }
    if (t && t->rn && t->mn && row.Mn) {
        // rn comes from the deepest row above with negative friction and overburden.
        std::size_t k = in.calcIndex;
        while (k > 0 && !(Dec(in.result.calc[k].Tnsum) < 0 && Dec(in.result.calc[k].Sigma) > 0))
            --k;
        const CalcRow& n = in.result.calc[k];
        const std::string rn = Exact(*t->rn, 3);
        w.Formula("rn = √(Tn/σ/π) = √(" + Num(-Dec(n.Tnsum), 2) + "/" + Num(n.Sigma, 2) +
                      "/3.14159) = " + rn + " m",
                  "komentarz do PN-83/B-02482, wzór (8)");
        w.Formula("mn = min((2·rn + B)·(2·rn + A)/(n·π·rn·rn); 1) = min((2·" + rn + " + " +
                      Num(c.group_width, 2) + ")·(2·" + rn + " + " + Num(c.group_length, 2) +
                      ")/(" + std::to_string(c.pile_count) + "·3.14159·" + rn + "·" + rn +
                      "); 1) = " + Rounded(*t->mn < 1 ? *t->mn : Decimal(1), row.Mn.value_or(0), 2),
                  "komentarz do PN-83/B-02482, wzór (8)");
    } else {
        w.Text("mn: brak tarcia negatywnego", "komentarz do PN-83/B-02482, wzór (8)");
    }
}

void WriteCapacities(const SheetInput& in, SheetWriter& w) {
    const CalculationContext& c = in.result.context;
    const OutputRow& o = in.out;
    const CalcRow& row = in.base();
    const LengthTrace& t = in.length;
    w.Heading(c.group ? "Nośność pala i grupy pali" : "Nośność pala");
    const std::string m = Num(c.m_factor, 1);
    const Decimal tn = -Dec(o.Tn);
    const std::string friction = tn.IsZero() ? "" : " − " + Num(row.Mn, 2) + "·" + Num(tn, 2);
    const std::string frictionSymbols = tn.IsZero() ? "" : " − mn·Tn";
    w.Formula("Nt = m·(Np + Ns)" + frictionSymbols + " = " + m + "·(" + Num(o.Np, 2) + " + " +
                  Num(o.Ns, 2) + ")" + friction + " = " + Rounded(t.nt, o.Nt.value_or(0), 2) +
                  " kN",
              Ref("p. 2.2.1, 2.2.6"));
    const OptD nsw = in.shaftIndex ? in.result.calc[*in.shaftIndex].Nwsum : OptD(0.0);
    w.Formula("Nw = m·Nsw = " + m + "·" + Num(nsw, 2) + " = " + Rounded(t.nw, o.Nw.value_or(0), 2) +
                  " kN",
              Ref("p. 2.2.1.b"));
    if (!c.group)
        return;
    w.Formula("Ntgr = m·m2·(Np + m1·Ns)" + frictionSymbols + " = " + m + "·" + Num(row.M2, 2) +
                  "·(" + Num(o.Np, 2) + " + " + Num(row.M1, 2) + "·" + Num(o.Ns, 2) + ")" +
                  friction + " = " + Rounded(t.ntgr, o.Ntgr.value_or(0), 2) + " kN",
              Ref("p. 3.1, 3.2"));
    w.Formula("Nwgr = m1w·m2·Nw = " + Num(row.M1w, 2) + "·" + Num(row.M2, 2) + "·" + Num(o.Nw, 2) +
                  " = " + Rounded(t.nwgr, o.Nwgr.value_or(0), 2) + " kN",
              Ref("p. 3.1, 3.2"));
    w.Subheading("Fundament zastępczy");
    w.Formula("L = 2·(A + d) + 2·(B + d) = 2·(" + Num(c.group_length, 2) + " + " +
              Num(c.srednica, 3) + ") + 2·(" + Num(c.group_width, 2) + " + " + Num(c.srednica, 3) +
              ") = " + Num(c.fz_perimeter, 3) + " m");
    w.Formula("P = (A + d)·(B + d) = (" + Num(c.group_length, 2) + " + " + Num(c.srednica, 3) +
              ")·(" + Num(c.group_width, 2) + " + " + Num(c.srednica, 3) +
              ") = " + Num(c.fz_area, 3) + " m²");
    const Decimal tnFz = -Dec(row.TnsumFz);
    w.Formula("NtFz = m·(NsFz + NpFz)" + std::string(tnFz.IsZero() ? "" : " − mn·TnFz") + " = " +
                  m + "·(" + Num(row.NssumFz, 2) + " + " + Num(o.NpFz, 2) + ")" +
                  (tnFz.IsZero() ? "" : " − " + Num(row.Mn, 2) + "·" + Num(tnFz, 2)) + " ≈ " +
                  Value(o.NtFz, 2) + " kN",
              "PN-83/B-02482");
    w.Formula(
        "NwFz = m·NswFz = " + m + "·" + Num(row.NwsumFz, 2) + " ≈ " + Value(o.NwFz, 2) + " kN",
        "PN-83/B-02482");
    w.Formula("n·Ntgr = " + std::to_string(c.pile_count) + "·" + Num(o.Ntgr, 2) + " = " +
              Value(o.NNtgr, 2) + " kN");
    w.Formula("n·Nwgr = " + std::to_string(c.pile_count) + "·" + Num(o.Nwgr, 2) + " = " +
              Value(o.NNwgr, 2) + " kN");
    w.Text(o.Uwaga3.value_or(""));
}

void WriteConditions(const SheetInput& in, SheetWriter& w) {
    const CalculationContext& c = in.result.context;
    const CalcRow& row = in.base();
    w.Heading("Warunki normowe");
    w.Text("Zagłębienie w warstwie nośnej: ZNosny " + Num(row.ZNosny, 2) + " m, wymagane " +
               Num(row.MinZagl, 2) + " m",
           "PN-83/B-02482");
    if (row.MinZagl.value_or(0) > 0) {
        if (row.Wspolnie.value_or(0) == 1)
            w.Text("Wskaźnik zagłębienia liczony łącznie z warstwami nośnymi powyżej: " +
                   Num(row.ZNosnyWsp, 2));
        else
            w.Formula("ZNosny/MinZagl = " + Num(row.ZNosny, 2) + "/" + Num(row.MinZagl, 2) + " ≈ " +
                      Num(row.ZNosnyWsp, 2));
    }
    w.Text(in.out.Uwaga.value_or(""));
    const std::string de = Num(c.srednica_sprowadzona, 3);
    w.Formula("2.5·D' = 2.5·" + de + " = " + Num(2.5_d * Dec(c.srednica_sprowadzona)) + " m",
              "PN-83/B-02482");
    w.Formula("5·D' = 5·" + de + " = " + Num(5 * Dec(c.srednica_sprowadzona)) + " m",
              "PN-83/B-02482");
    if (row.PNosny)
        w.Text("Odległość od podstawy do zmiany gruntu poniżej: " + Num(row.PNosny, 2) + " m");
    w.Text(in.out.Uwaga2.value_or(""));
    w.Title(MakeLengthVerdict(in.out, '.').text);
}

}  // namespace tervana::sheet
