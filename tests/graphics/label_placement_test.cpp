// Texts of the charts kept apart: value labels move to a free side of their point, tick
// numbers give way, levels and the water depth do not run into each other.
#include <gtest/gtest.h>

#include "chart_fixture.h"
#include "graphics/label_placement.h"

namespace tervana {
namespace {

using testing::GraphPoint;
using testing::HandChart;

TEST(TextBox, CountsCharactersNotBytes) {
    EXPECT_EQ(TextWidth("2937,78"), 6 * 7 + 4);
    EXPECT_EQ(TextWidth("nośność"), 7 * 7);
    EXPECT_EQ(TextBox({10, 20, "12"}), (PixelRect{10, 20, 14, kTextHeight}));
}

TEST(PlaceValueLabel, TakesTheFirstFreePlaceInsideThePicture) {
    const struct {
        const char* what;
        PixelPoint p;
        bool below;
        std::vector<PixelRect> taken;
        PixelPoint expected;
    } cases[] = {
        {"free: above right", {200, 100}, false, {}, {205, 86}},
        {"free second value: below right", {200, 100}, true, {}, {205, 101}},
        {"above right taken: below right", {200, 100}, false, {{205, 86, 30, 13}}, {205, 101}},
        {"right side taken: above left", {200, 100}, false, {{205, 80, 60, 40}}, {156, 86}},
        {"past the right edge: left", {390, 100}, false, {}, {346, 86}},
        {"nothing free: the first place", {200, 100}, false, {{150, 70, 120, 60}}, {205, 86}},
    };
    for (const auto& c : cases) {
        std::vector<PixelRect> taken = c.taken;
        const PictureText t = PlaceValueLabel(c.p, "123,45", c.below, taken);
        EXPECT_EQ((PixelPoint{t.x, t.y}), c.expected) << c.what;
        EXPECT_EQ(taken.size(), c.taken.size() + 1) << c.what;
    }
}

TEST(ChartLayout, PileTopCloseAboveTheCapLevelIsWrittenALineHigher) {
    ChartInput in = HandChart();
    in.capLength = 0.1;  // 4 pixels of pile in the cap
    const ChartLayout c = LayOutChart(ChartKind::Compression, in);
    EXPECT_EQ(c.texts[3].y, 55 - 7);
    EXPECT_EQ(c.texts[2].y, 55 - 7 - kTextHeight);
}

TEST(ChartLayout, WaterDepthNextToTheForceCaptionGoesUnderTheLine) {
    ChartInput in = HandChart();
    in.waterDepth = 1.2;  // y 63, its text would stand on the caption "Nt [kN]" at y 39
    const ChartLayout c = LayOutChart(ChartKind::Compression, in);
    EXPECT_EQ(c.waterText.y, 63 + 2);
    in.waterDepth = 8.0;
    EXPECT_EQ(LayOutChart(ChartKind::Compression, in).waterText.y, 335 - 15);
}

TEST(ChartLayout, ForceCaptionMovesOffTheWaterLineAndItsTriangle) {
    // Cap level at y 55: the caption stands at 39 … 52 unless the water crosses it.
    const struct {
        double water;
        int captionY;
    } cases[] = {{0.5, 39}, {0.75, 60}, {1.0, 60}, {1.1, 26}, {1.5, 39}};
    for (const auto& c : cases) {
        ChartInput in = HandChart();
        in.waterDepth = c.water;  // y = 40·depth + 15
        EXPECT_EQ(LayOutChart(ChartKind::Tension, in).texts[1].y, c.captionY) << c.water;
    }
}

TEST(ChartLayout, TickNumbersGiveWayToValueLabelsButKeepTheirMarks) {
    ChartInput in = HandChart();
    // A large negative part crowds the ticks of 100 … 400 kN into 49 pixels.
    in.graph.front().Nt = -2200.0;
    const ChartLayout c = LayOutChart(ChartKind::Compression, in);
    EXPECT_EQ(c.tickX.size(), 4u);
    EXPECT_LT(c.tickTexts.size(), 4u);
    std::vector<PixelRect> boxes;
    for (const auto* list : {&c.tickTexts, &c.curveLabels, &c.texts})
        for (const PictureText& t : *list)
            boxes.push_back(TextBox(t));
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(Overlaps(boxes[i], boxes[j])) << i << " " << j;
}

}  // namespace
}  // namespace tervana
