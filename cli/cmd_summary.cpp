// `tervana-cli summary`: "Zestawienie projektów". Every project file given (a folder gives its
// ".pal" files) is read and calculated as `calc` does it, one row each with the pile, its
// shortest correct length (or the last listed one) and the verdict. A file that cannot be read
// or is refused is a row with its message and the batch goes on; the exit code then says so.
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/command_options.h"
#include "cli/command_project.h"
#include "cli/commands.h"
#include "cli/full_exports.h"
#include "cli/output_files.h"
#include "cli/summary_documents.h"
#include "engine/pile_types.h"
#include "files/disk.h"
#include "files/file_error.h"
#include "files/project_summary.h"
#include "files/summary_boreholes.h"
#include "reports/ec7/ec7_boreholes.h"
#include "reports/json/ec7_json.h"
#include "reports/json/json_output.h"
#include "reports/tables/summary_table.h"

namespace tervana::cli {

namespace {

struct SummaryArguments {
    std::vector<std::filesystem::path> paths;
    bool json = false;
    bool ec7 = false;  // --ec7: the projects are one pile in several boreholes
    std::string csv;
    SummaryDocuments documents;
    char separator = '.';
};

SummaryArguments ParseSummaryArguments(const std::vector<std::string>& args) {
    SummaryArguments a;
    for (const ParsedArgument& p : ReadArguments(CommandEntryOf("summary"), args)) {
        const std::string& s = p.option;
        if (s.empty())
            a.paths.emplace_back(p.value);
        else if (s == "--json")
            a.json = true;
        else if (s == "--ec7")
            a.ec7 = true;
        else if (s == "--csv")
            a.csv = p.value;
        else if (s == "--xlsx")
            a.documents.xlsx = p.value;
        else if (s == "--pdf")
            a.documents.pdf = p.value;
        else if (s == "--decimal-separator")
            a.separator = DecimalSeparatorOption(p);
        else
            throw ArgumentError("Nieznany argument: " + s);
    }
    if (a.paths.empty())
        throw ArgumentError("Podaj pliki projektów (.pal) albo folder z nimi.");
    return a;
}

std::string OptionalNumber(const std::optional<double>& v) {
    return v ? JsonNumber(*v) : "null";
}

const char* FailureName(SummaryFailure f) {
    switch (f) {
        case SummaryFailure::Unreadable:
            return "unreadable";
        case SummaryFailure::Refused:
            return "refused";
        case SummaryFailure::None:
            break;
    }
    return "";
}

void WriteRowsJson(std::ostream& out, const std::vector<SummaryRow>& rows) {
    out << "[";
    bool first = true;
    for (const SummaryRow& r : rows) {
        out << (first ? "\n" : ",\n") << "{\"file\":" << JsonString(r.file)
            << ",\"title\":" << JsonString(r.title) << ",\"pile_type\":" << r.pileType
            << ",\"pile_type_name\":" << JsonString(PileTypeEntry(r.pileType))
            << ",\"technology\":" << r.technology
            << ",\"technology_name\":" << JsonString(TechnologyName(r.technology))
            << ",\"D\":" << OptionalNumber(r.diameter)
            << ",\"head_depth\":" << OptionalNumber(r.headDepth)
            << ",\"group\":" << (r.group ? "true" : "false")
            << ",\"failure\":" << JsonString(FailureName(r.failure))
            << ",\"correct\":" << (r.correct() ? "true" : "false");
        WriteLengthJson(out, r.shown());
        out << ",\"verdict\":" << JsonString(SummaryVerdict(r)) << "}";
        first = false;
    }
    out << (first ? "]" : "\n]");
}

void WriteSummaryJson(std::ostream& out, const std::vector<SummaryRow>& rows) {
    WriteRowsJson(out, rows);
    out << '\n';
}

// With --ec7: the rows, then the verification of the pile over them ("ec7", as `calc --json`
// writes its own, with each project's resistances at every length), or why there is none
// ("refusal", the verification then null).
void WriteBoreholesJson(std::ostream& out, const std::vector<SummaryRow>& rows,
                        const BoreholeVerification& b, char separator) {
    out << "{\"projects\":";
    WriteRowsJson(out, rows);
    // One key a line, as the rows are.
    out << ",\n";
    out << "\"refusal\":" << (b.refusal ? JsonString(*b.refusal) : "null") << ",\n";
    out << "\"settings_from\":" << (b.refusal ? "null" : JsonString(b.settingsFrom)) << ",\n";
    out << "\"settings_differ\":[";
    for (std::size_t i = 0; i < b.otherSettings.size(); ++i)
        out << (i ? "," : "") << JsonString(b.otherSettings[i]);
    out << "],\n";
    out << "\"ec7\":";
    if (b.refusal)
        out << "null";
    else
        WriteEc7Json(out, b.verification, separator);
    out << "}\n";
}

// 1 when a file could not be read, else 2 when one was refused, else 0.
int BatchStatus(const std::vector<SummaryRow>& rows) {
    int status = kExitOk;
    for (const SummaryRow& r : rows) {
        if (r.failure == SummaryFailure::Unreadable)
            return kExitError;
        if (r.failure == SummaryFailure::Refused)
            status = kExitRefused;
    }
    return status;
}

}  // namespace

int RunSummaryCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    SummaryArguments a;
    try {
        a = ParseSummaryArguments(args);
    } catch (const std::invalid_argument& e) {
        err << e.what() << '\n' << RefusalUsage(CommandEntryOf("summary"));
        return kExitRefused;
    }
    if (a.documents.any()) {
        std::vector<std::string> command = {"summary"};
        command.insert(command.end(), args.begin(), args.end());
        if (int rc = HandOverToFullProgram(command, err); rc >= 0)
            return rc;
    }
    const std::vector<std::filesystem::path> files = CollectProjectFiles(a.paths);
    if (files.empty()) {
        err << "Brak plików projektów (.pal) w podanych folderach.\n";
        return kExitRefused;
    }
    std::vector<std::filesystem::path> targets;
    for (const std::string& target : {a.csv, a.documents.xlsx, a.documents.pdf})
        if (!target.empty())
            targets.emplace_back(target);
    // Every target is checked before a file is read, so a refused one wastes no batch: none may
    // be a file of the batch, nor another target.
    if (int rc = CheckOutputIdentity(files, targets, err))
        return rc;
    try {
        for (const std::filesystem::path& target : targets)
            CheckReplaceableTarget(target);
    } catch (const FileError& e) {
        err << e.what() << '\n';
        return kExitError;
    }
    const StartupState startup = ReadStartupState(a.separator, err);
    std::vector<SummaryRow> rows;
    rows.reserve(files.size());
    for (const std::filesystem::path& file : files)
        rows.push_back(SummarizeProjectFile(file, startup.project, a.separator, a.ec7));
    const ReportTable table = SummaryTable(rows, startup.precision, a.separator);
    // A verification asked for and not made: why, on the error stream too.
    std::vector<std::string> ec7NotMade;
    // The files: the list of projects, or with --ec7 the verification over them, as the window
    // writes them.
    ReportTable document = table;
    std::string heading = SummaryHeading(rows);
    const char* title = kSummaryTitle;
    const char* band = kSummaryBandSuffix;
    if (a.ec7) {
        const BoreholeVerification boreholes = VerifyBoreholes(rows);
        document = Ec7BoreholesDocument(boreholes, a.separator);
        heading = boreholes.verification.ran ? Ec7BoreholesProjects(boreholes.verification)
                                             : std::string(kEc7BoreholesHeading);
        title = kEc7BoreholesTitle;
        band = kEc7BoreholesBandSuffix;
        if (a.json)
            WriteBoreholesJson(out, rows, boreholes, a.separator);
        else
            out << TableText(table) << '\n' << Ec7BoreholesText(boreholes, a.separator);
        if (boreholes.refusal)
            ec7NotMade = Ec7BoreholesLines(boreholes);
        else if (!boreholes.verification.ran) {
            ec7NotMade.push_back("Weryfikacji wg PN-EN 1997-1 nie wykonano:");
            ec7NotMade.insert(ec7NotMade.end(), boreholes.verification.problems.begin(),
                              boreholes.verification.problems.end());
        }
    } else if (a.json) {
        WriteSummaryJson(out, rows);
    } else {
        out << TableText(table);
    }
    try {
        if (!a.csv.empty())
            WriteFileAtomically(a.csv, TableCsv(document, a.separator));
    } catch (const FileError& e) {
        err << e.what() << '\n';
        return kExitError;
    }
    if (a.documents.any())
        if (int rc = WriteSummaryDocuments(a.documents, document, heading, title, band, err))
            return rc;
    for (const SummaryRow& r : rows)
        if (r.failure != SummaryFailure::None)
            err << r.file << ": " << r.message << '\n';
    for (const std::string& line : ec7NotMade)
        err << line << '\n';
    const int status = BatchStatus(rows);
    return status == kExitOk && !ec7NotMade.empty() ? kExitRefused : status;
}

}  // namespace tervana::cli
