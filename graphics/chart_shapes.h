// The fixed shapes a capacity-growth chart draws around its laid-out items: the water line
// with its triangle, the tick marks, the outlines of the squares of the listed lengths with
// their ticks on the depth axis, and the two legend symbols. Every painter of a chart (the
// window's, the printer's, the browser's picture) draws these, so they are placed once here.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "graphics/chart_layout.h"
#include "graphics/picture_items.h"

namespace tervana {

struct ChartShapes {
    std::optional<PixelLine> waterLine;         // dotted, across the profile
    std::array<PixelPoint, 3> waterTriangle{};  // tip on the line at the right
    std::vector<PixelLine> tickMarks;           // on the force axis, one per tick
    std::vector<PixelRect> squares;             // 7 × 7 outlines, pen 2, as ChartLayout::squares
    std::vector<PixelLine> rowTicks;            // on the depth axis, one per listed length
    PixelRect legendSquare;                     // "nośność rzeczywista pala"
    PixelLine legendLine;                       // dotted, "przyrost nośności pala"
};

ChartShapes ShapesOf(const ChartLayout& chart);

// The water line at the picture's row y and its triangle, for the charts and the printed
// cross-section with the pile alike.
struct WaterShape {
    PixelLine line;
    std::array<PixelPoint, 3> triangle;
};
WaterShape WaterShapeAt(int y);

// The 7 × 7 outline of a square drawn around `centre`.
PixelRect SquareAround(PixelPoint centre);

}  // namespace tervana
