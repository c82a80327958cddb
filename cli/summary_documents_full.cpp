// tervana-cli-full: the summary's workbook and its PDF, one landscape table in the frame of the
// printed report, painted into memory and put on the disk by an atomic replace.
#include <ostream>

#include "cli/commands.h"
#include "cli/summary_documents.h"
#include "files/file_error.h"
#include "reports/spreadsheet/spreadsheet_cells.h"
#include "reports/spreadsheet/xlsx_workbook.h"
#include "reports/tables/summary_table.h"

#ifdef TERVANA_CLI_PDF
#include "cli/gui_without_display.h"
#include "reports/print/pdf_file.h"
#include "reports/print/page_painter.h"
#include "reports/print/table_pdf.h"
#endif

namespace tervana::cli {

int WriteSummaryDocuments(const SummaryDocuments& documents, const ReportTable& table,
                          const std::string& heading, const char* title, const char* band,
                          std::ostream& err) {
    try {
        if (!documents.xlsx.empty())
            WriteXlsxWorkbook(documents.xlsx, ReportTableCells(title, table));
        if (documents.pdf.empty())
            return kExitOk;
#ifdef TERVANA_CLI_PDF
        const auto app = GuiWithoutDisplay();
        WritePdfFile(documents.pdf, TablePdf(table, band, heading, TodaysDate()));
#else
        (void)heading;
        (void)band;
        err << "Ta wersja programu nie tworzy wydruku PDF (zbudowana bez Qt).\n";
        return kExitError;
#endif
    } catch (const FileError& e) {
        err << e.what() << '\n';
        return kExitError;
    }
    return kExitOk;
}

}  // namespace tervana::cli
