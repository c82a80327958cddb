// Where the two capacity-growth charts put their items: the pile part in the cap, the water
// line, the axes with their arrowheads and ticks, the dotted curve through the Graph points
// with its value labels, a square at every listed pile length and the captions. Plain C++ over
// the tables of one calculation; nothing of the capacities is computed here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/calc_tables.h"
#include "engine/project.h"
#include "graphics/cross_section_layout.h"
#include "graphics/label_placement.h"
#include "graphics/picture_items.h"
#include "graphics/picture_scale.h"

namespace tervana {

enum class ChartKind { Compression, Tension };

// What a chart shows, taken when the calculation ran (later edits do not touch the charts).
struct ChartInput {
    CrossSectionInput profile;  // the layers, drawn behind the chart without labels
    std::vector<GraphRow> graph;
    std::vector<OutputRow> rows;       // the listed pile lengths, in order
    double headDepth = 0;              // pile-cap level [m ppt]
    double capLength = 0;              // length of pile in the cap [m]
    std::optional<double> waterDepth;  // stabilised groundwater [m ppt]
    bool group = false;
    int precision = 2;  // decimals of the curve labels
    char separator = '.';
};

ChartInput ChartInputOf(const Project& project, const CalculationResult& result, char separator,
                        int precision);

struct CandidateSquare {
    PixelPoint centre;
    bool failing = false;  // drawn red
};

// No text of a chart overlaps another, the water line or a layer boundary, and the curve runs
// through none of its labels: captions and levels move to a free place nearby, value labels
// and tick numbers that find none are left out.
struct ChartLayout {
    ChartKind kind = ChartKind::Compression;
    std::optional<CrossSectionLayout> background;  // the profile's bands and texts, no soils
    double depthScale = 0;
    ForceAxis axis;
    int yHead = 0;      // y of the pile-cap level
    int yTop = 0;       // y of the pile top (in the cap)
    PixelRect capPile;  // the pile part in the cap
    std::optional<int> waterY;
    PictureText waterText;
    PixelLine depthAxis, forceAxis;
    PixelLine depthArrow[2], forceArrow[2];
    std::vector<int> tickX;
    std::vector<PictureText> tickTexts;
    std::vector<PixelPoint> curve;  // the dotted polyline, steps at soil boundaries included
    std::vector<PictureText> curveLabels;
    // Of each curve label: its point, and the side of the line it must stand on.
    struct LabelAt {
        PixelPoint point;
        LabelSide side;
    };
    std::vector<LabelAt> curveLabelSides;
    std::vector<CandidateSquare> squares;
    std::vector<int> rowTickY;       // ticks on the depth axis at the listed lengths
    std::vector<PictureText> texts;  // "z [m]", the force caption, the pile-top and cap levels
    // The two legend captions, and a third line explaining the pairs of values at soil
    // boundaries when the compression chart has any.
    std::vector<PictureText> legend;
    Occupied occupied;  // every text and the water line, for the marker
};

ChartLayout LayOutChart(ChartKind kind, const ChartInput& input);

// The levels of the pile top and of the cap at x, each `above` pixels above its line (y of
// the top and of the cap), the cap's under its line where nothing free is above it; the top
// a line above the cap where they are closer, both lower where the top would leave the
// picture, and each moved a little off what is taken.
struct PileLevels {
    PictureText top, cap;
};
PileLevels PlacePileLevels(int x, int above, int yTop, int yCap, std::string top, std::string cap,
                           Occupied& taken);

// The boxes of what a chart draws besides its texts and curve: the axes with their ticks, the
// ticks of the listed lengths and their squares. Texts keep off them.
std::vector<PixelRect> ChartMarkBoxes(const ChartLayout& c);

// x of a force on the chart's axis: Nt (compression) or Nw (tension) of a row.
double ChartForce(ChartKind kind, const OutputRow& row);

}  // namespace tervana
