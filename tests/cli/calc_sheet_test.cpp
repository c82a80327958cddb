// The calculation sheet of `tervana-cli calc --sheet-text`: every calculation line of the sheet
// of every listed length of every example and reference case holds when evaluated with exact
// decimals, its numbers are the fields `calc --json` gives for that length, and bad input is
// refused with a message instead of a sheet.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/cli_runner.h"
#include "tests/cli/sheet_checker.h"

namespace {

using namespace tervana;
using tervana::testing::RunCli;
using tervana::testing::SheetChecker;
namespace fs = std::filesystem;

// The examples, the projects of tests/cli/sheets (cases the examples do not reach: layers of
// one soil whose boundary takes the values below, m2 of loose sand, a level below the first
// slices; tension resistance inside the negative friction, a joint ratio whose part from above
// is rounded, a coefficient the user typed; a group with unit weight and q of the user's, run
// without the normative analysis; a group whose mn at γm 1.0 differs from its own, below 1) and, when the folder is there, the reference cases
// beside the repository with those of its next/.
std::vector<fs::path> SheetProjects() {
    std::vector<fs::path> files;
    const fs::path references(TERVANA_REFERENCE_DIR);
    for (const fs::path& folder :
         {fs::path(TERVANA_EXAMPLES_DIR), fs::path(TERVANA_TESTS_DIR) / "cli/sheets", references,
          references / "next"})
        if (fs::is_directory(folder))
            for (const auto& e : fs::directory_iterator(folder))
                if (e.path().extension() == ".pal")
                    files.push_back(e.path());
    return files;
}

std::string Quoted(const fs::path& p) {
    return "'" + p.string() + "'";
}

std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The rows of the listed lengths of `calc --json` ("output"), each as field → JSON text.
std::vector<std::map<std::string, std::string>> ListedRows(const std::string& json) {
    std::vector<std::map<std::string, std::string>> rows;
    const std::size_t from = json.find("\"output\":[");
    const std::size_t to = json.find("\"graph\":[");
    std::istringstream lines(json.substr(from, to - from));
    const std::regex field("\"(\\w+)\":(null|-?[0-9.eE+-]+)");
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] != '{')
            continue;
        rows.emplace_back();
        for (std::sregex_iterator it(line.begin(), line.end(), field), end; it != end; ++it)
            rows.back()[(*it)[1]] = (*it)[2];
    }
    return rows;
}

// A file of this test process: ctest runs the tests of this file side by side, each in a
// process of its own.
fs::path TemporaryFile(const std::string& name) {
    return fs::temp_directory_path() / ("tervana-" + std::to_string(getpid()) + "-" + name);
}

std::string SheetOf(const fs::path& project, const std::string& length,
                    const std::string& more = "") {
    const fs::path out = TemporaryFile("sheet-test.txt");
    fs::remove(out);
    const auto run = RunCli("calc " + Quoted(project) + " --sheet-text " + Quoted(out) +
                            " --length " + length + more);
    EXPECT_EQ(run.status, 0) << project << " Lc " << length;
    return ReadText(out);
}

std::size_t DisplayWidth(const std::string& s) {
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The reference in the margin column of the first line that begins with `start` (after its
// indentation); a reference too long for the line stands on the line below. Empty: none.
std::string ReferenceOf(const std::string& sheet, const std::string& start) {
    std::istringstream lines(sheet);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos || line.compare(first, start.size(), start) != 0)
            continue;
        std::size_t bar = line.find("│");
        if (bar == std::string::npos) {
            std::string next;
            std::getline(lines, next);
            if (next.find("│") == std::string::npos ||
                next.find_first_not_of(' ') != next.find("│"))
                return {};
            line = next;
            bar = line.find("│");
        }
        return line.substr(bar + std::string("│ ").size());
    }
    return "(brak wiersza)";
}

TEST(SheetChecker, HoldsForTrueLinesAndCatchesWrongOrUnreadableOnes) {
    struct Case {
        const char* line;
        bool holds;
    };
    const Case cases[] = {
        {"    Np = Sp·qr·Ap = 1.1·1936.99·0.160 = 340.91024 ≈ 340.91 kN   │ PN", true},
        {"Nw = m·Nsw = 0.9·182.95 = 164.655 ≈ 164.66 kN", true},  // a half goes to even
        {"Nw = m·Nsw = 0.9·182.95 = 164.655 ≈ 164.65 kN", false},
        {"hc = 10·√(0.451/0.4) = 10.6183802… m", true},
        {"hc = 10·√(0.451/0.4) = 10.6183803… m", false},  // cut, not rounded
        {"qr = 2779.42·(7.40 − 0.00)/10.6183802… = 1936.991088… ≈ 1936.99 kPa", true},
        {"qr = 2779.42·(7.40 − 0.00)/10.618 = 1937.06 kPa", false},
        {"tr = min(31.50·(5.200 − 0.00)/5; 31.50) = 31.50 kPa", true},
        {"r/R = 1.80/1.63 ≈ 1.10", true},
        {"r/R = 1.80/1.63 ≈ 1.11", false},
        {"Ns = Σ Ns,i = 20.78 + 2.90 = 23.68 kN", true},
        {"Ns = Σ Ns,i = 20.78 + 2.90 = 23.69 kN", false},
        {"Np = Sp·qr·Ap = 1.1·qr·0.16 = 3 kN", false},  // a symbol left in the numbers
        {"x = 1 + 7.77777… = 8.77 kN", false},          // a cut value nobody printed
        {"Nt = 0.9·(1 + 2 = 2.7 kN", false},            // unbalanced
        {"Pal: prefabrykowany, długość 6.00 m", true},  // no calculation line
        {"RzHz = 0.00 m ppt (brak warstw nienośnych)", true},
        // Comparisons of two numbers must hold; symbols and ranges are no numbers.
        {"n·Ntgr ≤ NtFz: 24976.71 kN ≤ 51254.20 kN (warunek spełniony)", true},
        {"n·Ntgr ≤ NtFz: 24976.71 kN ≤ 21254.20 kN (warunek spełniony)", false},
        {"a wobec 2.5·D': 2.10 m ≥ 1.6925 m", true},
        {"a wobec 2.5·D': 1.10 m ≥ 1.6925 m", false},
        {"Ns < Np: 348.18 kN < 1183.82 kN", true},
        {"spąg profilu do Z + 5·D': 7.20 m ppt > 9.20 m ppt", false},
        {"tgα = 0.070 (0 ≤ IL ≤ 0.50)", true},
        {"m1 = 0.45 (r/R < 0.6)", true},
        // Two named values compared: the statement must hold, and no calculation is read.
        {"Nt = 1236.64 kN ≥ Nt,wym = 1200.00 kN (warunek spełniony)", true},
        {"Nt = 1136.64 kN ≥ Nt,wym = 1200.00 kN (warunek spełniony)", false},
        {"Nwgr = 90.00 kN < Nwgr,wym = 100.00 kN (warunek niespełniony)", true},
    };
    for (const Case& c : cases) {
        SheetChecker checker;
        checker.Check("hc = 10·√(0.451/0.4) = 10.6183802… m");
        EXPECT_EQ(checker.Check(c.line).empty(), c.holds) << c.line;
    }
}

