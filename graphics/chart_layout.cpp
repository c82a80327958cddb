#include "graphics/chart_layout.h"

#include <algorithm>

#include "engine/numbers.h"
#include "engine/verdict_codes.h"
#include "graphics/chart_marker.h"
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

// A tick and its whole number, centred on it by its number of characters; the row of the
// numbers is chosen once for all of them.
struct TickNumber {
    int tickX;
    PictureText text;
};

// Ticks at s, 2s, … below the largest force (none when it is not above s); AxisStep keeps
// them to a handful.
std::vector<TickNumber> TickNumbers(const ChartLayout& c, const ChartInput& in, double largest) {
    constexpr int kMostTicks = 6;  // a guard only: AxisStep leaves at most five
    std::vector<TickNumber> ticks;
    const double step = AxisStep(largest);
    for (int i = 1; i <= kMostTicks && i * step < largest; ++i) {
        const double v = i * step;
        const std::string text = FormatNumber(0, v, in.separator);
        const int x = c.axis.axisX + RoundPixel(static_cast<long double>(v) * c.axis.scale -
                                                4.0L * static_cast<long double>(text.size()));
        ticks.push_back({c.axis.X(v), {x, 0, text}});
    }
    return ticks;
}

// The row of the tick numbers: above the axis, or under it where the water line or a layer
// boundary runs through the row above and more of them are free under the axis.
int TickRow(const ChartLayout& c, const std::vector<TickNumber>& ticks, const Occupied& taken) {
    const int above = c.yHead - 16, under = c.yHead + 4;
    const auto free = [&](int y) {
        int n = 0;
        for (TickNumber t : ticks) {
            t.text.y = y;
            n += !taken.Hits(TextBox(t.text));
        }
        return n;
    };
    const int freeAbove = free(above);
    if (freeAbove == static_cast<int>(ticks.size()))
        return above;
    return free(under) > freeAbove ? under : above;
}

// A tick keeps its mark but loses its number where the number would run into a value label,
// a caption or the number before it (a steep negative part can crowd the positive ticks), or
// would not fit in the picture.
void LayOutTicks(ChartLayout& c, const std::vector<TickNumber>& ticks, int row, Occupied& taken) {
    for (TickNumber t : ticks) {
        t.text.y = row;
        if (std::optional<PictureText> placed = PlaceFree({t.text}, 0, taken))
            c.tickTexts.push_back(*placed);
    }
}

// The curve through the points; at a boundary between soils (P = 2) compression steps
// horizontally to the capacity with the layer below's base resistance, Nt2. Each value is
// written above right of its point (the second value below right) where that is free.
// The whole curve is known before its labels are placed, so that no part of it runs through
// a label.
void LayOutCurve(ChartLayout& c, const ChartInput& in, Occupied& taken) {
    struct Labelled {
        PixelPoint p;
        double value;
        LabelSide side;
    };
    std::vector<Labelled> points;
    for (const GraphRow& g : in.graph) {
        const int y = DepthY(Force(g.Z), c.depthScale);
        const double f = c.kind == ChartKind::Compression ? Force(g.Nt) : Force(g.Nw);
        const PixelPoint p{c.axis.X(f), y};
        c.curve.push_back(p);
        const bool pair = c.kind == ChartKind::Compression && g.P.value_or(1) == 2;
        points.push_back({p, f, pair ? LabelSide::Above : LabelSide::Either});
        if (pair) {
            const PixelPoint p2{c.axis.X(Force(g.Nt2)), y};
            c.curve.push_back(p2);
            points.push_back({p2, Force(g.Nt2), LabelSide::Below});
        }
    }
    std::vector<PixelLine> segments;
    for (std::size_t i = 1; i < c.curve.size(); ++i)
        segments.push_back({c.curve[i - 1], c.curve[i]});
    for (const Labelled& l : points)
        if (std::optional<PictureText> placed = PlaceValueLabel(
                l.p, FormatNumber(in.precision, l.value, in.separator), l.side, taken, segments)) {
            c.curveLabels.push_back(*placed);
            c.curveLabelSides.push_back({l.p, l.side});
        }
}

