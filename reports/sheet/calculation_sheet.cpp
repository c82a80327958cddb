// The calculation sheet: its assembly and identity, the data, the geometry, the soil
// parameters and the interpolation level; the capacities are in the other files of this
// folder.
#include "reports/sheet/calculation_sheet.h"

#include <ctime>

#include "engine/geometry.h"
#include "engine/levels.h"
#include "engine/normative.h"
#include "engine/numbers.h"
#include "engine/output_table.h"
#include "engine/pile_types.h"
#include "engine/program_info.h"
#include "engine/shaft_resistance.h"
#include "engine/soil_catalogue.h"
#include "files/disk.h"
#include "files/file_error.h"
#include "files/project_document.h"
#include "files/project_reader.h"
#include "files/sha256.h"
#include "reports/sheet/calculation_sheet_parts.h"
#include "reports/sheet/sheet_numbers.h"

namespace tervana {

using namespace sheet;

namespace {

std::string LayerName(const InputRow& l) {
    return l.Nazwa.value_or("");
}

// Why a mineral soil's q, t or tn is no piece of the tables: the limit past which they hold
// it non-bearing.
std::string NonBearingNote(int kod, const Decimal& x) {
    const std::optional<std::string> limit = NonBearingLimit(kod, x);
    return limit ? " (grunt nienośny: " + *limit + ")" : "";
}

// q, t or tn of a layer: the table piece written out, or the user's own value (no table then).
// `why` says why a value is no piece of the tables.
void TableValue(SheetWriter& w, const std::string& symbol, const std::optional<double>& stored,
                const std::string& own, const std::optional<TablePiece>& piece,
                const Decimal& exact, const Decimal& x, const std::string& table,
                const std::string& why) {
    if (!own.empty()) {
        w.Formula(symbol + " = " + Num(stored, 2) + " kPa" + own);
        return;
    }
    if (!piece) {
        w.Formula(symbol + " = " + Num(stored, 2) + " kPa" + why, table);
        return;
    }
    const TablePiece& p = *piece;
    const std::string idil = p.byDensityIndex ? "ID" : "IL";
    if (p.w.IsZero()) {
        w.Formula(symbol + " = " + std::to_string(p.v0) + ".00 kPa (IL < 0)", table);
        return;
    }
    const std::string x0 = Num(p.x0, 2), x1 = Num(p.x0 + p.w, 2);
    std::string text =
        symbol + "(" + idil + " " + Num(x, 2) + ", między " + idil + " " + x0 + " i " + x1 + ") = ";
    // The span of the table's piece as its two ends, so that every number of the line is one
    // the table gives.
    const std::string span = "(" + x1 + " − " + x0 + ")";
    if (p.byDensityIndex)
        text += std::to_string(p.v0) + " + (" + Num(x, 2) + " − " + x0 + ")·(" +
                std::to_string(p.v1) + " − " + std::to_string(p.v0) + ")/" + span;
    else
        text += std::to_string(p.v0) + " − (" + Num(x, 2) + " − " + Num(p.x0, 2) + ")·(" +
                std::to_string(p.v0) + " − " + std::to_string(p.v1) + ")/" + span;
    w.Formula(text + " = " + Rounded(exact, stored.value_or(0), 2) + " kPa", table);
}

// Sp, Ss and Sw of a layer with the column of the coefficient table they come from; the
// values the user typed are his own and cite no table.
void Coefficients(const SheetInput& in, std::size_t layer, int kod, SheetWriter& w) {
    const InputRow& l = in.project.layers[layer];
    const PileForCoefficients pile = PileForCoefficientsOf(in.project, in.separator);
    const CoefficientSource source = CoefficientSourceOf(kod, Dec(l.IDIL), pile);
    std::string table, own;
    auto add = [&](const char* name, const std::optional<double>& v, int column) {
        const std::string mark = in.OwnMark(layer, column);
        std::string& to = mark.empty() ? table : own;
        to += (to.empty() ? "" : ", ") + std::string(name) + " " + Num(v, 1) + mark;
    };
    add("Sp", l.Sp, 7);
    add("Ss", l.Ss, 8);
    add("Sw", l.Sw, 9);
    if (!table.empty()) {
        if (source.fromTable && in.project.pileType == kUserPileType)
            w.Text(table + " (tablica 4, kolumna " + source.column + "; " +
                       kTableCoefficientsOfUserPile + ")",
                   Ref("tabl. 4"));
        else if (source.fromTable)
            w.Text(table + " (tablica 4, kolumna " + source.column + ")", Ref("tabl. 4"));
        else if (in.project.pileType == kUserPileType)
            w.Text(table + " (tabela pala użytkownika" +
                   (source.column.empty() ? "" : ", kolumna " + source.column) + ")");
        else
            w.Text(table + " (brak wartości w tablicy 4 dla tego pala)");
    }
    if (!own.empty())
        w.Text(own);
}

// How a layer weighs in the interpolation level: with γ above the water table, with γ' below
// it, and in two parts when it holds the water table.
std::string WeightOf(const SheetInput& in, std::size_t layer, const LayerWeight& l) {
    const CalculationTrace& t = in.trace;
    const std::string gamma = "γ " + Num(l.gamma, 1) + " kN/m3" + in.OwnMark(layer, 2);
    const std::string submerged =
        "γ' " + Num(l.gammaSubmerged, 1) + " kN/m3" + in.OwnMark(layer, 3);
    if (!t.waterLevel)
        return gamma + " (brak wody gruntowej)";
    const std::string water = "zwierciadło wody " + Num(*t.waterLevel, 2) + " m ppt";
    if (l.hBelow == 0)
        return gamma + ": spąg " + Num(l.bottom, 2) + " m ppt nie niżej niż " + water;
    if (l.hAbove == 0)
        return submerged + ": warstwa poniżej zwierciadła wody " + Num(*t.waterLevel, 2) + " m ppt";
    return "warstwę przecina " + water + ": " + Num(l.hAbove, 2) + " m nad nim z " + gamma + ", " +
           Num(l.hBelow, 2) + " m pod nim z " + submerged;
}

// The terms of a layer in S = Σ h·γ: "h·γ", or "h·γ + h·γ'" for a layer that holds the water.
std::string WeightTerms(const LayerWeight& l) {
    std::string terms;
    if (l.hAbove != 0 || l.hBelow == 0)
        terms = Num(l.hAbove, 2) + "·" + Num(l.gamma, 1);
    if (l.hBelow != 0)
        terms += (terms.empty() ? "" : " + ") + Num(l.hBelow, 2) + "·" + Num(l.gammaSubmerged, 1);
    return terms;
}

// Which unit weight of the layer below the weak layers divides S, and why.
std::string DividingWeightText(const SheetInput& in, std::size_t layer, const DividingWeight& d,
                               double bottom) {
    const CalculationTrace& t = in.trace;
    const std::string gamma = std::string(d.submerged ? "γ' " : "γ ") + Num(d.gamma, 1) + " kN/m3" +
                              in.OwnMark(layer, d.submerged ? 3 : 2);
    if (!t.waterLevel)
        return gamma + " (brak wody gruntowej)";
    return gamma + ": spąg warstw nad nią " + Num(bottom, 2) + " m ppt " +
           (d.submerged ? "nie wyżej niż" : "powyżej") + " zwierciadła wody " +
           Num(*t.waterLevel, 2) + " m ppt";
}

// hz = 0.65·Σ h·γ / γ below and RzHz = hw − hz of the first `count` layers of the profile.
void Level(const SheetInput& in, SheetWriter& w, std::size_t count, const Decimal& sum,
           double bottom, const DividingWeight& below, const Decimal& hz, const Decimal& level,
           const CalcRow& row) {
    const CalculationTrace& t = in.trace;
    std::string terms;
    for (std::size_t i = 0; i < count && i < t.layers.size(); ++i) {
        const LayerWeight& l = t.layers[i];
        w.Text("Warstwa " + std::to_string(i + 1) + " (" + LayerName(in.project.layers[i]) +
               "): h " + Num(l.h, 2) + " m, " + WeightOf(in, i, l));
        terms += (terms.empty() ? "" : " + ") + WeightTerms(l);
    }
    if (count >= t.layers.size())
        return;
    w.Text("Warstwa " + std::to_string(count + 1) + " (" + LayerName(in.project.layers[count]) +
           ") pod nimi: " + DividingWeightText(in, count, below, bottom));
    w.Formula("S = Σ h·γ = " + terms + " = " + Exact(sum, 2) + " kPa", kInterpolationRef);
    w.Formula("hz = 0.65·S/γ = 0.65·" + Exact(sum, 2) + "/" + Num(below.gamma, 1) + " = " +
                  Rounded(hz, row.Hz.value_or(0), 2) + " m",
              kInterpolationRef);
    w.Formula("RzHz = max(hw − hz; 0) = max(" + Num(bottom, 2) + " − " + Exact(hz, 2) +
                  "; 0) = " + Rounded(level, row.RzHz.value_or(0), 2) + " m ppt",
              kInterpolationRef);
}

std::string TimeText(std::chrono::system_clock::time_point now) {
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

}  // namespace

namespace sheet {

std::string SoilOfCode(int fileCode) {
    return SoilName(fileCode).value_or("grunt");
}

std::string SoilOf(const CalcRow& r) {
    return SoilOfCode(r.Nr.value_or(1));
}

std::string Depth(const OptD& v) {
    return Num(v, 2);
}

std::string LevelName(const CalcRow& r) {
    return "Z " + Depth(r.Z) + " m ppt";
}

std::string Compare(const Decimal& a, const char* op, const Decimal& b, const std::string& unit,
                    int decimals, bool* holds) {
    const std::string o = op;
    const bool less = o == "≤" || o == "<";
    const bool strict = o == "<" || o == ">";
    const bool ok = less ? (strict ? a < b : a <= b) : (strict ? a > b : a >= b);
    if (holds)
        *holds = ok;
    // The statement written is always true: the opposite relation when the asked one fails.
    const std::string shown = ok ? o : less ? (strict ? "≥" : ">") : (strict ? "≤" : "<");
    const std::string u = unit.empty() ? "" : " " + unit;
    return Value(a, decimals) + u + " " + shown + " " + Value(b, decimals) + u;
}

Decimal MidDepth(const CalcRow& r) {
    return Dec(r.Z) - Dec(r.H) * 0.5_d;
}

std::string SliceDepths(const SheetInput& in, std::size_t i) {
    const OptD top = i > 0 ? in.result.calc[i - 1].Z : OptD(0.0);
    return Depth(top) + "–" + Depth(in.result.calc[i].Z) + " m ppt";
}

std::string SliceTitle(const SheetInput& in, std::size_t i) {
    const CalcRow& r = in.result.calc[i];
    return "Odcinek " + SliceDepths(in, i) + " (" + SoilOf(r) + "): h " + Num(r.H, 2) + " m, zm " +
           Num(MidDepth(r), 3) + " m ppt";
}

void WriteIdentity(const SheetInput& in, const SheetIdentity& id, SheetWriter& w) {
    // NOTE: the file's name and the program's version are no numbers of the sheet: with the
    // decimal comma "Tervana Molvik 3.0" was printed "3,0", and "hala-2.1.pal" "hala-2,1.pal".
    if (id.fileName.empty()) {
        w.Text("Plik projektu: projekt nie został zapisany w pliku");
    } else {
        w.Verbatim(SheetLine::Kind::Text, "Plik projektu: " + id.fileName);
        if (!id.sha256.empty())
            w.Text("SHA-256 pliku: " + id.sha256);
        if (id.changedSinceSaved)
            w.Text(
                "Uwaga: dane projektu zmieniono po zapisie pliku; obliczenia nie odpowiadają "
                "zawartości pliku.");
    }
    w.Text("Data i godzina sporządzenia arkusza: " + id.madeAt);
    w.Verbatim(SheetLine::Kind::Text,
               std::string("Program: ") + kProgramTitle + " " + kProgramVersion);
    w.Verbatim(SheetLine::Kind::PageHeader,
               (id.fileName.empty() ? std::string("projekt niezapisany") : id.fileName) +
                   ", Lc = " + WithSeparator(Num(in.out.Lc, 2), in.separator) + " m");
}

void WriteData(const SheetInput& in, SheetWriter& w) {
    const Project& p = in.project;
    const CalculationContext& c = in.result.context;
    w.Heading("Dane");
    w.Verbatim(SheetLine::Kind::Text, "Tytuł obliczeń: " + p.fileTitle);
    for (std::size_t i = 0; i < p.layers.size(); ++i) {
        const InputRow& l = p.layers[i];
        const int kod = SoilClassCode(LayerName(l));
        const std::string idil = IdilIsDensityIndex(kod) ? "ID " : "IL ";
        w.Text("Warstwa " + std::to_string(l.Nr.value_or(0)) + ": " + LayerName(l) + ", spąg " +
               Depth(l.H) + " m ppt, " + idil + Num(l.IDIL, 2) + ", γ " + Num(l.Gamma, 1) +
               " kN/m3" + in.OwnMark(i, 2) + ", γ' " + Num(l.Gamma_p, 1) + " kN/m3" +
               in.OwnMark(i, 3) + ", γm " + Num(l.Gm, 2));
    }
    const std::string technology = TechnologyName(p.pileTechnology);
    w.Text("Pal: " + PileTypeEntry(p.pileType) +
           (technology.empty() ? "" : ", technologia: " + technology) +
           (c.expanded_base ? ", z poszerzoną podstawą" : ""));
    // The user pile's name is the user's text: no number of the sheet.
    if (p.pileType == 1 && !p.userPile.name.empty())
        w.Verbatim(SheetLine::Kind::Text, "Nazwa pala użytkownika: " + p.userPile.name);
    if (const std::optional<Decimal>& lu = c.numbers.typedReductionLength)
        w.Text("Długość redukcji oporu pobocznicy nad podstawą pala użytkownika lu: " +
               Num(*lu, 2) + " m");
    // NOTE: the cap's underside was called the pile head; the head is the pile's top, the
    // length in the cap above it.
    w.Text("Spód zwieńczenia: " + Depth(c.head_depth) +
           " m ppt, długość pala w zwieńczeniu: " + Num(c.cap_length, 2) + " m");
    const Decimal top = Dec(c.head_depth).Round(2) - Dec(c.cap_length).Round(2);
    w.Formula("głowica pala = spód zwieńczenia − długość w zwieńczeniu = " + Depth(c.head_depth) +
              " − " + Num(c.cap_length, 2) + " = " + Exact(top, 2) + " m ppt");
    w.Text("Długość całkowita pala Lc: " + Num(in.out.Lc, 2) + " m, długość w gruncie Lg: " +
           Num(in.out.L, 2) + " m, podstawa na głębokości Z: " + Depth(in.out.Z) + " m ppt");
    // The levels above sea level beside the depths, so the sheet can be laid over the
    // borehole log. A ground level that is no number is left out, as the run leaves it.
    if (const std::optional<Decimal>& ground = c.numbers.groundLevel) {
        w.Text("Poziom terenu: " + Exact(*ground, 2) + " m npm (0.00 m ppt)");
        w.Formula("rzędna podstawy = poziom terenu − Z = " + Exact(*ground, 2) + " − " +
                  Depth(in.out.Z) + " = " + Exact(*ground - Dec(in.out.Z), 2) + " m npm");
    }
    w.Text(std::string(c.group
                           ? "Grupa pali: n " + std::to_string(c.pile_count) + ", rozstaw r " +
                                 Num(c.spacing, 2) + " m, A " + Num(c.group_length, 2) + " m, B " +
                                 Num(c.group_width, 2) + " m, d " + Num(c.srednica, 2) + " m"
                           : "Pal pojedynczy") +
           "; współczynnik warunków pracy m: " + Num(c.m_factor, 1));
    if (in.trace.waterLevel)
        w.Text("Zwierciadło wody gruntowej: " + Num(*in.trace.waterLevel, 2) + " m ppt");
    else
        w.Text("Brak wody gruntowej");
    if (c.fill_bottom > 0)
        w.Text("Świeży nasyp do głębokości " + Depth(c.fill_bottom) + " m ppt");
    if (c.negative_friction_bottom > 0)
        w.Text("Tarcie negatywne do głębokości " + Depth(c.negative_friction_bottom) + " m ppt");
    static const char* const kOptions[] = {
        "Gdy występuje tarcie negatywne lub warstwy nienośne bezpośrednio od poziomu terenu",
        "Dla spągu każdej nienośnej warstwy gruntu", "Przyjęty poziom interpolacji"};
    if (const auto option = c.numbers.interpolation)
        w.Text(std::string("Poziom interpolacji oporów q i t: ") +
               kOptions[static_cast<int>(*option) - 1]);
    const LengthSelection& s = c.numbers.selection;
    const std::string per = c.group ? " pala w grupie" : " pala pojedynczego";
    if (s.requiredNt)
        w.Text("Wymagana nośność" + per + " na wciskanie: " + Num(*s.requiredNt, 2) + " kN");
    if (s.requiredNw)
        w.Text("Wymagana nośność" + per + " na wyciąganie: " + Num(*s.requiredNw, 2) + " kN");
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
    if (p.pileType == kUserPileType) {
        w.Text("Pal użytkownika: Ap " + Num(t.baseArea, 3) + " m², U " + Num(t.perimeter, 3) +
               " m, D " + Num(c.srednica, 2) + " m");
        w.Formula("D' = √(4·Ap/π) = √(4·" + Num(t.baseArea, 3) + "/3.14159) = " + de);
        return;
    }
    const Decimal& d = c.numbers.pileDiameter;
    const bool expanded = c.numbers.expandedBaseSize.has_value();
    const Decimal db = c.numbers.expandedBaseSize.value_or(d);
    const std::string base = expanded ? "Db" : "D";
    w.Text("D = " + Num(d, 2) + " m");
    if (expanded)
        w.Text("Db = " + Num(db, 2) + " m (poszerzona podstawa)");
    if (p.pileType == kPrecastPileType) {
        w.Formula("Ap = " + base + "·" + base + " = " + Num(db, 2) + "·" + Num(db, 2) + " = " + ap);
        w.Formula("U = 4·D = 4·" + Num(d, 2) + " = " + u);
        w.Formula("D' = 2·" + base + "/√π = 2·" + Num(db, 2) + "/√3.14159 = " + de);
    } else {
        w.Formula("Ap = " + base + "·π·" + base + "/4 = " + Num(db, 2) + "·3.14159·" + Num(db, 2) +
                  "/4 = " + ap);
        w.Formula("U = π·D = 3.14159·" + Num(d, 2) + " = " + u);
        w.Text("D' = " + Num(c.srednica_sprowadzona, 3) + " m (pal okrągły: średnica podstawy)");
    }
    w.Text(
        "D' – średnica zastępcza podstawy pala: głębokość krytyczna hc i strefy 2.5·D', 5·D' "
        "pod podstawą");
}

void WriteSoilParameters(const SheetInput& in, SheetWriter& w) {
    const Project& p = in.project;
    w.Heading("Parametry normowe warstw");
    const bool negative = in.result.context.negative_friction_bottom > 0;
    for (std::size_t i = 0; i < p.layers.size(); ++i) {
        const InputRow& l = p.layers[i];
        const int kod = SoilClassCode(LayerName(l));
        const Decimal x = Dec(l.IDIL);
        w.Subheading("Warstwa " + std::to_string(l.Nr.value_or(0)) + ": " + LayerName(l));
        const std::string why = NonBearingNote(kod, x);
        TableValue(w, "q", l.Q, in.OwnMark(i, 4), NormativeQPiece(kod, x), NormativeQ(kod, x), x,
                   Ref("tabl. 1"), why);
        TableValue(w, "t", l.T, in.OwnMark(i, 5), NormativeTPiece(kod, x), NormativeT(kod, x), x,
                   Ref("tabl. 2"), why);
        if (negative && l.WystepujeTn.value_or(0) == 1)
            TableValue(w, "tn", l.Tn, in.OwnMark(i, 6),
                       kod >= 1 && kod <= 8 ? NormativeTPiece(kod, x) : std::nullopt,
                       NormativeTn(kod, x), x, kNegativeRef, why);
        Coefficients(in, i, kod, w);
    }
}

void WriteInterpolationLevel(const SheetInput& in, SheetWriter& w) {
    const CalculationContext& c = in.result.context;
    const CalcRow& row = in.base();
    w.Heading("Poziom interpolacji oporów q i t");
    const std::optional<InterpolationLevel> option = c.numbers.interpolation;
    if (option == InterpolationLevel::Typed) {
        w.Text("RzHz = " + Depth(row.RzHz) + " m ppt (poziom przyjęty przez użytkownika)",
               kInterpolationRef);
        return;
    }
    // Option 2: the level below the deepest weak run above the base; above every run, and for
    // option 1, the level of the weak layers from the ground surface.
    const RunLevelTrace* run = nullptr;
    if (option == InterpolationLevel::WeakLayerBottoms)
        for (const RunLevelTrace& r : in.trace.runLevels)
            if (Dec(r.bottom) < Dec(row.Z))
                run = &r;
    if (run) {
        w.Text("hw = " + Depth(run->bottom) + " m ppt: spąg warstwy nienośnej nad podstawą",
               kInterpolationRef);
        Level(in, w, run->count, run->sum, run->bottom, run->below, run->hz, run->level, row);
    } else if (in.trace.weakCount > 0) {
        w.Text("hw = " + Depth(in.trace.weakBottom) +
                   " m ppt: spąg warstw nienośnych lub warstw z tarciem negatywnym od poziomu "
                   "terenu",
               kInterpolationRef);
        Level(in, w, in.trace.weakCount, in.trace.weakSum, in.trace.weakBottom, in.trace.weakBelow,
              c.global_hz, c.global_rzhz, row);
    } else {
        w.Text("hz = " + Num(row.Hz, 2) + " m", kInterpolationRef);
        w.Text("RzHz = " + Depth(row.RzHz) + " m ppt (brak warstw nienośnych od poziomu terenu)",
               kInterpolationRef);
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

SheetIdentity IdentifySheetBytes(std::string_view fileName, std::optional<std::string_view> bytes,
                                 const Project& calculated, char separator,
                                 std::chrono::system_clock::time_point now) {
    SheetIdentity id;
    id.madeAt = TimeText(now);
    if (fileName.empty())
        return id;
    id.fileName = std::string(fileName);
    if (!bytes) {
        id.changedSinceSaved = true;  // the file is gone: the sheet cannot be tied to it
        return id;
    }
    id.sha256 = Sha256Hex(*bytes);
    // NOTE: a key the file leaves empty is read over the calculated project itself: what the
    // file does not say cannot contradict the calculated inputs.
    // NOTE: the file was compared as written, so normative values it stored as 0 and the run
    // refreshed from the tables counted as a change nobody made. The file's project is given
    // the same refresh as the run's inputs and then compared by what it means.
    try {
        Project fromFile = ReadProject(*bytes, calculated, separator).project;
        EnterCalculationPage(fromFile, separator);
        id.changedSinceSaved = !SameInputs(fromFile, calculated, separator);
    } catch (const std::runtime_error&) {  // a file that cannot be read is not the run's
        id.changedSinceSaved = true;
    }
    return id;
}

SheetIdentity IdentifySheet(const std::filesystem::path& file, const Project& calculated,
                            char separator, std::chrono::system_clock::time_point now) {
    if (file.empty())
        return IdentifySheetBytes({}, std::nullopt, calculated, separator, now);
    std::optional<std::string> bytes;
    try {
        bytes = ReadFileBytes(file);
    } catch (const FileError&) {
    }
    return IdentifySheetBytes(file.filename().string(), bytes, calculated, separator, now);
}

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
                                             char separator, const SheetIdentity& identity,
                                             const Ec7Verification* ec7) {
    const OutputRow& out = result.output.at(row);
    std::size_t ci = 0;
    while (ci + 1 < result.calc.size() && result.calc[ci].Z != out.Z)
        ++ci;
    // The shaft ends where the run ended it: the shaft reduction above an expanded base (the
    // first level at or below that depth), or at the base.
    const std::optional<std::size_t> si = ShaftRowOf(result.context, result.calc, ci);
    const CalculationContext& c = result.context;
    const SheetInput in{project,
                        result,
                        trace,
                        out,
                        trace.lengths.at(row),
                        ci,
                        si,
                        separator,
                        OverriddenValues(project, separator)};
    SheetWriter w;
    w.Title(std::string(kSheetTitle) + " Lc = " + Num(out.Lc, 2) + " m");
    WriteIdentity(in, identity, w);
    WriteData(in, w);
    WriteGeometry(in, w);
    WriteSoilParameters(in, w);
    WriteInterpolationLevel(in, w);
    WriteBase(in, w);
    WriteShaft(in, w);
    WriteNegativeFriction(in, w);
    if (c.group)
        WriteGroup(in, w);
    WriteCapacities(in, w);
    if (c.group)
        WriteSubstituteFoundation(in, w);
    if (result.analysis)
        WriteConditions(in, w);
    WriteVerdict(in, w);
    if (ec7)
        WriteEc7(in, *ec7, w);
    w.Add(SheetLine::Kind::Signatures, "Opracował:|Sprawdził:");
    // The numbers are written with a point and given the separator of the window at the end.
    if (separator != '.')
        for (std::size_t i = 0; i < w.lines().size(); ++i)
            if (!w.IsVerbatim(i))
                w.lines()[i].text = WithSeparator(w.lines()[i].text, separator);
    return std::move(w.lines());
}

std::string CalculationSheetText(const std::vector<SheetLine>& lines) {
    // Width of the text column: the margin column begins after it, and a longer line has its
    // reference on the line below, in the column.
    constexpr std::size_t kColumn = 100;
    std::string text;
    for (const SheetLine& l : lines) {
        if (l.kind == SheetLine::Kind::PageHeader || l.kind == SheetLine::Kind::SectionHeader)
            continue;
        if (l.kind == SheetLine::Kind::Signatures) {
            text +=
                "\nOpracował: ..............................     "
                "Sprawdził: ..............................\n";
            text += std::string("           (") + kSignatureCaption + ")          (" +
                    kSignatureCaption + ")\n";
            continue;
        }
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
            if (width >= kColumn) {
                text += line + '\n';
                line.clear();
                width = 0;
            }
            line += std::string(kColumn - width, ' ') + "│ " + l.reference;
        }
        text += line + '\n';
    }
    return text;
}

}  // namespace tervana