// Read as a whole sheet, a number a calculation or a comparison uses must stand on a line
// above it, or be a constant of the formulas.
TEST(SheetChecker, CatchesANumberUsedButDerivedNowhereAbove) {
    SheetChecker checker(true);
    EXPECT_EQ(checker.Check("Pal: D = 0.40 m, głowica 1.10 m ppt"), "");
    EXPECT_EQ(checker.Check("Ap = D·D = 0.40·0.40 = 0.16 m²"), "");
    EXPECT_EQ(checker.Check("U = 4·D = 4·0.40 = 1.60 m"), "");  // 4: a constant
    EXPECT_EQ(checker.Check("qr = 2000.00 kPa"), "");
    EXPECT_EQ(checker.Check("Np = Sp·qr·Ap = 1.1·2000.00·0.16 = 352.00 kN"), "");
    EXPECT_NE(checker.Check("Np = Sp·qr·Ap = 1.1·2100.00·0.16 = 369.60 kN"), "");
    EXPECT_EQ(checker.Check("Wymagana nośność: 300.00 kN"), "");
    EXPECT_EQ(checker.Check("Np = 352.00 kN ≥ Np,wym = 300.00 kN (warunek spełniony)"), "");
    EXPECT_NE(checker.Check("Ns < Np: 537.51 kN < 1183.82 kN"), "");
    EXPECT_EQ(checker.Check("Ns < Np: 1.60 kN < 352.00 kN"), "");
}

TEST(CalculationSheet, EveryLineOfEveryListedLengthHolds) {
    const auto projects = SheetProjects();
    ASSERT_FALSE(projects.empty());
    for (const fs::path& project : projects) {
        const auto rows = ListedRows(RunCli("calc " + Quoted(project) + " --json").out);
        for (const auto& row : rows) {
            const std::string sheet = SheetOf(project, row.at("Lc"));
            ASSERT_NE(sheet.find("Arkusz obliczeniowy nośności pala"), std::string::npos);
            SheetChecker checker(true);
            std::istringstream lines(sheet);
            int calculations = 0;
            for (std::string line; std::getline(lines, line);) {
                EXPECT_EQ(checker.Check(line), "") << project.filename() << " Lc " << row.at("Lc");
                calculations += line.find(" = ") != line.rfind(" = ");
                // The designer's words only: no field of the program's tables.
                for (const char* field : {"ZNosny", "MinZagl", "Wspolnie", "Warunek", "PNosny",
                                          "NiespoZag", "SpoZwa", "Nssum", "Nwsum", "Tnsum", "Qrmax",
                                          "SumR", "H_Nie", "StropNie", "SpagNie", "Nierozpoznane"})
                    EXPECT_EQ(line.find(field), std::string::npos) << line;
                // The margin column stands in one place in the text form.
                if (const std::size_t bar = line.find("│"); bar != std::string::npos) {
                    EXPECT_EQ(DisplayWidth(line.substr(0, bar)), 100u) << line;
                }
            }
            EXPECT_GT(calculations, 5) << project.filename();
        }
    }
}

// A value the sheet first writes is derived there, not stated: qrmax2 of the layer below a
// base at a boundary (γm·q, before the base takes it), and the embedment counted from the
// bottom of the negative-friction layers as Z less that bottom.
TEST(CalculationSheet, QrmaxOfTheLayerBelowAndTheEmbedmentBelowTheDragAreDerived) {
    const struct {
        const char* project;
        const char* length;
        const char* value;    // as the sheet first writes it
        const char* derived;  // the line that first holds it
    } cases[] = {
        {"grupa-luzne-piaski.pal", "7", "2779.42",
         "qrmax2 = γm·q = 0.90·3088.24 ≈ 2779.42 kPa (qrmax warstwy poniżej)"},
        {"tarcie-w-piasku.pal", "3", "ln = 0.90",
         "ln = Z − spąg warstw z tarciem negatywnym = 3.90 − 3.00 = 0.90 m"},
    };
    for (const auto& c : cases) {
        const std::string sheet =
            SheetOf(fs::path(TERVANA_TESTS_DIR) / "cli/sheets" / c.project, c.length);
        std::istringstream lines(sheet);
        std::string first;
        for (std::string line; std::getline(lines, line) && first.empty();)
            if (line.find(c.value) != std::string::npos ||
                (std::string(c.value).rfind("ln", 0) == 0 && line.find("ln = ") == 4))
                first = line;
        EXPECT_NE(first.find(c.derived), std::string::npos) << c.project << ": " << first;
    }
    // Where the count starts at the head, ln stays as it was said.
    const std::string head = SheetOf(fs::path(TERVANA_EXAMPLES_DIR) / "pal-wiercony-namul.pal", "16");
    EXPECT_NE(head.find("    ln = 4.70 m: zagłębienie w gruncie nośnym tego samego rodzaju"),
              std::string::npos);
}

