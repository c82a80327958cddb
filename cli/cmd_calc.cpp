// `tervana-cli calc`: opens a project as the desktop program opens the file named on its
// command line, runs the calculation of the button "Wykonaj obliczenia nośności" and prints
// the visible results as a table for a person, or everything as JSON for a tool.
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/calc_arguments.h"
#include "cli/command_project.h"
#include "cli/commands.h"
#include "cli/full_exports.h"
#include "reports/json/json_output.h"
#include "cli/output_files.h"
#include "cli/program_folder.h"
#include "engine/calculation.h"
#include "engine/calculation_trace.h"
#include "engine/ec7_run.h"
#include "engine/length_choice.h"
#include "engine/length_verdict.h"
#include "engine/normative_conditions.h"
#include "engine/numbers.h"
#include "files/disk.h"
#include "files/file_error.h"
#include "files/project_reader.h"
#include "files/settings.h"
#include "reports/ec7/ec7_report.h"
#include "reports/text/results_text.h"

namespace tervana::cli {

namespace {

// What the calculation needs from the file and the settings.
struct CalcInput {
    Project project;
    int precision = 2;  // dokladnosc: decimals of the capacities (setting PRECISION)
    TextEncoding encoding = TextEncoding::Windows1250;  // of the results file (TXT_ENCODING)
};

// The file is opened as the desktop program opens the file named on its command line: over
// the state of a freshly started program (the settings' material factor and analysis box),
// with no new-project reset.
int OpenForCalculation(const std::string& path, char separator, CalcInput& in, std::ostream& err) {
    const SettingsFile settings(SettingsPath(ProgramFolder()));
    WarnOfUnreadableSettings(settings, err);
    in.precision = ReadPrecision(settings, settings::kStartupPrecision);
    in.encoding = ReadResultsEncoding(settings);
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

void PrintResultsTable(std::ostream& out, const Project& project, const CalculationResult& result,
                       int precision, char separator) {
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
    // NOTE: with no listed length (none reaches the required capacity, or the profile ends
    // within a metre of the pile head) the header stood alone, and nothing said why.
    if (!last) {
        out << '\n' << NoListedLengthMessage(project, result, separator).value_or("") << '\n';
        return;
    }
    // The verdict sits in the box of the normative analysis, which the program shows only
    // when the analysis ran; the group line in the box of the substitute foundation.
    if (result.analysis) {
        out << '\n' << MakeLengthVerdict(*last, separator).text << '\n';
        // A length over soil not investigated to 5·D' is not recommended for that reason
        // alone; the window gives the reason with the verdict, and so does the console.
        if (const auto note = UnexploredSoilNote(*last, separator))
            out << *note << '\n';
        if (const auto answer = AnswerForRequiredCapacity(
                result, RequirementOf(project, separator), separator))
            out << answer->text << '\n';
    }
    if (result.context.group && last->Uwaga3)
        out << (result.analysis ? "" : "\n") << *last->Uwaga3 << '\n';
}

// The verification after the results, with the standard's shortest correct length beside
// its own.
void PrintEc7(std::ostream& out, const Ec7Verification& v, const Project& project,
              const CalculationResult& result, char separator) {
    const LengthChoice standard =
        ShortestCorrectLength(result, RequirementOf(project, separator), separator);
    std::optional<double> standardLc;
    if (standard.row)
        standardLc = standard.row->Lc;
    out << '\n' << Ec7Text(v, standardLc, separator);
}

// Why a verification asked for was not made, for the error stream: one line per reason.
std::string Ec7NotMadeText(const Ec7Verification& v) {
    std::string text = "Weryfikacji wg PN-EN 1997-1 nie wykonano:\n";
    for (const std::string& p : v.problems)
        text += p + "\n";
    return text;
}

// Every option value is checked and every file prepared in memory before the first target is
// touched; then every target is checked before the first file is written.
int WriteOutputs(const CalcArguments& a, const CalcInput& in, const CalculationResult& result,
                 const CalculationTrace& trace, const Ec7Verification* ec7, std::ostream& err) {
    if (!a.exports.any() && !a.sheet.any())
        return kExitOk;
    const auto refused = RefusedOptionValues(a, in.project, result);
    for (const std::string& line : refused)
        err << line << '\n';
    if (!refused.empty())
        return kExitRefused;
    std::vector<OutputFile> files;
    ExportOptions exports = a.exports;
    exports.txtEncoding = a.encoding.value_or(in.encoding);
    try {
        if (int rc = PrepareExports(exports, in.project, result, ec7, a.separator, in.precision,
                                    files, err))
            return rc;
        if (a.sheet.any())
            if (int rc = PrepareCalculationSheets(a.sheet, a.file, in.project, result, trace, ec7,
                                                  a.separator, files, err))
                return rc;
    } catch (const ConversionError& e) {
        err << e.what() << '\n';
        return kExitRefused;
    }
    return WriteOutputFiles(files, err);
}

// NOTE: "--txt /" wrote "/.txt" and "--txt /dev/null" created "/dev/null.txt", ending with 0:
// the name as given is refused when it is a folder or a device, as every other output's is,
// before ".txt" is added to it.
int CheckTextFileName(const std::string& txt, std::ostream& err) {
    if (txt.empty())
        return kExitOk;
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(txt, ec);
    const bool folderName = txt.back() == '/';
    if (!folderName && (ec || !std::filesystem::exists(status) ||
                        std::filesystem::is_regular_file(status)))
        return kExitOk;
    try {
        CheckReplaceableTarget(txt);
        if (folderName)
            throw FileError(CannotWriteFileMessage(txt, "to nazwa folderu"));
    } catch (const FileError& e) {
        err << e.what() << '\n';
        return kExitError;
    }
    return kExitOk;
}

// The files the options name, as they will be written: the text file with its ".txt".
std::vector<std::filesystem::path> OutputTargets(const CalcArguments& a) {
    const ExportOptions& o = a.exports;
    std::vector<std::filesystem::path> targets;
    if (!o.txt.empty())
        targets.emplace_back(ResultsTextFileName(o.txt));
    for (const std::string* t :
         {&o.xlsx, &o.xlsxDetailed, &o.cad, &o.pdf.file, &a.sheet.pdf, &a.sheet.text})
        if (!t->empty())
            targets.emplace_back(*t);
    return targets;
}

}  // namespace

int RunCalcCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const CalcArguments a = ParseCalcArguments(args);
    if (int rc = CheckOutputIdentity({a.file}, OutputTargets(a), err))
        return rc;
    if (int rc = CheckTextFileName(a.exports.txt, err))
        return rc;
    if (a.exports.needsFullProgram() || !a.sheet.pdf.empty()) {
        std::vector<std::string> command = {"calc"};
        command.insert(command.end(), args.begin(), args.end());
        if (int rc = HandOverToFullProgram(command, err); rc >= 0)
            return rc;
    }
    CalcInput opened;
    if (int status = OpenForCalculation(a.file, a.separator, opened, err); status != kExitOk)
        return status;
    // The file is not changed: the verification is on for this run only.
    if (a.ec7)
        opened.project.ec7.enabled = true;
    CalculationOutcome outcome;
    // The sheet needs the values the run rounded; a plain run keeps no trace.
    CalculationTrace trace;
    std::optional<Ec7Verification> ec7;
    try {
        outcome = Calculate(opened.project, a.separator, a.sheet.any() ? &trace : nullptr);
        if (outcome.ran)
            ec7 = VerifyCalculatedProject(opened.project, outcome.result, a.separator);
    } catch (const ConversionError& e) {
        err << e.what() << '\n';
        return kExitRefused;
    }
    if (a.json) {
        WriteCalculationJson(out, outcome, opened.project.layers, ec7 ? &*ec7 : nullptr,
                             a.separator);
    } else if (!outcome.ran) {
        out << "Należy uzupełnić następujące dane:\n";
        for (const std::string& m : outcome.messages)
            out << m << '\n';
    } else {
        PrintResultsTable(out, opened.project, outcome.result, opened.precision, a.separator);
        if (ec7)
            PrintEc7(out, *ec7, opened.project, outcome.result, a.separator);
    }
    if (!outcome.ran)
        return kExitRefused;
    const int written = WriteOutputs(a, opened, outcome.result, trace, ec7 ? &*ec7 : nullptr, err);
    // NOTE: a verification asked for (by --ec7 or by the project) and not made ended with 0,
    // as if it had passed; the results are written all the same, and the reason is said.
    if (written == kExitOk && ec7 && !ec7->ran) {
        err << Ec7NotMadeText(*ec7);
        return kExitRefused;
    }
    return written;
}

}  // namespace tervana::cli
