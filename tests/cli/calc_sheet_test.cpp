// The calculation sheet of `tervana-cli calc --sheet-text`: every calculation line of the sheet
// of every listed length of every example and reference case holds when evaluated with exact
// decimals, its numbers are the fields `calc --json` gives for that length, and bad input is
// refused with a message instead of a sheet.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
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
// slices) and, when the folder is there, the reference cases beside the repository.
std::vector<fs::path> SheetProjects() {
    std::vector<fs::path> files;
    for (const fs::path& folder :
         {fs::path(TERVANA_EXAMPLES_DIR), fs::path(TERVANA_TESTS_DIR) / "cli/sheets",
          fs::path(TERVANA_EXAMPLES_DIR) / "../../shared/reference-cases"})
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
    };
    for (const Case& c : cases) {
        SheetChecker checker;
        checker.Check("hc = 10·√(0.451/0.4) = 10.6183802… m");
        EXPECT_EQ(checker.Check(c.line).empty(), c.holds) << c.line;
    }
}

TEST(CalculationSheet, EveryLineOfEveryListedLengthHolds) {
    const auto projects = SheetProjects();
    ASSERT_FALSE(projects.empty());
    for (const fs::path& project : projects) {
        const auto rows = ListedRows(RunCli("calc " + Quoted(project) + " --json").out);
        for (const auto& row : rows) {
            const std::string sheet = SheetOf(project, row.at("Lc"));
            ASSERT_NE(sheet.find("Arkusz obliczeniowy nośności pala"), std::string::npos);
            SheetChecker checker;
            std::istringstream lines(sheet);
            int calculations = 0;
            for (std::string line; std::getline(lines, line);) {
                EXPECT_EQ(checker.Check(line), "") << project.filename() << " Lc " << row.at("Lc");
                calculations += line.find(" = ") != line.rfind(" = ");
            }
            EXPECT_GT(calculations, 5) << project.filename();
        }
    }
}

// The last number of the last line that begins with "symbol = " (or "    symbol = ").
std::optional<double> SheetValue(const std::string& sheet, const std::string& symbol) {
    std::optional<double> value;
    std::istringstream lines(sheet);
    const std::regex number("((?:−)?[0-9]+(\\.[0-9]+)?)((?:…)?)");
    for (std::string line; std::getline(lines, line);) {
        line = line.substr(0, line.find("│"));
        const std::size_t start = line.find_first_not_of(' ');
        if (start == std::string::npos ||
            line.compare(start, symbol.size() + 3, symbol + " = ") != 0)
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
            if (std::stod(row.at("Tn")) != 0)
                EXPECT_EQ(SheetValue(sheet, "Tn"), -std::stod(row.at("Tn")))
                    << project.filename() << " Lc " << row.at("Lc");
            const bool group =
                row.at("Ntgr") != "null" && json.find("\"group\":true") != std::string::npos;
            if (group)
                for (const char* field : {"Ntgr", "Nwgr"})
                    EXPECT_EQ(SheetValue(sheet, field), std::stod(row.at(field)))
                        << project.filename() << " Lc " << row.at("Lc") << ' ' << field;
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
            if (std::stod(calcField("Qr")) != 0)
                EXPECT_EQ(SheetValue(sheet, "qr"), std::stod(calcField("Qr")))
                    << project.filename() << " Lc " << row.at("Lc");
            if (group) {
                EXPECT_EQ(SheetValue(sheet, "m1"), std::stod(calcField("M1")))
                    << project.filename() << " Lc " << row.at("Lc");
                EXPECT_EQ(SheetValue(sheet, "m1w"), std::stod(calcField("M1w")))
                    << project.filename() << " Lc " << row.at("Lc");
                EXPECT_EQ(SheetValue(sheet, "m2"), std::stod(calcField("M2")))
                    << project.filename() << " Lc " << row.at("Lc");
                if (calcField("Mn") != "null")
                    EXPECT_EQ(SheetValue(sheet, "mn"), std::stod(calcField("Mn")))
                        << project.filename() << " Lc " << row.at("Lc");
            }
        }
    }
}

// With the comma of a Polish system every decimal point of the sheet is a comma, and nothing
// else changes.
TEST(CalculationSheet, CommaSeparatorWritesTheSameSheetWithCommas) {
    const fs::path example = fs::path(TERVANA_EXAMPLES_DIR) / "grupa-cfa-torf.pal";
    const std::string point = SheetOf(example, "16");
    const std::string comma = SheetOf(example, "16", " --decimal-separator ,");
    ASSERT_FALSE(point.empty());
    EXPECT_NE(comma.find("Lc = 16,00 m"), std::string::npos);
    EXPECT_EQ(std::regex_replace(comma, std::regex("([0-9]),([0-9])"), "$1.$2"),
              std::regex_replace(point, std::regex("([0-9]),([0-9])"), "$1.$2"));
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
    const std::string text = tervana::testing::RunShell("pdftotext " + Quoted(pdf) + " -").out;
    for (const char* piece :
         {"TERVANA MOLVIK - WYNIKI NOŚNOŚCI", "Arkusz obliczeniowy nośności pala",
          "1.1·1936.99·0.160 = 340.91024 ≈ 340.91 kN", "PN-83/B-02482, p. 2.2.1.a",
          "NIEPOPRAWNA DŁUGOŚĆ PALA L=6.00 m"})
        EXPECT_NE(text.find(piece), std::string::npos) << piece;

    const auto refused =
        tervana::testing::RunShell(std::string(TERVANA_CLI_PATH) + " calc " + Quoted(example) +
                                   " --sheet /nie/ma/takiego/folderu/arkusz.pdf");
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("arkusz.pdf"), std::string::npos) << refused.err;
}

}  // namespace
#endif
