/*
 * Prepares the calculation sheet of one listed pile length. The row is resolved first, and an
 * unlisted length is refused. The sheet lines are built once and shared by the text file, queued
 * here, and the PDF, whose preparation and return code come from PrepareSheetPdf.
 */
#include "cli/calc_sheet.h"

#include <chrono>
#include <ostream>

#include "cli/calc_arguments.h"
#include "cli/commands.h"
#include "cli/full_exports.h"
#include "reports/sheet/calculation_sheet.h"

namespace tervana::cli {

int PrepareCalculationSheets(const SheetOptions& o, const std::string& projectFile,
                             const Project& project, const CalculationResult& result,
                             const CalculationTrace& trace, const Ec7Verification* ec7,
                             char separator, std::vector<OutputFile>& files, std::ostream& err) {
    std::string refusal;
    // On failure SheetRowOf leaves its reason in `refusal`, which is the only message printed.
    const auto row = SheetRowOf(o, result, refusal);
    if (!row) {
        err << refusal << '\n';
        return kExitRefused;
    }
    // The identity carries the current time, so two runs give different sheets.
    const SheetIdentity identity =
        IdentifySheet(projectFile, project, separator, std::chrono::system_clock::now());
    const auto lines =
        BuildCalculationSheet(project, result, trace, *row, separator, identity, ec7);
    if (!o.text.empty())
        files.push_back(BytesFile(o.text, CalculationSheetText(lines)));
    if (!o.pdf.empty())
        return PrepareSheetPdf(o.pdf, project, lines, files, err);
    return kExitOk;
}

}  // namespace tervana::cli
