#include "graphics/picture_scale.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tervana {

namespace {

// The 270 pixels a force axis spans: picture width less 150 for the margins and the labels.
constexpr double kForceSpan = kPictureWidth - 150;

}  // namespace

int RoundPixel(long double value) {
    // Far outside the picture a pixel is only "far away": clamped, so that no force, however
    // large, overflows the integer.
    constexpr long double kFar = 1e9L;
    if (std::isnan(value))
        return 0;
    // std::nearbyint rounds in the current mode, which is to nearest with ties to even.
    return static_cast<int>(std::nearbyint(std::clamp(value, -kFar, kFar)));
}

double DepthScale(double profileBottom, int topMargin) {
    if (!(profileBottom > 0))
        return 0;
    return (kPictureHeight - 4.0 * topMargin) / profileBottom;
}

int DepthY(double z, double depthScale) {
    return RoundPixel(static_cast<long double>(z) * depthScale) + kDepthTop;
}

double AxisStep(double v) {
    struct Bound {
        double upTo;
        double step;
    };
    static constexpr Bound kSteps[] = {{50, 10},   {100, 20},   {150, 25},   {250, 50},  {500, 100},
                                       {750, 150}, {1200, 200}, {1500, 250}, {3000, 500}};
    if (std::isnan(v) || std::isinf(v))
        return std::numeric_limits<double>::infinity();  // no tick
    for (const Bound& b : kSteps)
        if (v <= b.upTo)
            return b.step;
    // NOTE: a step of 1000 for every larger value made one tick per 1000 kN, 10^8 of them for
    // a force of 10^11 kN, and the picture took minutes and gigabytes. Above the table the
    // step grows along 1, 2, 2.5, 5 times a power of ten, so that, as within the table, v is
    // at most six steps and at most five ticks stand below it.
    constexpr double kStepsBelow = 6;
    for (int exponent = 3; exponent <= std::numeric_limits<double>::max_exponent10; ++exponent) {
        const double power = std::pow(10.0, exponent);
        for (const double m : {1.0, 2.0, 2.5, 5.0})
            if (v <= kStepsBelow * m * power)
                return m * power;
    }
    return std::numeric_limits<double>::max();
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
