/*
 * Keeps one current pile length across several result grids. The object holds the listed Output
 * rows and an index into them, and filters key and mouse releases and wheel turns on every
 * attached QTableView. After a release it adopts the row the grid has moved to; on a wheel turn it
 * steps one row. It then selects that row in every attached grid and emits currentRowChanged.
 * setRows makes the last row current and clear leaves none, and grids detach themselves when
 * destroyed.
 */
#include "ui/results/current_length.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QTableView>
#include <QWheelEvent>
#include <algorithm>
#include <optional>

namespace tervana {

// Presses are ignored because the grid moves its own current index only while handling the event,
// so the new row can be read on release.
bool InputRefreshesRow(GridInput input) {
    return input == GridInput::KeyRelease || input == GridInput::MouseRelease ||
           input == GridInput::Wheel;
}

// With 5 rows and current 2, a negative delta gives 3 and a positive one gives 1. From row 4 a
// negative delta stays at 4, no current row gives 0, and a stale current of 9 is first pulled back
// to 4.
int RowAfterWheel(int current, int rowCount, int angleDelta) {
    if (rowCount <= 0)
        return -1;
    if (current < 0)
        return 0;
    const int row = std::min(current, rowCount - 1);
    if (angleDelta < 0 && row + 1 < rowCount)
        return row + 1;
    if (angleDelta > 0 && row > 0)
        return row - 1;
    return row;
}

CurrentLength::CurrentLength(QObject* parent) : QObject(parent) {}

void CurrentLength::setRows(std::vector<OutputRow> rows) {
    rows_ = std::move(rows);
    emit rowsChanged();
    setCurrentRow(rowCount() - 1);
}

void CurrentLength::clear() {
    rows_.clear();
    emit rowsChanged();
    setCurrentRow(-1);
}

const OutputRow* CurrentLength::current() const {
    return current_ >= 0 && current_ < rowCount() ? &rows_[static_cast<std::size_t>(current_)]
                                                  : nullptr;
}

void CurrentLength::setCurrentRow(int row) {
    // The clamp means -1 maps to row 0 whenever rows exist; only an empty list gives -1. The
    // signal is emitted even when the row has not changed.
    current_ = rows_.empty() ? -1 : std::clamp(row, 0, rowCount() - 1);
    showInGrids();
    emit currentRowChanged(current_);
}

void CurrentLength::wheel(int angleDelta) {
    if (angleDelta == 0)
        return;
    setCurrentRow(RowAfterWheel(current_, rowCount(), angleDelta));
}

// Both objects are filtered because mouse and wheel events reach the viewport while key events
// reach the grid itself.
void CurrentLength::attach(QTableView* grid) {
    QWidget* viewport = grid->viewport();
    grids_.push_back({grid, viewport});
    viewport->installEventFilter(this);
    grid->installEventFilter(this);
    // The viewport goes first, as a child, while the grid is half destroyed; from then on the
    // grid is neither shown in nor listened to.
    connect(viewport, &QObject::destroyed, this, &CurrentLength::detach);
    connect(grid, &QObject::destroyed, this, &CurrentLength::detach);
    showInGrids();
}

void CurrentLength::detach(const QObject* gone) {
    // Only addresses are compared, which is enough for an object that is already being destroyed.
    std::erase_if(grids_,
                  [gone](const Attached& a) { return a.grid == gone || a.viewport == gone; });
}

void CurrentLength::showInGrids() {
    // Selecting the row in a grid must not feed back as a move of the user's.
    showing_ = true;
    for (const Attached& attached : grids_) {
        QTableView* grid = attached.grid;
        if (!grid->model() || !grid->selectionModel())
            continue;
        // A grid whose own model has fewer rows than the current index gets its selection cleared
        // instead.
        if (current_ < 0 || current_ >= grid->model()->rowCount()) {
            grid->selectionModel()->clear();
            continue;
        }
        const QModelIndex at = grid->model()->index(current_, 0);
        grid->selectionModel()->setCurrentIndex(
            at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        grid->scrollTo(at);
    }
    showing_ = false;
}

namespace {

std::optional<GridInput> InputOf(const QEvent& event) {
    switch (event.type()) {
        case QEvent::KeyPress:
            return GridInput::KeyPress;
        case QEvent::KeyRelease:
            return GridInput::KeyRelease;
        case QEvent::MouseButtonPress:
            return GridInput::MousePress;
        case QEvent::MouseButtonRelease:
            return GridInput::MouseRelease;
        case QEvent::Wheel:
            return GridInput::Wheel;
        default:
            return std::nullopt;
    }
}

}  // namespace

bool CurrentLength::eventFilter(QObject* watched, QEvent* event) {
    QTableView* grid = nullptr;
    // An event on either the grid or its viewport is traced to the same grid.
    for (const Attached& a : grids_)
        if (watched == a.grid || watched == a.viewport)
            grid = a.grid;
    const std::optional<GridInput> input = InputOf(*event);
    // showing_ drops the selection events that showInGrids itself causes.
    if (!grid || showing_ || !input || !InputRefreshesRow(*input))
        return QObject::eventFilter(watched, event);
    if (*input == GridInput::Wheel) {
        wheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
        // The wheel event is consumed, so the grid steps one row instead of scrolling.
        event->accept();
        return true;
    }
    // The grid has moved its own current row already; the other views follow it.
    const QModelIndex at = grid->currentIndex();
    // An invalid current index keeps the present row but still reselects it in every grid.
    setCurrentRow(at.isValid() ? at.row() : current_);
    return QObject::eventFilter(watched, event);
}

}  // namespace tervana
