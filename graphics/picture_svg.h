// The pictures as SVG, drawn from the same layout as the desktop's painters: the
// geotechnical cross-section and the two capacity-growth charts with the marker of a row.
#pragma once

#include <string>

#include "engine/calc_tables.h"
#include "graphics/chart_layout.h"
#include "graphics/cross_section_layout.h"

namespace tervana {

// A text as the content of an SVG element: "&", "<" and ">" escaped, a tab or a line break as
// a blank, and every other control character of C0 dropped, since XML has no way to carry it
// (a title or note holding "\x1b" made the whole picture or page unreadable).
std::string SvgText(const std::string& text);

// A white picture while no layer has a positive bottom.
std::string CrossSectionSvg(const CrossSectionInput& input);
// The cross-section of the printed charts page with the pile of total length `pileLength` [m].
std::string SectionWithPileSvg(const ChartInput& input, double pileLength);
// A chart without a marker when `marked` is null.
std::string ChartSvg(ChartKind kind, const ChartInput& input, const OutputRow* marked);

}  // namespace tervana
