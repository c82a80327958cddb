#include "cli/calc_exports.h"

#include <ostream>
#include <stdexcept>

#include "cli/commands.h"
#include "cli/full_exports.h"
#include "files/cp1250.h"
#include "files/disk.h"
#include "files/file_error.h"
#include "files/settings.h"
#include "reports/cad/cad_script.h"
#include "reports/length_range.h"
#include "reports/text/results_text.h"

namespace tervana::cli {

namespace {

const std::string& valueOf(const std::vector<std::string>& args, std::size_t& i) {
    if (i + 1 >= args.size() || args[i + 1].empty())
        throw std::invalid_argument("Brak wartości opcji " + args[i] + ".");
    return args[++i];
}

// A whole number of metres as the dialog's digits-only fields take it.
int wholeMetres(const std::vector<std::string>& args, std::size_t& i) {
    const std::string& option = args[i];
    const std::string& text = valueOf(args, i);
    if (text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos)
        throw std::invalid_argument("Błędna wartość opcji " + option + ": " + text +
                                    " (liczba całkowita metrów).");
    return std::stoi(text);
}

// The range of the text file and the capacity table: as given, else the listed lengths.
LengthRange rangeOf(const ExportOptions& o, const CalculationResult& result) {
    const LengthRange listed = ListedLengthRange(result);
    return {o.from ? o.from : listed.from, o.to ? o.to : listed.to};
}

void writeCad(const ExportOptions& o, const Project& project, char separator) {
    bool lossy = false;
    WriteFileAtomically(o.cad, Utf8ToCp1250(CadProfileScript(project, separator), lossy));
}

}  // namespace

bool ParseExportOption(const std::vector<std::string>& args, std::size_t& i, ExportOptions& o) {
    const std::string& s = args[i];
    if (s == "--txt")
        o.txt = valueOf(args, i);
    else if (s == "--from")
        o.from = wholeMetres(args, i);
    else if (s == "--to")
        o.to = wholeMetres(args, i);
    else if (s == "--fz")
        o.fz = true;
    else if (s == "--xlsx")
        o.xlsx = valueOf(args, i);
    else if (s == "--xlsx-detailed")
        o.xlsxDetailed = valueOf(args, i);
    else if (s == "--cad")
        o.cad = valueOf(args, i);
    else if (s == "--pdf")
        o.pdf.file = valueOf(args, i);
    else if (s == "--parts")
        o.pdf.parts = ParsePdfParts(valueOf(args, i));
    else if (s == "--chart-length")
        o.pdf.chartLength = wholeMetres(args, i);
    else
        return false;
    return true;
}

int WriteExports(const ExportOptions& o, const Project& project, const CalculationResult& result,
                 char separator, int precision, std::ostream& err) {
    const LengthRange range = rangeOf(o, result);
    if (!o.txt.empty() || !o.xlsx.empty()) {
        const auto refused = ValidateLengthRange(result, range);
        for (const std::string& line : refused)
            err << line << '\n';
        if (!refused.empty())
            return kExitRefused;
    }
    try {
        // Every target is checked before anything is written, so a refused one cannot leave
        // the exports half done.
        for (const std::string& target :
             {o.txt.empty() ? o.txt : ResultsTextFileName(o.txt), o.xlsx, o.xlsxDetailed, o.cad})
            if (!target.empty())
                CheckReplaceableTarget(target);
        if (!o.txt.empty()) {
            ResultsTextOptions options{*range.from, *range.to, o.fz, precision, separator};
            options.encoding = o.txtEncoding;
            SaveResultsText(o.txt, project, result, options);
        }
        if (!o.cad.empty())
            writeCad(o, project, separator);
        if (o.needsFullProgram())
            return WriteFullExports(o, range, project, result, separator, precision, err);
    } catch (const FileError& e) {
        err << e.what() << '\n';
        return kExitError;
    }
    return kExitOk;
}

}  // namespace tervana::cli
