#include "graphics/chart_layout.h"

#include <algorithm>

#include "engine/numbers.h"

namespace tervana {

namespace {

constexpr int kPileLeft = 45;
constexpr int kPileWidth = 10;
constexpr int kForceAxisLeft = 100;
constexpr int kLevelTextX = 60;

double Force(const OptD& v) {
    return v.value_or(0.0);
}

// The largest value the ticks run up to: Nt or Nt2 of the points, or Nw.
double LargestForce(ChartKind kind, const std::vector<GraphRow>& graph) {
    if (graph.empty())
        return 0;
    double hi = kind == ChartKind::Compression ? Force(graph.front().Nt) : Force(graph.front().Nw);
    for (const GraphRow& g : graph) {
        if (kind == ChartKind::Compression)
            hi = std::max({hi, Force(g.Nt), Force(g.Nt2)});
        else
            hi = std::max(hi, Force(g.Nw));
    }
    return hi;
}

void LayOutAxes(ChartLayout& c) {
    const int x0 = c.axis.axisX;
    const int bottom = kPictureHeight - 45;
    const int right = kPictureWidth - 30;
    c.depthAxis = {{x0, c.yHead}, {x0, bottom}};
    c.depthArrow[0] = {{x0, bottom}, {x0 - 4, bottom - 8}};
    c.depthArrow[1] = {{x0, bottom}, {x0 + 4, bottom - 8}};
    c.forceAxis = {{kForceAxisLeft, c.yHead}, {right, c.yHead}};
    c.forceArrow[0] = {{right, c.yHead}, {right - 8, c.yHead - 4}};
    c.forceArrow[1] = {{right, c.yHead}, {right - 8, c.yHead + 4}};
}

// Labelled ticks at s, 2s, … below the largest force (none when it is not above s).
void LayOutTicks(ChartLayout& c, double largest) {
    const int step = AxisStep(largest);
    for (long long v = step; v < largest; v += step) {
        c.tickX.push_back(c.axis.X(static_cast<double>(v)));
        const std::string text = std::to_string(v);
        const int x = c.axis.axisX +
                      RoundPixel(v * static_cast<long double>(c.axis.scale) - 4.0L * text.size());
        c.tickTexts.push_back({x, c.yHead - 16, text});
    }
}

// The curve through the points; at a boundary between soils (P = 2) compression steps
// horizontally to the capacity with the layer below's base resistance, Nt2.
void LayOutCurve(ChartLayout& c, const ChartInput& in) {
    for (const GraphRow& g : in.graph) {
        const int y = DepthY(Force(g.Z), c.depthScale);
        const double f = c.kind == ChartKind::Compression ? Force(g.Nt) : Force(g.Nw);
        const PixelPoint p{c.axis.X(f), y};
        c.curve.push_back(p);
        c.curveLabels.push_back({p.x + 5, y - 14, FormatNumber(in.precision, f, in.separator)});
        if (c.kind == ChartKind::Compression && g.P.value_or(1) == 2) {
            const PixelPoint p2{c.axis.X(Force(g.Nt2)), y};
            c.curve.push_back(p2);
            c.curveLabels.push_back(
                {p2.x + 5, y + 1, FormatNumber(in.precision, Force(g.Nt2), in.separator)});
        }
    }
}

void LayOutCandidates(ChartLayout& c, const ChartInput& in) {
    for (const OutputRow& row : in.rows) {
        const int y = DepthY(Force(row.Z), c.depthScale);
        const bool passes = row.Warunek.value_or(0) > 0 && row.Warunek2.value_or(0) > 0;
        // Only the compression chart grades the lengths; tension squares are all black.
        c.squares.push_back(
            {{c.axis.X(ChartForce(c.kind, row)), y}, c.kind == ChartKind::Compression && !passes});
        c.rowTickY.push_back(y);
    }
}

void LayOutTexts(ChartLayout& c, const ChartInput& in) {
    const char* forceCaption = c.kind == ChartKind::Compression ? "Nt [kN]" : "Nw [kN]";
    c.texts.push_back({c.axis.axisX - 35, kPictureHeight - 62, "z [m]"});
    c.texts.push_back({kPictureWidth - 45, c.yHead - 16, forceCaption});
    c.texts.push_back(
        {kLevelTextX, c.yTop - 7,
         FormatNumber(2, round2(static_cast<long double>(in.headDepth) - in.capLength),
                      in.separator)});
    c.texts.push_back(
        {kLevelTextX, c.yHead - 7, FormatNumber(2, round2(in.headDepth), in.separator)});
    c.legend.push_back({63, 496, "nośność rzeczywista pala"});
    c.legend.push_back({260, 496, "przyrost nośności pala"});
}

}  // namespace

double ChartForce(ChartKind kind, const OutputRow& row) {
    return kind == ChartKind::Compression ? Force(row.Nt) : Force(row.Nw);
}

ChartLayout LayOutChart(ChartKind kind, const ChartInput& in) {
    ChartLayout c;
    c.kind = kind;
    c.depthScale = DepthScale(ProfileBottom(in.profile), kDepthTop);
    c.axis = kind == ChartKind::Compression ? CompressionAxis(in.graph) : TensionAxis(in.graph);
    c.yHead = DepthY(in.headDepth, c.depthScale);
    c.yTop = c.yHead - RoundPixel(static_cast<long double>(in.capLength) * c.depthScale);
    c.capPile = {kPileLeft, c.yTop, kPileWidth, c.yHead - c.yTop};
    if (in.waterDepth) {
        c.waterY = DepthY(*in.waterDepth, c.depthScale);
        c.waterText = {kPictureWidth - 70, *c.waterY - 15,
                       FormatNumber(2, *in.waterDepth, in.separator)};
    }
    LayOutAxes(c);
    LayOutTicks(c, LargestForce(kind, in.graph));
    LayOutCurve(c, in);
    LayOutCandidates(c, in);
    LayOutTexts(c, in);
    return c;
}

}  // namespace tervana
