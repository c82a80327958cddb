// `tervana-cli calc`: opens a project as the desktop program opens the file named on its
// command line, runs the calculation of the button "Wykonaj obliczenia nośności" and prints
// the visible results as a table for a person, or everything as JSON for a tool.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/calc_exports.h"
#include "cli/calc_sheet.h"
#include "cli/commands.h"
#include "cli/full_exports.h"
#include "cli/json_output.h"
#include "cli/program_folder.h"
#include "engine/calculation.h"
#include "engine/calculation_trace.h"
#include "engine/length_verdict.h"
#include "engine/numbers.h"
#include "files/file_error.h"
#include "files/project_reader.h"
#include "files/settings.h"

namespace tervana::cli {

namespace {

struct CalcArguments {
    std::string file;
    bool json = false;
    char separator = '.';
    ExportOptions exports;
    SheetOptions sheet;
};

// Reads the arguments; a wrong one throws std::invalid_argument with a Polish message.
CalcArguments ParseCalcArguments(const std::vector<std::string>& args) {
    CalcArguments a;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& s = args[i];
        if (s == "--json") {
            a.json = true;
        } else if (s == "--decimal-separator") {
            if (i + 1 >= args.size() || (args[i + 1] != "," && args[i + 1] != "."))
                throw std::invalid_argument("Separator dziesiętny musi być \",\" albo \".\".");
            a.separator = args[++i][0];
        } else if (s == "--sheet" || s == "--sheet-text" || s == "--length") {
            if (i + 1 >= args.size() || args[i + 1].empty())
                throw std::invalid_argument("Brak wartości opcji " + s + ".");
            std::string& target = s == "--sheet"        ? a.sheet.pdf
                                  : s == "--sheet-text" ? a.sheet.text
                                                        : a.sheet.length;
            target = args[++i];
        } else if (ParseExportOption(args, i, a.exports)) {
            // consumed with its value
        } else if (!s.empty() && s[0] != '-' && a.file.empty()) {
            a.file = s;
        } else {
            throw std::invalid_argument("Nieznany argument: " + s);
        }
    }
    if (a.file.empty())
        throw std::invalid_argument("Podaj plik projektu (.pal).");
    if (!a.sheet.length.empty() && !a.sheet.any())
        throw std::invalid_argument(
            "Opcja --length wybiera długość pala arkusza obliczeniowego (--sheet, --sheet-text).");
    return a;
}

// What the calculation needs from the file and the settings.
struct CalcInput {
    Project project;
    int precision = 2;  // dokladnosc: decimals of the capacities (setting PRECISION)
};

// The file is opened as the desktop program opens the file named on its command line: over
// the state of a freshly started program (the settings' material factor and analysis box),
// with no new-project reset.
int OpenForCalculation(const std::string& path, char separator, CalcInput& in, std::ostream& err) {
    const SettingsFile settings(SettingsPath(ProgramFolder()));
    in.precision = ReadPrecision(settings, settings::kStartupPrecision);
    const Project startup = NewProjectAtStartup(ReadDefaultMaterialFactor(settings, separator),
                                                settings.ReadFlag(settings::kAnalysis));
    OpenedProject opened;
    const int status = OpenForCommand(path, startup, separator, opened, err);
    in.project = std::move(opened.project);
    return status;
}

// The columns of the results grid: Z, Lc, Lg, Np, Ns, Tn, Nt, Nw, and Ntgr, Nwgr for a group.
struct Column {
    const char* caption;
    std::optional<double> OutputRow::*field;
    bool capacity;  // shown with the precision setting's decimals
};

std::vector<Column> ResultColumns(bool group) {
    using R = OutputRow;
    std::vector<Column> c = {{"Z [m ppt]", &R::Z, false}, {"Lc [m]", &R::Lc, false},
                             {"Lg [m]", &R::L, false},    {"Np [kN]", &R::Np, true},
                             {"Ns [kN]", &R::Ns, true},   {"Tn [kN]", &R::Tn, true},
                             {"Nt [kN]", &R::Nt, true},   {"Nw [kN]", &R::Nw, true}};
    if (group) {
        c.push_back({"Ntgr [kN]", &R::Ntgr, true});
        c.push_back({"Nwgr [kN]", &R::Nwgr, true});
    }
    return c;
}

// Display width of UTF-8 text: every byte that does not continue a character counts.
std::size_t DisplayWidth(std::string_view s) {
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

void PrintResultsTable(std::ostream& out, const CalculationResult& result, int precision,
                       char separator) {
    const auto columns = ResultColumns(result.context.group);
    const std::size_t n = columns.size();
    // The cells' texts one after another in one string, each ending where `ends` says.
    std::string chars;
    std::vector<std::size_t> ends;
    ends.reserve(n * (result.output.size() + 1));
    chars.reserve(ends.capacity() * 10);
    for (const Column& c : columns) {
        chars += c.caption;
        ends.push_back(chars.size());
    }
    const OutputRow* last = nullptr;
    for (const OutputRow& row : result.output) {
        if (!row.visible)
            continue;
        for (const Column& c : columns) {
            if (const std::optional<double>& v = row.*c.field)
                AppendFormattedNumber(chars, c.capacity ? precision : 2, *v, separator);
            ends.push_back(chars.size());
        }
        last = &row;
    }
    const auto cell = [&](std::size_t i) {
        const std::size_t begin = i ? ends[i - 1] : 0;
        return std::string_view(chars).substr(begin, ends[i] - begin);
    };
    std::vector<std::size_t> shown(ends.size());
    std::vector<std::size_t> width(n, 0);
    for (std::size_t i = 0; i < ends.size(); ++i) {
        shown[i] = DisplayWidth(cell(i));
        width[i % n] = std::max(width[i % n], shown[i]);
    }
    // The table is laid out in one text, right-aligned columns two blanks apart, and
    // written at once.
    std::size_t size = 0;
    for (std::size_t i = 0; i < ends.size(); ++i)
        size += width[i % n] - shown[i] + cell(i).size() + (i % n + 1 == n ? 1 : 2);
    std::string text(size, ' ');
    char* p = text.data();
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const std::size_t column = i % n;
        p += width[column] - shown[i] + (column ? 2 : 0);
        const std::string_view t = cell(i);
        p = std::copy(t.begin(), t.end(), p);
        if (column + 1 == n)
            *p++ = '\n';
    }
    out << text;
    if (!last)
        return;
    // The verdict sits in the box of the normative analysis, which the program shows only
    // when the analysis ran; the group line in the box of the substitute foundation.
    if (result.analysis)
        out << '\n' << MakeLengthVerdict(*last, separator).text << '\n';
    if (result.context.group && last->Uwaga3)
        out << (result.analysis ? "" : "\n") << *last->Uwaga3 << '\n';
}

}  // namespace

int RunCalcCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CalcArguments a;
    try {
        a = ParseCalcArguments(args);
    } catch (const std::invalid_argument& e) {
        err << e.what()
            << "\nUżycie: tervana-cli calc PLIK [--json] [--decimal-separator ,|.] "
               "[--sheet PLIK.pdf] [--sheet-text PLIK.txt] [--length L]\n";
        return kExitRefused;
    }
    if (a.exports.needsFullProgram() || !a.sheet.pdf.empty()) {
        std::vector<std::string> command = {"calc"};
        command.insert(command.end(), args.begin(), args.end());
        if (int rc = HandOverToFullProgram(command, err); rc >= 0)
            return rc;
    }
    CalcInput opened;
    if (int status = OpenForCalculation(a.file, a.separator, opened, err); status != kExitOk)
        return status;
    CalculationOutcome outcome;
    // The sheet needs the values the run rounded; a plain run keeps no trace.
    CalculationTrace trace;
    try {
        outcome = Calculate(opened.project, a.separator, a.sheet.any() ? &trace : nullptr);
    } catch (const ConversionError& e) {
        err << e.what() << '\n';
        return kExitRefused;
    }
    if (a.json) {
        WriteCalculationJson(out, outcome, opened.project.layers);
    } else if (!outcome.ran) {
        out << "Należy uzupełnić następujące dane:\n";
        for (const std::string& m : outcome.messages)
            out << m << '\n';
    } else {
        PrintResultsTable(out, outcome.result, opened.precision, a.separator);
    }
    if (!outcome.ran)
        return kExitRefused;
    if (a.exports.any()) {
        if (int rc = WriteExports(a.exports, opened.project, outcome.result, a.separator,
                                  opened.precision, err))
            return rc;
    }
    if (a.sheet.any())
        return WriteCalculationSheets(a.sheet, a.file, opened.project, outcome.result, trace,
                                      a.separator, err);
    return kExitOk;
}

}  // namespace tervana::cli