// The last number of the last line that begins with "symbol = " (or "    symbol = "), but for
// the comparison with a required value ("Nt = … kN ≥ Nt,wym = … kN").
std::optional<double> SheetValue(const std::string& sheet, const std::string& symbol) {
    std::optional<double> value;
    std::istringstream lines(sheet);
    const std::regex number("((?:−)?[0-9]+(\\.[0-9]+)?)((?:…)?)");
    for (std::string line; std::getline(lines, line);) {
        line = line.substr(0, line.find("│"));
        const std::size_t start = line.find_first_not_of(' ');
        if (start == std::string::npos ||
            line.compare(start, symbol.size() + 3, symbol + " = ") != 0 ||
            line.find(",wym = ") != std::string::npos)
            continue;
        std::size_t cut = std::max(line.rfind(" = "),
                                   line.rfind(" ≈ ") == std::string::npos ? 0 : line.rfind(" ≈ "));
        std::smatch m;
        std::string tail = line.substr(cut + 3);
        if (std::regex_search(tail, m, number) && m[3].length() == 0) {
            std::string digits = m[1];
            if (digits.rfind("−", 0) == 0)
                digits = "-" + digits.substr(3);
            value = std::stod(digits);
        }
    }
    return value;
}

TEST(CalculationSheet, NumbersAreTheJsonFieldsOfTheLength) {
    for (const fs::path& project : SheetProjects()) {
        const std::string json = RunCli("calc " + Quoted(project) + " --json").out;
        const auto rows = ListedRows(json);
        ASSERT_FALSE(rows.empty()) << project;
        for (const auto& row : rows) {
            const std::string sheet = SheetOf(project, row.at("Lc"));
            for (const char* field : {"Np", "Ns", "Nt", "Nw"})
                EXPECT_EQ(SheetValue(sheet, field), std::stod(row.at(field)))
                    << project.filename() << " Lc " << row.at("Lc") << ' ' << field;
            // Negative friction is stored negative; the sheet writes its size, as by hand.
            if (std::stod(row.at("Tn")) != 0) {
                EXPECT_EQ(SheetValue(sheet, "Tn"), -std::stod(row.at("Tn")))
                    << project.filename() << " Lc " << row.at("Lc");
            }
            const bool group =
                row.at("Ntgr") != "null" && json.find("\"group\":true") != std::string::npos;
            if (group) {
                for (const char* field : {"Ntgr", "Nwgr"})
                    EXPECT_EQ(SheetValue(sheet, field), std::stod(row.at(field)))
                        << project.filename() << " Lc " << row.at("Lc") << ' ' << field;
            }
            // The coefficients and the interpolation level of the base's Calc row.
            const std::size_t calcFrom = json.find("\"calc\":[");
            const std::string z = "{\"Z\":" + row.at("Z") + ",";
            const std::size_t at = json.find(z, calcFrom);
            ASSERT_NE(at, std::string::npos) << project;
            const std::string calcLine = json.substr(at, json.find('\n', at) - at);
            auto calcField = [&](const std::string& name) {
                std::smatch m;
                const std::regex f("\"" + name + "\":(null|-?[0-9.eE+-]+)");
                return std::regex_search(calcLine, m, f) ? m[1].str() : std::string("null");
            };
            EXPECT_EQ(SheetValue(sheet, "RzHz"), std::stod(calcField("RzHz")))
                << project.filename() << " Lc " << row.at("Lc");
            if (std::stod(calcField("Qr")) != 0) {
                EXPECT_EQ(SheetValue(sheet, "qr"), std::stod(calcField("Qr")))
                    << project.filename() << " Lc " << row.at("Lc");
            }
            if (group) {
                EXPECT_EQ(SheetValue(sheet, "m1"), std::stod(calcField("M1")))
                    << project.filename() << " Lc " << row.at("Lc");
                EXPECT_EQ(SheetValue(sheet, "m1w"), std::stod(calcField("M1w")))
                    << project.filename() << " Lc " << row.at("Lc");
                EXPECT_EQ(SheetValue(sheet, "m2"), std::stod(calcField("M2")))
                    << project.filename() << " Lc " << row.at("Lc");
                if (calcField("Mn") != "null") {
                    EXPECT_EQ(SheetValue(sheet, "mn"), std::stod(calcField("Mn")))
                        << project.filename() << " Lc " << row.at("Lc");
                }
            }
        }
    }
}

// With the comma of a Polish system every decimal point of the sheet is a comma, and nothing
// else changes (but the minute the sheet was made).
TEST(CalculationSheet, CommaSeparatorWritesTheSameSheetWithCommas) {
    const fs::path example = fs::path(TERVANA_EXAMPLES_DIR) / "grupa-cfa-torf.pal";
    const std::regex made("Data i godzina sporządzenia arkusza: [^\n]*");
    const std::string point = std::regex_replace(SheetOf(example, "16"), made, "");
    const std::string comma =
        std::regex_replace(SheetOf(example, "16", " --decimal-separator ,"), made, "");
    ASSERT_FALSE(point.empty());
    EXPECT_NE(comma.find("Lc = 16,00 m"), std::string::npos);
    EXPECT_NE(comma.find("(do 20,40 m ppt)"), std::string::npos);
    EXPECT_EQ(std::regex_replace(comma, std::regex("([0-9]),([0-9])"), "$1.$2"),
              std::regex_replace(point, std::regex("([0-9]),([0-9])"), "$1.$2"));
}

