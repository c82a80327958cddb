// The dotted lines of the SVG pictures (the browser edition's, printed) have the dots and spaces
// the desktop's painter gives its PDF: the water line's dash pattern and caps read from the SVG
// as a browser reads them, against the painter's line scaled up as a print scales it.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "chart_fixture.h"
#include "graphics/painting.h"
#include "graphics/picture_items.h"
#include "graphics/picture_svg.h"
#include "graphics/pictures.h"

namespace tervana {
namespace {

using testing::HandChart;

struct SvgLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::vector<double> dashes;
    bool squareCaps = false;
};

// The first dotted horizontal line of `colour` in an SVG text.
SvgLine DottedLine(const std::string& svg, const std::string& colour) {
    const std::regex line("<line x1=\"([0-9.]+)\" y1=\"([0-9.]+)\" x2=\"([0-9.]+)\" y2=\"([0-9.]+)\" "
                          "stroke=\"" + colour + "\"[^>]*stroke-dasharray=\"([^\"]+)\"([^>]*)/>");
    std::smatch m;
    if (!std::regex_search(svg, m, line))
        return {};
    SvgLine l{std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), {}, false};
    std::istringstream dashes(m[5].str());
    for (double d; dashes >> d;)
        l.dashes.push_back(d);
    l.squareCaps = m[6].str().find("stroke-linecap=\"square\"") != std::string::npos;
    return l;
}

// The lengths of the runs of ink and of paper along a row, without the partial runs at its
// ends: what a dotted line looks like, wherever it starts.
std::vector<int> Runs(const std::vector<bool>& inked) {
    std::vector<int> runs;
    std::size_t i = 0;
    while (i < inked.size() && !inked[i])
        ++i;
    while (i < inked.size()) {
        std::size_t j = i;
        while (j < inked.size() && inked[j] == inked[i])
            ++j;
        runs.push_back(static_cast<int>(j - i));
        i = j;
    }
    if (!runs.empty())
        runs.erase(runs.begin());
    if (!runs.empty())
        runs.pop_back();
    return runs;
}

// The device pixels a reader inks along a horizontal SVG line of width 1 drawn `scale` times
// its size, as SVG defines a dashed stroke: those whose centre lies in a dash, each dash
// with half a width more at both ends under square caps.
std::vector<bool> SvgInk(const SvgLine& l, int scale, int from, int to) {
    double period = 0;
    for (double d : l.dashes)
        period += d;
    const double cap = l.squareCaps ? 0.5 : 0.0;
    std::vector<bool> inked;
    for (int x = from; x < to; ++x) {
        const double centre = (x + 0.5) / scale;
        bool on = false;
        for (double start = l.x1; start <= l.x2 && !on; start += period)
            on = centre > start - cap && centre < std::min(start + l.dashes.front(), l.x2) + cap;
        inked.push_back(on);
    }
    return inked;
}

// Printed, a picture is scaled up and its pen with it: the painter of the desktop's PDF and
// the browser's print of the SVG must show the same dots and spaces.
TEST(SvgDots, TheWaterLineHasThePaintersDotsAndSpacesWhenScaledForPrint) {
    constexpr int kScale = 4;
    const ChartInput in = HandChart();
    QImage image(kPictureWidth * kScale, kPictureHeight * kScale, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.scale(kScale, kScale);
        PaintChart(painter, ChartKind::Compression, in);
    }
    const SvgLine line = DottedLine(ChartSvg(ChartKind::Compression, in, nullptr), "#0000ff");
    ASSERT_FALSE(line.dashes.empty());
    ASSERT_EQ(line.y1, line.y2);
    // The painter's line lies on the row of its depth; left of the triangle at its end.
    const int y = static_cast<int>(line.y1) * kScale;
    const int from = static_cast<int>(line.x1) * kScale;
    const int to = (static_cast<int>(line.x2) - 40) * kScale;
    std::vector<bool> painted;
    for (int x = from; x < to; ++x)
        painted.push_back((image.pixel(x, y) & 0xFFFFFF) == colours::kBlue);
    // The SVG's line starts half a pixel on (at a pixel's centre): the runs are compared, not
    // where they begin.
    std::vector<int> paintedRuns = Runs(painted);
    std::vector<int> svgRuns = Runs(SvgInk(line, kScale, from, to));
    ASSERT_GT(paintedRuns.size(), 60u);
    ASSERT_GT(svgRuns.size(), 60u);
    paintedRuns.resize(60);
    svgRuns.resize(60);
    EXPECT_EQ(svgRuns, paintedRuns);
}

}  // namespace
}  // namespace tervana
