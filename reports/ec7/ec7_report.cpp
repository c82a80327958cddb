/*
 * Turns a PN-EN 1997-1 verification into report text. Header lines name the method, factors, loads
 * and drag mode; the table has one row per calculated length; verdict strings and lines give the
 * shortest satisfying length. Ec7Text and the boreholes report both put the header lines first,
 * then the table, then the shortest lines, and stop after the header when the verification did not
 * run. Numbers use the caller's decimal separator, and table cells carry each value's double next
 * to its text.
 */
#include "reports/ec7/ec7_report.h"

#include <algorithm>

#include "engine/numbers.h"

namespace tervana {

namespace {

std::string Kn(const Decimal& value, char sep) {
    return FormatNumber(2, value, sep) + " kN";
}

// "γb = 1,10 (PN-EN 1997-1, tabl. A.7)"
std::string Used(const char* symbol, const Ec7UsedFactor& f, char sep) {
    return std::string(symbol) + " = " + Ec7FactorText(f.value, sep) + " (" + f.source + ")";
}

// A numeric cell: the two-decimal text, its double value and 2 as its decimals; lengths use it
// too.
TableCell Force(const Decimal& value, char sep) {
    return {FormatNumber(2, value, sep), value.ToDouble(), 2};
}

// An absent value leaves the cell blank.
TableCell Force(const std::optional<Decimal>& value, char sep) {
    return value ? Force(*value, sep) : CellOfText("");
}

// Utilisation ratios are written with three decimals.
TableCell Ratio(const std::optional<Decimal>& value, char sep) {
    if (!value)
        return CellOfText("");
    return {value->ToFixed(3, sep), value->ToDouble(), 3};
}

// A missing load reads "nie podano"; only characteristic input adds γG, γQ and the combination.
std::string LoadsLine(const Ec7Verification& v, char sep) {
    const Ec7Actions& a = v.actions;
    const auto load = [&](const std::optional<Decimal>& d) {
        return d ? Kn(*d, sep) : std::string("nie podano");
    };
    std::string line = "Obciążenia obliczeniowe pala: Fc,d = " + load(a.compression) +
                       ", Ft,d = " + load(a.tension);
    if (a.input == Ec7Loads::Characteristic)
        line += " (z obciążeń charakterystycznych: " + Used("γG", v.factors.gammaG, sep) + ", " +
                Used("γQ", v.factors.gammaQ, sep) + "; " + kEc7Combination + ")";
    return line + ".";
}

// Only Action gives the action form; every other drag mode writes the resistance form.
std::string DragLine(const Ec7Verification& v) {
    if (v.drag == Ec7Drag::Action)
        return "Tarcie negatywne jako oddziaływanie: Fc,d,tot = Fc,d + γG·Tn,k ≤ Rc,d.";
    return "Tarcie negatywne w oporze, jak w PN-83/B-02482: Fc,d ≤ Rc,d − γG·Tn,k.";
}

// The compression text follows the drag mode, so it matches the column header in Ec7Table; a value
// outside the switch gives an empty string.
std::string ShortfallText(Ec7Shortfall f, Ec7Drag drag) {
    switch (f) {
    case Ec7Shortfall::NotGraded:
        return "długości nie oceniono wg PN-83/B-02482";
    case Ec7Shortfall::IncorrectByStandard:
        return "długość niepoprawna wg PN-83/B-02482";
    case Ec7Shortfall::NotRecommended:
        return "długość niezalecana wg PN-83/B-02482";
    case Ec7Shortfall::GroupCheck:
        return "nośność grupy/fundamentu zastępczego";
    case Ec7Shortfall::Compression:
        return drag == Ec7Drag::Action ? "Fc,d,tot > Rc,d" : "Fc,d > Rc,d − γG·Tn,k";
    case Ec7Shortfall::Tension:
        return "Ft,d > Rt,d";
    }
    return "";
}

// The shortest common length that PN-83/B-02482 grades correct in every project, a group
// passing its substitute foundation in each.
std::optional<Decimal> ShortestCorrectInEveryProject(const Ec7Verification& v) {
    // Lengths are taken in v.lengths order, and the first whose every project has a correct
    // standard grade wins. A project with no grade fails the test. A length with an empty projects
    // list passes, since all_of over nothing is true.
    for (const Ec7LengthCheck& l : v.lengths)
        if (std::all_of(l.projects.begin(), l.projects.end(), [](const Ec7CalculatedLength& p) {
                return p.standard && p.standard->correct();
            }))
            return l.Lc;
    return std::nullopt;
}

}  // namespace

// The values count as recommended only when none of the six partial factors has the user-value
// source and neither ξ was typed.
std::string Ec7FrameLine(const Ec7Factors& f) {
    const Ec7UsedFactor* const used[] = {&f.gammaB,  &f.gammaS, &f.gammaST,
                                         &f.gammaRd, &f.gammaG, &f.gammaQ};
    const bool recommended = std::all_of(std::begin(used), std::end(used), [](const auto* u) {
        return u->source != kEc7UserValue;
    }) && !f.xi3.byUser && !f.xi4.byUser;
    return std::string("Podejście obliczeniowe 2 (DA2: A1 + M1 + R2), projektowanie na "
                       "podstawie obliczeń z wyników badań podłoża; ") +
           (recommended ? "wartości zalecane PN-EN 1997-1 (tabl. A.3, A.6–A.10)."
                        : "wartości zalecane PN-EN 1997-1 (tabl. A.3, A.6–A.10) oraz wartości "
                          "użytkownika, jak podano przy współczynnikach.");
}

std::optional<std::string> Ec7AnnexLine(const Ec7Factors& f) {
    // A note of only spaces and tabs counts as none.
    if (f.annexNote.find_first_not_of(" \t") == std::string::npos)
        return std::nullopt;
    return std::string(kEc7AnnexCaption) + ": " + f.annexNote;
}

// The page note needs a run and a non-blank annex note.
std::optional<std::string> Ec7PageNote(const Ec7Verification& v) {
    if (!v.ran)
        return std::nullopt;
    const std::optional<std::string> annex = Ec7AnnexLine(v.factors);
    if (!annex)
        return std::nullopt;
    return std::string(kEc7Heading) + " – " + *annex;
}

std::optional<std::string> Ec7ProfileCountStatement(const Ec7Factors& f) {
    // Only an n typed by the user and above 1 gets this statement; an n counted from the projects
    // states nothing.
    if (f.nFromProjects || f.n <= 1)
        return std::nullopt;
    const std::string n = std::to_string(f.n);
    return "Uwaga: n = " + n + " przy jednym obliczonym profilu to oświadczenie użytkownika, że "
           "ten profil jest najmniej korzystnym z " + n + " profili badań podłoża.";
}

std::string Ec7FactorText(const Decimal& value, char sep) {
    // Writes at least two decimals, more when the value carries more: an exponent of −3 writes
    // three, so 1.125 stays "1,125" and 1.1 becomes "1,10".
    return value.ToFixed(std::max(2, -value.exponent()), sep);
}

std::string Ec7XiText(const Ec7Xi& xi, char sep) {
    // There are three forms. When dividing by 1.1 gives less than one, the table value is written
    // with "/1,1 < 1,00, przyjęto 1,00". When not divided, the table value stands alone. When
    // divided, the quotient is rounded to three decimals.
    if (xi.atOne)
        return Ec7FactorText(xi.table, sep) + "/" + FormatNumber(1, 1.1_d, sep) + " < " +
               FormatNumber(2, Decimal(1), sep) + ", przyjęto " + FormatNumber(2, Decimal(1), sep);
    if (!xi.divided)
        return Ec7FactorText(xi.table, sep);
    return Ec7FactorText(xi.table, sep) + "/" + FormatNumber(1, 1.1_d, sep) + " = " +
           xi.value().Round(3).ToFixed(3, sep);
}

// Names the ξ column used when it differs from n: n = 12 with xiColumn 10 appends ", przyjęto
// wartości dla n = 10"; an n below 1 writes nothing.
std::string Ec7XiColumnNote(const Ec7Factors& f) {
    // With both ξ typed, no column of the table is taken.
    if (f.xiColumn == f.n || f.n < 1 || (f.xi3.byUser && f.xi4.byUser))
        return "";
    return ", przyjęto wartości dla n = " + std::to_string(f.xiColumn);
}

// The order is method, frame, annex note, then either the problems or the ξ line, profile
// statement, partial factors, model factor, loads, drag and warnings; the frame and annex lines
// need a run.
std::vector<std::string> Ec7HeaderLines(const Ec7Verification& v, char sep) {
    std::vector<std::string> lines = {Ec7MethodLine(sep)};
    if (v.ran)
        lines.push_back(Ec7FrameLine(v.factors));
    if (v.ran)
        if (std::optional<std::string> annex = Ec7AnnexLine(v.factors))
            lines.push_back(std::move(*annex));
    // A verification that did not run lists its problems and nothing more.
    if (!v.ran) {
        lines.push_back("Weryfikacji nie wykonano:");
        lines.insert(lines.end(), v.problems.begin(), v.problems.end());
        return lines;
    }
    const Ec7Factors& f = v.factors;
    const std::string n = std::to_string(f.n) +
                          (f.nFromProjects ? " - liczba zestawionych projektów"
                                           : " - liczba profili badań podłoża") +
                          Ec7XiColumnNote(f);
    // The stiff-structure remark depends on ξ3's division only.
    const std::string stiff = f.xi3.divided ? "; konstrukcja sztywna, ξ/" +
                                                  FormatNumber(1, 1.1_d, sep) + " wg " +
                                                  kEc7ModelSource
                                            : std::string();
    // When both ξ come from the table they share one source after n; otherwise each ξ names its
    // own source.
    if (!f.xi3.byUser && !f.xi4.byUser)
        lines.push_back("Współczynniki korelacyjne: ξ3 = " + Ec7XiText(f.xi3, sep) +
                        ", ξ4 = " + Ec7XiText(f.xi4, sep) + " (n = " + n + "; " + kEc7XiSource +
                        stiff + ").");
    else
        lines.push_back("Współczynniki korelacyjne: ξ3 = " + Ec7XiText(f.xi3, sep) + " (" +
                        f.xi3.source() + "), ξ4 = " + Ec7XiText(f.xi4, sep) + " (" +
                        f.xi4.source() + "); n = " + n + stiff + ".");
    if (const auto statement = Ec7ProfileCountStatement(f))
        lines.push_back(*statement);
    lines.push_back("Współczynniki częściowe nośności: " + Used("γb", f.gammaB, sep) + ", " +
                    Used("γs", f.gammaS, sep) + ", " + Used("γs,t", f.gammaST, sep) + ".");
    std::string model = "Współczynnik modelu: " + Used("γRd", f.gammaRd, sep);
    // The justification is added only when it holds more than spaces and tabs.
    if (f.modelFactorNote.find_first_not_of(" \t") != std::string::npos)
        model += "; uzasadnienie: " + f.modelFactorNote;
    lines.push_back(model + ".");
    lines.push_back(LoadsLine(v, sep));
    lines.push_back(DragLine(v));
    for (const Ec7Warning& w : v.warnings)
        lines.push_back("Uwaga: " + Ec7WarningText(w, sep));
    return lines;
}

// The first line depends on these cases in turn: no loads at all, not graded, a shortest index, or
// no satisfying length. An ungraded verification stops there. Without the standard, only two or
// more projects add the common-correct line; with it, standardLc from the caller decides the last
// line.
std::vector<std::string> Ec7ShortestLines(const Ec7Verification& v,
                                          const std::optional<double>& standardLc, char sep,
                                          bool withStandard) {
    std::vector<std::string> lines;
    if (!v.actions.compression && !v.actions.tension)
        lines.push_back("Nie podano obciążeń pala, więc żadnej długości nie zweryfikowano.");
    else if (!v.graded)
        lines.push_back(kEc7NotGraded);
    else if (v.shortest)
        lines.push_back("Najkrótsza długość pala spełniająca warunki PN-EN 1997-1: Lc = " +
                        FormatNumber(2, v.lengths[*v.shortest].Lc, sep) + " m.");
    else
        lines.push_back("Żadna z obliczonych długości pala nie spełnia warunków PN-EN 1997-1.");
    if (!v.graded)
        return lines;
    if (!withStandard) {
        if (v.projects.size() < 2)
            return lines;
        // Several projects: the standard's grade in each of them, as the verification took it.
        const std::optional<Decimal> lc = ShortestCorrectInEveryProject(v);
        lines.push_back(lc ? "Najkrótsza długość pala poprawna wg PN-83/B-02482 we wszystkich "
                             "zestawionych projektach: Lc = " +
                                 FormatNumber(2, *lc, sep) + " m."
                           : "Żadna ze wspólnych długości pala nie jest poprawna wg PN-83/B-02482 "
                             "we wszystkich zestawionych projektach.");
        return lines;
    }
    if (standardLc)
        lines.push_back("Najkrótsza poprawna długość pala wg PN-83/B-02482: Lc = " +
                        FormatNumber(2, *standardLc, sep) + " m.");
    else
        lines.push_back("Żadna z obliczonych długości pala nie jest poprawna wg PN-83/B-02482.");
    return lines;
}

const Ec7LengthCheck* Ec7LengthAt(const Ec7Verification& v, double Lc) {
    const Decimal lc = Decimal::FromDouble(Lc);
    for (const Ec7LengthCheck& l : v.lengths)
        if (l.Lc == lc)
            return &l;
    return nullptr;
}

// A check with no load writes the resistance alone with "(bez obciążenia)". Otherwise it writes
// the load, "≤" only when satisfied is true (false or unknown gives ">"), the resistance, and the
// ratio to three decimals if there is one.
std::string Ec7LengthLine(const Ec7LengthCheck& l, Ec7Drag drag, char sep) {
    const auto check = [&](const char* load, const std::optional<Decimal>& F,
                           const std::optional<bool>& ok, const char* resistance,
                           const Decimal& R, const std::optional<Decimal>& ratio) {
        std::string text = std::string(resistance) + " = " + Kn(R, sep);
        if (!F)
            return text + " (bez obciążenia)";
        text = std::string(load) + " = " + Kn(*F, sep) + (ok.value_or(false) ? " ≤ " : " > ") +
               text;
        if (ratio)
            text += " (" + ratio->ToFixed(3, sep) + ")";
        return text;
    };
    const Ec7CompressionCheck& c = l.compression;
    const Ec7TensionCheck& t = l.tension;
    // Compression, then tension, then the verdict.
    return "Lc = " + FormatNumber(2, l.Lc, sep) + " m: " +
           check(Ec7CompressionActionSymbol(drag).c_str(), c.Fcd, c.satisfied,
                 drag == Ec7Drag::InResistance ? "Rc,d − γG·Tn,k" : "Rc,d", c.RcdNet,
                 c.utilisation) +
           "; " + check("Ft,d", t.Ftd, t.satisfied, "Rt,d", t.Rtd, t.utilisation) + " - " +
           Ec7LengthVerdict(l, drag) + ".";
}

// Replaces γ, ξ, ≤, ≥ and the minus sign with ASCII spellings. Each search resumes after the
// inserted spelling, so "γG ≤ R" becomes "gamma_G <= R". Other characters, such as "·" or "–", are
// kept.
std::string Ec7InWindows1250Letters(std::string text) {
    static const std::pair<const char*, const char*> kLetters[] = {
        {"γ", "gamma_"}, {"ξ", "ksi"}, {"≤", "<="}, {"≥", ">="}, {"−", "-"}};
    for (const auto& [letter, spelt] : kLetters) {
        const std::string from = letter;
        for (std::size_t at = text.find(from); at != std::string::npos;
             at = text.find(from, at + std::char_traits<char>::length(spelt)))
            text.replace(at, from.size(), spelt);
    }
    return text;
}

// With neither check loaded, the verdict is "brak obciążeń" whatever l.satisfied holds.
std::string Ec7LengthVerdict(const Ec7LengthCheck& l, Ec7Drag drag) {
    if (!l.compression.satisfied.has_value() && !l.tension.satisfied.has_value())
        return "brak obciążeń";
    if (l.satisfied)
        return "spełnia";
    return "nie spełnia – " + Ec7ShortfallsText(l, drag);
}

// Shortfalls are joined with "; " in their stored order.
std::string Ec7ShortfallsText(const Ec7LengthCheck& l, Ec7Drag drag) {
    std::string why;
    for (Ec7Shortfall f : l.shortfalls)
        why += (why.empty() ? "" : "; ") + ShortfallText(f, drag);
    return why;
}

std::string Ec7CompressionActionSymbol(Ec7Drag drag) {
    return drag == Ec7Drag::Action ? "Fc,d,tot" : "Fc,d";
}

ReportTable Ec7Table(const Ec7Verification& v, char sep) {
    ReportTable t;
    if (!v.ran)
        return t;
    // Several projects give two calculated columns (mean and min) for each resistance; one project
    // gives a single column.
    const bool several = v.projects.size() > 1;
    const bool net = v.drag == Ec7Drag::InResistance;
    const auto column = [&](const std::string& caption, double width = 2.0) {
        t.columns.push_back({caption, width, true});
    };
    // The calculated resistance: its mean and minimum over several projects, else its value.
    const auto calculated = [&](const std::string& symbol) {
        if (several) {
            column(symbol + ",cal,mean [kN]", 2.4);
            column(symbol + ",cal,min [kN]", 2.4);
        } else {
            column(symbol + ",cal [kN]");
        }
    };
    column("Lc [m]", 1.5);
    calculated("Rc");
    column("Rc,k [kN]");
    column("Rc,d [kN]");
    column("γG·Tn,k [kN]");
    if (net)
        column("Rc,d − γG·Tn,k [kN]", 3.0);
    column(net ? "Fc,d [kN]" : "Fc,d,tot [kN]");
    column(net ? "Fc,d/(Rc,d − γG·Tn,k)" : "Fc,d,tot/Rc,d", net ? 3.2 : 1.7);
    calculated("Rt");
    column("Rt,k [kN]");
    column("Rt,d [kN]");
    column("Ft,d [kN]");
    column("Ft,d/Rt,d", 1.7);
    t.columns.push_back({"Wynik", 2.2, false});
    // Cells must follow the column order exactly: with one project, calMean fills the single
    // ",cal" column, and the net column appears only in the in-resistance drag mode.
    for (const Ec7LengthCheck& l : v.lengths) {
        const Ec7CompressionCheck& c = l.compression;
        const Ec7TensionCheck& s = l.tension;
        TableRow row;
        row.cells.push_back(Force(l.Lc, sep));
        row.cells.push_back(Force(c.Rck.calMean, sep));
        if (several)
            row.cells.push_back(Force(c.Rck.calMin, sep));
        row.cells.push_back(Force(c.Rck.value(), sep));
        row.cells.push_back(Force(c.Rcd, sep));
        row.cells.push_back(Force(c.dragD, sep));
        if (net)
            row.cells.push_back(Force(c.RcdNet, sep));
        row.cells.push_back(Force(c.Fcd, sep));
        row.cells.push_back(Ratio(c.utilisation, sep));
        row.cells.push_back(Force(s.Rtk.calMean, sep));
        if (several)
            row.cells.push_back(Force(s.Rtk.calMin, sep));
        row.cells.push_back(Force(s.Rtk.value(), sep));
        row.cells.push_back(Force(s.Rtd, sep));
        row.cells.push_back(Force(s.Ftd, sep));
        row.cells.push_back(Ratio(s.utilisation, sep));
        row.cells.push_back(CellOfText(Ec7LengthVerdict(l, v.drag)));
        // A row with no load in either check is not marked failing, which matches its "brak
        // obciążeń" verdict.
        row.failing = !l.satisfied && (c.satisfied.has_value() || s.satisfied.has_value());
        t.rows.push_back(std::move(row));
    }
    return t;
}

// The table and shortest lines follow only a run; withStandard and standardLc pass through to
// Ec7ShortestLines.
std::string Ec7Text(const Ec7Verification& v, const std::optional<double>& standardLc,
                    char sep, bool withStandard) {
    std::string text = std::string(kEc7Heading) + "\n";
    // The note and the names are the user's text: shown, never run by the terminal.
    for (const std::string& line : Ec7HeaderLines(v, sep))
        text += TerminalText(line) + "\n";
    if (!v.ran)
        return text;
    text += "\n" + TableText(Ec7Table(v, sep)) + "\n";
    for (const std::string& line : Ec7ShortestLines(v, standardLc, sep, withStandard))
        text += line + "\n";
    return text;
}

}  // namespace tervana
