// Where the charts put the axes, ticks, curve, squares, water line and the marker.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "chart_fixture.h"
#include "graphics/chart_marker.h"
#include "graphics/label_placement.h"

namespace tervana {
namespace {

using testing::GraphPoint;
using testing::HandChart;

TEST(ChartLayout, CompressionAxisStandsRightOfTheNegativeCapacities) {
    const ChartLayout c = LayOutChart(ChartKind::Compression, HandChart());
    EXPECT_DOUBLE_EQ(c.depthScale, 40.0);
    EXPECT_EQ(c.yHead, 55);
    EXPECT_EQ(c.yTop, 35);
    EXPECT_EQ(c.capPile, (PixelRect{45, 35, 10, 20}));
    // min −50, max 500: O = round(50·270/550) = 25.
    EXPECT_EQ(c.axis.axisX, 125);
    EXPECT_EQ(c.depthAxis.from, (PixelPoint{125, 55}));
    EXPECT_EQ(c.depthAxis.to, (PixelPoint{125, 495}));
    EXPECT_EQ(c.depthArrow[0].to, (PixelPoint{121, 487}));
    EXPECT_EQ(c.depthArrow[1].to, (PixelPoint{129, 487}));
    // The horizontal axis still starts at x = 100.
    EXPECT_EQ(c.forceAxis.from, (PixelPoint{100, 55}));
    EXPECT_EQ(c.forceAxis.to, (PixelPoint{390, 55}));
    EXPECT_EQ(c.forceArrow[0].to, (PixelPoint{382, 51}));
}

TEST(ChartLayout, TicksRunBelowTheLargestValueWithCentredWholeNumbers) {
    const ChartLayout c = LayOutChart(ChartKind::Compression, HandChart());
    // Largest 500: step 100, ticks 100 … 400 (500 is not below the largest).
    ASSERT_EQ(c.tickX.size(), 4u);
    EXPECT_EQ(c.tickX.front(), 125 + 49);  // round(100·0.4909…) = 49
    EXPECT_EQ(c.tickTexts.front().text, "100");
    EXPECT_EQ(c.tickTexts.front().x, 125 + 37);  // round(49.09 − 12)
    EXPECT_EQ(c.tickTexts.front().y, 55 - 16);
    EXPECT_EQ(c.tickTexts.back().text, "400");

    const ChartLayout t = LayOutChart(ChartKind::Tension, HandChart());
    // Largest Nw 300: step 100, ticks 100 and 200 at 0.9 pixels per kN.
    EXPECT_EQ(t.axis.axisX, 100);
    EXPECT_EQ(t.tickX, (std::vector<int>{190, 280}));
}

// A user q of 99999999999 kPa made one tick per 1000 kN: 10^8 ticks, minutes per picture.
// Whatever the forces, a handful of ticks at whole multiples of the step, and a number only
// where it fits (a force of 10^300 keeps its ticks but has no room for their numbers).
TEST(ChartLayout, AHandfulOfTicksWhateverTheForces) {
    const struct {
        double largest;
        std::size_t ticks;
        std::vector<std::string> multiples;  // the numbers a tick may carry
    } cases[] = {
        {99999999999.0, 4, {"20000000000", "40000000000", "60000000000", "80000000000"}},
        {9223372036854775808.0,
         4,
         {"2000000000000000000", "4000000000000000000", "6000000000000000000",
          "8000000000000000000"}},
        {1e300, 4, {}},
        {std::numeric_limits<double>::infinity(), 0, {}},
    };
    for (const auto& c : cases) {
        ChartInput in = HandChart();
        in.graph.back().Nt = c.largest;
        in.graph.back().Nw = c.largest;
        for (ChartKind kind : {ChartKind::Compression, ChartKind::Tension}) {
            const ChartLayout layout = LayOutChart(kind, in);
            EXPECT_EQ(layout.tickX.size(), c.ticks) << c.largest;
            EXPECT_EQ(layout.tickTexts.empty(), c.multiples.empty()) << c.largest;
            for (const PictureText& t : layout.tickTexts) {
                EXPECT_NE(std::find(c.multiples.begin(), c.multiples.end(), t.text),
                          c.multiples.end())
                    << t.text;
                EXPECT_GE(t.x, 0) << t.text;
                EXPECT_LE(t.x + TextWidth(t.text), kPictureWidth) << t.text;
            }
        }
    }
}

TEST(ChartLayout, NoTicksWhenEveryTensionCapacityIsZero) {
    ChartInput in = HandChart();
    for (GraphRow& g : in.graph)
        g.Nw = 0.0;
    const ChartLayout t = LayOutChart(ChartKind::Tension, in);
    EXPECT_EQ(t.axis.scale, 1.0);
    EXPECT_TRUE(t.tickX.empty());
    EXPECT_TRUE(t.tickTexts.empty());
}

TEST(ChartLayout, CompressionCurveStepsAtSoilBoundariesAndTensionDoesNot) {
    const ChartInput in = HandChart(',');
    const ChartLayout c = LayOutChart(ChartKind::Compression, in);
    const auto x = [&](double f) { return c.axis.X(f); };
    EXPECT_EQ(c.curve,
              (std::vector<PixelPoint>{
                  {x(-50), 55}, {x(100), 175}, {x(150), 175}, {x(300), 375}, {x(500), 495}}));
    ASSERT_EQ(c.curveLabels.size(), 5u);
    EXPECT_EQ(c.curveLabels[1].text, "100,00");
    EXPECT_EQ(c.curveLabels[1].x, x(100) + 5);
    EXPECT_EQ(c.curveLabels[1].y, 175 - 14);
    EXPECT_EQ(c.curveLabels[2].text, "150,00");  // the second value below the line
    EXPECT_EQ(c.curveLabels[2].y, 175 + 1);

    const ChartLayout t = LayOutChart(ChartKind::Tension, in);
    EXPECT_EQ(t.curve.size(), 4u);
    EXPECT_EQ(t.curve[1], (PixelPoint{100 + 72, 175}));  // 80 kN · 0.9
}

TEST(ChartLayout, OnlyCompressionMarksTheLengthsThatFailAConditionRed) {
    const ChartInput in = HandChart();
    const ChartLayout c = LayOutChart(ChartKind::Compression, in);
    const ChartLayout t = LayOutChart(ChartKind::Tension, in);
    ASSERT_EQ(c.squares.size(), 4u);
    const bool failing[] = {false, true, true, false};  // Warunek2 −1, Warunek 0
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(c.squares[i].failing, failing[i]) << i;
        EXPECT_FALSE(t.squares[i].failing) << i;
    }
    EXPECT_EQ(c.squares[1].centre, (PixelPoint{c.axis.X(180), 255}));
    EXPECT_EQ(t.squares[1].centre, (PixelPoint{100 + 108, 255}));
    EXPECT_EQ(c.rowTickY, (std::vector<int>{135, 255, 375, 455}));
}

TEST(ChartLayout, WaterLineAndLevelTexts) {
    const ChartLayout c = LayOutChart(ChartKind::Tension, HandChart(','));
    ASSERT_TRUE(c.waterY);
    EXPECT_EQ(*c.waterY, 143);  // 3.20·40 + 15
    EXPECT_EQ(c.waterText.text, "3,20");
    EXPECT_EQ(c.waterText.x, 350);
    EXPECT_EQ(c.waterText.y, 128);
    ASSERT_EQ(c.texts.size(), 4u);
    EXPECT_EQ(c.texts[0].text, "z [m]");
    EXPECT_EQ(c.texts[1].text, "Nw [kN]");
    EXPECT_EQ(c.texts[2].text, "0,50");  // pile top: 1.00 − 0.50
    EXPECT_EQ(c.texts[2].y, 35 - 7);
    EXPECT_EQ(c.texts[3].text, "1,00");

    ChartInput dry = HandChart();
    dry.waterDepth.reset();
    EXPECT_FALSE(LayOutChart(ChartKind::Tension, dry).waterY);
}

// A pile cap near the bottom of the profile wrote its levels ("9,90", "10,00") over "z [m]".
TEST(ChartLayout, LevelTextsAndTheDepthCaptionNeverOverlap) {
    for (const double head : {1.0, 6.0, 10.0, 11.0, 11.5, 11.9}) {
        ChartInput in = HandChart(',');
        in.headDepth = head;
        in.capLength = 0.1;
        for (ChartKind kind : {ChartKind::Compression, ChartKind::Tension}) {
            const ChartLayout c = LayOutChart(kind, in);
            for (std::size_t i = 0; i < c.texts.size(); ++i)
                for (std::size_t j = i + 1; j < c.texts.size(); ++j)
                    EXPECT_FALSE(Overlaps(TextBox(c.texts[i]), TextBox(c.texts[j])))
                        << head << ": " << c.texts[i].text << " / " << c.texts[j].text;
        }
    }
}

TEST(ChartMarker, ReachesFromThePileToTheCapacityOfTheSelectedLength) {
    const ChartInput in = HandChart(',');
    const ChartLayout c = LayOutChart(ChartKind::Compression, in);
    const ChartMarker m = MarkSelectedLength(c, in, in.rows[1]);  // Z 6.00, Lc 5.50, Nt 180
    EXPECT_EQ(m.pile, (PixelRect{45, 55, 10, 200}));              // 5.00 m below the cap
    EXPECT_EQ(m.baseLine, (PixelRect{45, 255, c.axis.X(180) - 45, 1}));
    EXPECT_EQ(m.baseLevel.text, "6,00");
    EXPECT_EQ(m.baseLevel.y, 255 - 16);
    EXPECT_EQ(m.verticalLine, (PixelRect{c.axis.X(180), 55, 1, 200}));

    const ChartLayout t = LayOutChart(ChartKind::Tension, in);
    const ChartMarker mt = MarkSelectedLength(t, in, in.rows[1]);  // Nw 120 · 0.9
    EXPECT_EQ(mt.baseLine, (PixelRect{45, 255, 108 + 55, 1}));
    EXPECT_EQ(mt.verticalLine.left, 208);
}

TEST(ChartMarker, PileWithinTheCapHasNoBody) {
    const ChartInput in = HandChart();
    const ChartLayout c = LayOutChart(ChartKind::Compression, in);
    OutputRow row = testing::Length(1.0, 0.5, 0, 0, 1, 1);
    EXPECT_EQ(MarkSelectedLength(c, in, row).pile.height, 0);
    row.Lc = 0.2;
    EXPECT_EQ(MarkSelectedLength(c, in, row).pile.height, 0);
}

// NOTE: the pair "43,33" / "0,00" at a soil boundary was not explained: the compression
// chart says in its legend which value has the base above the line and which below it.
TEST(ChartLayout, ALegendLineExplainsThePairsOfValuesAtSoilBoundaries) {
    const ChartInput in = HandChart(',');
    const ChartLayout compression = LayOutChart(ChartKind::Compression, in);
    ASSERT_EQ(compression.legend.size(), 3u);
    EXPECT_EQ(compression.legend[2].text,
              "na granicy warstw: nad linią – podstawa wyżej, pod linią – niżej");
    EXPECT_TRUE(InsidePicture(TextBox(compression.legend[2])))
        << TextWidth(compression.legend[2].text);
    EXPECT_EQ(LayOutChart(ChartKind::Tension, in).legend.size(), 2u);
    ChartInput noBoundary = in;
    for (GraphRow& g : noBoundary.graph)
        g.P = 1;
    EXPECT_EQ(LayOutChart(ChartKind::Compression, noBoundary).legend.size(), 2u);
}

TEST(LabelPlacement, ALineCrossesABoxItRunsThroughOrEndsIn) {
    const PixelRect box{10, 10, 20, 10};  // x 10..29, y 10..19
    const struct {
        PixelLine line;
        bool crosses;
    } cases[] = {
        {{{0, 0}, {40, 30}}, true},      // through it, corner to corner
        {{{15, 15}, {100, 100}}, true},  // starting inside
        {{{0, 15}, {9, 15}}, false},     // stopping short of its left side
        {{{0, 20}, {40, 20}}, false},    // along the row under it
        {{{0, 0}, {40, 8}}, false},      // passing above it
        {{{29, 0}, {29, 40}}, true},     // down its last column
        {{{31, 0}, {31, 40}}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CrossesBox(c.line, box), c.crosses)
            << c.line.from.x << "," << c.line.from.y << " " << c.line.to.x << "," << c.line.to.y;
}

}  // namespace
}  // namespace tervana
