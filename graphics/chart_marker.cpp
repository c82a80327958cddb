#include "graphics/chart_marker.h"

#include "engine/numbers.h"

namespace tervana {

namespace {

constexpr int kPileLeft = 45;
constexpr int kBaseLevelX = 60;

}  // namespace

ChartMarker MarkSelectedLength(const ChartLayout& chart, const ChartInput& input,
                               const OutputRow& row) {
    const long double lc = row.Lc.value_or(0.0);
    const long double ds = chart.depthScale;
    const long double embedded = lc - input.capLength;
    // Base level [m ppt] = Lc + cap level − length in cap.
    const long double base = lc + input.headDepth - input.capLength;

    ChartMarker m;
    m.pile = {kPileLeft, chart.yHead, 10, embedded > 0 ? RoundPixel(embedded * ds) : 0};
    const int baseY = RoundPixel(base * ds) + kDepthTop;
    // The line reaches the capacity point: 45 + zeroX + round(F·scale) = x of F.
    const int width =
        RoundPixel(static_cast<long double>(ChartForce(chart.kind, row)) * chart.axis.scale) +
        chart.axis.zeroX;
    m.baseLine = {kPileLeft, baseY, width, 1};
    m.baseLevel = {kBaseLevelX, baseY - 16,
                   FormatNumber(2, static_cast<double>(base), input.separator)};
    const int depth = RoundPixel(row.Z.value_or(0.0) * ds) -
                      RoundPixel(static_cast<long double>(input.headDepth) * ds);
    m.verticalLine = {kPileLeft + width, chart.yHead, 1, depth};
    return m;
}

}  // namespace tervana
