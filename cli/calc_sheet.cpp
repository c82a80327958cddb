#include "cli/calc_sheet.h"

#include <chrono>
#include <optional>
#include <ostream>
#include <vector>

#include "cli/commands.h"
#include "cli/full_exports.h"
#include "engine/numbers.h"
#include "files/disk.h"
#include "files/file_error.h"
#include "reports/sheet/calculation_sheet.h"

namespace tervana::cli {

namespace {

// The Output row of --length, or of the last listed length; the refusal goes to err.
std::optional<std::size_t> SheetRow(const SheetOptions& o, const CalculationResult& result,
                                    std::ostream& err) {
    if (o.length.empty()) {
        const auto last = LastListedRow(result);
        if (!last)
            err << "Brak długości pala wśród wyników: arkusz obliczeniowy nie powstał.\n";
        return last;
    }
    std::optional<double> lc;
    for (char separator : {'.', ','}) {
        try {
            lc = FieldToNumber(o.length, separator);
            break;
        } catch (const ConversionError&) {
        }
    }
    if (!lc) {
        err << "Błędna wartość opcji --length: " << o.length
            << " (długość całkowita pala w metrach).\n";
        return std::nullopt;
    }
    const auto row = SheetRowOfLength(result, *lc);
    if (!row)
        err << "Długość pala Lc = " << o.length
            << " m nie jest wśród wyników obliczeń: arkusz obliczeniowy nie powstał.\n";
    return row;
}

}  // namespace

int WriteCalculationSheets(const SheetOptions& o, const std::string& projectFile,
                           const Project& project, const CalculationResult& result,
                           const CalculationTrace& trace, char separator, std::ostream& err) {
    const auto row = SheetRow(o, result, err);
    if (!row)
        return kExitRefused;
    const SheetIdentity identity =
        IdentifySheet(projectFile, project, separator, std::chrono::system_clock::now());
    const auto lines = BuildCalculationSheet(project, result, trace, *row, separator, identity);
    try {
        // Both targets are checked before anything is written.
        for (const std::string& target : {o.text, o.pdf})
            if (!target.empty())
                CheckReplaceableTarget(target);
        if (!o.text.empty())
            WriteFileAtomically(o.text, CalculationSheetText(lines));
        if (!o.pdf.empty())
            return WriteSheetPdf(o.pdf, project, lines, err);
    } catch (const FileError& e) {
        err << e.what() << '\n';
        return kExitError;
    }
    return kExitOk;
}

}  // namespace tervana::cli
