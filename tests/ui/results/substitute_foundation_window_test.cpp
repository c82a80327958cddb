// The window "Analiza fundamentu zastępczego": the group figures of the calculation, the
// grid sharing the current length, and Uwaga4/Uwaga5 in the colour of their conditions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>

#include "engine/numbers.h"
#include "tests/ui/result_fixture.h"
#include "ui/results/current_length.h"
#include "ui/results/substitute_foundation_model.h"
#include "ui/results/substitute_foundation_window.h"

namespace tervana {
namespace {

using testing::Calculated;
using testing::Listed;

// A label counts as red only when its style sheet text contains the colour triple "255, 0, 0"; red
// written any other way in the style sheet would read here as not red.
bool IsRed(const QLabel* l) {
    return l->styleSheet().contains(QStringLiteral("255, 0, 0"));
}

// The inputs are consistent: with A = 3, B = 2 and d = 0.4, 2·2.4 + 2·3.4 = 11.6 and 2.4·3.4 =
// 8.16. The figures must come out with two decimals, while n stays a plain integer.
TEST(GroupFigures, ShowThePerimeterAndAreaOfTheRunWithTwoDecimals) {
    CalculationContext c;
    c.pile_count = 6;
    c.group_length = 3.0;
    c.group_width = 2.0;
    c.srednica = 0.4;
    c.fz_perimeter = 11.6;  // 2·(B+d) + 2·(A+d)
    c.fz_area = 8.16;       // (B+d)·(A+d)
    // The separator passed in is the one every figure is written with, so ',' turns 3.0 into
    // "3,00".
    const GroupFigures f = GroupFiguresOf(c, ',');
    EXPECT_EQ(f.n, QStringLiteral("6"));
    EXPECT_EQ(f.A, QStringLiteral("3,00"));
    EXPECT_EQ(f.B, QStringLiteral("2,00"));
    EXPECT_EQ(f.d, QStringLiteral("0,40"));
    EXPECT_EQ(f.L, QStringLiteral("11,60"));
    EXPECT_EQ(f.P, QStringLiteral("8,16"));
}

// The parameter is the decimal separator, and each test runs once for '.' and once for ','.
class FoundationWindow : public ::testing::TestWithParam<char> {};

TEST_P(FoundationWindow, ShowsTheGroupOfTheCalculationAndFollowsTheCurrentLength) {
    const auto group = Calculated("grupa-cfa-torf.pal", GetParam());
    const CalculationContext& c = group.result.context;
    CurrentLength current;
    SubstituteFoundationWindow w(GetParam(), &current);
    w.show();
    // The calculation is shown before any rows reach the current length, so the grid must pick up
    // rows that are set after the window is already shown.
    w.showCalculation(c, 2);
    current.setRows(Listed(group.result));

    // The figures are those the run computed with (A+d) and (B+d).
    const long double a = c.group_length + c.srednica, b = c.group_width + c.srednica;
    // The expected figures are worked out in long double from A+d and B+d, narrowed to double and
    // formatted to two places, so they must match what the window prints from the context.
    EXPECT_EQ(w.figure("L")->text().toStdString(),
              FormatNumber(2, static_cast<double>(2 * a + 2 * b), GetParam()));
    EXPECT_EQ(w.figure("P")->text().toStdString(),
              FormatNumber(2, static_cast<double>(a * b), GetParam()));
    EXPECT_EQ(w.figure("n")->text(), QString::number(c.pile_count));

    // Setting the rows leaves the last row current, so the grid's current index must be that last
    // row.
    QAbstractItemModel* m = w.grid()->model();
    ASSERT_EQ(m->rowCount(), current.rowCount());
    EXPECT_EQ(m->columnCount(), 8);
    EXPECT_EQ(w.grid()->currentIndex().row(), current.rowCount() - 1);
    // The header carries its unit on a second line, after a line break.
    EXPECT_EQ(m->headerData(SubstituteFoundationModel::NNtgr, Qt::Horizontal).toString(),
              QString::fromUtf8("n· Ntgr\n[kN]"));

    // Every row: the texts and colours of its conditions, as the row becomes current.
    for (int r = 0; r < current.rowCount(); ++r) {
        // Making row r current must refresh both condition labels and keep the grid row in step
        // with it.
        current.setCurrentRow(r);
        const OutputRow& row = *current.current();
        // A row without Uwaga4 shows an empty label. A missing Warunek4 or Warunek5 counts as 0,
        // so the label is not red.
        EXPECT_EQ(w.uwaga4()->text().toStdString(), row.Uwaga4.value_or(""));
        EXPECT_EQ(IsRed(w.uwaga4()), row.Warunek4.value_or(0) != 0) << r;
        EXPECT_EQ(IsRed(w.uwaga5()), row.Warunek5.value_or(0) != 0) << r;
        // NtFz is dereferenced, so every listed row of this example must carry it.
        EXPECT_EQ(m->index(r, SubstituteFoundationModel::NtFz).data().toString().toStdString(),
                  FormatNumber(2, *row.NtFz, GetParam()));
    }
}

// With at least two rows, the current last row is not the first one. The colours seen here
// therefore show that the window read the current row when it was built.
TEST_P(FoundationWindow, TakesTheColoursOfTheCurrentRowWhenItOpens) {
    const auto group = Calculated("grupa-cfa-torf.pal", GetParam());
    std::vector<OutputRow> rows = Listed(group.result);
    ASSERT_GE(rows.size(), 2u);
    rows.back().Warunek4 = 1;
    rows.back().Warunek5 = 0;
    CurrentLength current;
    current.setRows(rows);
    SubstituteFoundationWindow w(GetParam(), &current);  // created after the calculation
    EXPECT_TRUE(IsRed(w.uwaga4()));
    EXPECT_FALSE(IsRed(w.uwaga5()));
    EXPECT_EQ(w.grid()->currentIndex().row(), static_cast<int>(rows.size()) - 1);

    // Esc in the grid closes the window; the current length stays.
    w.show();
    // Esc is sent to the grid, not to the window, so the grid's key handling must close the window
    // without moving the current row.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w.grid(), &esc);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(current.currentRow(), static_cast<int>(rows.size()) - 1);
}

INSTANTIATE_TEST_SUITE_P(Separators, FoundationWindow, ::testing::Values('.', ','));

}  // namespace
}  // namespace tervana
