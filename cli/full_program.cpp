// tervana-cli-full: writes the spreadsheets and the printed report itself.
#include <ostream>

#include "cli/commands.h"
#include "cli/full_exports.h"
#include "reports/spreadsheet/spreadsheet_cells.h"
#include "reports/spreadsheet/xlsx_workbook.h"

#ifdef TERVANA_CLI_PDF
#include "cli/gui_without_display.h"
#include "reports/print/calculation_sheet_pdf.h"
#include "reports/print/pdf_file.h"
#endif

namespace tervana::cli {

namespace {

// The cells are built now and moved into the closure together with a copy of the target, so the
// returned OutputFile carries everything it needs; the workbook reaches the disk only when its
// write is called.
OutputFile WorkbookFile(const std::string& target, SheetCells cells) {
    return {target, [target, cells = std::move(cells)] { WriteXlsxWorkbook(target, cells); }};
}

}  // namespace

// This is already the full program, so nothing is handed over; -1 lies outside the exit codes 0, 1
// and 2 that the help lists.
int HandOverToFullProgram(const std::vector<std::string>&, std::ostream&) {
    return -1;
}

// Each requested output is prepared in memory and appended to `files`; nothing touches the disk
// here.
int PrepareFullExports(const ExportOptions& o, const LengthRange& range, const Project& project,
                       const CalculationResult& result, const Ec7Verification* ec7,
                       char separator, int precision, std::vector<OutputFile>& files,
                       std::ostream& err) {
    if (!o.xlsx.empty()) {
        // `*range.from` and `*range.to` are dereferenced, so the range must hold both ends
        // whenever an xlsx target is given.
        SheetCells cells = CapacityTableCells(project, result, *range.from, *range.to, precision,
                                               separator);
        // A null `ec7` leaves the EC7 cells out of both workbooks.
        if (ec7)
            AppendEc7Cells(cells, *ec7, *range.from, *range.to);
        files.push_back(WorkbookFile(o.xlsx, std::move(cells)));
    }
    if (!o.xlsxDetailed.empty()) {
        SheetCells cells = DetailedTableCells(result);
        if (ec7)
            AppendEc7DetailedCells(cells, *ec7);
        files.push_back(WorkbookFile(o.xlsxDetailed, std::move(cells)));
    }
    // The PDF comes last, and its result becomes this function's result; it takes `o.from`, `o.to`
    // and `o.fz` rather than `range`.
    if (!o.pdf.file.empty())
        return PreparePdfReport(o.pdf, o.from, o.to, o.fz, project, result, ec7, separator,
                                precision, files, err);
    return kExitOk;
}

int PrepareSheetPdf(const std::string& file, const Project& project,
                    const std::vector<SheetLine>& lines, std::vector<OutputFile>& files,
                    [[maybe_unused]] std::ostream& err) {
#ifdef TERVANA_CLI_PDF
    // The returned application, or nullptr when one already runs, is held until return, so it
    // outlives the painting of the bytes.
    const auto app = GuiWithoutDisplay();
    const QByteArray bytes = CalculationSheetPdfBytes(project, lines);
    // Only the finished bytes are captured, so the later write needs no Qt state.
    files.push_back({file, [file, bytes] { WritePdfFile(file, bytes); }});
    return kExitOk;
#else
    (void)file;
    (void)project;
    (void)lines;
    (void)files;
    // Without Qt nothing is added to `files`, and the command fails with kExitError.
    err << "Ta wersja programu nie tworzy wydruku PDF (zbudowana bez Qt).\n";
    return kExitError;
#endif
}

}  // namespace tervana::cli
