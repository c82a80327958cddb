#include "graphics/chart_marker.h"

#include "engine/numbers.h"
#include "graphics/label_placement.h"

namespace tervana {

namespace {

constexpr int kPileLeft = 45;
constexpr int kBaseLevelX = 60;

// Base level [m ppt] = Lc + cap level − length in cap.
long double BaseDepth(const ChartInput& input, const OutputRow& row) {
    return static_cast<long double>(row.Lc.value_or(0.0)) + input.headDepth - input.capLength;
}

int BaseY(double depthScale, const ChartInput& input, const OutputRow& row) {
    return RoundPixel(BaseDepth(input, row) * depthScale) + kDepthTop;
}

}  // namespace

PictureText PreferredBaseLevel(double depthScale, const ChartInput& input, const OutputRow& row) {
    return {kBaseLevelX, BaseY(depthScale, input, row) - 16,
            FormatNumber(2, static_cast<double>(BaseDepth(input, row)), input.separator)};
}

ChartMarker MarkSelectedLength(const ChartLayout& chart, const ChartInput& input,
                               const OutputRow& row) {
    const long double lc = row.Lc.value_or(0.0);
    const long double ds = chart.depthScale;
    const long double embedded = lc - input.capLength;

    ChartMarker m;
    m.pile = {kPileLeft, chart.yHead, 10, embedded > 0 ? RoundPixel(embedded * ds) : 0};
    const int baseY = BaseY(chart.depthScale, input, row);
    // The line reaches the capacity point: 45 + zeroX + round(F·scale) = x of F.
    const int width =
        RoundPixel(static_cast<long double>(ChartForce(chart.kind, row)) * chart.axis.scale) +
        chart.axis.zeroX;
    m.baseLine = {kPileLeft, baseY, width, 1};
    // Above the base line, or under it where a level or a label of the chart stands there.
    const PictureText above = PreferredBaseLevel(chart.depthScale, input, row);
    PictureText under = above;
    under.y = baseY + 2;
    Occupied taken = chart.occupied;
    m.baseLevel = PlaceKept({above, under}, kTextHeight, taken);
    const int depth = RoundPixel(row.Z.value_or(0.0) * ds) -
                      RoundPixel(static_cast<long double>(input.headDepth) * ds);
    m.verticalLine = {kPileLeft + width, chart.yHead, 1, depth};
    return m;
}

}  // namespace tervana