// The lines a checker asked for, each on a sheet that shows it: the substitute foundation of a
// group with the stress zone level by level, σ and mn; a weaker layer's q taken from above and
// from below with the value it replaced; joint embedment ratios; the profile's end under the
// base; the tension resistance inside the negative friction; the coefficients with the column
// of their table, or as the user typed them.
TEST(CalculationSheet, ShowsTheDerivationsACheckerAsksFor) {
    const fs::path examples(TERVANA_EXAMPLES_DIR),
        sheets = fs::path(TERVANA_TESTS_DIR) / "cli/sheets";
    struct Case {
        fs::path project;
        const char* length;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {examples / "grupa-cfa-torf.pal",
         "16",
         {"Dfz = √(4·A·B/π) = √(4·3.60·3.60/3.14159) = 4.062166… m",
          "hcFz = 10·√(Dfz/0.4) = 10·√(4.062166…/0.4) = 31.8675646… m",
          "qrFz = qrmax·(Z − RzHz)/hcFz = 5168.18·(17.40 − 2.31)/31.8675646… = 2447.248070… ≈ "
          "2447.25 kPa",
          "NpFz = Sp·qrFz·P = 1.0·2447.25·17.64 = 43169.49 kN",
          "Odcinek 16.40–17.40 m ppt: NsFz,i = Ss·tr·L·h = 1.0·111.00·16.80·1.00 = 1864.80 kN",
          "Odcinek 3.40–4.20 m ppt: TnFz,i = Ss·trn·L·h = 1.0·11.00·16.80·0.80 = 147.84 kN",
          "TnFz = Σ TnFz,i = 166.32 + 184.80 + 147.84 = 498.96 kN",
          "NtFz = m·(NsFz + NpFz) − mn·TnFz = 0.9·(16487.09 + 43169.49) − 1.00·498.96 = "
          "53191.962 ≈ 53191.96 kN",
          "NwFz = m·NswFz = 0.9·11085.52 = 9976.968 ≈ 9976.97 kN",
          "n·Ntgr ≤ NtFz: 25708.59 kN ≤ 53191.96 kN (warunek spełniony)",
          "n·Nwgr ≤ NwFz: 7656.84 kN ≤ 9976.97 kN (warunek spełniony)",
          // The radius rounded level by level reproduces the stored one.
          "Z 16.40 m ppt, h 1.00 m, Pospółka: tgα = 0.123 (ID ≥ 0.67)",
          "R = Ri + ΣRi + d/2 = 0.123 + (1.51 − 0.30) + 0.30 ≈ 1.63 m",
          "Rw = Riw + ΣRiw + d/2 = 0.100 + (1.52 − 0.30) + 0.30 ≈ 1.62 m",
          "r/Rw = 1.80/1.62 ≈ 1.11", "m1w = −0.2499·(r/Rw)² + 1.0375·(r/Rw) − 0.0794 = ",
          "m1 = 1.00: podstawa co najmniej 1 m w takim gruncie (5.40 m ≥ 1.00 m)",
          "m2 = 1.00: pal nie jest wbijany",
          "σ = Σ h·γ = 1.20·17.5 + 0.30·9.0 + 2.70·2.0 + 3.30·10.0 + 4.50·10.0 + 5.40·11.0 = "
          "166.50 kPa",
          "(2·rn + B)·(2·rn + A)/(n·π·rn·rn) = (2·0.3271699… + 3.60)·(2·0.3271699… + "
          "3.60)/(9·3.14159·0.3271699…·0.3271699…) = 5.980336…",
          "mn = min((2·rn + B)·(2·rn + A)/(n·π·rn·rn); 1) = min(5.980336…; 1) = 1.00",
          // A layer crossed by the water weighs with γ above it and γ' below.
          "Warstwa 1 (Piasek drobny): h 1.50 m, warstwę przecina zwierciadło wody 1.20 m ppt: "
          "1.20 m nad nim z γ 17.5 kN/m3, 0.30 m pod nim z γ' 9.0 kN/m3",
          "S = Σ h·γ = 1.20·17.5 + 0.30·9.0 + 2.70·2.0 = 29.10 kPa",
          "hz = 0.65·S/γ = 0.65·29.10/10.0 = 1.8915 ≈ 1.89 m",
          "Sp 1.0, Ss 1.0, Sw 0.7 (tablica 4, kolumna A: żwiry, pospółki, piaski grube i "
          "średnie, ID ≥ 0.67)",
          // The profile ends 0.60 m below the base.
          "a = spąg profilu − Z = 18.00 − 17.40 = 0.60 m",
          "a wobec 5·D': 0.60 m < 3.00 m: podłoże poniżej spągu profilu nie zostało rozpoznane",
          "Z + 5·D' = 17.40 + 5·0.600 = 20.40 m ppt",
          "Uwaga - poniżej podstawy pala nie rozpoznano podłoża na głębokość 5D (do 20.40 m "
          "ppt) - długość pala niezalecana.",
          "wskaźnik zagłębienia ≥ 1: 5.40 ≥ 1.00 (warunek spełniony)",
          "NIEZALECANA DŁUGOŚĆ PALA L=16.00 m"}},
        // The negative friction exceeds the resistance of the shortest piles.
        {examples / "grupa-cfa-torf.pal",
         "1",
         {"Nt = m·(Np + Ns) − mn·Tn = 0.9·(0.00 + 0.00) − 1.00·18.66 = −18.66 kN",
          "Uwaga - tarcie negatywne gruntu przekracza opór pala o tej długości (Nt < 0, Ntgr < "
          "0)."}},
        {examples / "prefabrykowany-poszerzony-nasyp.pal",
         "8",
         {"qrmax = γm·q = 0.90·5340.91 ≈ 4806.82 kPa",
          "Przyjęto qrmax warstwy słabszej zalegającej powyżej: Piasek średni (powyżej 8.00 m "
          "ppt): qrmax = 2395.58 kPa w miejsce 4806.82 kPa",
          "Sp = 1.1 w miejsce 1.0: współczynnik Sp warstwy słabszej, przyjęty wraz z jej qrmax",
          "Np = Sp·qr·Ap = 1.1·1469.43·0.360 = 581.89428 ≈ 581.89 kN",
          "Grunt przy podstawie: Pospółka, ID = 0.70 (grunt niespoisty, ID ≥ 0.67)",
          // The 1.5 m rule of an expanded base compares Np with the shaft its capacity counts.
          "Ns do poziomu podstawy: 499.82 kN; nośność pala z poszerzoną podstawą liczy Ns tylko "
          "do Zs: 310.49 kN",
          "Ns do Zs < Np: 310.49 kN < 1061.45 kN (tak); Np własnej warstwy", "ln,min = 1.50 m",
          "Σ ln/ln,min = 0.90/1.50 + 3.50/2.00 = 2.35",
          "Zs = Z − 2·D' = 8.90 − 2·0.677 = 7.546 ≈ 7.55 m ppt",
          // The Np of the level's own layer and the shaft down to the base, which the minimum
          // embedment compares, are derived before they are used.
          "Np (własna warstwa) = Sp·qr·Ap = 1.0·2948.47·0.360 = 1061.4492 ≈ 1061.45 kN",
          " + 57.96 = 499.82 kN",
          // The pile head is the cap's underside less the length in the cap.
          "głowica pala = spód zwieńczenia − długość w zwieńczeniu = 1.00 − 0.10 = 0.90 m ppt",
          "rzędna podstawy = poziom terenu − Z = 121.05 − 8.90 = 112.15 m npm"}},
        // A required capacity: the check as a statement, and once that m is in it.
        {examples / "dlugosc-dla-nosnosci.pal",
         "13",
         {"Nt i Nw zawierają już współczynnik m: porównuje się je z wymaganymi wprost.",
          "Nt = 2227.44 kN ≥ Nt,wym = 1800.00 kN (warunek spełniony)",
          "Nw = 667.16 kN ≥ Nw,wym = 600.00 kN (warunek spełniony)"}},
        // The slices above the weak layer take another level than the base, and say why.
        {examples / "pal-wiercony-namul.pal",
         "10",
         {"Poziom interpolacji odcinka: RzHz = 0.00 m ppt, bo odcinek leży nad spągiem "
          "pierwszej warstwy nienośnej nad podstawą; poziom od poziomu terenu (brak warstw "
          "nienośnych od poziomu terenu)"}},
        // The user pile's reduction length, where it is longer than 2·D'.
        {examples / "pal-uzytkownika-poszerzony.pal",
         "9",
         {"Nazwa pala użytkownika: Pal rurowy 500 mm z poszerzoną podstawą",
          "Długość redukcji oporu pobocznicy nad podstawą pala użytkownika lu: 1.60 m",
          "lr = max(2·D'; lu) = max(2·0.798; 1.60) = 1.60 m",
          "Zs = Z − lr = 10.05 − 1.60 = 8.45 m ppt"}},
        {examples / "pal-prefabrykowany-40.pal",
         "7",
         {"Przyjęto qrmax warstwy słabszej zalegającej poniżej podstawy: Glina (poniżej 9.50 m "
          "ppt): qrmax = 1458.00 kPa w miejsce 2779.42 kPa",
          "Najbliższa zmiana gruntu poniżej podstawy: S = 9.50 m ppt (Piasek średni nad, Glina "
          "pod)",
          "a = S − Z = 9.50 − 8.40 = 1.10 m", "a wobec 2.5·D': 1.10 m < 1.1275 m",
          "grunt poniżej S słabszy: 1458.00 kPa < 3057.362 kPa"}},
        {sheets / "tarcie-w-piasku.pal",
         "4",
         {"trwmax = γm·t = 0.90·37.38 ≈ 33.64 kPa",
          "trw = trwmax·(zm − RzHz)/5 = 33.64·(1.450 − 1.20)/5 = 1.682 ≈ 1.68 kPa",
          "Σ ln/ln,min = 0.90/1.50 + 0.67 = 1.27", "J = 1.00/1.50 = 0.666666… ≈ 0.67",
          "Sw 0.55 (wartość użytkownika; normowa 0.6)"}},
    };
    for (const Case& c : cases) {
        const std::string sheet = SheetOf(c.project, c.length);
        for (const std::string& line : c.lines)
            EXPECT_NE(sheet.find(line), std::string::npos)
                << c.project.filename() << " Lc " << c.length << ": " << line;
    }
}

