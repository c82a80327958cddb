// tervana-cli-full: writes the spreadsheets and the printed report itself.
#include <ostream>

#include "cli/commands.h"
#include "cli/full_exports.h"
#include "files/disk.h"
#include "reports/spreadsheet/spreadsheet_cells.h"
#include "reports/spreadsheet/xlsx_workbook.h"

#ifdef TERVANA_CLI_PDF
#include "cli/gui_without_display.h"
#include "reports/print/calculation_sheet_pdf.h"
#endif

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

int WriteSheetPdf(const std::string& file, const Project& project,
                  const std::vector<SheetLine>& lines, [[maybe_unused]] std::ostream& err) {
#ifdef TERVANA_CLI_PDF
    const auto app = GuiWithoutDisplay();
    ReplaceFileWith(file, [&](const std::string& temporary) {
        return WriteCalculationSheetPdf(QString::fromStdString(temporary), project, lines)
                   ? std::string()
                   : std::string("nie można utworzyć dokumentu PDF");
    });
    return kExitOk;
#else
    (void)file;
    (void)project;
    (void)lines;
    err << "Ta wersja programu nie tworzy wydruku PDF (zbudowana bez Qt).\n";
    return kExitError;
#endif
}

}  // namespace tervana::cli
