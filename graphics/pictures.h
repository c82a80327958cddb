// The painters of the three pictures of 420 × 540 pixels: the geotechnical cross-section and
// the capacity-growth charts for compression and tension, with the marker of the selected
// pile length. They draw in picture pixels on any painter (a window, a printer page, an
// image); the caller's transform places and scales the picture.
#pragma once

#include "engine/calc_tables.h"
#include "graphics/chart_layout.h"
#include "graphics/cross_section_layout.h"

class QPainter;

namespace tervana {

// Clears the picture and draws the soil bands with their texts. Returns false and draws
// nothing while no layer has a positive bottom (a picture then keeps what it shows).
bool PaintCrossSection(QPainter& painter, const CrossSectionInput& input);
// Clears the picture and draws the bands and texts as laid out.
void PaintCrossSectionLayout(QPainter& painter, const CrossSectionLayout& layout);

// The profile without labels, then the chart over it.
void PaintChart(QPainter& painter, ChartKind kind, const ChartInput& input);

// The pile of the selected length `row` with its base line and vertical line, drawn over
// the chart of the same kind.
void PaintChartMarker(QPainter& painter, ChartKind kind, const ChartInput& input,
                      const OutputRow& row);

// The cross-section of the printed charts page: the profile with its labels, the groundwater
// level as the charts draw it, and at the right edge the pile from its top in the cap down
// to the base of a pile of total length `pileLength` [m], with the three levels written.
void PaintCrossSectionWithPile(QPainter& painter, const ChartInput& input, double pileLength);

}  // namespace tervana
