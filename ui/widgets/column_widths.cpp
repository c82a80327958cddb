#include "ui/widgets/column_widths.h"

#include <QHeaderView>
#include <QTableView>
#include <algorithm>

namespace tervana {

void FitColumnWidths(QTableView* grid, const std::function<int(int column)>& least) {
    if (!grid->model())
        return;
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
        // QTableView hides the public hint of the item view; ask the view as such.
        const QAbstractItemView* view = grid;
        const int needed =
            std::max(view->sizeHintForColumn(c), grid->horizontalHeader()->sectionSizeHint(c));
        grid->setColumnWidth(c, std::max(least(c), needed));
    }
}

}  // namespace tervana
