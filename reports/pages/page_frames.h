// The frame of every printed page: the grey header band with the report's title and the
// logo, the grey footer band with the credit line and the program's name and version, and
// under it the date and "Strona X z Y".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reports/pages/page_canvas.h"

namespace tervana {

// The credit line of the footer band.
inline constexpr const char* kPrintCredit = "Obliczenia nośności pali wg PN-83/B-02482";

// Portrait frame of the text part; the page continues at y = 3.8.
void DrawPortraitFrame(PageCanvas& page);
// The same frame with another title in the header band (the calculation sheet's own).
void DrawPortraitFrame(PageCanvas& page, const std::string& title);

// Landscape frame of the charts page and the intermediate values: the title suffix after the
// program's name, and below the bands the line "TYTUŁ OBLICZEŃ: …".
void DrawLandscapeFrame(PageCanvas& page, const char* titleSuffix, const std::string& title);

// The bands of the landscape frame alone, for a page whose line below them is not a calculation's
// title (a table of many projects).
void DrawLandscapeBands(PageCanvas& page, const char* titleSuffix);

// The text in capitals (ASCII and the Polish letters).
std::string UpperCase(std::string_view text);

// The program's name in capitals, as the header bands show it.
std::string UpperProgramTitle();

// Under the footer band of every page: the date of the print on the left, "Strona X z Y" on
// the right, numbered through all the pages (known only once they are all laid out).
void AddPageFeet(std::vector<PrintedPage>& pages, const std::string& date);

}  // namespace tervana
