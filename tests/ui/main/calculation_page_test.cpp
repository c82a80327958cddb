// The page "Obliczenia": the completeness check on entering it, the normative grid with the
// values the user overrides, and the restore button.
#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <tuple>

#include "tests/ui/main_window_fixture.h"

namespace tervana {
namespace {

using CalculationPage = MainWindowTest;

// On a new project, entering the page hides the grid and lists one missing part per caption line.
TEST_P(CalculationPage, AnIncompleteProjectHidesTheGridAndListsWhatIsMissing) {
    w().notebook()->setCurrentIndex(MainWindow::Obliczenia);
    EXPECT_FALSE(find<QTableView>("DBGrid2")->isVisible());
    EXPECT_EQ(find<QLabel>("NormativeCaption")->text(),
              QStringLiteral("Nie określono występowania tarcia negatywnego gruntu.\n"
                             "Nie określono rodzaju i/lub technologii wykonania pala."));

    // After "Brak tarcia negatywnego" is picked, the friction line gives way to the
    // soil-parameters line, and the pile line stays.
    w().notebook()->setCurrentIndex(MainWindow::Dane);
    find<QRadioButton>("RadioButton9")->click();  // "Brak tarcia negatywnego"
    w().notebook()->setCurrentIndex(MainWindow::Obliczenia);
    EXPECT_EQ(find<QLabel>("NormativeCaption")->text(),
              QStringLiteral("Niepełne parametry gruntu.\n"
                             "Nie określono rodzaju i/lub technologii wykonania pala."));
}

// The example is complete: the grid shows, the caption names the parameters, and the restore
// button is hidden because nothing is overridden yet.
TEST_P(CalculationPage, AnOverriddenValueSurvivesTheRefreshUntilRestored) {
    ASSERT_TRUE(w().openFromCommandLine(example("pal-prefabrykowany-40.pal")));
    w().notebook()->setCurrentIndex(MainWindow::Obliczenia);
    auto* grid = find<QTableView>("DBGrid2");
    auto* restore = find<QPushButton>("RestoreButton");
    ASSERT_TRUE(grid->isVisible());
    EXPECT_EQ(find<QLabel>("NormativeCaption")->text(), QStringLiteral("Parametry gruntu i pala"));
    EXPECT_FALSE(restore->isVisible());
    // The normative Q and T of layer two are kept, to compare after the refresh and the restore.
    const double normativeQ = *w().project().layers[1].Q;
    const double normativeT = *w().project().layers[1].T;

    // Column 4 of row 1 is Q of layer two. Posting 2500 sets the value and the flag ZmianaQ to 1,
    // and that flag shows the restore button.
    grid->model()->setData(grid->model()->index(1, 4), QStringLiteral("2500"));
    EXPECT_EQ(w().project().layers[1].Q, 2500.0);
    EXPECT_EQ(w().project().layers[1].ZmianaQ, 1);
    EXPECT_TRUE(restore->isVisible());
    // The user's value stands apart from the normative ones: its own colours, bold, a hint.
    const auto looks = [grid](int row, int column) {
        // Each cell is compared by foreground, background, bold font and hint together.
        const QModelIndex i = grid->model()->index(row, column);
        return std::tuple{i.data(Qt::ForegroundRole), i.data(Qt::BackgroundRole),
                          i.data(Qt::FontRole).value<QFont>().bold(),
                          i.data(Qt::ToolTipRole).toString()};
    };
    const auto user = looks(1, 4);
    EXPECT_TRUE(std::get<0>(user).isValid() && std::get<1>(user).isValid());
    EXPECT_TRUE(std::get<2>(user));
    EXPECT_TRUE(std::get<3>(user).contains(QStringLiteral("użytkownika")));
    // The cells checked are the next column of the same row and the same column of the rows above
    // and below.
    for (const auto& [row, column] : {std::pair{1, 5}, {0, 4}, {2, 4}})
        EXPECT_NE(looks(row, column), user) << row << "," << column;
    // An unmarked cell carries no foreground at all, not merely another colour.
    EXPECT_FALSE(std::get<0>(looks(1, 5)).isValid());

    w().project().layers[1].T = 1.0;  // a value changed behind the page is recomputed
    w().notebook()->setCurrentIndex(MainWindow::Dane);
    w().notebook()->setCurrentIndex(MainWindow::Obliczenia);
    // The refresh on entering the page recomputes T back to its normative value but leaves the
    // flagged Q at 2500, in both the project and the grid.
    EXPECT_EQ(w().project().layers[1].Q, 2500.0);
    EXPECT_EQ(w().project().layers[1].T, normativeT);
    EXPECT_EQ(grid->model()->index(1, 4).data().toString(), QStringLiteral("2500"));

    // The restore puts the normative Q back, clears the flag, hides the button and removes the
    // cell's marking.
    restore->click();
    EXPECT_EQ(w().project().layers[1].Q, normativeQ);
    EXPECT_NE(w().project().layers[1].ZmianaQ, 1);
    EXPECT_FALSE(restore->isVisible());
    EXPECT_FALSE(std::get<0>(looks(1, 4)).isValid());
}

// The browser's grid takes the same looks from the module (web/tests/module_inputs): the cell
// saved as the user's (layer 3, q) bold dark blue on pale yellow with the hint, no other cell
// marked.
TEST_P(CalculationPage, ASavedOverrideIsTheOnlyCellMarkedAndItsLookIsTheRules) {
    // In this example only row 2, column 4 (q of layer three) is flagged.
    ASSERT_TRUE(w().openFromCommandLine(example("dlugosc-dla-nosnosci.pal")));
    w().notebook()->setCurrentIndex(MainWindow::Obliczenia);
    const QAbstractItemModel* model = find<QTableView>("DBGrid2")->model();
    ASSERT_EQ(model->rowCount(), 4);
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex i = model->index(row, column);
            const bool user = row == 2 && column == 4;
            // Every unmarked cell must give an empty QVariant for both colours and the hint, not a
            // default colour or an empty text.
            EXPECT_EQ(i.data(Qt::ForegroundRole), user ? QVariant(QColor(0, 0, 160)) : QVariant())
                << row << "," << column;
            EXPECT_EQ(i.data(Qt::BackgroundRole),
                      user ? QVariant(QColor(255, 242, 190)) : QVariant())
                << row << "," << column;
            EXPECT_EQ(i.data(Qt::FontRole).value<QFont>().bold(), user) << row << "," << column;
            EXPECT_EQ(i.data(Qt::ToolTipRole).toString(),
                      user ? QStringLiteral("Wartość wprowadzona przez użytkownika zamiast "
                                            "wartości normowej (przycisk „Przywróć wartości "
                                            "normowe parametrów” ją usuwa)")
                           : QString())
                << row << "," << column;
        }
}

// Column 3 of "DBGrid1" is the IDIL cell.
TEST_P(CalculationPage, ValuesTypedOnThePageDaneSetNoOverrideFlag) {
    ASSERT_TRUE(w().openFromCommandLine(example("pal-prefabrykowany-40.pal")));
    auto* layerGrid = find<QTableView>("DBGrid1");
    layerGrid->model()->setData(layerGrid->model()->index(0, 3), QStringLiteral("0"));
    // Absent flags count as 0, so a layer with exactly one flag at 1 makes the sum 1 and fails.
    for (const InputRow& r : w().project().layers)
        EXPECT_NE(r.ZmianaQ.value_or(0) + r.ZmianaT.value_or(0) + r.ZmianaGamma.value_or(0), 1);
    EXPECT_FALSE(find<QPushButton>("RestoreButton")->isVisible());
}

// Each test runs once with '.' and once with ','.
INSTANTIATE_TEST_SUITE_P(BothSeparators, CalculationPage, ::testing::Values('.', ','));

}  // namespace
}  // namespace tervana
