// The marker of the selected pile length on a capacity-growth chart: the pile body from the
// cap level down to its base, a base line from the pile to the capacity point with the base
// level above it, and a vertical line from the cap level down to that point.
#pragma once

#include "engine/calc_tables.h"
#include "graphics/chart_layout.h"
#include "graphics/picture_items.h"

namespace tervana {

struct ChartMarker {
    PixelRect pile;          // 10 pixels wide from the cap level; no height for Lc ≤ cap
    PixelRect baseLine;      // 1 pixel high at the base level
    PictureText baseLevel;   // the base level, 16 pixels above the base line where that is free
    PixelRect verticalLine;  // 1 pixel wide, at the right end of the base line
};

// The marker for the row `row` (its Lc, Z and Nt or Nw) on a chart laid out as `chart`. The
// base level keeps off the chart's texts and the water line: under the base line, or moved a
// little, where its place above the line is taken.
ChartMarker MarkSelectedLength(const ChartLayout& chart, const ChartInput& input,
                               const OutputRow& row);

// Where the base level of `row` stands when nothing is in the way: 16 pixels above its line.
PictureText PreferredBaseLevel(double depthScale, const ChartInput& input, const OutputRow& row);

}  // namespace tervana
