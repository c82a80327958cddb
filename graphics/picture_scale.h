// The pixel grid shared by the cross-section and the capacity-growth charts: picture size,
// depth scale, the force scales of the two charts, tick steps and the rule that turns a
// mouse press into a pile length. Plain functions, no Qt.
#pragma once

#include <optional>
#include <vector>

#include "engine/calc_tables.h"

namespace tervana {

inline constexpr int kPictureWidth = 420;
inline constexpr int kPictureHeight = 540;
inline constexpr int kDepthTop = 15;  // y of the ground surface (0.00 m ppt)

// Nearest integer with halves to even, as every rounding of the pictures is done.
int RoundPixel(long double value);

// Pixels per metre of depth for a top margin t: (540 − 4·t) / profile bottom; 0 while the
// profile has no positive bottom.
double DepthScale(double profileBottom, int topMargin);

// y of a depth [m ppt]: round(z·scale) + 15.
int DepthY(double z, double depthScale);

// Step between the labelled ticks of a force axis whose largest value is v [kN]: at most
// five steps fit below v, whatever its size; infinity (no tick) for a v that is no number.
double AxisStep(double v);

// The horizontal force axis of a chart: x of a force F is axisX + round(F·scale).
struct ForceAxis {
    double scale = 1;  // pixels per kN
    int axisX = 100;   // x of F = 0
    int zeroX = 55;    // F = 0 measured from the pile's left edge (x = 45)
    int X(double force) const { return axisX + RoundPixel(force * scale); }
};

// Compression: min and max of Nt and Nt2 over the points (and 0) share the 270 pixels
// between x = 100 and x = 370, so a negative Nt moves the axis right by round(−min·scale).
ForceAxis CompressionAxis(const std::vector<GraphRow>& graph);
// Tension: Nw from 0 to the largest Nw over the same 270 pixels; the axis stays at x = 100.
ForceAxis TensionAxis(const std::vector<GraphRow>& graph);

// The listed Output row a mouse press at picture y selects: the first whose Z is not less
// than (y − 15)/scale − 0.5, the last when none is; nothing without rows or a scale.
std::optional<int> PickOutputRow(int y, double depthScale, const std::vector<OutputRow>& rows);

}  // namespace tervana
