/*
 * Turns a chart layout's positions into the shapes that are painted: 7 × 7 squares around centres,
 * the water line with its triangle, 7-pixel tick marks across the axes, and the legend's square
 * and line at fixed places.
 */
#include "graphics/chart_shapes.h"

#include "graphics/picture_scale.h"

namespace tervana {

PixelRect SquareAround(PixelPoint centre) {
    return {centre.x - 3, centre.y - 3, 7, 7};
}

WaterShape WaterShapeAt(int y) {
    // The line runs from x = 10 to the width − 10; the triangle's tip sits on the line at the
    // width − 30, with its base 10 pixels above it, from the width − 36 to the width − 24.
    return {{{10, y}, {kPictureWidth - 10, y}},
            {PixelPoint{kPictureWidth - 30, y}, PixelPoint{kPictureWidth - 36, y - 10},
             PixelPoint{kPictureWidth - 24, y - 10}}};
}

ChartShapes ShapesOf(const ChartLayout& c) {
    ChartShapes s;
    if (c.waterY) {
        const WaterShape w = WaterShapeAt(*c.waterY);
        s.waterLine = w.line;
        s.waterTriangle = w.triangle;
    }
    for (int x : c.tickX)
        s.tickMarks.push_back({{x, c.yHead - 3}, {x, c.yHead + 3}});
    for (const CandidateSquare& square : c.squares)
        s.squares.push_back(SquareAround(square.centre));
    for (int y : c.rowTickY)
        s.rowTicks.push_back({{c.axis.axisX - 3, y}, {c.axis.axisX + 3, y}});
    s.legendSquare = SquareAround({52, 503});
    s.legendLine = {{230, 503}, {250, 503}};
    return s;
}

}  // namespace tervana
