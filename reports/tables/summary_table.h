// The table of "Zestawienie projektów": one row per project file with its pile, its shortest
// correct length (or the last listed one) with the capacities there, and the verdict.
#pragma once

#include <vector>

#include "files/project_summary.h"
#include "reports/tables/report_table.h"

namespace tervana {

// The title of the workbook, and the suffix of the printed pages' header band.
inline constexpr const char* kSummaryTitle = "ZESTAWIENIE PROJEKTÓW";
inline constexpr const char* kSummaryBandSuffix = " - ZESTAWIENIE PROJEKTÓW";

// `precision` is the decimals of the capacities (setting PRECISION). The group's values stay
// empty in the rows of single piles. A row whose length is not correct, or that failed, is
// failing (red).
ReportTable SummaryTable(const std::vector<SummaryRow>& rows, int precision, char separator);

// The line under the bands of the printed summary: how many projects, how many with a correct
// length.
std::string SummaryHeading(const std::vector<SummaryRow>& rows);

// The text of the verdict column: the verdict line, the reason there is no correct length, or
// the message of a failed row.
std::string SummaryVerdict(const SummaryRow& row);

}  // namespace tervana
