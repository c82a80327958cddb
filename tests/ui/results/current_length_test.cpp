// The one current pile length shared by the result grids: the wheel and key rules, and two
// grids that follow each other.
#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QKeyEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QWheelEvent>

#include "ui/results/current_length.h"

namespace tervana {
namespace {

struct WheelCase {
    int current, rows, delta, expected;
};

TEST(RowAfterWheel, MovesExactlyOneRowAndStopsAtTheEnds) {
    const WheelCase cases[] = {
        {0, 5, -120, 1},    // towards the user: one row down
        {3, 5, -360, 4},    // a fast turn is still one row
        {4, 5, -120, 4},    // the last row stays
        {2, 5, 120, 1},     // away from the user: one row up
        {0, 5, 120, 0},     // the first row stays
        {-1, 5, -120, 0},   // no current row yet: the first
        {-1, 0, -120, -1},  // no rows at all
        {7, 5, 120, 3},     // a row beyond the table counts as the last one
    };
    for (const WheelCase& c : cases)
        EXPECT_EQ(RowAfterWheel(c.current, c.rows, c.delta), c.expected)
            << c.current << " of " << c.rows << ", delta " << c.delta;
}

TEST(InputRefreshesRow, OnReleasesAndWheelOnly) {
    EXPECT_FALSE(InputRefreshesRow(GridInput::KeyPress));
    EXPECT_FALSE(InputRefreshesRow(GridInput::MousePress));
    EXPECT_TRUE(InputRefreshesRow(GridInput::KeyRelease));
    EXPECT_TRUE(InputRefreshesRow(GridInput::MouseRelease));
    EXPECT_TRUE(InputRefreshesRow(GridInput::Wheel));
}

// The refreshes the current length announced, with their rows.
struct Refreshes {
    std::vector<int> rows;
    explicit Refreshes(CurrentLength& c) {
        QObject::connect(&c, &CurrentLength::currentRowChanged,
                         [this](int row) { rows.push_back(row); });
    }
    int count() const { return static_cast<int>(rows.size()); }
    int last() const { return rows.back(); }
};

std::vector<OutputRow> Rows(int n) {
    std::vector<OutputRow> rows(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        rows[static_cast<std::size_t>(i)].Lc = 5.0 + i;
    return rows;
}

// A grid over as many rows as the current length has.
struct Grid {
    QStandardItemModel model;
    QTableView view;
    explicit Grid(int rows) : model(rows, 3) {
        view.setModel(&model);
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
        view.resize(200, 200);
        view.show();
    }
    int selectedRow() const { return view.currentIndex().row(); }
    void wheel(int delta) {
        QWheelEvent e(QPointF(10, 10), view.mapToGlobal(QPoint(10, 10)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &e);
    }
    void keyUp(int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&view, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(&view, &release);
    }
};

TEST(CurrentLength, ACalculationMakesTheLongestPileCurrentEverywhere) {
    CurrentLength current;
    Grid a(4), b(4);
    current.attach(&a.view);
    current.attach(&b.view);
    Refreshes refreshed(current);
    current.setRows(Rows(4));
    EXPECT_EQ(current.currentRow(), 3);
    EXPECT_EQ(*current.current()->Lc, 8.0);
    EXPECT_EQ(a.selectedRow(), 3);
    EXPECT_EQ(b.selectedRow(), 3);
    EXPECT_EQ(refreshed.count(), 1);

    current.clear();
    EXPECT_EQ(current.current(), nullptr);
    EXPECT_EQ(refreshed.count(), 2);
    EXPECT_EQ(refreshed.last(), -1);
}

TEST(CurrentLength, AWheelStepOnTheLastRowStaysThereAndStillRefreshes) {
    CurrentLength current;
    Grid grid(4);
    current.attach(&grid.view);
    current.setRows(Rows(4));
    Refreshes refreshed(current);

    grid.wheel(-120);
    EXPECT_EQ(current.currentRow(), 3);
    EXPECT_EQ(grid.selectedRow(), 3);
    EXPECT_EQ(refreshed.count(), 1);

    grid.wheel(120);
    EXPECT_EQ(current.currentRow(), 2);
    EXPECT_EQ(grid.selectedRow(), 2);
    EXPECT_EQ(refreshed.count(), 2);
}

TEST(CurrentLength, AnArrowKeyInOneGridMovesTheOtherOnRelease) {
    CurrentLength current;
    Grid a(4), b(4);
    current.attach(&a.view);
    current.attach(&b.view);
    current.setRows(Rows(4));
    a.view.setFocus();
    Refreshes refreshed(current);

    a.keyUp(Qt::Key_Up);
    EXPECT_EQ(current.currentRow(), 2);
    EXPECT_EQ(b.selectedRow(), 2);
    EXPECT_EQ(refreshed.count(), 1);

    // A key that moves nothing still refreshes, for the same row.
    a.keyUp(Qt::Key_Shift);
    EXPECT_EQ(refreshed.count(), 2);
    EXPECT_EQ(refreshed.last(), 2);
}

// The results page destroys its grid before the commands that own the current length; the
// length must stop touching the grid as soon as its destruction begins (the undefined
// behaviour sanitizer reports a call into the half-destroyed grid).
TEST(CurrentLength, OutlivesAGridDestroyedFirst) {
    CurrentLength current;
    auto grid = std::make_unique<Grid>(4);
    Grid other(4);
    current.attach(&grid->view);
    current.attach(&other.view);
    current.setRows(Rows(4));
    grid->view.setFocus();
    grid.reset();

    current.setCurrentRow(1);
    EXPECT_EQ(other.selectedRow(), 1);
    other.keyUp(Qt::Key_Up);
    EXPECT_EQ(current.currentRow(), 0);
}

}  // namespace
}  // namespace tervana
