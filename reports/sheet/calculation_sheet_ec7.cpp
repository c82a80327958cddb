// The calculation sheet's section of the verification to PN-EN 1997-1 for the sheet's length:
// each factor with its value and source in the margin, then every resistance and action as
// symbol = formula = substituted values = result, the checks and the standard's own capacity
// of the same length beside them. The numbers are the verification's own; nothing is verified
// again here.
#include "engine/ec7_warnings.h"
#include "reports/ec7/ec7_report.h"
#include "reports/sheet/calculation_sheet_parts.h"
#include "reports/sheet/sheet_numbers.h"

namespace tervana::sheet {

namespace {

// Margin reference for the factors, the characteristic values and the design resistances; the
// compression check, the tension check and the tension resistance each cite their own clause
// below.
const std::string kEc7Ref = "PN-EN 1997-1, 7.6.2.3";
const std::string kCompressionCheckRef = "PN-EN 1997-1, 7.6.2.1(1)P";
const std::string kTensionCheckRef = "PN-EN 1997-1, 7.6.3.1";
const std::string kTensionResistanceRef = "PN-EN 1997-1, 7.6.3.3";

// A result with two decimals and its unit; Result and the plain lines of values without a formula
// use it.
std::string Kn(const Decimal& v) {
    return Value(v, 2) + " kN";
}

// "1.10", "1.175": a factor as typed.
std::string Factor(const Decimal& v) {
    return Num(v, 2);
}

// The quotient's result as the verification rounded it: "= X" when exact, "≈ X" otherwise.
std::string Result(const Decimal& exact, const Decimal& rounded) {
    // Compares the exact quotient with the value the verification stored, so the sheet marks a
    // rounding only where one happened: exact 1875.3008 against stored 1875.30 gives "≈ 1875.30
    // kN", while exact 1875.30 gives "= 1875.30 kN".
    return (exact == rounded ? "= " : "≈ ") + Kn(rounded);
}

// X/ξ as taken: "2494.15/1.33", "2494.15·1.1/1.33" for a stiff structure.
std::string OverXi(const Decimal& x, const Ec7Xi& xi) {
    // A dividend of 1 is left out, so only a stiff structure shows the extra "·1.1" factor; the
    // divisor is printed with the two-decimal Factor form.
    return Num(x, 2) + (xi.dividend() == 1 ? "" : "·" + Num(xi.dividend(), 1)) + "/" +
           Factor(xi.divisor());
}

// X/(ξ·γRd) as taken: "1507.35/(1.33·1.10)", "1507.35·1.1/(1.33·1.10)".
std::string OverXiGamma(const Decimal& x, const Ec7Xi& xi, const Decimal& gamma) {
    // The same as OverXi with γRd in the parentheses, matching the quotient ExactOverXi computes
    // with a gamma.
    return Num(x, 2) + (xi.dividend() == 1 ? "" : "·" + Num(xi.dividend(), 1)) + "/(" +
           Factor(xi.divisor()) + "·" + Factor(gamma) + ")";
}

Decimal ExactOverXi(const Decimal& x, const Ec7Xi& xi, const Decimal& gamma = Decimal(1)) {
    // Multiplies the dividend in instead of dividing ξ by it, so the exact value matches the
    // printed "X·1.1/ξ" form. With the default gamma of 1 it is plain X/ξ: 2494.15/1.33 =
    // 1875.3008…
    return x * xi.dividend() / (xi.divisor() * gamma);
}

void XiLine(const char* symbol, const Ec7Xi& xi, SheetWriter& w) {
    // Three cases: ξ/1.1 fell below 1 and was clamped (atOne), ξ/1.1 was taken (divided), or the
    // value stands undivided. Only the two division lines carry the user-value prefix; the other
    // lines cite xi.source().
    const std::string s = symbol;
    // A typed ξ is named as the user's before it is divided; the table's value is cited by
    // the n line above.
    const std::string source = xi.byUser ? std::string(kEc7UserValue) + "; " + kEc7Ref : kEc7Ref;
    // The value divided is stated first, the table's or the user's, with its source.
    if (xi.atOne || xi.divided)
        w.Text(s + " przed podzieleniem przez 1.1: " + Factor(xi.table), xi.source());
    if (xi.atOne)
        w.Formula(s + ": " + Factor(xi.table) + "/1.1 mniejsze od 1.00, przyjęto 1.00", source);
    else if (xi.divided)
        w.Formula(s + " = " + Factor(xi.table) + "/1.1 = " + Exact(xi.value(), 3), source);
    else
        w.Formula(s + " = " + Factor(xi.table), xi.source());
}

// Writes n and its source, ξ3 and ξ4, then the four resistance-side factors. γG and γQ follow only
// when a later line of the section multiplies by them.
void WriteFactors(const Ec7Verification& v, SheetWriter& w) {
    const Ec7Factors& f = v.factors;
    w.Subheading("Współczynniki");
    w.Text("n = " + std::to_string(f.n) +
               (f.nFromProjects ? " (liczba zestawionych projektów" : " (liczba profili badań podłoża") +
               Ec7XiColumnNote(f) + ")",
           kEc7XiSource);
    if (const auto statement = Ec7ProfileCountStatement(f))
        w.Text(*statement);
    XiLine("ξ3", f.xi3, w);
    XiLine("ξ4", f.xi4, w);
    // The stiff-structure note is keyed on ξ3's flag alone; ξ4's lines above already show its own
    // division.
    if (f.xi3.divided)
        w.Text("Konstrukcja sztywna: ξ3 i ξ4 podzielone przez 1.1, nie mniej niż 1.00.",
               kEc7Ref);
    const std::pair<const char*, const Ec7UsedFactor*> used[] = {
        {"γb", &f.gammaB}, {"γs", &f.gammaS}, {"γs,t", &f.gammaST}, {"γRd", &f.gammaRd}};
    for (const auto& [symbol, factor] : used)
        w.Formula(std::string(symbol) + " = " + Factor(factor->value), factor->source);
    // A note made only of spaces or tabs is treated as absent. Any other note is written verbatim,
    // as typed.
    if (f.modelFactorNote.find_first_not_of(" \t") != std::string::npos)
        w.Verbatim(SheetLine::Kind::Text, "Uzasadnienie γRd: " + f.modelFactorNote);
    // γG is needed to combine characteristic loads or to factor the drag γG·Tn,k. Only the first
    // length's drag is looked at, and with no lengths γG is written anyway. γQ appears only for
    // characteristic loads.
    if (v.actions.input == Ec7Loads::Characteristic || v.lengths.empty() ||
        v.lengths.front().compression.Tnk.Sign() != 0) {
        w.Formula("γG = " + Factor(f.gammaG.value), f.gammaG.source);
        if (v.actions.input == Ec7Loads::Characteristic)
            w.Formula("γQ = " + Factor(f.gammaQ.value), f.gammaQ.source);
    }
}

// The calculated resistances of the length: from the characteristic run, derived from its
// layers where the verification kept it, a group's with its reductions.
void WriteCalculated(const SheetInput& in, const Ec7LengthCheck& l, SheetWriter& w) {
    // Assumes the check holds at least one calculated project; the first one supplies every
    // calculated value of this subsection.
    const Ec7CalculatedLength& p = l.projects.front();
    w.Subheading("Opory obliczone metodą PN-83/B-02482 z γm i m równymi 1.0");
    // When no characteristic input can be built, the derivation is skipped. The lines below then
    // either state the group products or just name the stored values.
    const std::optional<SheetInput> run = CharacteristicInput(in, p);
    if (run)
        WriteCharacteristicDerivation(in, *run, w);
    // A present m2 marks a group: each resistance is the single pile's value times the group
    // factors. Without m2 but with a run, the derivation above already gave the values and only
    // Rc,cal follows.
    if (p.m2) {
        // mn of the run at γm = 1.0: its drag gives another radius rn than the project's.
        if (run && p.mn && p.Tn.Sign() != 0)
            NegativeFrictionFactor(*run, w);
        if (run)
            w.Subheading("Opory jednego pala w grupie z γm i m równymi 1.0");
        w.Formula("Rb,cal = m2·Np = " + Num(*p.m2, 2) + "·" + Num(p.Np, 2) + " " +
                  Result(*p.m2 * p.Np, p.Rb));
        // A missing m1 or m1w counts as 1, so the product still matches a resistance that had no
        // such factor.
        w.Formula("Rs,cal = m2·m1·Ns = " + Num(*p.m2, 2) + "·" + Num(p.m1.value_or(1), 2) + "·" +
                  Num(p.Ns, 2) + " " + Result(*p.m2 * p.m1.value_or(1) * p.Ns, p.Rs));
        w.Formula("Rs,t,cal = m2·m1w·Nsw = " + Num(*p.m2, 2) + "·" + Num(p.m1w.value_or(1), 2) +
                  "·" + Num(p.Nsw, 2) + " " + Result(*p.m2 * p.m1w.value_or(1) * p.Nsw, p.Rst));
        // Tn is stored negative, so −Tn is its magnitude. For example, mn 1.10 times 120.50 gives
        // "= 132.55 kN".
        if (p.mn)
            w.Formula("Tn,k = mn·|Tn| = " + Num(*p.mn, 2) + "·" + Num(-p.Tn, 2) + " " +
                      Result(*p.mn * -p.Tn, p.Tnk));
    } else if (!run) {
        w.Text("Rb,cal = " + Kn(p.Rb) + ": opór podstawy Np");
        w.Text("Rs,cal = " + Kn(p.Rs) + ": opór pobocznicy Ns");
        w.Text("Rs,t,cal = " + Kn(p.Rst) + ": opór pobocznicy przy wyciąganiu Nsw");
        w.Text("Tn,k = " + Kn(p.Tnk) + ": tarcie negatywne ze współczynnikiem 1.0");
    }
    // Written in every case, as the sum the compression check starts from.
    w.Formula("Rc,cal = Rb,cal + Rs,cal = " + Num(p.Rb, 2) + " + " + Num(p.Rs, 2) + " = " +
              Kn(p.Rc()));
}

void WriteCharacteristic(const char* symbol, const char* cal, const Ec7Characteristic& c,
                         const Ec7Factors& f, SheetWriter& w) {
    const std::string s = symbol;
    // Both quotients are written even though only the smaller one governs. For example,
    // 2494.15/1.33 ≈ 1875.30 and 2300.00/1.23 ≈ 1869.92 give Rc,k = 1869.92 kN.
    w.Formula(std::string(cal) + ",mean/ξ3 = " + OverXi(c.calMean, f.xi3) + " " +
                  Result(ExactOverXi(c.calMean, f.xi3), c.byMean),
              kEc7Ref);
    w.Formula(std::string(cal) + ",min/ξ4 = " + OverXi(c.calMin, f.xi4) + " " +
                  Result(ExactOverXi(c.calMin, f.xi4), c.byMin),
              kEc7Ref);
    w.Formula(s + " = min(" + Num(c.byMean, 2) + "; " + Num(c.byMin, 2) + ") = " + Kn(c.value()),
              kEc7Ref);
}

// γ·X of a typed characteristic load, as the verification rounded it, after the load as
// typed.
void LoadPart(const char* load, const char* symbol, const Decimal& gamma,
              const std::optional<Decimal>& typed, const std::optional<Decimal>& part,
              SheetWriter& w) {
    if (!typed || !part)
        return;
    w.Text(std::string(load) + " = " + Kn(*typed));
    w.Formula(std::string(symbol) + " = " + Factor(gamma) + "·" + Num(*typed, 2) + " " +
              Result(gamma * *typed, *part));
}

// The design load of the characteristic ones: γG·Gk + γQ·Qk.
void CombinedLoad(const std::string& g, const std::string& q, const std::optional<Decimal>& gPart,
                  const std::optional<Decimal>& qPart, const std::optional<Decimal>& sum,
                  SheetWriter& w) {
    if (gPart && qPart && sum)
        w.Formula(g + " + " + q + " = " + Num(*gPart, 2) + " + " + Num(*qPart, 2) + " = " +
                  Kn(*sum));
}

// A part of the governing calculated resistance over ξ·γRd: "Rb,k = Rb,cal/(ξ3·γRd) = …".
void WriteOverXi(const std::string& k, const std::string& cal, const Decimal& calValue,
                 const Decimal& kValue, const Ec7Xi& xi, const char* x, const Decimal& gammaRd,
                 SheetWriter& w) {
    // The base and shaft parts are divided by the ξ that governed the characteristic value,
    // together with γRd, so the parts match the governing total.
    w.Formula(k + " = " + cal + "/(" + x + "·γRd) = " + OverXiGamma(calValue, xi, gammaRd) + " " +
                  Result(ExactOverXi(calValue, xi, gammaRd), kValue),
              kEc7Ref);
}

void WriteCompression(const SheetInput& in, const Ec7Verification& v, const Ec7LengthCheck& l,
                      SheetWriter& w) {
    const Ec7Factors& f = v.factors;
    const Ec7CompressionCheck& c = l.compression;
    // Whichever quotient governed Rc,k decides the ξ used for the base and shaft parts: the mean
    // takes ξ3, the minimum takes ξ4.
    const Ec7Xi& xi = c.Rck.meanGoverns ? f.xi3 : f.xi4;
    const char* x = c.Rck.meanGoverns ? "ξ3" : "ξ4";
    const Decimal& g = f.gammaRd.value;
    w.Subheading("Wciskanie");
    WriteCharacteristic("Rc,k", "Rc,cal", c.Rck, f, w);
    WriteOverXi("Rb,k", "Rb,cal", c.RbCal, c.Rbk, xi, x, g, w);
    WriteOverXi("Rs,k", "Rs,cal", c.RsCal, c.Rsk, xi, x, g, w);
    w.Formula("Rb,d = Rb,k/γb = " + Num(c.Rbk, 2) + "/" + Factor(f.gammaB.value) + " " +
                  Result(c.Rbk / f.gammaB.value, c.Rbd),
              kEc7Ref);
    w.Formula("Rs,d = Rs,k/γs = " + Num(c.Rsk, 2) + "/" + Factor(f.gammaS.value) + " " +
                  Result(c.Rsk / f.gammaS.value, c.Rsd),
              kEc7Ref);
    w.Formula("Rc,d = Rb,d + Rs,d = " + Num(c.Rbd, 2) + " + " + Num(c.Rsd, 2) + " = " +
                  Kn(c.Rcd),
              kEc7Ref);
    // A zero Tn,k leaves out every drag line, including the net resistance and the summed action
    // further down.
    const bool drag = c.Tnk.Sign() != 0;
    if (drag)
        w.Formula("γG·Tn,k = " + Factor(f.gammaG.value) + "·" + Num(c.Tnk, 2) + " " +
                  Result(f.gammaG.value * c.Tnk, c.dragD));
    const Ec7Actions& a = v.actions;
    const Ec7Settings& typed = in.project.ec7;
    // Typed characteristic loads are shown factored and combined. Design loads appear only as Fc,d
    // below.
    if (a.input == Ec7Loads::Characteristic) {
        LoadPart("Gk", "γG·Gk", f.gammaG.value, typed.permanentCompression,
                 a.permanentCompression, w);
        LoadPart("Qk", "γQ·Qk", f.gammaQ.value, typed.variableCompression, a.variableCompression,
                 w);
        CombinedLoad("γG·Gk", "γQ·Qk", a.permanentCompression, a.variableCompression,
                     a.compression, w);
        w.Text(std::string("Fc,d: ") + kEc7Combination + ".", "PN-EN 1990, 6.4.3.2");
    }
    std::string resistance = "Rc,d";
    Decimal rd = c.Rcd;
    // With the drag counted in the resistance, both the symbol and the value of the check change.
    // For example, 1500.00 − 132.55 gives 1367.45 kN on the right-hand side.
    if (v.drag == Ec7Drag::InResistance && drag) {
        w.Formula("Rc,d − γG·Tn,k = " + Num(c.Rcd, 2) + " − " + Num(c.dragD, 2) + " = " +
                  Kn(c.RcdNet));
        resistance = "Rc,d − γG·Tn,k";
        rd = c.RcdNet;
    }
    // Without a compression load the resistance lines still stand, but no check and no utilisation
    // are written.
    if (!c.Fcd) {
        w.Text("Nie podano obciążenia wciskającego: warunku nie sprawdzono.");
        return;
    }
    // With the drag as an action the sum has a symbol of its own: Fc,d stays the load typed
    // or combined, as the lines above give it.
    const std::string action = Ec7CompressionActionSymbol(v.drag);
    // Here Fc is the load with the drag added and a.compression the load without it. A design load
    // is stated on its own first, because characteristic loads already have their combined line
    // above.
    if (v.drag == Ec7Drag::Action && drag) {
        if (a.input == Ec7Loads::Design)
            w.Text("Fc,d = " + Kn(*a.compression));
        w.Formula(action + " = Fc,d + γG·Tn,k = " + Num(*a.compression, 2) + " + " +
                  Num(c.dragD, 2) + " = " + Kn(*c.Fcd));
    } else if (v.drag == Ec7Drag::Action) {
        w.Text(action + " = " + Kn(*c.Fcd) + ": bez tarcia negatywnego równe Fc,d");
    } else {
        w.Text("Fc,d = " + Kn(*c.Fcd));
    }
    bool holds = false;
    // Compare formats the comparison and reports through holds whether it is met, which picks the
    // verdict words.
    const std::string compare = Compare(*c.Fcd, "≤", rd, "kN", 2, &holds);
    w.Formula(action + " ≤ " + resistance + ": " + compare +
                  (holds ? " (warunek spełniony)" : " (warunek niespełniony)"),
              kCompressionCheckRef);
    if (c.utilisation) {
        // A compound symbol such as "Rc,d − γG·Tn,k" is bracketed so that the quotient reads
        // correctly.
        const std::string over = resistance.find(' ') == std::string::npos
                                     ? resistance
                                     : "(" + resistance + ")";
        // The exact quotient comes first, then the verification's stored utilisation. For example,
        // 1200.00/1367.45 ≈ 0.8775 is rounded up to 0.878.
        w.Formula(action + "/" + over + " = " + Num(*c.Fcd, 2) + "/" + Num(rd, 2) + " = " +
                  Exact(*c.Fcd / rd, 3));
        w.Text("Wykorzystanie, zaokrąglone w górę do 0.001: " + Num(*c.utilisation, 3));
    }
}

void WriteTension(const SheetInput& in, const Ec7Verification& v, const Ec7LengthCheck& l,
                  SheetWriter& w) {
    const Ec7Factors& f = v.factors;
    const Ec7TensionCheck& t = l.tension;
    // As in compression, the governing quotient of Rt,k picks the ξ for Rs,t,k.
    const Ec7Xi& xi = t.Rtk.meanGoverns ? f.xi3 : f.xi4;
    const char* x = t.Rtk.meanGoverns ? "ξ3" : "ξ4";
    const Decimal& g = f.gammaRd.value;
    w.Subheading("Wyciąganie");
    WriteCharacteristic("Rt,k", "Rs,t,cal", t.Rtk, f, w);
    WriteOverXi("Rs,t,k", "Rs,t,cal", t.RstCal, t.Rstk, xi, x, g, w);
    w.Formula("Rt,d = Rs,t,k/γs,t = " + Num(t.Rstk, 2) + "/" + Factor(f.gammaST.value) + " " +
                  Result(t.Rstk / f.gammaST.value, t.Rtd),
              kTensionResistanceRef);
    const Ec7Actions& a = v.actions;
    const Ec7Settings& typed = in.project.ec7;
    if (a.input == Ec7Loads::Characteristic) {
        LoadPart("Gt,k", "γG·Gt,k", f.gammaG.value, typed.permanentTension, a.permanentTension,
                 w);
        LoadPart("Qt,k", "γQ·Qt,k", f.gammaQ.value, typed.variableTension, a.variableTension, w);
        CombinedLoad("γG·Gt,k", "γQ·Qt,k", a.permanentTension, a.variableTension, a.tension, w);
    }
    // A tension check without a load stops here, after the resistances.
    if (!t.Ftd) {
        w.Text("Nie podano obciążenia wyciągającego: warunku nie sprawdzono.");
        return;
    }
    w.Text("Ft,d = " + Kn(*t.Ftd));
    bool holds = false;
    const std::string compare = Compare(*t.Ftd, "≤", t.Rtd, "kN", 2, &holds);
    w.Formula("Ft,d ≤ Rt,d: " + compare +
                  (holds ? " (warunek spełniony)" : " (warunek niespełniony)"),
              kTensionCheckRef);
    if (t.utilisation) {
        w.Formula("Ft,d/Rt,d = " + Num(*t.Ftd, 2) + "/" + Num(t.Rtd, 2) + " = " +
                  Exact(*t.Ftd / t.Rtd, 3));
        w.Text("Wykorzystanie, zaokrąglone w górę do 0.001: " + Num(*t.utilisation, 3));
    }
}

}  // namespace

// The section's order is: method, and when the verification ran, frame and annex lines, warnings
// and factors. The length's calculated resistances, compression, tension and the verdict follow.
// The last lines set the project's own capacity beside them.
void WriteEc7(const SheetInput& in, const Ec7Verification& v, SheetWriter& w) {
    w.Heading(kEc7Heading);
    if (const std::optional<std::string> note = Ec7PageNote(v))
        w.Verbatim(SheetLine::Kind::SectionHeader, *note);
    // The method line of every page, said here without a second "=": a line of the sheet
    // with two is a calculation, and this one is none.
    w.Text("Opory pala obliczono metodą PN-83/B-02482 ze współczynnikami γm i m równymi 1.0; "
           "współczynniki częściowe, korelacyjne i modelu przyjął użytkownik.");
    if (v.ran)
        w.Text(Ec7FrameLine(v.factors));
    // The user's note, as typed, in the section (and at the head of each of its pages).
    if (const std::optional<std::string> annex = v.ran ? Ec7AnnexLine(v.factors) : std::nullopt)
        w.Verbatim(SheetLine::Kind::Text, *annex);
    // A verification that did not run lists only its problems, without factors or lengths.
    if (!v.ran) {
        w.Text("Weryfikacji nie wykonano:");
        for (const std::string& p : v.problems)
            w.Text(p);
        return;
    }
    for (const Ec7Warning& warning : v.warnings)
        w.Text("Uwaga: " + Ec7WarningText(warning, '.'));
    WriteFactors(v, w);
    // The length is looked up by the row's Lc, and a missing Lc is looked up as 0.
    const Ec7LengthCheck* l = Ec7LengthAt(v, in.out.Lc.value_or(0));
    if (!l) {
        w.Text("Długości pala Lc = " + Num(in.out.Lc, 2) + " m nie zweryfikowano.");
        return;
    }
    WriteCalculated(in, *l, w);
    WriteCompression(in, v, *l, w);
    WriteTension(in, v, *l, w);
    w.Subheading("Wynik");
    // The verdict needs at least one check to have been made, meaning at least one load was given.
    // Otherwise the length is reported as not verified.
    const bool checked =
        l->compression.satisfied.has_value() || l->tension.satisfied.has_value();
    w.Text("Lc = " + Num(l->Lc, 2) + " m: " +
           (!checked      ? std::string("bez obciążeń długości nie zweryfikowano.")
            : l->satisfied ? std::string("długość spełnia warunki PN-EN 1997-1.")
                           : "długość nie spełnia warunków PN-EN 1997-1 (" +
                                 Ec7ShortfallsText(*l, v.drag) + ")."));
    const OutputRow& o = in.out;
    const bool group = in.result.context.group;
    w.Text("Obok nośność wg PN-83/B-02482, z γm i m projektu:");
    // A group shows the group capacities, a single pile its own.
    w.Text(group ? "Ntgr = " + Value(o.Ntgr, 2) + " kN" : "Nt = " + Value(o.Nt, 2) + " kN");
    w.Text(group ? "Nwgr = " + Value(o.Nwgr, 2) + " kN" : "Nw = " + Value(o.Nw, 2) + " kN");
    // Only the shortest-length lines that name PN-EN 1997-1 belong in this section.
    for (const std::string& line : Ec7ShortestLines(v, std::nullopt, '.'))
        if (line.find("PN-EN 1997-1") != std::string::npos)
            w.Text(line);
}

}  // namespace tervana::sheet
