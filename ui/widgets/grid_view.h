// The table view every grid of the program is built on.
#pragma once

#include <QTableView>

namespace tervana {

// NOTE: the view's own keyboard search is off. A character it took as a search moved the
// current cell to the next row whose text starts with it before an editor opened, so that a
// value typed into one layer landed in another; a read-only grid has nothing to search for.
class GridView : public QTableView {
public:
    using QTableView::QTableView;
    void keyboardSearch(const QString&) override {}
};

}  // namespace tervana
