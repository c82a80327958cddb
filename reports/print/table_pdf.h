// A table of many calculations (the project summary) as a PDF document: its pages laid out by
// reports/pages/table_pages.h, painted in A4 landscape.
#pragma once

#include <QByteArray>
#include <string>

#include "reports/tables/report_table.h"

namespace tervana {

// The table as the bytes of a PDF document (fonts embedded), the date of `date` at the foot of
// every page; empty when the painting failed.
QByteArray TablePdf(const ReportTable& table, const char* titleSuffix, const std::string& heading,
                    const std::string& date);

}  // namespace tervana
