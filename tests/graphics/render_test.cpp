// The pictures as they come out of the painters, rendered into images: the facts the program
// fixes in pixels (band edges, the water line, the square of a failing length, ticks, the
// position of the Nt axis), checked where they stand and nowhere else.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "chart_fixture.h"
#include "engine/soil_catalogue.h"
#include "graphics/label_placement.h"
#include "graphics/painting.h"
#include "graphics/pictures.h"

namespace tervana {
namespace {

using testing::HandChart;

QImage Blank(QColor colour = Qt::white) {
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QImage RenderChart(ChartKind kind, const ChartInput& in, const OutputRow* marked = nullptr) {
    QImage image = Blank();
    QPainter painter(&image);
    PaintChart(painter, kind, in);
    if (marked)
        PaintChartMarker(painter, kind, in, *marked);
    return image;
}

std::uint32_t At(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFF;
}

// Pixels of one colour inside a rectangle of the image.
int Count(const QImage& image, std::uint32_t rgb, int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            n += At(image, x, y) == rgb;
    return n;
}

TEST(CrossSectionPicture, OneTwelveMetreLayerIsABandFromFifteenToFourHundredNinetyFive) {
    CrossSectionInput in;
    in.layers = {{1, "Piasek drobny", 12.0, 0.45}};
    QImage image = Blank(Qt::black);
    QPainter painter(&image);
    ASSERT_TRUE(PaintCrossSection(painter, in));
    painter.end();
    const std::uint32_t fill = SoilColour(SoilFileCode("Piasek drobny"), 0);
    for (int x : {11, 200, 409}) {
        EXPECT_EQ(At(image, x, 14), 0xFFFFFFu) << x;
        EXPECT_EQ(At(image, x, 15), colours::kBandOutline) << x;
        EXPECT_EQ(At(image, x, 16), fill) << x;
        EXPECT_EQ(At(image, x, 300), fill) << x;
        EXPECT_EQ(At(image, x, 494), fill) << x;
        EXPECT_EQ(At(image, x, 495), colours::kBandOutline) << x;
        EXPECT_EQ(At(image, x, 496), 0xFFFFFFu) << x;
    }
    EXPECT_EQ(At(image, 10, 300), colours::kBandOutline);
    EXPECT_EQ(At(image, 410, 300), colours::kBandOutline);
    EXPECT_EQ(At(image, 9, 300), 0xFFFFFFu);
    EXPECT_EQ(At(image, 411, 300), 0xFFFFFFu);
    EXPECT_EQ(At(image, 419, 539), 0xFFFFFFu);  // the whole picture was cleared
}

TEST(CrossSectionPicture, KeepsWhatItShowsBeforeAnyLayerHasABottom) {
    CrossSectionInput in;
    in.layers = {{1, "Glina", 0.0, 0.3}};
    QImage image = Blank(Qt::green);
    QPainter painter(&image);
    EXPECT_FALSE(PaintCrossSection(painter, in));
    painter.end();
    EXPECT_EQ(Count(image, 0x00FF00, 0, 0, kPictureWidth - 1, kPictureHeight - 1),
              kPictureWidth * kPictureHeight);
}

TEST(ChartPicture, WaterLineIsDottedAtItsDepthWithTheTriangleAbove) {
    const QImage image = RenderChart(ChartKind::Compression, HandChart());
    const int y = 143;  // 3.20 m
    const int onLine = Count(image, colours::kBlue, 10, y, 410, y);
    EXPECT_GT(onLine, 60);   // dotted across the picture
    EXPECT_LT(onLine, 350);  // … and not solid
    EXPECT_EQ(Count(image, colours::kBlue, 10, y + 1, 380, y + 3), 0);
    EXPECT_EQ(At(image, 390, y - 5), colours::kBlue);   // inside the triangle
    EXPECT_NE(At(image, 390, y - 12), colours::kBlue);  // above its base

    ChartInput dry = HandChart();
    dry.waterDepth.reset();
    EXPECT_EQ(Count(RenderChart(ChartKind::Compression, dry), colours::kBlue, 0, 0, 419, 539), 0);
}

TEST(ChartPicture, FailingLengthIsARedSquareExactlyAtItsCapacity) {
    const ChartInput in = HandChart();
    const ChartLayout c = LayOutChart(ChartKind::Compression, in);
    const QImage image = RenderChart(ChartKind::Compression, in);
    // Rows 1 and 2 fail; every red pixel of the picture lies on their squares.
    for (std::size_t i = 0; i < c.squares.size(); ++i) {
        const PixelPoint p = c.squares[i].centre;
        const int red = Count(image, colours::kRed, p.x - 5, p.y - 5, p.x + 5, p.y + 5);
        if (c.squares[i].failing) {
            EXPECT_GE(red, 20) << i;
            EXPECT_NE(At(image, p.x, p.y), colours::kRed) << "unfilled " << i;
        } else {
            EXPECT_EQ(red, 0) << i;
        }
    }
    const PixelPoint a = c.squares[1].centre, b = c.squares[2].centre;
    const int total = Count(image, colours::kRed, 0, 0, 419, 539);
    EXPECT_EQ(total, Count(image, colours::kRed, a.x - 5, a.y - 5, a.x + 5, a.y + 5) +
                         Count(image, colours::kRed, b.x - 5, b.y - 5, b.x + 5, b.y + 5));
    // The tension chart grades nothing: no red at all.
    EXPECT_EQ(Count(RenderChart(ChartKind::Tension, in), colours::kRed, 0, 0, 419, 539), 0);
}

// Axis-coloured pixels on the row just above the horizontal axis, between the axes' ends:
// only the ticks reach there.
int TickPixels(const QImage& image, const ChartLayout& c) {
    return Count(image, colours::kAxis, 101, c.yHead - 2, 375, c.yHead - 2);
}

TEST(ChartPicture, NoTicksWhenEveryNwIsZero) {
    ChartInput in = HandChart();
    const ChartLayout with = LayOutChart(ChartKind::Tension, in);
    EXPECT_EQ(TickPixels(RenderChart(ChartKind::Tension, in), with), 2);  // 100 and 200 kN
    for (GraphRow& g : in.graph)
        g.Nw = 0.0;
    for (OutputRow& r : in.rows)
        r.Nw = 0.0;
    const ChartLayout without = LayOutChart(ChartKind::Tension, in);
    EXPECT_EQ(TickPixels(RenderChart(ChartKind::Tension, in), without), 0);
}

TEST(ChartPicture, NegativeCapacitiesMoveTheNtAxisRight) {
    const ChartInput in = HandChart();
    const QImage image = RenderChart(ChartKind::Compression, in);
    const int x0 = 100 + 25;  // round(50 kN · 270/550)
    int onAxis = 0, beside = 0;
    for (int y = 60; y < 480; ++y) {
        onAxis += At(image, x0, y) == colours::kAxis;
        beside += At(image, x0 - 1, y) == colours::kAxis || At(image, 100, y) == colours::kAxis;
    }
    EXPECT_GT(onAxis, 400);  // the axis line, where neither text nor curve crosses it
    EXPECT_LT(beside, 10);   // only the depth ticks of the listed lengths
    // The horizontal axis still starts at 100 (where the curve starts too, at −50 kN).
    EXPECT_EQ(At(image, 103, 55), colours::kAxis);
    EXPECT_NE(At(image, 99, 55), colours::kAxis);
}

TEST(ChartPicture, MarkerDrawsThePileAndTheGreyLinesOfTheSelectedLength) {
    const ChartInput in = HandChart();
    const QImage image = RenderChart(ChartKind::Compression, in, &in.rows[1]);
    EXPECT_EQ(At(image, 50, 150), colours::kMarkerPileFill);  // pile body between 55 and 255
    EXPECT_EQ(At(image, 45, 150), colours::kPileOutline);
    EXPECT_EQ(At(image, 50, 45), colours::kCapPileFill);  // the pile part in the cap
    EXPECT_EQ(At(image, 150, 255), colours::kGrey);       // base line at 6.00 m
    const int x = LayOutChart(ChartKind::Compression, in).axis.X(180);
    EXPECT_EQ(At(image, x, 200), colours::kGrey);  // vertical line down to the square
    EXPECT_NE(At(image, x + 1, 200), colours::kGrey);
}

// A depth that goes under its line (here the water runs above it) stands in the band below,
// and that band's fill must not cover it.
TEST(ChartPicture, EveryTextOfTheProfileIsDrawnOverTheBands) {
    const ChartInput in = testing::WaterAboveTheCap();
    const ChartLayout c = LayOutChart(ChartKind::Compression, in);
    ASSERT_TRUE(c.background);
    const QImage image = RenderChart(ChartKind::Compression, in);
    int under = 0;
    for (const SoilBand& band : c.background->bands) {
        ASSERT_TRUE(band.depth) << band.yBottom;
        under += band.depth->y > band.yBottom;
        const PixelRect box = TextBox(*band.depth);
        int dark = 0;
        for (int y = box.top; y < box.top + box.height; ++y)
            for (int x = box.left; x < box.left + box.width; ++x)
                dark += qGray(image.pixel(x, y)) < 80;
        EXPECT_GT(dark, 20) << band.depth->text;
    }
    EXPECT_EQ(under, 1);  // "1,50", under the water line at 1.20
}

}  // namespace
}  // namespace tervana