// The axes with their ticks, the squares of the listed lengths and their ticks on the depth
// axis: no text may stand on them (a square hid the minus of "-36,43",
// the axis struck "272,48").
void OccupyMarks(const ChartLayout& c, Occupied& taken) {
    for (const PixelRect& box : ChartMarkBoxes(c))
        taken.Add(box);
}

// The lines of the profile behind the chart (the ground surface and every layer's bottom),
// which no text of the chart may cross: the cap's level "1,50" was struck by one.
void OccupyLayerLines(const CrossSectionLayout& profile, Occupied& taken) {
    if (!profile.bands.empty())
        taken.Add(LineBox(kBandLeft, kBandRight, profile.bands.front().yTop));
    for (const SoilBand& band : profile.bands)
        taken.Add(LineBox(kBandLeft, kBandRight, band.yBottom));
}

void LayOutCandidates(ChartLayout& c, const ChartInput& in) {
    for (const OutputRow& row : in.rows) {
        const int y = DepthY(Force(row.Z), c.depthScale);
        const bool passes = MeetsBothConditions(row.Warunek, row.Warunek2);
        // Only the compression chart grades the lengths; tension squares are all black.
        c.squares.push_back(
            {{c.axis.X(ChartForce(c.kind, row)), y}, c.kind == ChartKind::Compression && !passes});
        c.rowTickY.push_back(y);
    }
}

// The force caption stands above the end of the axis. Where the water line or its triangle
// would cross it, it goes under the axis (water above the axis) or a line higher (water just
// below it).
PictureText ForceCaption(const ChartLayout& c, Occupied& taken) {
    const char* text = c.kind == ChartKind::Compression ? "Nt [kN]" : "Nw [kN]";
    const int x = kPictureWidth - 45, above = c.yHead - 16;
    const PictureText first{x, above, text}, under{x, c.yHead + 5, text},
        higher{x, above - kTextHeight, text};
    if (c.waterY && *c.waterY > c.yHead)
        return PlaceKept({first, higher, under}, 0, taken);
    return PlaceKept({first, under, higher}, 0, taken);
}

// "z [m]" beside the end of the depth axis, or right of the axis where a level or the base
// level of any listed length (the marker's, which follows the selection) would stand on it.
PictureText DepthCaption(const ChartLayout& c, const ChartInput& in, Occupied& taken) {
    Occupied withMarkers = taken;
    for (const OutputRow& row : in.rows)
        withMarkers.Add(TextBox(PreferredBaseLevel(c.depthScale, in, row)));
    const int y = kPictureHeight - 62;
    const PictureText left{c.axis.axisX - 35, y, "z [m]"}, right{c.axis.axisX + 6, y, "z [m]"};
    for (const PictureText& place : {left, right})
        if (!withMarkers.Hits(TextBox(place))) {
            taken.Add(TextBox(place));
            return place;
        }
    return PlaceKept({left, right}, 0, taken);  // the marker then moves off it
}

