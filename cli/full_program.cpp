// tervana-cli-full: writes the spreadsheets and the printed report itself.
#include <ostream>

#include "cli/commands.h"
#include "cli/full_exports.h"
#include "reports/spreadsheet_cells.h"
#include "reports/xlsx_workbook.h"

namespace tervana::cli {

int HandOverToFullProgram(const std::vector<std::string>&, std::ostream&) {
    return -1;
}

int WriteFullExports(const ExportOptions& o, const LengthRange& range, const Project& project,
                     const CalculationResult& result, char separator, int precision,
                     std::ostream& err) {
    if (!o.xlsx.empty())
        WriteXlsxWorkbook(o.xlsx, CapacityTableCells(project, result, *range.from, *range.to));
    if (!o.xlsxDetailed.empty())
        WriteXlsxWorkbook(o.xlsxDetailed, DetailedTableCells(result));
    if (!o.pdf.file.empty())
        return WritePdfReport(o.pdf, o.from, o.to, o.fz, project, result, separator, precision,
                              err);
    return kExitOk;
}

}  // namespace tervana::cli
