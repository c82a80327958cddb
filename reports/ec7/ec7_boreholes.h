// "Zestawienie projektów" as one pile in several boreholes, as the command line prints it and
// the window shows it: its heading, the line that says which projects were taken and how, or
// why nothing was verified, then the verification's own lines and table.
#pragma once

#include <string>
#include <vector>

#include "files/summary_boreholes.h"
#include "reports/tables/report_table.h"

namespace tervana {

inline constexpr const char* kEc7BoreholesHeading =
    "Weryfikacja wg PN-EN 1997-1 - zestawienie projektów";
// The title of its workbook, and the suffix of its printed pages' header band.
inline constexpr const char* kEc7BoreholesTitle =
    "WERYFIKACJA WG PN-EN 1997-1 - ZESTAWIENIE PROJEKTÓW";
inline constexpr const char* kEc7BoreholesBandSuffix = " - WERYFIKACJA WG PN-EN 1997-1";

// "Opory obliczone z 3 projektów tego samego pala (po jednym na otwór): a.pal, b.pal, c.pal."
std::string Ec7BoreholesProjects(const Ec7Verification& v);

// The lines over the verification's own: which projects were taken, that the mean and the
// minimum are over them and n their number; or "Weryfikacji nie wykonano: " and why.
std::vector<std::string> Ec7BoreholesLines(const BoreholeVerification& b);

// Those lines, then, when the projects were verified, the verification's own lines over its
// table (the factors with their sources, the loads, the warnings).
std::vector<std::string> Ec7BoreholesHeaderLines(const BoreholeVerification& b, char separator);

// The part as its documents write it (CSV, workbook, PDF): the verification's table, and under
// it as notes the lines over it, each length's Rb,k, Rs,k and Rs,t,k with the ξ that governs,
// and the shortest lengths; without a verification, an empty table and the lines that say why.
ReportTable Ec7BoreholesDocument(const BoreholeVerification& b, char separator);

// The whole part as text for a terminal: the heading, those lines, then the verification's
// lines, table and shortest length, a line break after each line.
std::string Ec7BoreholesText(const BoreholeVerification& b, char separator);

}  // namespace tervana
