#include "graphics/picture_scale.h"

#include <algorithm>
#include <cmath>

namespace tervana {

namespace {

// The 270 pixels a force axis spans: picture width less 150 for the margins and the labels.
constexpr double kForceSpan = kPictureWidth - 150;

}  // namespace

int RoundPixel(long double value) {
    // std::nearbyint rounds in the current mode, which is to nearest with ties to even.
    return static_cast<int>(std::nearbyint(value));
}

double DepthScale(double profileBottom, int topMargin) {
    if (!(profileBottom > 0))
        return 0;
    return (kPictureHeight - 4.0 * topMargin) / profileBottom;
}

int DepthY(double z, double depthScale) {
    return RoundPixel(static_cast<long double>(z) * depthScale) + kDepthTop;
}

int AxisStep(double v) {
    struct Bound {
        double upTo;
        int step;
    };
    static constexpr Bound kSteps[] = {{50, 10},   {100, 20},   {150, 25},   {250, 50},  {500, 100},
                                       {750, 150}, {1200, 200}, {1500, 250}, {3000, 500}};
    for (const Bound& b : kSteps)
        if (v <= b.upTo)
            return b.step;
    return 1000;
}

ForceAxis CompressionAxis(const std::vector<GraphRow>& graph) {
    double lo = 0, hi = 0;
    for (const GraphRow& g : graph)
        for (const OptD& v : {g.Nt, g.Nt2}) {
            lo = std::min(lo, v.value_or(0.0));
            hi = std::max(hi, v.value_or(0.0));
        }
    ForceAxis axis;
    axis.scale = hi == lo ? 1.0 : kForceSpan / (hi - lo);
    const int offset = RoundPixel(-static_cast<long double>(lo) * axis.scale);
    axis.axisX = offset + 100;
    axis.zeroX = offset + 55;
    return axis;
}

ForceAxis TensionAxis(const std::vector<GraphRow>& graph) {
    double hi = 0;
    for (const GraphRow& g : graph)
        hi = std::max(hi, g.Nw.value_or(0.0));
    ForceAxis axis;
    axis.scale = hi == 0 ? 1.0 : kForceSpan / hi;
    return axis;
}

std::optional<int> PickOutputRow(int y, double depthScale, const std::vector<OutputRow>& rows) {
    if (rows.empty() || !(depthScale > 0))
        return std::nullopt;
    const double depth = (y - kDepthTop) / depthScale - 0.5;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Z.value_or(0.0) >= depth)
            return static_cast<int>(i);
    return static_cast<int>(rows.size()) - 1;
}

}  // namespace tervana
