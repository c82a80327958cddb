// The pictures as SVG, drawn from the same layout as the desktop's painters: the
// geotechnical cross-section and the two capacity-growth charts with the marker of a row.
#pragma once

#include <string>

#include "engine/calc_tables.h"
#include "graphics/chart_layout.h"
#include "graphics/cross_section_layout.h"

namespace tervana {

// A white picture while no layer has a positive bottom.
std::string CrossSectionSvg(const CrossSectionInput& input);
// The cross-section of the printed charts page with the pile of total length `pileLength` [m].
std::string SectionWithPileSvg(const ChartInput& input, double pileLength);
// A chart without a marker when `marked` is null.
std::string ChartSvg(ChartKind kind, const ChartInput& input, const OutputRow* marked);

}  // namespace tervana
