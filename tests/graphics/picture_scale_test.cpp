// The scales of the pictures: depth scale, tick steps, the force axes of both charts and the
// rule that turns a mouse press into a listed pile length.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "graphics/picture_scale.h"

namespace tervana {
namespace {

TEST(AxisStep, ChangesStepJustAboveEachBound) {
    const struct {
        double v;
        double step;
    } cases[] = {{0, 10},
                 {50, 10},
                 {50.01, 20},
                 {51, 20},
                 {100, 20},
                 {101, 25},
                 {150, 25},
                 {151, 50},
                 {250, 50},
                 {251, 100},
                 {500, 100},
                 {501, 150},
                 {750, 150},
                 {751, 200},
                 {1200, 200},
                 {1201, 250},
                 {1500, 250},
                 {1501, 500},
                 {3000, 500},
                 {3001, 1000},
                 {-20, 10},
                 // Above the table the step grows along 1, 2, 2.5, 5 times a power of ten.
                 {6000, 1000},
                 {6001, 2000},
                 {12000, 2000},
                 {12001, 2500},
                 {15001, 5000},
                 {30001, 10000},
                 {1e6, 200000},
                 {99999999999.0, 2e10},
                 {1e300, 2e299}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(AxisStep(c.v), c.step) << "v = " << c.v;
}

// One tick per 1000 kN up to the largest force froze the window and took minutes and
// gigabytes for a PDF: whatever the range, the axis gets a handful of ticks.
TEST(AxisStep, LeavesAtMostFiveTicksBelowAnyValue) {
    for (double v = 1; v < 1e306; v *= 1.37)
        EXPECT_LE(v / AxisStep(v), 6.0) << v;
    for (double v : {std::numeric_limits<double>::infinity(), std::nan("")})
        EXPECT_FALSE(AxisStep(v) < v) << v;  // no tick at all
}

TEST(DepthScale, SpreadsTheProfileOverThePictureLessFourMargins) {
    EXPECT_DOUBLE_EQ(DepthScale(12.0, 15), 40.0);
    EXPECT_DOUBLE_EQ(DepthScale(12.0, 0), 45.0);
    EXPECT_EQ(DepthScale(0.0, 15), 0.0);
    EXPECT_EQ(DepthScale(-3.0, 15), 0.0);
}

TEST(DepthY, RoundsHalvesToEven) {
    EXPECT_EQ(DepthY(12.0, 40.0), 495);
    EXPECT_EQ(DepthY(0.125, 4.0), 15);  // 0.5 pixel rounds to 0
    EXPECT_EQ(DepthY(0.375, 4.0), 17);  // 1.5 pixels round to 2
    EXPECT_EQ(DepthY(0.625, 4.0), 17);  // 2.5 pixels round to 2
}

GraphRow Point(double z, double nt, double nt2, double nw) {
    GraphRow g;
    g.Z = z;
    g.Nt = nt;
    g.Nt2 = nt2;
    g.Nw = nw;
    return g;
}

TEST(CompressionAxis, MovesRightByTheNegativePartAndCountsTheSecondValues) {
    // min −50, max 500 (an Nt2): 270 pixels for 550 kN, O = round(24.545…) = 25.
    const std::vector<GraphRow> graph = {Point(1, -50, 0, 0), Point(4, 100, 500, 0),
                                         Point(9, 300, 0, 0)};
    const ForceAxis axis = CompressionAxis(graph);
    EXPECT_DOUBLE_EQ(axis.scale, 270.0 / 550.0);
    EXPECT_EQ(axis.axisX, 125);
    EXPECT_EQ(axis.zeroX, 80);
    EXPECT_EQ(axis.X(0), 125);
    EXPECT_EQ(axis.X(-50), 100);
    EXPECT_EQ(axis.X(500), 370);
}

TEST(CompressionAxis, StaysAtOneHundredWithScaleOneWhenEveryValueIsZero) {
    const ForceAxis axis = CompressionAxis({Point(1, 0, 0, 0), Point(2, 0, 0, 0)});
    EXPECT_EQ(axis.scale, 1.0);
    EXPECT_EQ(axis.axisX, 100);
    EXPECT_EQ(axis.zeroX, 55);
    const ForceAxis none = CompressionAxis({});
    EXPECT_EQ(none.scale, 1.0);
    EXPECT_EQ(none.axisX, 100);
}

TEST(TensionAxis, ScalesToTheLargestNwAndNeverMoves) {
    const ForceAxis axis = TensionAxis({Point(1, -50, 0, 0), Point(4, 0, 0, 540)});
    EXPECT_DOUBLE_EQ(axis.scale, 0.5);
    EXPECT_EQ(axis.axisX, 100);
    EXPECT_EQ(axis.X(540), 370);
    const ForceAxis zero = TensionAxis({Point(1, 10, 0, 0), Point(4, 200, 0, 0)});
    EXPECT_EQ(zero.scale, 1.0);
    EXPECT_EQ(zero.axisX, 100);
}

std::vector<OutputRow> RowsAt(std::initializer_list<double> depths) {
    std::vector<OutputRow> rows;
    for (double z : depths) {
        OutputRow r;
        r.Z = z;
        rows.push_back(r);
    }
    return rows;
}

TEST(PickOutputRow, TakesTheFirstRowNotAboveHalfAMetreOverTheClickedDepth) {
    const std::vector<OutputRow> rows = RowsAt({2.4, 3.4, 4.4, 5.4});
    const struct {
        int y;
        int row;
    } cases[] = {
        {15, 0},   // the ground surface: −0.5 m, the first row
        {0, 0},    // above the picture's depth axis
        {73, 0},   // 2.9 − 0.5 = 2.4: the row at 2.4 itself
        {74, 1},   // 2.45: just below the first row
        {113, 2},  // 4.9 − 0.5 = 4.4: the row at 4.4 itself
        {135, 3},  // 5.5: below every row, the last
        {500, 3},  // far below the profile: the last
    };
    for (const auto& c : cases)
        EXPECT_EQ(PickOutputRow(c.y, 20.0, rows), c.row) << "y = " << c.y;
}

TEST(PickOutputRow, SelectsNothingWithoutRowsOrScale) {
    EXPECT_EQ(PickOutputRow(100, 20.0, {}), std::nullopt);
    EXPECT_EQ(PickOutputRow(100, 0.0, RowsAt({1.0})), std::nullopt);
}

}  // namespace
}  // namespace tervana
