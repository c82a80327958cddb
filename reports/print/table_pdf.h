// A table of many calculations (the project summary) printed as one landscape table in the
// frame of the printed report, its header repeated on every page and failing rows in red.
#pragma once

#include <QByteArray>
#include <QString>
#include <string>

#include "reports/print/page_canvas.h"
#include "reports/tables/report_table.h"

namespace tervana {

// Paints the table on the landscape pages of the canvas, whose first page has begun: the
// report's bands with `titleSuffix` after the program's name, the line `heading` below them,
// then the table. The columns keep the proportions of their widths across the page.
void PaintTablePages(PageCanvas& page, const ReportTable& table, const char* titleSuffix,
                     const std::string& heading);

// The same as the bytes of a PDF document (A4 landscape, fonts embedded); empty when the
// painting failed.
QByteArray TablePdf(const ReportTable& table, const char* titleSuffix, const std::string& heading);

}  // namespace tervana
