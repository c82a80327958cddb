// The layouts of the four parts of the printed report, each laying its pages out on a canvas
// whose first page has begun; they start further pages themselves.
#pragma once

#include <optional>

#include "engine/calc_tables.h"
#include "engine/ec7_verification.h"
#include "engine/project.h"
#include "reports/pages/page_canvas.h"
#include "reports/pages/report_pages.h"

namespace tervana {

// Height of a row of the normative-analysis table [cm] from the grades of its two
// conditions; a grade outside the known ones takes the tallest row.
double NormativeRowHeight(const OptI& warunek, const OptI& warunek2);

// Total length of the pile whose base lies at level z: z − (cap bottom − length in the cap),
// each term to 2 decimals; nullopt when it is no whole number of metres.
std::optional<double> LengthOfLevel(double z, double capBottom, double capLength);

void LayOutTextPart(PageCanvas& page, const Project& project, const CalculationResult& result,
                    const PrintSelection& selection, const ReportStyle& style);
// The verification to PN-EN 1997-1 on pages after the text part, over its range of lengths.
void LayOutEc7Part(PageCanvas& page, const Ec7Verification& verification,
                   const PrintSelection& selection, const ReportStyle& style);
void LayOutChartsPage(PageCanvas& page, const Project& project, const CalculationResult& result,
                      int chartLength, const ReportStyle& style);
void LayOutIntermediateValues(PageCanvas& page, const Project& project,
                              const CalculationResult& result, bool foundation,
                              const ReportStyle& style);

}  // namespace tervana
