// The pictures of whole calculations of the example projects. With TERVANA_SCREENSHOTS naming
// a folder the three pictures of each example are also saved there as PNG files (the pictures
// in docs/screenshots are made so).
#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <string>

#include "engine/calculation.h"
#include "files/project_document.h"
#include "graphics/chart_marker.h"
#include "graphics/painting.h"
#include "graphics/pictures.h"
#include "graphics/section_with_pile.h"
#include "picture_texts.h"

namespace tervana {
namespace {

struct Example {
    Project project;
    CalculationResult result;
};

Example Calculated(const std::string& file, char separator) {
    Example e;
    e.project = OpenProjectFile(std::string(TERVANA_EXAMPLES_DIR) + "/" + file,
                                NewProjectAtStartup(0.9, true), separator)
                    .project;
    CalculationOutcome outcome = Calculate(e.project, separator);
    EXPECT_TRUE(outcome.ran) << file;
    e.result = std::move(outcome.result);
    return e;
}

QImage Render(const Example& e, const char* picture, char separator) {
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const std::string name = picture;
    if (name == "przekroj") {
        PaintCrossSection(painter, CrossSectionOf(e.project.layers, separator, true));
        return image;
    }
    const ChartKind kind = name == "pal-wciskany" ? ChartKind::Compression : ChartKind::Tension;
    const ChartInput in = ChartInputOf(e.project, e.result, separator, 2);
    PaintChart(painter, kind, in);
    if (!in.rows.empty())
        PaintChartMarker(painter, kind, in, in.rows.back());
    return image;
}

class ExamplePictures : public ::testing::TestWithParam<const char*> {};

TEST_P(ExamplePictures, ChartsShowEveryListedLengthAndTheSameDepthScale) {
    const Example e = Calculated(GetParam(), ',');
    const ChartInput in = ChartInputOf(e.project, e.result, ',', 2);
    ASSERT_FALSE(in.rows.empty());
    for (ChartKind kind : {ChartKind::Compression, ChartKind::Tension}) {
        const ChartLayout c = LayOutChart(kind, in);
        EXPECT_EQ(c.squares.size(), in.rows.size());
        EXPECT_GE(c.curve.size(), e.result.graph.size());
        // The deepest point lies at the bottom of the picture or above it.
        EXPECT_LE(c.curve.back().y, kPictureHeight - 45);
        // The marker of the last length ends at its square.
        const ChartMarker m = MarkSelectedLength(c, in, in.rows.back());
        EXPECT_EQ(m.verticalLine.left, c.squares.back().centre.x);
        EXPECT_EQ(m.verticalLine.top + m.verticalLine.height, c.squares.back().centre.y);
    }
}

// No text of a picture stands on another or under the water line, whichever length the
// marker shows, on the charts and on the section of the printed charts page.
TEST_P(ExamplePictures, NoTextOverlapsAnotherOrTheWaterLine) {
    for (const char separator : {',', '.'}) {
        const Example e = Calculated(GetParam(), separator);
        const ChartInput in = ChartInputOf(e.project, e.result, separator, 2);
        for (ChartKind kind : {ChartKind::Compression, ChartKind::Tension})
            EXPECT_EQ(testing::ChartCollisions(kind, in), std::vector<std::string>{});
        for (const OutputRow& row : in.rows) {
            const std::optional<SectionWithPile> s = LayOutSectionWithPile(in, row.Lc.value_or(0));
            ASSERT_TRUE(s);
            EXPECT_EQ(testing::Collisions(testing::SectionTexts(*s), s->waterY),
                      std::vector<std::string>{});
        }
        const auto section = LayOutCrossSection(CrossSectionOf(e.project.layers, separator, true));
        ASSERT_TRUE(section);
        std::vector<PictureText> texts;
        testing::AddProfileTexts(texts, *section);
        EXPECT_EQ(testing::Collisions(texts, std::nullopt), std::vector<std::string>{});
    }
}

// NOTE: a square hid the minus of "-36,43", the Nt axis and the squares struck "272,48" and
// "1393,15", the water level "2,00" stood on the axis, and both values of a boundary stood
// above its line. No text of a chart is crossed by a line or a mark, and each value of a
// boundary keeps the side the legend gives it, at every precision of the values.
TEST_P(ExamplePictures, NoLabelIsCrossedByALineOrAMarkAndEachKeepsItsSide) {
    for (const char separator : {',', '.'}) {
        const Example e = Calculated(GetParam(), separator);
        for (int precision = 0; precision <= 2; ++precision) {
            const ChartInput in = ChartInputOf(e.project, e.result, separator, precision);
            for (ChartKind kind : {ChartKind::Compression, ChartKind::Tension}) {
                const ChartLayout c = LayOutChart(kind, in);
                EXPECT_EQ(testing::MarkCollisions(c), std::vector<std::string>{})
                    << (kind == ChartKind::Compression ? "Nt" : "Nw") << ", precision "
                    << precision;
            }
        }
    }
}

// The boxes the layout keeps apart are never narrower than the texts the font draws.
TEST_P(ExamplePictures, TextBoxesAreAtLeastAsWideAsTheFontDrawsThem) {
    const Example e = Calculated(GetParam(), ',');
    const ChartInput in = ChartInputOf(e.project, e.result, ',', 2);
    const QFontMetrics metrics(PictureFont());
    std::vector<PictureText> texts;
    for (ChartKind kind : {ChartKind::Compression, ChartKind::Tension})
        for (const PictureText& t : testing::ChartTexts(LayOutChart(kind, in)))
            texts.push_back(t);
    testing::AddProfileTexts(texts,
                             *LayOutCrossSection(CrossSectionOf(e.project.layers, ',', true)));
    for (const PictureText& t : texts)
        EXPECT_GE(TextWidth(t.text), metrics.horizontalAdvance(QString::fromStdString(t.text)))
            << t.text;
    EXPECT_LE(metrics.height(), kTextHeight);
}

TEST_P(ExamplePictures, SavedForTheDocumentationWhenAsked) {
    const QString folder = qEnvironmentVariable("TERVANA_SCREENSHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "TERVANA_SCREENSHOTS is not set";
    QDir().mkpath(folder);
    const Example e = Calculated(GetParam(), ',');
    std::string stem = GetParam();
    stem = stem.substr(0, stem.size() - 4);
    for (const char* picture : {"przekroj", "pal-wciskany", "pal-wyciagany"}) {
        const QString path = folder + QStringLiteral("/%1-%2.png").arg(picture, stem.c_str());
        EXPECT_TRUE(Render(e, picture, ',').save(path)) << path.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, ExamplePictures,
                         ::testing::Values("dlugosc-dla-nosnosci.pal", "grupa-cfa-torf.pal",
                                           "pal-prefabrykowany-40.pal", "pal-wiercony-namul.pal",
                                           "pal-uzytkownika-poszerzony.pal",
                                           "prefabrykowany-poszerzony-nasyp.pal"));

TEST(ExamplePictures, GroupThroughPeatMovesTheNtAxisByItsNegativeFriction) {
    const Example e = Calculated("grupa-cfa-torf.pal", '.');
    const ChartInput in = ChartInputOf(e.project, e.result, '.', 2);
    double lo = 0;
    for (const GraphRow& g : in.graph)
        lo = std::min({lo, g.Nt.value_or(0.0), g.Nt2.value_or(0.0)});
    ASSERT_LT(lo, 0);
    const ChartLayout c = LayOutChart(ChartKind::Compression, in);
    EXPECT_EQ(c.axis.axisX, 100 + RoundPixel(-lo * c.axis.scale));
    EXPECT_GT(c.axis.axisX, 100);
    EXPECT_EQ(c.forceAxis.from.x, 100);
    EXPECT_TRUE(in.group);
    EXPECT_EQ(in.waterDepth, 1.2);
    EXPECT_EQ(in.headDepth, 1.5);
    EXPECT_EQ(in.capLength, 0.1);
}

}  // namespace
}  // namespace tervana
