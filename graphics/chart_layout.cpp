#include "graphics/chart_layout.h"

#include <algorithm>

#include "engine/numbers.h"
#include "graphics/label_placement.h"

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

// Ticks at s, 2s, … below the largest force (none when it is not above s); AxisStep keeps
// them to a handful. A tick keeps its mark but loses its number where the number would run
// into a value label, a caption or the number before it (a steep negative part can crowd the
// positive ticks), or would not fit in the picture.
void LayOutTicks(ChartLayout& c, const ChartInput& in, double largest,
                 std::vector<PixelRect>& taken) {
    constexpr int kMostTicks = 6;  // a guard only: AxisStep leaves at most five
    const double step = AxisStep(largest);
    for (int i = 1; i <= kMostTicks && i * step < largest; ++i) {
        const double v = i * step;
        c.tickX.push_back(c.axis.X(v));
        const std::string text = FormatNumber(0, v, in.separator);
        const int x = c.axis.axisX + RoundPixel(static_cast<long double>(v) * c.axis.scale -
                                                4.0L * static_cast<long double>(text.size()));
        const PictureText label{x, c.yHead - 16, text};
        const PixelRect box = TextBox(label);
        if (!InsidePicture(box) || OverlapsAny(box, taken))
            continue;
        taken.push_back(box);
        c.tickTexts.push_back(label);
    }
}

// The curve through the points; at a boundary between soils (P = 2) compression steps
// horizontally to the capacity with the layer below's base resistance, Nt2. Each value is
// written above right of its point (the second value below right) where that is free.
void LayOutCurve(ChartLayout& c, const ChartInput& in, std::vector<PixelRect>& taken) {
    for (const GraphRow& g : in.graph) {
        const int y = DepthY(Force(g.Z), c.depthScale);
        const double f = c.kind == ChartKind::Compression ? Force(g.Nt) : Force(g.Nw);
        const PixelPoint p{c.axis.X(f), y};
        c.curve.push_back(p);
        c.curveLabels.push_back(
            PlaceValueLabel(p, FormatNumber(in.precision, f, in.separator), false, taken));
        if (c.kind == ChartKind::Compression && g.P.value_or(1) == 2) {
            const PixelPoint p2{c.axis.X(Force(g.Nt2)), y};
            c.curve.push_back(p2);
            c.curveLabels.push_back(PlaceValueLabel(
                p2, FormatNumber(in.precision, Force(g.Nt2), in.separator), true, taken));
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

// The force caption stands above the end of the axis. Where the water line or its triangle
// would cross it, it goes under the axis (water above the axis) or a line higher (water just
// below it).
int ForceCaptionY(const ChartLayout& c, const ChartInput& in) {
    const int above = c.yHead - 16;
    if (!in.waterDepth)
        return above;
    const int waterY = DepthY(*in.waterDepth, c.depthScale);
    const bool crosses = waterY >= above && waterY - 10 < above + kTextHeight;
    if (!crosses)
        return above;
    return waterY <= c.yHead ? c.yHead + 5 : above - kTextHeight;
}

// Captions and the levels of the pile top and the cap; a pile top closer than a text's height
// above the cap level is written a line higher, so both levels stay legible.
void LayOutTexts(ChartLayout& c, const ChartInput& in) {
    const char* forceCaption = c.kind == ChartKind::Compression ? "Nt [kN]" : "Nw [kN]";
    c.texts.push_back({c.axis.axisX - 35, kPictureHeight - 62, "z [m]"});
    c.texts.push_back({kPictureWidth - 45, ForceCaptionY(c, in), forceCaption});
    const int headY = c.yHead - 7;
    const int topY = std::min(c.yTop - 7, headY - kTextHeight);
    c.texts.push_back(
        {kLevelTextX, topY,
         FormatNumber(2, round2(static_cast<long double>(in.headDepth) - in.capLength),
                      in.separator)});
    c.texts.push_back({kLevelTextX, headY, FormatNumber(2, round2(in.headDepth), in.separator)});
    // NOTE: a pile cap near the bottom of the profile put both levels onto "z [m]" beside
    // the end of the depth axis; the caption then stands right of the axis instead.
    PictureText& depthCaption = c.texts[0];
    for (std::size_t level = 2; level < c.texts.size(); ++level)
        if (Overlaps(TextBox(depthCaption), TextBox(c.texts[level])))
            depthCaption.x = c.axis.axisX + 6;
    c.legend.push_back({63, 496, "nośność rzeczywista pala"});
    c.legend.push_back({260, 496, "przyrost nośności pala"});
}

// The water depth above the line left of the triangle, or under the line where it would run
// into a caption.
void LayOutWater(ChartLayout& c, const ChartInput& in, std::vector<PixelRect>& taken) {
    if (!in.waterDepth)
        return;
    c.waterY = DepthY(*in.waterDepth, c.depthScale);
    c.waterText = {kPictureWidth - 70, *c.waterY - 15,
                   FormatNumber(2, *in.waterDepth, in.separator)};
    if (OverlapsAny(TextBox(c.waterText), taken))
        c.waterText.y = *c.waterY + 2;
    taken.push_back(TextBox(c.waterText));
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
    LayOutAxes(c);
    LayOutTexts(c, in);
    std::vector<PixelRect> taken;
    for (const auto* list : {&c.texts, &c.legend})
        for (const PictureText& t : *list)
            taken.push_back(TextBox(t));
    LayOutWater(c, in, taken);
    LayOutCurve(c, in, taken);
    LayOutTicks(c, in, LargestForce(kind, in.graph), taken);
    LayOutCandidates(c, in);
    return c;
}

}  // namespace tervana
