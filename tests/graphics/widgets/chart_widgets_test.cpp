// The picture widgets of the right-hand pages: the cross-section following the layers, the
// charts following the current length, and the mouse press that picks a length.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <cmath>

#include "engine/calculation.h"
#include "engine/numbers.h"
#include "engine/soil_catalogue.h"
#include "files/project_document.h"
#include "graphics/picture_items.h"
#include "ui/results/chart_widgets.h"

namespace tervana {
namespace {

Project OneLayer(const char* name, std::optional<double> h) {
    Project p = NewProjectAtStartup(0.9, true);
    p.layers[0].Nazwa = name;
    p.layers[0].H = h;
    p.layers[0].IDIL = 0.45;
    return p;
}

std::uint32_t PixelOf(QWidget* w, int x, int y) {
    return w->grab().toImage().pixel(x, y) & 0xFFFFFF;
}

// The rows a chart's presses picked, in order.
std::vector<int> Picked(CapacityChartWidget& chart, const std::function<void()>& presses) {
    std::vector<int> rows;
    const auto connection = QObject::connect(&chart, &CapacityChartWidget::lengthPicked,
                                             [&](int row) { rows.push_back(row); });
    presses();
    QObject::disconnect(connection);
    return rows;
}

void Press(QWidget* w, int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(x, y), w->mapToGlobal(QPointF(x, y)), button,
                  button, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

TEST(CrossSectionWidget, FollowsTheLayersAndKeepsThePictureUntilTheLastHasADepth) {
    CrossSectionWidget w(',');
    w.resize(440, 600);
    w.show();
    EXPECT_EQ(w.title(), QStringLiteral(" Przekrój geotechniczny "));
    w.redraw(OneLayer("Piasek drobny", 12.0));
    ASSERT_TRUE(w.shown());
    EXPECT_EQ(w.shown()->layers.size(), 1u);
    const std::uint32_t sand = SoilColour(SoilFileCode("Piasek drobny"), 0);
    EXPECT_EQ(PixelOf(w.canvas(), 300, 300), sand);

    Project typing = OneLayer("Piasek drobny", 12.0);
    AppendLayer(typing);  // a new layer without its depth yet
    w.redraw(typing);
    EXPECT_EQ(w.shown()->layers.size(), 1u);  // the picture keeps what it shows

    typing.layers[1].H = 15.0;
    typing.layers[1].Nazwa = "Glina";
    w.redraw(typing);
    EXPECT_EQ(w.shown()->layers.size(), 2u);
    EXPECT_EQ(PixelOf(w.canvas(), 300, 490), SoilColour(SoilFileCode("Glina"), 0));

    w.clear();
    EXPECT_FALSE(w.shown());
    EXPECT_EQ(PixelOf(w.canvas(), 300, 300), 0xFFFFFFu);
}

struct Calculated {
    Project project;
    CalculationResult result;
};

Calculated Example(const char* file) {
    Calculated c;
    c.project = OpenProjectFile(std::string(TERVANA_EXAMPLES_DIR) + "/" + file,
                                NewProjectAtStartup(0.9, true), ',')
                    .project;
    CalculationOutcome outcome = Calculate(c.project, ',');
    EXPECT_TRUE(outcome.ran);
    c.result = std::move(outcome.result);
    return c;
}

std::vector<OutputRow> Listed(const CalculationResult& r) {
    std::vector<OutputRow> rows;
    for (const OutputRow& o : r.output)
        if (o.visible)
            rows.push_back(o);
    return rows;
}

class ChartWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (CapacityChartWidget* w : {&compression, &tension}) {
            w->resize(440, 620);
            w->show();
        }
    }
    CapacityChartWidget compression{ChartKind::Compression, ','};
    CapacityChartWidget tension{ChartKind::Tension, ','};
};

TEST_F(ChartWidgetTest, ShowsTheLastLengthWithItsReadoutsAndGroupReadoutsOnlyForAGroup) {
    const Calculated single = Example("pal-prefabrykowany-40.pal");
    const std::vector<OutputRow> rows = Listed(single.result);
    compression.showCalculation(single.project, single.result, 2);
    ASSERT_EQ(compression.currentRow(), static_cast<int>(rows.size()) - 1);
    const auto values = compression.readoutValues();
    ASSERT_EQ(values.size(), 6u);                                    // Lc, Np, Ns, Tn, Nt, Ntgr
    EXPECT_EQ(values[0]->text(), QString::number(*rows.back().Lc));  // whole metres: "14"
    EXPECT_EQ(values[4]->text().toStdString(), FormatNumber(2, *rows.back().Nt, ','));
    EXPECT_FALSE(values[5]->isVisible());
    EXPECT_TRUE(values[4]->isVisible());

    const Calculated group = Example("grupa-cfa-torf.pal");
    tension.showCalculation(group.project, group.result, 1);
    const auto t = tension.readoutValues();
    ASSERT_EQ(t.size(), 3u);  // Lc, Nw, Nwgr
    EXPECT_TRUE(t[2]->isVisible());
    EXPECT_EQ(t[1]->text().toStdString(), FormatNumber(1, *Listed(group.result).back().Nw, ','));
    tension.setPrecision(3);
    EXPECT_EQ(t[1]->text().toStdString(), FormatNumber(3, *Listed(group.result).back().Nw, ','));
}

TEST_F(ChartWidgetTest, PressFifteenPixelsBelowTheTopPicksTheFirstLengthAndTheBottomTheLast) {
    const Calculated c = Example("grupa-cfa-torf.pal");
    const int last = static_cast<int>(Listed(c.result).size()) - 1;
    for (CapacityChartWidget* w : {&compression, &tension}) {
        w->showCalculation(c.project, c.result, 2);
        // The picture fills the widget, at whatever scale its size gives.
        const double s = w->canvas()->pictureScale();
        const auto at = [s](int pictureY) { return static_cast<int>(std::lround(pictureY * s)); };
        const std::vector<int> picked = Picked(*w, [&] {
            Press(w->canvas(), 200, at(15));
            Press(w->canvas(), 5, at(539), Qt::RightButton);
        });
        EXPECT_EQ(picked, (std::vector<int>{0, last}));
        // The owner makes the row current; the marker and readouts follow.
        w->setCurrentRow(0);
        EXPECT_EQ(w->currentRow(), 0);
        EXPECT_EQ(w->readoutValues()[0]->text(), QStringLiteral("1"));
    }
}

TEST_F(ChartWidgetTest, PressOnASquarePicksItsLengthAlsoOnAPictureScaledDown) {
    const Calculated c = Example("pal-prefabrykowany-40.pal");
    compression.showCalculation(c.project, c.result, 2);
    const ChartLayout layout = LayOutChart(ChartKind::Compression, *compression.shown());
    for (QSize size : {QSize(440, 620), QSize(330, 460)}) {
        compression.resize(size);
        QApplication::processEvents();
        const double s = compression.canvas()->pictureScale();
        EXPECT_EQ(s < 1.0, size.width() < 420) << s;
        std::vector<int> expected, clicked;
        for (std::size_t i = 0; i < layout.squares.size(); ++i) {
            expected.push_back(static_cast<int>(i));
            const int y = static_cast<int>(std::lround(layout.squares[i].centre.y * s));
            clicked.push_back(
                Picked(compression, [&] { Press(compression.canvas(), 10, y); }).at(0));
        }
        EXPECT_EQ(clicked, expected) << "scale " << s;
    }
}

TEST_F(ChartWidgetTest, MarkerFollowsTheCurrentRowAndNoRowHidesIt) {
    const Calculated c = Example("pal-prefabrykowany-40.pal");
    compression.showCalculation(c.project, c.result, 2);
    const ChartLayout layout = LayOutChart(ChartKind::Compression, *compression.shown());
    // The pile body runs from the cap level down to the base of the current length.
    const int below = layout.yHead + 30;
    EXPECT_EQ(PixelOf(compression.canvas(), 50, below), colours::kMarkerPileFill);
    compression.setCurrentRow(-1);
    EXPECT_NE(PixelOf(compression.canvas(), 50, below), colours::kMarkerPileFill);
    for (QLabel* v : compression.readoutValues())
        EXPECT_TRUE(v->text().isEmpty());
}

TEST_F(ChartWidgetTest, ResetClearsThePictureAndIgnoresPresses) {
    const Calculated c = Example("pal-prefabrykowany-40.pal");
    compression.showCalculation(c.project, c.result, 2);
    compression.clear();
    EXPECT_FALSE(compression.shown());
    EXPECT_EQ(compression.currentRow(), -1);
    const QImage image = compression.canvas()->grab().toImage();
    for (int y = 0; y < 540; y += 20)
        EXPECT_EQ(image.pixel(200, y) & 0xFFFFFF, 0xFFFFFFu) << y;
    EXPECT_TRUE(Picked(compression, [&] { Press(compression.canvas(), 200, 100); }).empty());
}

// With TERVANA_SCREENSHOTS naming a folder, the three boxes of the group example as the pages
// show them (picture, marker and readouts) are saved there.
TEST_F(ChartWidgetTest, BoxesOfTheGroupExampleSavedWhenAsked) {
    const QString folder = qEnvironmentVariable("TERVANA_SCREENSHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "TERVANA_SCREENSHOTS is not set";
    QDir().mkpath(folder);
    const Calculated c = Example("grupa-cfa-torf.pal");
    CrossSectionWidget section(',');
    section.resize(440, 620);
    section.show();
    section.redraw(c.project);
    compression.showCalculation(c.project, c.result, 2);
    tension.showCalculation(c.project, c.result, 2);
    compression.setCurrentRow(8);
    tension.setCurrentRow(8);
    QApplication::processEvents();
    EXPECT_TRUE(section.grab().save(folder + "/strona-podloze-gruntowe.png"));
    EXPECT_TRUE(compression.grab().save(folder + "/strona-pal-wciskany.png"));
    EXPECT_TRUE(tension.grab().save(folder + "/strona-pal-wyciagany.png"));
}

}  // namespace
}  // namespace tervana