// Captions, legend and the levels of the pile top and the cap; a pile top closer than a
// text's height above the cap level is written a line higher, so both levels stay legible.
// Levels move up or down a little off the water line and the profile's texts.
void LayOutTexts(ChartLayout& c, const ChartInput& in, Occupied& taken) {
    c.legend.push_back(PlaceKept({{63, 496, "nośność rzeczywista pala"}}, 0, taken));
    c.legend.push_back(PlaceKept({{260, 496, "przyrost nośności pala"}}, 0, taken));
    // NOTE: the two values at a boundary between soils ("43,33" above, "0,00" under the line)
    // were not explained: the first is the capacity with the base in the layer above, the
    // second with the base in the layer below.
    const bool pairs = std::any_of(in.graph.begin(), in.graph.end(),
                                   [](const GraphRow& g) { return g.P.value_or(1) == 2; });
    if (c.kind == ChartKind::Compression && pairs)
        c.legend.push_back(PlaceKept(
            {{49, 514, "na granicy warstw: nad linią – podstawa wyżej, pod linią – niżej"}}, 0,
            taken));
    const PileLevels levels = PlacePileLevels(
        kLevelTextX, 7, c.yTop, c.yHead,
        FormatNumber(2, round2(static_cast<long double>(in.headDepth) - in.capLength),
                     in.separator),
        FormatNumber(2, round2(in.headDepth), in.separator), taken);
    const PictureText force = ForceCaption(c, taken);
    c.texts = {DepthCaption(c, in, taken), force, levels.top, levels.cap};
}

}  // namespace

PileLevels PlacePileLevels(int x, int above, int yTop, int yCap, std::string top, std::string cap,
                           Occupied& taken) {
    PileLevels levels;
    // Under its line where the water line and a layer line leave no room above it.
    const PictureText over{x, std::max(yCap - above, kTextHeight), cap};
    if (std::optional<PictureText> free = PlaceFree({over}, kTextHeight / 2, taken))
        levels.cap = *free;
    else
        levels.cap = PlaceKept({{x, yCap + 2, cap}, over}, kTextHeight / 2, taken);
    const int topY = std::max(0, std::min(yTop - above, levels.cap.y - kTextHeight));
    levels.top = PlaceKept({{x, topY, std::move(top)}}, kTextHeight, taken);
    return levels;
}

std::vector<PixelRect> ChartMarkBoxes(const ChartLayout& c) {
    const auto along = [](const PixelLine& l) {
        const int left = std::min(l.from.x, l.to.x), top = std::min(l.from.y, l.to.y);
        return PixelRect{left, top, std::max(l.from.x, l.to.x) - left + 1,
                         std::max(l.from.y, l.to.y) - top + 1};
    };
    // NOTE: the arrowheads are left out: the captions "z [m]" and "Nt [kN]" stand beside
    // them by design, and their boxes would push the captions away.
    std::vector<PixelRect> boxes = {along(c.depthAxis), along(c.forceAxis)};
    for (const int x : c.tickX)
        boxes.push_back({x, c.yHead - 3, 1, 7});
    for (const int y : c.rowTickY)
        boxes.push_back({c.axis.axisX - 3, y, 7, 1});
    // The squares' outline, 2 pixels wide, around x − 3 … x + 4.
    for (const CandidateSquare& s : c.squares)
        boxes.push_back({s.centre.x - 4, s.centre.y - 4, 10, 10});
    return boxes;
}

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
    if (in.waterDepth)
        c.waterY = DepthY(*in.waterDepth, c.depthScale);
    // The profile's texts come first: they stand where the cross-section has them.
    c.background = LayOutCrossSection(in.profile, c.waterY);
    Occupied taken = c.background ? c.background->occupied : Occupied();
    if (c.waterY && !c.background)
        OccupyWaterLine(taken, *c.waterY);
    if (c.background)
        OccupyLayerLines(*c.background, taken);
    const std::vector<TickNumber> ticks = TickNumbers(c, in, LargestForce(kind, in.graph));
    for (const TickNumber& t : ticks)
        c.tickX.push_back(t.tickX);
    LayOutCandidates(c, in);
    OccupyMarks(c, taken);
    LayOutTexts(c, in, taken);
    if (c.waterY)
        c.waterText = PlaceWaterText(*c.waterY, *in.waterDepth, in.separator, taken);
    const int tickRow = TickRow(c, ticks, taken);
    LayOutCurve(c, in, taken);
    LayOutTicks(c, ticks, tickRow, taken);
    c.occupied = std::move(taken);
    return c;
}

}  // namespace tervana
