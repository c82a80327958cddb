// Texts of the charts kept apart: value labels move to a free side of their point, tick
// numbers give way, levels and the water depth do not run into each other.
#include <gtest/gtest.h>

#include "chart_fixture.h"
#include "graphics/label_placement.h"
#include "graphics/section_with_pile.h"
#include "picture_texts.h"

namespace tervana {
namespace {

using testing::ChartCollisions;
using testing::GraphPoint;
using testing::HandChart;

TEST(TextBox, CountsCharactersNotBytes) {
    EXPECT_EQ(TextWidth("2937,78"), 46);  // 6 · 6.98 + 3.48, rounded up
    EXPECT_EQ(TextWidth("nośność"), 45);
    EXPECT_EQ(TextWidth("z [m]"), 29);
    EXPECT_EQ(TextBox({10, 20, "12"}), (PixelRect{10, 20, 14, kTextHeight}));
}

TEST(PlaceValueLabel, TakesTheFirstFreePlaceInsideThePicture) {
    const struct {
        const char* what;
        PixelPoint p;
        LabelSide side;
        std::vector<PixelRect> taken;
        std::optional<PixelPoint> expected;
    } cases[] = {
        {"free: above right", {200, 100}, LabelSide::Either, {}, PixelPoint{205, 86}},
        {"free second value: below right", {200, 100}, LabelSide::Below, {}, PixelPoint{205, 101}},
        {"above right taken: below right",
         {200, 100},
         LabelSide::Either,
         {{205, 86, 30, 13}},
         PixelPoint{205, 101}},
        {"right side taken: above left",
         {200, 100},
         LabelSide::Either,
         {{205, 80, 60, 40}},
         PixelPoint{156, 86}},
        {"past the right edge: left", {390, 100}, LabelSide::Either, {}, PixelPoint{346, 86}},
        {"right and left taken close: moved up a little",
         {200, 100},
         LabelSide::Either,
         {{150, 94, 120, 30}},
         PixelPoint{205, 81}},
        // A value of a fixed side never goes to the other one, however taken its own is.
        {"above right taken, fixed above: above left",
         {200, 100},
         LabelSide::Above,
         {{205, 86, 30, 13}},
         PixelPoint{156, 86}},
        {"below taken on both sides, fixed below: left out",
         {200, 100},
         LabelSide::Below,
         {{150, 101, 120, 13}},
         std::nullopt},
        // A value drawn over another would be misread: it is left out.
        {"nothing free: left out",
         {200, 100},
         LabelSide::Either,
         {{150, 60, 120, 80}},
         std::nullopt},
    };
    for (const auto& c : cases) {
        Occupied taken;
        for (const PixelRect& box : c.taken)
            taken.Add(box);
        const std::optional<PictureText> t = PlaceValueLabel(c.p, "123,45", c.side, taken);
        ASSERT_EQ(t.has_value(), c.expected.has_value()) << c.what;
        if (t) {
            EXPECT_EQ((PixelPoint{t->x, t->y}), *c.expected) << c.what;
        }
        EXPECT_EQ(taken.boxes().size(), c.taken.size() + (t ? 1 : 0)) << c.what;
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

// The deepest length near the profile bottom wrote its base level "11,90" over "z [m]".
TEST(ChartLayout, BaseLevelOfADeepLengthKeepsOffTheDepthCaption) {
    ChartInput in = HandChart(',');
    in.rows.push_back(testing::Length(11.9, 11.4, 480, 290, 1, 1));  // base 11.90 at y 491
    for (ChartKind kind : {ChartKind::Compression, ChartKind::Tension}) {
        EXPECT_EQ(ChartCollisions(kind, in), std::vector<std::string>{});
        const ChartLayout c = LayOutChart(kind, in);
        EXPECT_EQ(MarkSelectedLength(c, in, in.rows.back()).baseLevel.text, "11,90");
        EXPECT_EQ(c.texts[0].text, "z [m]");
    }
}

// On the group chart the water line ran through "1,40", the tick numbers and the value at the
// head, and on the printed section "1,20" stood on "1,40" and "1,50".
TEST(ChartLayout, WaterJustAboveTheCapLeavesEveryTextLegible) {
    const ChartInput in = testing::WaterAboveTheCap();
    for (ChartKind kind : {ChartKind::Compression, ChartKind::Tension}) {
        EXPECT_EQ(ChartCollisions(kind, in), std::vector<std::string>{});
        const ChartLayout c = LayOutChart(kind, in);
        EXPECT_GE(c.tickTexts.size(), 3u);  // the numbers of the axis stay
    }
    for (const double length : {1.1, 7.6, 16.0}) {
        const std::optional<SectionWithPile> s = LayOutSectionWithPile(in, length);
        ASSERT_TRUE(s);
        EXPECT_EQ(testing::Collisions(testing::SectionTexts(*s), s->waterY),
                  std::vector<std::string>{})
            << length;
    }
}

// A pile cap at the ground surface wrote the pile top above the picture, where it was cut off.
TEST(ChartLayout, LevelsOfAPileAtTheSurfaceStayInThePicture) {
    for (const double head : {0.0, 0.1, 0.3})
        for (const double cap : {0.0, 0.5, 1.0}) {
            ChartInput in = HandChart(',');
            in.headDepth = head;
            in.capLength = cap;
            for (ChartKind kind : {ChartKind::Compression, ChartKind::Tension}) {
                const ChartLayout c = LayOutChart(kind, in);
                EXPECT_GE(c.texts[2].y, 0) << head << " " << cap;
                EXPECT_EQ(ChartCollisions(kind, in), std::vector<std::string>{});
            }
            const std::optional<SectionWithPile> s = LayOutSectionWithPile(in, 5.0);
            ASSERT_TRUE(s);
            EXPECT_GE(s->top.y, 0) << head << " " << cap;
            EXPECT_EQ(testing::Collisions(testing::SectionTexts(*s), s->waterY),
                      std::vector<std::string>{});
        }
}

}  // namespace
}  // namespace tervana
