// The calculation sheet: its assembly, the data, the geometry, the soil parameters and the
// interpolation level; the capacities are in calculation_sheet_capacity.cpp.
#include "reports/sheet/calculation_sheet.h"

#include "engine/geometry.h"
#include "engine/levels.h"
#include "engine/normative.h"
#include "engine/numbers.h"
#include "engine/pile_types.h"
#include "engine/soil_catalogue.h"
#include "reports/sheet/calculation_sheet_parts.h"
#include "reports/sheet/sheet_numbers.h"

namespace tervana {

using namespace sheet;

namespace {

std::string LayerName(const InputRow& l) {
    return l.Nazwa.value_or("");
}

bool Overridden(const std::optional<int>& flag) {
    return flag.value_or(0) == 1;
}

constexpr const char* kOwnValue = " (wartość użytkownika)";

// q or t of a layer: the table piece written out, or the user's own value.
void TableValue(SheetWriter& w, const std::string& symbol, const std::optional<double>& stored,
                bool own, const std::optional<TablePiece>& piece, const Decimal& exact,
                const Decimal& x, const std::string& table) {
    if (own) {
        w.Formula(symbol + " = " + Num(stored, 2) + " kPa" + kOwnValue);
        return;
    }
    if (!piece) {
        w.Formula(symbol + " = " + Num(stored, 2) + " kPa", table);
        return;
    }
    const TablePiece& p = *piece;
    const std::string idil = p.byDensityIndex ? "ID" : "IL";
    if (p.w.IsZero()) {
        w.Formula(symbol + " = " + std::to_string(p.v0) + " kPa (IL < 0)", table);
        return;
    }
    const std::string x0 = Num(p.x0, 2), x1 = Num(p.x0 + p.w, 2);
    std::string text =
        symbol + "(" + idil + " " + Num(x, 2) + ", między " + idil + " " + x0 + " i " + x1 + ") = ";
    if (p.byDensityIndex)
        text += std::to_string(p.v0) + " + (" + Num(x, 2) + " − " + x0 + ")·(" +
                std::to_string(p.v1) + " − " + std::to_string(p.v0) + ")/" + Num(p.w, 2);
    else
        text += std::to_string(p.v0) + " − (" + Num(x, 2) + " − " + Num(p.x0, 2) + ")·(" +
                std::to_string(p.v0) + " − " + std::to_string(p.v1) + ")/" + Num(p.w, 2);
    w.Formula(text + " = " + Rounded(exact, stored.value_or(0), 2) + " kPa", table);
}

// hz = 0.65·Σ h·γ / γ below and RzHz = hw − hz of the weak layers above the level.
void Level(SheetWriter& w, const std::vector<std::pair<double, double>>& layers, const Decimal& sum,
           double gammaBelow, double bottom, const Decimal& hz, const Decimal& level,
           const CalcRow& row) {
    std::string terms;
    for (const auto& [h, gamma] : layers)
        terms += (terms.empty() ? "" : " + ") + Num(h, 2) + "·" + Num(gamma, 1);
    w.Formula("S = Σ h·γ = " + terms + " = " + Exact(sum, 2) + " kPa", Ref("p. 2.2.4"));
    w.Formula("hz = 0.65·S/γ = 0.65·" + Exact(sum, 2) + "/" + Num(gammaBelow, 1) + " = " +
                  Rounded(hz, row.Hz.value_or(0), 2) + " m",
              Ref("p. 2.2.4"));
    w.Formula("RzHz = max(hw − hz; 0) = max(" + Num(bottom, 2) + " − " + Exact(hz, 2) +
                  "; 0) = " + Rounded(level, row.RzHz.value_or(0), 2) + " m ppt",
              Ref("p. 2.2.4"));
}

}  // namespace

namespace sheet {

void WriteData(const SheetInput& in, SheetWriter& w) {
    const Project& p = in.project;
    const CalculationContext& c = in.result.context;
    w.Heading("Dane");
    w.Text("Tytuł obliczeń: " + p.fileTitle);
    for (const InputRow& l : p.layers) {
        const int kod = SoilClassCode(LayerName(l));
        const std::string idil = IdilIsDensityIndex(kod) ? "ID " : "IL ";
        w.Text("Warstwa " + std::to_string(l.Nr.value_or(0)) + ": " + LayerName(l) + ", spąg " +
               Num(l.H, 2) + " m ppt, " + idil + Num(l.IDIL, 2) + ", γ " + Num(l.Gamma, 1) +
               " kN/m3, γ' " + Num(l.Gamma_p, 1) + " kN/m3, γm " + Num(l.Gm, 2));
    }
    const std::string technology = TechnologyName(p.pileTechnology);
    w.Text("Pal: " + PileTypeEntry(p.pileType) +
           (technology.empty() ? "" : ", technologia: " + technology) +
           (c.expanded_base ? ", z poszerzoną podstawą" : ""));
    w.Text("Spód zwieńczenia (głowica pala): " + Num(c.head_depth, 2) +
           " m ppt, długość pala w zwieńczeniu: " + Num(c.cap_length, 2) + " m");
    w.Text("Długość całkowita pala Lc: " + Num(in.out.Lc, 2) + " m, długość w gruncie Lg: " +
           Num(in.out.L, 2) + " m, podstawa na głębokości Z: " + Num(in.out.Z, 2) + " m ppt");
    w.Text(std::string(c.group ? "Grupa pali: n " + std::to_string(c.pile_count) + ", rozstaw r " +
                                     Num(c.spacing, 2) + " m, A " + Num(c.group_length, 2) +
                                     " m, B " + Num(c.group_width, 2) + " m"
                               : "Pal pojedynczy") +
           "; współczynnik warunków pracy m: " + Num(c.m_factor, 1));
    if (p.groundWater.value_or(0) == 1)
        w.Text("Zwierciadło wody gruntowej: " + p.groundWaterZ + " m ppt");
    if (c.fill_bottom > 0)
        w.Text("Świeży nasyp do głębokości " + Num(c.fill_bottom, 2) + " m ppt");
    if (c.negative_friction_bottom > 0)
        w.Text("Tarcie negatywne do głębokości " + Num(c.negative_friction_bottom, 2) + " m ppt");
    static const char* const kOptions[] = {
        "Gdy występuje tarcie negatywne lub warstwy nienośne bezpośrednio od poziomu terenu",
        "Dla spągu każdej nienośnej warstwy gruntu", "Przyjęty poziom interpolacji"};
    const int option = p.interpolationLevel.value_or(0);
    if (option >= 1 && option <= 3)
        w.Text(std::string("Poziom interpolacji oporów q i t: ") + kOptions[option - 1]);
    w.Text(std::string("Analiza warunków normowych: ") + (in.result.analysis ? "tak" : "nie"));
}

void WriteGeometry(const SheetInput& in, SheetWriter& w) {
    const Project& p = in.project;
    const CalculationContext& c = in.result.context;
    const CalculationTrace& t = in.trace;
    w.Heading("Geometria pala");
    const std::string ap = Rounded(t.baseArea, c.base_area, 3) + " m²";
    const std::string u = Rounded(t.perimeter, c.shaft_perimeter, 3) + " m";
    const std::string de = Rounded(t.equivalentDiameter, c.srednica_sprowadzona, 3) + " m";
    if (p.pileType == 1) {
        w.Text("Pal użytkownika: Ap " + Num(t.baseArea) + " m², U " + Num(t.perimeter) + " m, D " +
               Num(c.srednica, 3) + " m");
        w.Formula("D' = √(4·Ap/π) = √(4·" + Num(t.baseArea) + "/3.14159) = " + de, Ref("p. 2.2.4"));
        return;
    }
    const Decimal d = FieldToDecimal(p.pileDiameter, in.separator);
    const bool expanded = p.expandedBase.withExpandedBase == 1;
    const Decimal db = expanded ? FieldToDecimal(p.expandedBase.baseText, in.separator) : d;
    const std::string base = expanded ? "Db" : "D";
    w.Text("D = " + Num(d, 2) + " m");
    if (expanded)
        w.Text("Db = " + Num(db, 2) + " m (poszerzona podstawa)");
    if (p.pileType == 2) {
        w.Formula("Ap = " + base + "·" + base + " = " + Num(db, 2) + "·" + Num(db, 2) + " = " + ap);
        w.Formula("U = 4·D = 4·" + Num(d, 2) + " = " + u);
        w.Formula("D' = 2·" + base + "/√π = 2·" + Num(db, 2) + "/√3.14159 = " + de,
                  Ref("p. 2.2.4"));
    } else {
        w.Formula("Ap = " + base + "·π·" + base + "/4 = " + Num(db, 2) + "·3.14159·" + Num(db, 2) +
                  "/4 = " + ap);
        w.Formula("U = π·D = 3.14159·" + Num(d, 2) + " = " + u);
        w.Text("D' = " + Num(c.srednica_sprowadzona, 3) + " m (pal okrągły: średnica podstawy)");
    }
}

void WriteSoilParameters(const SheetInput& in, SheetWriter& w) {
    const Project& p = in.project;
    w.Heading("Parametry normowe warstw");
    const bool negative = in.result.context.negative_friction_bottom > 0;
    for (const InputRow& l : p.layers) {
        const int kod = SoilClassCode(LayerName(l));
        const Decimal x = Dec(l.IDIL);
        w.Subheading("Warstwa " + std::to_string(l.Nr.value_or(0)) + ": " + LayerName(l));
        TableValue(w, "q", l.Q, Overridden(l.ZmianaQ), NormativeQPiece(kod, x), NormativeQ(kod, x),
                   x, Ref("tabl. 1"));
        TableValue(w, "t", l.T, Overridden(l.ZmianaT), NormativeTPiece(kod, x), NormativeT(kod, x),
                   x, Ref("tabl. 2"));
        if (negative && l.WystepujeTn.value_or(0) == 1)
            TableValue(w, "tn", l.Tn, Overridden(l.ZmianaTn),
                       kod >= 1 && kod <= 8 ? NormativeTPiece(kod, x) : std::nullopt,
                       NormativeTn(kod, x), x, Ref("tabl. 2, p. 2.2.6"));
        auto coefficient = [](const char* name, const std::optional<double>& v,
                              const std::optional<int>& flag) {
            return std::string(name) + " " + Num(v, 1) + (Overridden(flag) ? kOwnValue : "");
        };
        w.Text("Współczynniki technologiczne: " + coefficient("Sp", l.Sp, l.ZmianaSp) + ", " +
                   coefficient("Ss", l.Ss, l.ZmianaSs) + ", " + coefficient("Sw", l.Sw, l.ZmianaSw),
               Ref("tabl. 4"));
    }
}

void WriteInterpolationLevel(const SheetInput& in, SheetWriter& w) {
    const CalculationContext& c = in.result.context;
    const CalcRow& row = in.base();
    w.Heading("Poziom interpolacji oporów q i t");
    const int option = in.project.interpolationLevel.value_or(0);
    if (option == 3) {
        w.Text("RzHz = " + Num(row.RzHz, 2) + " m ppt (poziom przyjęty przez użytkownika)",
               Ref("p. 2.2.4"));
        return;
    }
    // Option 2: the level below the deepest weak run above the base; above every run, and for
    // option 1, the level of the weak layers from the ground surface.
    const RunLevelTrace* run = nullptr;
    if (option == 2)
        for (const RunLevelTrace& r : in.trace.runLevels)
            if (Dec(r.bottom) < Dec(row.Z))
                run = &r;
    if (run) {
        Level(w, run->layers, run->sum, run->gammaBelow, run->bottom, run->hz, run->level, row);
        w.Text("hw: spąg warstwy nienośnej nad podstawą", Ref("p. 2.2.4"));
    } else if (!in.trace.weakLayers.empty()) {
        Level(w, in.trace.weakLayers, in.trace.weakSum, in.trace.gammaBelow, in.trace.weakBottom,
              c.global_hz, c.global_rzhz, row);
        w.Text("hw: spąg warstw nienośnych lub warstw z tarciem negatywnym od poziomu terenu",
               Ref("p. 2.2.4"));
    } else {
        w.Text("hz = " + Num(row.Hz, 2) + " m", Ref("p. 2.2.4"));
        w.Text("RzHz = " + Num(row.RzHz, 2) + " m ppt (brak warstw nienośnych od poziomu terenu)",
               Ref("p. 2.2.4"));
    }
}

std::vector<std::size_t> ShaftRows(const SheetInput& in, std::size_t last) {
    std::vector<std::size_t> rows;
    const Decimal head = Dec(in.result.context.head_depth) + 0.001_d;
    for (std::size_t i = 0; i <= last && i < in.result.calc.size(); ++i)
        if (Dec(in.result.calc[i].Z) > head)
            rows.push_back(i);
    return rows;
}

}  // namespace sheet

std::optional<std::size_t> SheetRowOfLength(const CalculationResult& result, double lc) {
    const Decimal want = Dec(lc).Round(2);
    for (std::size_t i = 0; i < result.output.size(); ++i)
        if (result.output[i].visible && Dec(result.output[i].Lc).Round(2) == want)
            return i;
    return std::nullopt;
}

std::optional<std::size_t> LastListedRow(const CalculationResult& result) {
    for (std::size_t i = result.output.size(); i-- > 0;)
        if (result.output[i].visible)
            return i;
    return std::nullopt;
}

std::vector<SheetLine> BuildCalculationSheet(const Project& project,
                                             const CalculationResult& result,
                                             const CalculationTrace& trace, std::size_t row,
                                             char separator) {
    const OutputRow& out = result.output.at(row);
    std::size_t ci = 0;
    while (ci + 1 < result.calc.size() && result.calc[ci].Z != out.Z)
        ++ci;
    // The shaft ends where the run ended it: 2·D' above an expanded base (the first level at
    // or below that depth), or at the base.
    std::optional<std::size_t> si = ci;
    const CalculationContext& c = result.context;
    if (c.expanded_base) {
        const Decimal top = (Dec(out.Z) - 2 * Dec(c.srednica_sprowadzona)).Round(2);
        if (top < Dec(c.head_depth).Round(2)) {
            si.reset();
        } else {
            std::size_t k = 0;
            while (k < ci && Dec(result.calc[k].Z) < top)
                ++k;
            si = k;
        }
    }
    const SheetInput in{project, result, trace, out, trace.lengths.at(row), ci, si, separator};
    SheetWriter w;
    w.Title(std::string(kSheetTitle) + " Lc = " + Num(out.Lc, 2) + " m");
    WriteData(in, w);
    WriteGeometry(in, w);
    WriteSoilParameters(in, w);
    WriteInterpolationLevel(in, w);
    WriteBase(in, w);
    WriteShaft(in, w);
    WriteNegativeFriction(in, w);
    if (result.context.group)
        WriteGroup(in, w);
    WriteCapacities(in, w);
    if (result.analysis)
        WriteConditions(in, w);
    // The numbers are written with a point and given the separator of the window at the end.
    if (separator != '.')
        for (SheetLine& line : w.lines())
            line.text = WithSeparator(line.text, separator);
    return std::move(w.lines());
}

std::string CalculationSheetText(const std::vector<SheetLine>& lines) {
    // Width of the text column: the margin column begins after it.
    constexpr std::size_t kColumn = 96;
    std::string text;
    for (const SheetLine& l : lines) {
        const bool indented = l.kind == SheetLine::Kind::Formula || l.kind == SheetLine::Kind::Text;
        std::string line = (indented                                ? "    "
                            : l.kind == SheetLine::Kind::Subheading ? "  "
                                                                    : "") +
                           l.text;
        if (l.kind == SheetLine::Kind::Heading)
            text += '\n';
        if (!l.reference.empty()) {
            std::size_t width = 0;
            for (char ch : line)
                width += (ch & 0xC0) != 0x80;
            line += std::string(width < kColumn ? kColumn - width : 1, ' ') + "│ " + l.reference;
        }
        text += line + '\n';
    }
    return text;
}

}  // namespace tervana
