// The one current pile length of the results: the row of the listed Output table that the
// results grid, the substitute-foundation grid and the capacity charts all show as selected.
// Moving it in one view moves it in all, and every move (or key or button release in a grid)
// runs the row refresh: verdict line, chart marker and pile drawing link.
#pragma once

#include <QObject>
#include <vector>

#include "engine/calc_tables.h"

class QTableView;

namespace tervana {

// What a grid does with the events that move its current row.
enum class GridInput { KeyPress, KeyRelease, MousePress, MouseRelease, Wheel };

// The row refresh runs on key release, mouse-button release and after each wheel step; a
// press only moves the row as the grid does by itself.
bool InputRefreshesRow(GridInput input);

// The row after one wheel step: exactly one row down for a turn towards the user (negative
// delta), one up for a turn away, never past the first or last row; no row stays no row.
int RowAfterWheel(int current, int rowCount, int angleDelta);

class CurrentLength : public QObject {
    Q_OBJECT
public:
    explicit CurrentLength(QObject* parent = nullptr);

    // The listed rows of a calculation; the last one (the longest pile) becomes current and
    // the refresh runs.
    void setRows(std::vector<OutputRow> rows);
    // No rows, no current row (the new-project reset).
    void clear();

    const std::vector<OutputRow>& rows() const { return rows_; }
    int rowCount() const { return static_cast<int>(rows_.size()); }
    // -1 when there is none.
    int currentRow() const { return current_; }
    const OutputRow* current() const;

    // Makes `row` current (kept within the rows) and runs the refresh, also when the row
    // stays the same.
    void setCurrentRow(int row);
    // One wheel step, then the refresh for the row that has become current.
    void wheel(int angleDelta);

    // A grid over the same rows (row r of its model is row r here) follows the current row,
    // and its keys, clicks and wheel move it by the rules above. The wheel no longer
    // scrolls the grid.
    void attach(QTableView* grid);

signals:
    // New rows (a calculation or the reset); currentRowChanged follows.
    void rowsChanged();
    // The refresh: emitted after every move, with the current row (-1 when none).
    void currentRowChanged(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showInGrids();

    std::vector<OutputRow> rows_;
    int current_ = -1;
    // NOTE: the viewport is kept beside its grid so that the event filter identifies both by
    // address alone: while a grid is being destroyed its viewport still gets events, and
    // calling the half-destroyed grid's viewport() then is undefined.
    struct Attached {
        QTableView* grid;
        QObject* viewport;
    };
    void detach(const QObject* gone);

    std::vector<Attached> grids_;
    bool showing_ = false;
};

}  // namespace tervana
