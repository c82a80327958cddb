// The spreadsheets (libxlsxwriter, and the libcrypto it pulls in), the printed report and the
// calculation sheet's PDF (Qt) are written by a second program, tervana-cli-full, installed beside
// tervana-cli. Loading those libraries costs more than reading and calculating a project, so the
// plain calculation a script runs a thousand times never loads them: tervana-cli hands a command
// that asks for them over to tervana-cli-full, which does the whole command itself.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/calc_exports.h"
#include "engine/calc_tables.h"
#include "engine/project.h"
#include "reports/length_range.h"
#include "reports/sheet/calculation_sheet.h"

namespace tervana::cli {

// The file name of the second program, beside the first.
inline constexpr const char* kFullProgramName = "tervana-cli-full";

// In tervana-cli: replaces this process by tervana-cli-full with `command` (the command name
// and its arguments); returns only when that cannot be done, with the message on `err` and
// kExitError. In tervana-cli-full: returns -1, meaning "write them here".
int HandOverToFullProgram(const std::vector<std::string>& command, std::ostream& err);

// Writes the spreadsheets and the printed report of the options (tervana-cli-full only).
// Returns 0, or 2 when the report's lengths are refused, or 1 when a file cannot be written.
// `range` is the length range of the capacity table, as for the text file.
int WriteFullExports(const ExportOptions& o, const LengthRange& range, const Project& project,
                     const CalculationResult& result, char separator, int precision,
                     std::ostream& err);

// Writes the calculation sheet as PDF pages (tervana-cli-full only); the PDF goes to a
// temporary file that replaces the target only when it is whole. Returns 0 or 1; a file that
// cannot be written throws FileError.
int WriteSheetPdf(const std::string& file, const Project& project,
                  const std::vector<SheetLine>& lines, std::ostream& err);

}  // namespace tervana::cli
