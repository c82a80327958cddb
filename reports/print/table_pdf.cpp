/*
 * Lays out a table's pages and paints them into PDF bytes through PaintPdf, using the heading as
 * the document's title.
 */
#include "reports/print/table_pdf.h"

#include <QPdfWriter>

#include "reports/pages/table_pages.h"
#include "reports/print/page_painter.h"
#include "reports/print/pdf_file.h"

namespace tervana {

QByteArray TablePdf(const ReportTable& table, const char* titleSuffix, const std::string& heading,
                    const std::string& date) {
    const std::vector<PrintedPage> pages = LayOutTablePages(table, titleSuffix, heading, date);
    return PaintPdf(QString::fromStdString(heading),
                    [&](QPdfWriter& writer) { return PaintDocument(writer, pages); });
}

}  // namespace tervana