// A value the user typed stands with the tables' value beside it wherever the sheet uses it,
// the unit weights too; without the normative analysis the sheet says nothing was judged.
TEST(CalculationSheet, MarksTheUsersValuesAndJudgesNothingWithoutTheAnalysis) {
    const fs::path own = fs::path(TERVANA_TESTS_DIR) / "cli/sheets/grupa-wartosci-uzytkownika.pal";
    for (const char* separator : {".", ","}) {
        SCOPED_TRACE(separator);
        const std::string sheet =
            SheetOf(own, "9", std::string(" --decimal-separator ") + separator);
        const auto comma = [&](std::string text) {
            if (*separator == ',')
                for (char& c : text)
                    if (c == '.')
                        c = ',';
            return text;
        };
        for (const std::string& line :
             {comma("γ' 8.0 kN/m3 (wartość użytkownika; normowa 9.0)"),
              comma("q = 1500.00 kPa (wartość użytkownika; normowa 1711.76)"),
              comma("0.30 m pod nim z γ' 8.0 kN/m3 (wartość użytkownika; normowa 9.0)"),
              std::string("Nie sprawdzono warunków normowych (analiza warunków normowych była "
                          "wyłączona), więc długości pala nie oceniono.")})
            EXPECT_NE(sheet.find(line), std::string::npos) << line;
        EXPECT_EQ(sheet.find("DŁUGOŚĆ PALA L="), std::string::npos);
        EXPECT_EQ(sheet.find("Warunki normowe"), std::string::npos);
    }
}

