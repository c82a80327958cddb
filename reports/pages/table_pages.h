// A table of many calculations (the project summary, the pile variants) laid out as one
// landscape table in the frame of the printed report, its header repeated on every page and
// failing rows in red.
#pragma once

#include <string>
#include <vector>

#include "reports/pages/page_items.h"
#include "reports/tables/report_table.h"

namespace tervana {

// The report's bands with `titleSuffix` after the program's name, the line `heading` below
// them, then the table; the columns keep the proportions of their widths across the page.
// The date and the page numbers stand at the foot of every page.
std::vector<PrintedPage> LayOutTablePages(const ReportTable& table, const char* titleSuffix,
                                          const std::string& heading, const std::string& date);

}  // namespace tervana
