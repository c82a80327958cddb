// A calculation from the window: the button on the page "Obliczenia" on an example project,
// the results grid and the verdict line; and the conversion errors that stop the command.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTableView>
#include <cstdint>
#include <cstdlib>
#include <set>

#include "engine/numbers.h"
#include "tests/ui/main_window_fixture.h"
#include "ui/dialogs/missing_data_window.h"
#include "ui/results/output_table_model.h"
#include "ui/results/results_panel.h"

namespace tervana {
namespace {

using WindowCalculation = MainWindowTest;

int VisibleRows(const CalculationResult& r) {
    return static_cast<int>(std::count_if(r.output.begin(), r.output.end(),
                                          [](const OutputRow& o) { return o.visible; }));
}

const OutputRow& LastVisible(const CalculationResult& r) {
    auto it = std::find_if(r.output.rbegin(), r.output.rend(),
                           [](const OutputRow& o) { return o.visible; });
    return *it;
}

TEST_P(WindowCalculation, AnExampleFillsTheResultsGridAndTheVerdictOfTheLongestPile) {
    ASSERT_TRUE(w().openFromCommandLine(example("pal-prefabrykowany-40.pal")));
    w().notebook()->setCurrentIndex(MainWindow::Obliczenia);
    find<QPushButton>("BitBtn2")->click();

    const CalculationResult& r = w().result();
    ASSERT_GT(VisibleRows(r), 0);
    auto* grid = find<QTableView>("DBGrid3");
    EXPECT_TRUE(grid->isVisible());
    EXPECT_EQ(grid->model()->rowCount(), VisibleRows(r));
    EXPECT_EQ(grid->currentIndex().row(), grid->model()->rowCount() - 1);
    EXPECT_EQ(w().notebook()->currentIndex(), MainWindow::Wyniki);
    EXPECT_EQ(w().rightPages()->currentIndex(), MainWindow::CompressionChart);
    // A single pile: the group columns are not shown.
    EXPECT_TRUE(grid->isColumnHidden(OutputTableModel::Ntgr));
    EXPECT_FALSE(find<QGroupBox>("ComparisonBox")->isVisible());

    const OutputRow& last = LastVisible(r);
    const QString sep(QChar::fromLatin1(GetParam()));
    const QString nt =
        grid->model()->index(grid->model()->rowCount() - 1, OutputTableModel::Nt).data().toString();
    EXPECT_EQ(nt.toStdString(), FormatNumber(2, *last.Nt, GetParam()));

    // The deepest pile of this profile stands in the dense sand with a correct embedment, but
    // the profile ends 0.60 m below its base, less than 5·D': not recommended.
    EXPECT_TRUE(find<QGroupBox>("AnalysisBox")->isVisible());
    EXPECT_EQ(last.Warunek, 1);
    EXPECT_EQ(last.Warunek2, 1);
    EXPECT_EQ(find<QLabel>("VerdictLine")->text().toStdString(),
              "NIEZALECANA DŁUGOŚĆ PALA L=" + FormatNumber(2, 14.0, GetParam()) + " m");
    EXPECT_EQ(find<QLabel>("Uwaga")->text().toStdString(), last.Uwaga.value_or(""));

    // Moving up one row brings that row's verdict.
    grid->setCurrentIndex(grid->model()->index(0, 0));
    const OutputRow* first = w().resultsPanel()->model()->row(0);
    EXPECT_NE(find<QLabel>("VerdictLine")
                  ->text()
                  .toStdString()
                  .find("L=" + FormatNumber(2, *first->Lc, GetParam()) + " m"),
              std::string::npos);
}

TEST_P(WindowCalculation, ARunWithoutTheAnalysisHidesTheAnalysisBox) {
    ASSERT_TRUE(w().openFromCommandLine(example("pal-prefabrykowany-40.pal")));
    w().calculate();
    EXPECT_TRUE(find<QGroupBox>("AnalysisBox")->isVisible());
    w().notebook()->setCurrentIndex(MainWindow::Obliczenia);
    find<QCheckBox>("CheckBox3")->click();
    ASSERT_FALSE(w().project().loadCapacityAnalysis);
    find<QPushButton>("BitBtn2")->click();
    EXPECT_FALSE(find<QGroupBox>("AnalysisBox")->isVisible());
    EXPECT_TRUE(find<QTableView>("DBGrid3")->isVisible());
}

TEST_P(WindowCalculation, RefusedInputIsListedAndThePreviousResultsStay) {
    ASSERT_TRUE(w().openFromCommandLine(example("pal-prefabrykowany-40.pal")));
    w().calculate();
    const int rows = find<QTableView>("DBGrid3")->model()->rowCount();
    ASSERT_GT(rows, 0);

    w().project().pileHeadZ.clear();
    w().calculate();
    EXPECT_TRUE(w().missingDataWindow()->messages().contains(
        QStringLiteral("Określ rzędną spodu zwieńczenia pala.")));
    EXPECT_EQ(w().missingDataWindow()->windowTitle(), QStringLiteral("Niepełne dane"));
    EXPECT_EQ(find<QTableView>("DBGrid3")->model()->rowCount(), rows);
    w().missingDataWindow()->close();

    // A bottom above the one before: wrong data, named by its layer, under its own title.
    w().project().pileHeadZ = std::string("1") + GetParam() + "50";
    w().project().layers[2].H = 1.0;
    w().calculate();
    EXPECT_EQ(w().missingDataWindow()->windowTitle(), QStringLiteral("Błędne dane"));
    EXPECT_TRUE(w().missingDataWindow()->messages().first().startsWith(
        QStringLiteral("Warstwa gruntu nr 3: błędna rzędna spągu warstwy Z=1")))
        << w().missingDataWindow()->messages().join('\n').toStdString();
    w().missingDataWindow()->close();
}

TEST_P(WindowCalculation, ANumberThatCannotBeReadIsNamedAndTheCommandStops) {
    ASSERT_TRUE(w().openFromCommandLine(example("pal-prefabrykowany-40.pal")));
    w().calculate();
    const int rows = find<QTableView>("DBGrid3")->model()->rowCount();
    const Project before = w().project();
    const std::string sep(1, GetParam());
    const struct {
        std::string Project::*field;
        std::string text;
    } cases[] = {
        {&Project::pileHeadZ, "1" + sep + sep + "5"},  // two separators
        {&Project::groundWaterZ, sep},                 // a lone separator
    };
    for (const auto& c : cases) {
        w().project() = before;
        w().project().*(c.field) = c.text;
        w().showProject();
        const QString text = messageBoxOf([&] { w().calculate(); });
        EXPECT_TRUE(text.contains(QString::fromStdString("„" + c.text + "”")))
            << text.toStdString();
        EXPECT_EQ(w().project().*(c.field), c.text);  // the user's text is kept
        EXPECT_EQ(w().project().layers.size(), before.layers.size());
        EXPECT_EQ(find<QTableView>("DBGrid3")->model()->rowCount(), rows);
    }
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, WindowCalculation, ::testing::Values('.', ','));

TEST(ResultRowColours, FollowTheTwoGradesOfTheRow) {
    const struct {
        std::optional<int> w, w2;
        ResultRowColours expected;
        bool unexplored = false;  // soil not investigated to 5·D' below the base
    } cases[] = {
        {1, 1, {0x000000, 0xC8C8C8}},
        {2, 3, {0x000000, 0xC8C8C8}},
        // Code 4 is code 2 with the weaker soil below taken: not recommended as well.
        {1, 4, {0x000000, 0xFFE7A3}},
        {1, 2, {0x000000, 0xFFE7A3}},
        {1, 1, {0x000000, 0xFFE7A3}, true},
        {0, 1, {0xFF0000, std::nullopt}},
        {0, 1, {0xFF0000, std::nullopt}, true},
        {1, 0, {0xFF0000, std::nullopt}},
        {-3, 2, {0xFF0000, std::nullopt}},
        {1, -2, {0xFF0000, std::nullopt}},
        {std::nullopt, 1, {0xFF0000, std::nullopt}},
    };
    for (const auto& c : cases) {
        OutputRow row;
        row.Warunek = c.w;
        row.Warunek2 = c.w2;
        if (c.unexplored)
            row.NierozpoznaneDo = 20.4;
        EXPECT_EQ(RowColoursOf(row), c.expected) << c.w.value_or(99) << "/" << c.w2.value_or(99);
    }
    // The two backgrounds differ in hue, not by a shade of grey the eye hardly tells apart.
    const auto channel = [](std::uint32_t rgb, int shift) { return int(rgb >> shift & 0xFF); };
    EXPECT_GE(std::abs(channel(kNotRecommendedRowBackground, 16) -
                       channel(kNotRecommendedRowBackground, 0)),
              64);
}

TEST(ResultRowColours, ReachTheGridThroughTheModel) {
    OutputTableModel model(',');
    OutputRow good, bad;
    good.Warunek = 1;
    good.Warunek2 = 2;
    good.Nt = 1234.5;
    bad.Warunek = 0;
    bad.Warunek2 = 1;
    model.setRows({good, bad}, 1);
    EXPECT_EQ(model.index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(),
              QColor(0xFF, 0xE7, 0xA3));
    EXPECT_EQ(model.index(0, 0).data(Qt::ForegroundRole).value<QBrush>().color(), Qt::black);
    EXPECT_FALSE(model.index(1, 3).data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(model.index(1, 3).data(Qt::ForegroundRole).value<QBrush>().color(),
              QColor(255, 0, 0));
    EXPECT_EQ(model.index(0, OutputTableModel::Nt).data().toString(), QStringLiteral("1234,5"));
}

}  // namespace
}  // namespace tervana

namespace tervana {
namespace {

// NOTE: the verdict's box grew and shrank with the texts of the row, and the results table
// moved under the pointer: two wrong clicks in a trial.
TEST_P(WindowCalculation, TheResultsTableStaysWhereItIsWhicheverRowIsCurrent) {
    for (const char* file : {"pal-prefabrykowany-40.pal", "grupa-cfa-torf.pal"}) {
        const char* example = file;
        ASSERT_TRUE(w().openFromCommandLine(MainWindowTest::example(file)));
        w().calculate();
        auto* grid = find<QTableView>("DBGrid3");
        auto* analysis = find<QGroupBox>("AnalysisBox");
        ASSERT_TRUE(analysis->isVisible()) << example;
        const int rows = grid->model()->rowCount();
        ASSERT_GT(rows, 3) << example;
        std::set<int> gridHeights, boxHeights;
        for (int r = 0; r < rows; ++r) {
            grid->setCurrentIndex(grid->model()->index(r, 0));
            QApplication::processEvents();
            gridHeights.insert(grid->height());
            boxHeights.insert(analysis->height());
        }
        EXPECT_EQ(gridHeights.size(), 1u) << example;
        EXPECT_EQ(boxHeights.size(), 1u) << example;
        // Every text of the box is read whole at that height.
        EXPECT_GE(analysis->height(), analysis->layout()->totalHeightForWidth(analysis->width()))
            << example;
    }
}

}  // namespace
}  // namespace tervana