// Each line cites the clause or table named for its quantity, and nothing where none is named.
TEST(CalculationSheet, ReferencesAreThoseOfTheirQuantities) {
    const fs::path examples(TERVANA_EXAMPLES_DIR);
    const std::string single = SheetOf(examples / "prefabrykowany-poszerzony-nasyp.pal", "8");
    const std::string group = SheetOf(examples / "grupa-cfa-torf.pal", "16");
    const std::string own =
        SheetOf(fs::path(TERVANA_TESTS_DIR) / "cli/sheets/tarcie-w-piasku.pal", "4");
    struct Case {
        const std::string& sheet;
        const char* line;
        const char* reference;
    } cases[] = {
        {single, "D' = 2·Db/√π", ""},
        {single, "hc = 10·√(D'/0.4)", "PN-83/B-02482, p. 2.2.4"},
        {single, "Zs = Z − 2·D'", ""},
        {single, "qrmax = γm·q", "PN-83/B-02482, tabl. 1"},
        {single, "qr = qrmax·(Z − RzHz)/hc", "PN-83/B-02482, p. 2.2.4"},
        {single, "Np = Sp·qr·Ap", "PN-83/B-02482, p. 2.2.1.a"},
        {single, "trmax = γm·t", "PN-83/B-02482, tabl. 2"},
        {single, "Nsw = Σ Nsw,i", "PN-83/B-02482, p. 2.2.1.b"},
        {single, "trnmax = 1.1·tn", "PN-83/B-02482, p. 2.2.6; PN-81/B-03020, p. 3.2"},
        {single, "Nt = m·(Np + Ns)", "PN-83/B-02482, p. 2.2.1.a"},
        {single, "Nw = m·Nsw", "PN-83/B-02482, p. 2.2.1.b"},
        {single, "2.5·D' = ", ""},
        {single, "Σ ln/ln,min = ", ""},
        {single, "Sp 1.1, Ss 1.1, Sw 0.6 (tablica 4", "PN-83/B-02482, tabl. 4"},
        {own, "Sw 0.55 (wartość użytkownika; normowa 0.6)", ""},
        {group, "R = Ri + ΣRi + d/2", "PN-83/B-02482, p. 3.4.2"},
        {group, "Rw = Riw + ΣRiw + d/2", "PN-83/B-02482, p. 3.4.3"},
        {group, "Riw = 0.1·h", "PN-83/B-02482, p. 3.4.3"},
        {group, "Promień strefy na każdym poziomie", "PN-83/B-02482, p. 3.4.2, 3.4.3"},
        {group, "r/R = ", "PN-83/B-02482, p. 3.1, 3.2"},
        {group, "m1w = ", "PN-83/B-02482, p. 3.1, 3.2, tabl. 8"},
        {group, "m2 = 1.00", "PN-83/B-02482, p. 3.2"},
        {group, "mn = min(", "komentarz do PN-83/B-02482, wzór 8"},
        {group, "Dfz = ", ""},
        {group, "hcFz = ", "PN-83/B-02482, p. 2.2.4"},
        {group, "qrFz = ", "PN-83/B-02482, p. 2.2.4"},
        {group, "NpFz = Sp·qrFz·P", "PN-83/B-02482, p. 2.2.1.a"},
        {group, "NsFz = Σ NsFz,i", "PN-83/B-02482, p. 2.2.1.a"},
        {group, "NswFz = Σ NswFz,i", "PN-83/B-02482, p. 2.2.1.b"},
        {group, "NtFz = ", "PN-83/B-02482, p. 2.2.1.a"},
        {group, "NwFz = ", "PN-83/B-02482, p. 2.2.1.b"},
        {group, "n·Ntgr ≤ NtFz", ""},
        {group, "Ntgr = ", "PN-83/B-02482, p. 3.1, 3.2"},
        {group, "Nwgr = ", "PN-83/B-02482, p. 3.1, 3.2"},
        {group, "m1 = 1.00: ", "PN-83/B-02482, p. 3.1, 3.2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReferenceOf(c.sheet, c.line), c.reference) << c.line;
}

// The sheet names the file it was calculated from by its name and the SHA-256 of its bytes,
// the minute it was made and the program, and ends with the block to sign.
TEST(CalculationSheet, NamesItsProjectFileAndEndsWithTheSignatures) {
    const fs::path example = fs::path(TERVANA_EXAMPLES_DIR) / "pal-prefabrykowany-40.pal";
    const std::string sheet = SheetOf(example, "6");
    const std::string digest =
        tervana::testing::RunShell("sha256sum " + Quoted(example)).out.substr(0, 64);
    for (const std::string& line :
         {std::string("Plik projektu: pal-prefabrykowany-40.pal"), "SHA-256 pliku: " + digest,
          std::string("Program: Tervana Molvik 3.0"), std::string("Opracował: "),
          std::string("Sprawdził: ")})
        EXPECT_NE(sheet.find(line), std::string::npos) << line;
    EXPECT_TRUE(std::regex_search(
        sheet, std::regex("Data i godzina sporządzenia arkusza: [0-9]{4}-[0-9]{2}-[0-9]{2} "
                          "[0-9]{2}:[0-9]{2}\n")));
    // The file holds what was calculated: no word of unsaved changes.
    EXPECT_EQ(sheet.find("zmieniono po zapisie"), std::string::npos);
}

// The worked example of docs/hand-calculation.md is this sheet.
TEST(CalculationSheet, HandCalculationOfTheDocsIsTheSheetOfThePile) {
    const std::string sheet =
        SheetOf(fs::path(TERVANA_EXAMPLES_DIR) / "pal-prefabrykowany-40.pal", "6");
    for (const char* line : {
             "Np = Sp·qr·Ap = 1.1·1936.99·0.160 = 340.91024 ≈ 340.91 kN",
             "Ns = Σ Ns,i = 20.78 + 2.90 + 18.10 + 5.99 + 35.38 + 25.58 + 18.14 + 18.14 + 61.27 + "
             "102.12 = 308.40 kN",
             "Nt = m·(Np + Ns) = 0.9·(340.91 + 308.40) = 584.379 ≈ 584.38 kN",
             "Nw = m·Nsw = 0.9·182.95 = 164.655 ≈ 164.66 kN",
             "NIEPOPRAWNA DŁUGOŚĆ PALA L=6.00 m",
         })
        EXPECT_NE(sheet.find(line), std::string::npos) << line;
}

TEST(CalculationSheet, BadLengthMissingFileAndUnwritableTargetAreRefused) {
    const fs::path example = fs::path(TERVANA_EXAMPLES_DIR) / "pal-prefabrykowany-40.pal";
    const fs::path out = TemporaryFile("sheet-refused.txt");
    struct Case {
        std::string arguments;
        int status;
    };
    const Case cases[] = {
        {Quoted(example) + " --sheet-text " + Quoted(out) + " --length 6.5", 2},  // no such row
        {Quoted(example) + " --sheet-text " + Quoted(out) + " --length 99", 2},
        {Quoted(example) + " --sheet-text " + Quoted(out) + " --length sześć", 2},
        {Quoted(example) + " --sheet-text " + Quoted(out) + " --length", 2},
        {Quoted(example) + " --length 6", 2},  // a length without a sheet
        {"/nie/ma/takiego/pliku.pal --sheet-text " + Quoted(out), 1},
        {Quoted(example) + " --sheet-text /nie/ma/takiego/folderu/arkusz.txt", 1},
    };
    for (const Case& c : cases) {
        fs::remove(out);
        const auto run =
            tervana::testing::RunShell(std::string(TERVANA_CLI_PATH) + " calc " + c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments;
        EXPECT_FALSE(run.err.empty()) << c.arguments;
        EXPECT_FALSE(fs::exists(out)) << c.arguments;
    }
}

}  // namespace

#ifdef TERVANA_CLI_PDF
namespace {

// The PDF form: A4 portrait pages in the report's frame with the same lines as the text.
TEST(CalculationSheet, PdfHasTheLinesOfTheTextOnA4PortraitPages) {
    const fs::path example = fs::path(TERVANA_EXAMPLES_DIR) / "pal-prefabrykowany-40.pal";
    const fs::path pdf = TemporaryFile("sheet-test.pdf");
    fs::remove(pdf);
    const auto run =
        tervana::testing::RunShell(std::string(TERVANA_CLI_PATH) + " calc " + Quoted(example) +
                                   " --sheet " + Quoted(pdf) + " --length 6");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto info = tervana::testing::RunShell("pdfinfo " + Quoted(pdf));
    EXPECT_NE(info.out.find("595 x 842 pts (A4)"), std::string::npos) << info.out;
    // A unit is kept on the line of its number by a no-break space; read as a blank here.
    const std::string text =
        std::regex_replace(tervana::testing::RunShell("pdftotext " + Quoted(pdf) + " -").out,
                           std::regex("\xC2\xA0"), " ");
    for (const char* piece :
         {"ARKUSZ OBLICZENIOWY NOŚNOŚCI PALA", "Arkusz obliczeniowy nośności pala Lc = 6.00 m",
          "1.1·1936.99·0.160 = 340.91024 ≈ 340.91 kN", "PN-83/B-02482, p. 2.2.1.a",
          "NIEPOPRAWNA DŁUGOŚĆ PALA L=6.00 m", "Plik projektu: pal-prefabrykowany-40.pal",
          "Program: Tervana Molvik 3.0", "Opracował:", "Sprawdził:"})
        EXPECT_NE(text.find(piece), std::string::npos) << piece;
    // Every page says which it is of how many, and the first and the last are there.
    const auto pages = tervana::testing::RunShell("pdfinfo " + Quoted(pdf) +
                                                  " | sed -n "
                                                  "'s/^Pages: *//p'")
                           .out;
    const std::string count = pages.substr(0, pages.find('\n'));
    EXPECT_NE(text.find("Strona 1 z " + count), std::string::npos) << count;
    EXPECT_NE(text.find("Strona " + count + " z " + count), std::string::npos) << count;

    const auto refused =
        tervana::testing::RunShell(std::string(TERVANA_CLI_PATH) + " calc " + Quoted(example) +
                                   " --sheet /nie/ma/takiego/folderu/arkusz.pdf");
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("arkusz.pdf"), std::string::npos) << refused.err;
}

// Laid out before it is painted: no numbered heading ends a page, no unit stands on a line of
// its own, and every page carries the sheet's title and its number of all.
TEST(CalculationSheet, PdfPagesEndWithNoHeadingAndKeepUnitsWithTheirNumbers) {
    const fs::path example = fs::path(TERVANA_EXAMPLES_DIR) / "grupa-cfa-torf.pal";
    const fs::path pdf = TemporaryFile("sheet-pages.pdf");
    fs::remove(pdf);
    ASSERT_EQ(
        tervana::testing::RunShell(std::string(TERVANA_CLI_PATH) + " calc " + Quoted(example) +
                                   " --sheet " + Quoted(pdf) + " --length 16")
            .status,
        0);
    const std::string info = tervana::testing::RunShell("pdfinfo " + Quoted(pdf)).out;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(info, m, std::regex("Pages: +([0-9]+)")));
    const int pages = std::stoi(m[1]);
    EXPECT_GT(pages, 3);
    const std::regex heading("^ *[0-9]+\\. [^ ]");
    const std::regex unitAlone("^ *(kN|kPa|m|m ppt|m²|kN/m3)[).,]? *$");
    for (int p = 1; p <= pages; ++p) {
        const std::string page = std::to_string(p);
        const std::string text =
            tervana::testing::RunShell("pdftotext -layout -f " + page + " -l " + page + " " +
                                       Quoted(pdf) + " -")
                .out;
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            if (line.find_first_not_of(" \f") != std::string::npos)
                lines.push_back(line);
        ASSERT_GT(lines.size(), 3u) << p;
        EXPECT_NE(lines.front().find("ARKUSZ OBLICZENIOWY NOŚNOŚCI PALA"), std::string::npos);
        EXPECT_NE(text.find("Strona " + page + " z " + std::to_string(pages)), std::string::npos);
        // The last line is the footer band; the one above it ends the page's content.
        EXPECT_NE(lines.back().find("Tervana Molvik 3.0"), std::string::npos) << p;
        // The verdict and the block to sign stay with the section they close.
        if (p == pages)
            EXPECT_NE(text.find("Ocena długości pala"), std::string::npos);
        EXPECT_FALSE(std::regex_search(lines[lines.size() - 2], heading))
            << "page " << p << ": " << lines[lines.size() - 2];
        for (const std::string& line : lines)
            EXPECT_FALSE(std::regex_match(line, unitAlone)) << "page " << p << ": " << line;
    }
}

}  // namespace
#endif

