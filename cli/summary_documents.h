// The workbook and the PDF of `tervana-cli summary`: written by tervana-cli-full, to which
// tervana-cli hands a command that asks for them (cli/full_exports.h), so that a summary to the
// terminal or to CSV never loads libxlsxwriter or Qt.
#pragma once

#include <iosfwd>
#include <string>

#include "reports/tables/report_table.h"

namespace tervana::cli {

struct SummaryDocuments {
    std::string xlsx;  // --xlsx OUT
    std::string pdf;   // --pdf OUT
    bool any() const { return !xlsx.empty() || !pdf.empty(); }
};

// Writes the documents of the table (tervana-cli-full only); each replaces its target only when
// it is whole. Returns 0, or 1 with the message on `err` when a file cannot be written.
// `title` is the workbook's first cell, `band` the suffix of the PDF's header band.
int WriteSummaryDocuments(const SummaryDocuments& documents, const ReportTable& table,
                          const std::string& heading, const char* title, const char* band,
                          std::ostream& err);

}  // namespace tervana::cli
