// "Zestawienie projektów" as one pile in several boreholes, as the command line prints it and
// the window shows it: its heading, the line that says which projects were taken and how, or
// why nothing was verified, then the verification's own lines and table.
#pragma once

#include <string>
#include <vector>

#include "files/summary_boreholes.h"

namespace tervana {

inline constexpr const char* kEc7BoreholesHeading =
    "Weryfikacja wg PN-EN 1997-1 - zestawienie projektów";

// The lines over the verification's own: which projects were taken, that the mean and the
// minimum are over them and n their number; or "Weryfikacji nie wykonano: " and why.
std::vector<std::string> Ec7BoreholesLines(const BoreholeVerification& b);

// The whole part as text for a terminal: the heading, those lines, then the verification's
// lines, table and shortest length, a line break after each line.
std::string Ec7BoreholesText(const BoreholeVerification& b, char separator);

}  // namespace tervana