namespace {

// The verification's section of the sheet, every line checked like the rest and derived from
// the lines above it: every project of the sheets (bases at a boundary, expanded bases, weak
// runs, groups) with the drag as an action and the loads typed; a single pile and groups, with
// negative friction, also with the drag in the resistance, characteristic loads, a stiff
// structure, n = 10 and a model factor of the user's, and with ξ of the user's.
TEST(CalculationSheet, EveryLineOfTheVerificationsSectionHolds) {
    const char* sections[] = {
        "[EC7]\r\nEC7_VERIFICATION=1\r\nEC7_FCD=750\r\nEC7_FTD=120.5\r\nEC7_PROFILES=3\r\n",
        "[EC7]\r\nEC7_VERIFICATION=1\r\nEC7_LOADS=2\r\nEC7_GK=500\r\nEC7_QK=215.25\r\n"
        "EC7_GTK=0\r\nEC7_QTK=80\r\nEC7_DRAG=2\r\nEC7_STIFF_STRUCTURE=1\r\nEC7_PROFILES=10\r\n"
        "EC7_GAMMA_RD=1.3\r\nEC7_GAMMA_B=1.175\r\n",
        // ξ typed by the user, divided for a stiff structure, ξ4 raised to 1.00.
        "[EC7]\r\nEC7_VERIFICATION=1\r\nEC7_FCD=750\r\nEC7_FTD=120.5\r\nEC7_XI3=1.45\r\n"
        "EC7_XI4=1.05\r\nEC7_STIFF_STRUCTURE=1\r\n",
    };
    // The last a group whose drag at γm 1.0 gives an mn below 1 of its own, other than the
    // project's: the mn that Tn,k takes must be derived in the section.
    const fs::path projects[] = {fs::path(TERVANA_EXAMPLES_DIR) / "pal-wiercony-namul.pal",
                                 fs::path(TERVANA_EXAMPLES_DIR) / "grupa-cfa-torf.pal",
                                 fs::path(TERVANA_EXAMPLES_DIR) /
                                     "prefabrykowany-poszerzony-nasyp.pal",
                                 fs::path(TERVANA_TESTS_DIR) / "cli/sheets/grupa-tarcie-mn.pal"};
    std::vector<std::pair<fs::path, const char*>> cases;
    for (const fs::path& source : SheetProjects())
        cases.emplace_back(source, sections[0]);
    for (const fs::path& source : projects)
        for (const char* section : {sections[1], sections[2]})
            cases.emplace_back(source, section);
    for (const auto& [source, section] : cases) {
        const std::string name = source.filename().string();
        const fs::path project = TemporaryFile("ec7-" + name);
        std::ofstream(project, std::ios::binary) << ReadText(source) << section;
        const auto rows = ListedRows(RunCli("calc " + Quoted(project) + " --json").out);
        ASSERT_FALSE(rows.empty()) << name;
        for (const auto& row : rows) {
            const std::string sheet = SheetOf(project, row.at("Lc"));
            const std::size_t at = sheet.find("Weryfikacja wg PN-EN 1997-1\n");
            ASSERT_NE(at, std::string::npos) << name;
            // Read as a whole sheet: every number the verification uses is derived above.
            SheetChecker checker(true);
            std::istringstream lines(sheet);
            int calculations = 0;
            bool inSection = false;
            std::set<std::string> derived;
            for (std::string line; std::getline(lines, line);) {
                EXPECT_EQ(checker.Check(line), "") << name << " Lc " << row.at("Lc");
                inSection = inSection || line.find(". Weryfikacja wg PN-EN 1997-1") != std::string::npos;
                const bool calculation = line.find(" = ") != line.rfind(" = ");
                calculations += inSection && calculation;
                // The calculated resistances and the drag are computed on the sheet from
                // the characteristic run's layers, never stated bare.
                const std::size_t start = line.find_first_not_of(' ');
                const std::string text = start == std::string::npos ? "" : line.substr(start);
                for (const char* symbol : {"Rb,cal = ", "Rs,cal = ", "Rs,t,cal = ", "Tn,k = "})
                    if (inSection && text.rfind(symbol, 0) == 0) {
                        EXPECT_TRUE(calculation || text.find(" = 0 kN") != std::string::npos)
                            << name << " Lc " << row.at("Lc") << ": " << line;
                        derived.insert(symbol);
                    }
            }
            EXPECT_GE(calculations, 8) << name << " Lc " << row.at("Lc");
            EXPECT_EQ(derived.size(), 4u) << name << " Lc " << row.at("Lc");
        }
        fs::remove(project);
    }
}

}  // namespace
