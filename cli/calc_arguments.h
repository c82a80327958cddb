// The arguments of `tervana-cli calc` read into a struct before the project is read, and the
// option values that can be checked only against the results, checked before any file is
// touched.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "cli/calc_exports.h"
#include "cli/calc_sheet.h"
#include "engine/calc_tables.h"
#include "files/text_encoding.h"
#include "reports/length_range.h"

namespace tervana::cli {

struct CalcArguments {
    std::string file;
    bool json = false;
    bool ec7 = false;  // --ec7: the verification to PN-EN 1997-1 on for this run
    char separator = '.';
    ExportOptions exports;
    SheetOptions sheet;
    std::optional<TextEncoding> encoding;  // --encoding: of the --txt file
};

// Reads the arguments as ReadArguments (cli/command_options.h) reads them by the entry "calc"
// of CommandEntries(). Throws ArgumentError (cli/commands.h) with a Polish message for what
// ReadArguments refuses, a second file, a malformed value, and an option that no requested
// output uses (--from, --to and --fz need --txt, --xlsx or --pdf as they apply; --parts and
// --chart-length need --pdf; --length needs a sheet; --encoding needs --txt).
CalcArguments ParseCalcArguments(const std::vector<std::string>& args);

// The length range of the text file and the capacity table: as given, else the listed
// lengths.
LengthRange ExportRange(const ExportOptions& o, const CalculationResult& result);

// The lines for stderr that refuse option values against the results of `project` (empty
// accepts them): the length range of the text file and the capacity table, the part
// "posrednie-fz" of a single pile's report, the length of the sheet; with no length listed,
// only why none is, for any of the text file, the capacity table and the sheet. The printed
// report's own lengths are checked where it is painted (cli/calc_pdf.h), also before any file
// is touched.
std::vector<std::string> RefusedOptionValues(const CalcArguments& a, const Project& project,
                                             const CalculationResult& result);

// The Output row of the sheet: of --length, or of the last listed length. Without one,
// nullopt and the reason in `refusal`.
std::optional<std::size_t> SheetRowOf(const SheetOptions& o, const CalculationResult& result,
                                      std::string& refusal);

}  // namespace tervana::cli
