// Column widths of the read-only result grids: the program's own width of each column, or
// more where the font of this desktop needs more room, so that no number or caption is cut.
#pragma once

#include <functional>

class QTableView;

namespace tervana {

// Each column gets at least `least(column)` pixels and at least what its caption panel and
// its widest cell need. Call it again after new rows.
void FitColumnWidths(QTableView* grid, const std::function<int(int column)>& least);

}  // namespace tervana
