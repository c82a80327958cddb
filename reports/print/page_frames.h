// The frame of every printed page: the grey header band with the report's title and the
// logo, the grey footer band with the credit line and the program's name and version.
#pragma once

#include <QRect>
#include <string>

#include "reports/print/page_canvas.h"

class QPainter;

namespace tervana {

// The credit line of the footer band.
inline constexpr const char* kPrintCredit = "Obliczenia nośności pali wg PN-83/B-02482";

// The program's logo, drawn into a square: a pile driven through two soil layers.
void PaintLogo(QPainter& painter, const QRect& square);

// Portrait frame of the text part; the page continues at y = 3.8.
void DrawPortraitFrame(PageCanvas& page);
// The same frame with another title in the header band (the calculation sheet's own).
void DrawPortraitFrame(PageCanvas& page, const QString& title);

// Landscape frame of the charts page and the intermediate values: the title suffix after the
// program's name, and below the bands the line "TYTUŁ OBLICZEŃ: …".
void DrawLandscapeFrame(PageCanvas& page, const char* titleSuffix, const std::string& title);

// The bands of the landscape frame alone, for a page whose line below them is not a calculation's
// title (a table of many projects).
void DrawLandscapeBands(PageCanvas& page, const char* titleSuffix);

// The program's name in capitals, as the header bands show it.
QString UpperProgramTitle();

}  // namespace tervana
