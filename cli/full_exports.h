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
#include "engine/ec7_verification.h"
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

// Prepares the spreadsheets and the printed report of the options as files to write
// (tervana-cli-full only). Returns 0, or 2 when the report's lengths are refused (its lines go
// to err). `range` is the length range of the capacity table, as for the text file; the
// capacity table carries the run's verification to PN-EN 1997-1 (`ec7`) when there is one.
int PrepareFullExports(const ExportOptions& o, const LengthRange& range, const Project& project,
                       const CalculationResult& result, const Ec7Verification* ec7,
                       char separator, int precision, std::vector<OutputFile>& files,
                       std::ostream& err);

// Prepares the calculation sheet's PDF pages, painted here, as a file to write
// (tervana-cli-full only). Returns 0.
int PrepareSheetPdf(const std::string& file, const Project& project,
                    const std::vector<SheetLine>& lines, std::vector<OutputFile>& files,
                    std::ostream& err);

}  // namespace tervana::cli
