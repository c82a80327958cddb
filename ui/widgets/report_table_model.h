// A grid over a table of many calculations (reports/tables): the cells' texts, numbers to the
// right, failing rows in red.
#pragma once

#include <QAbstractTableModel>

#include "reports/tables/report_table.h"

namespace tervana {

class ReportTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setTable(ReportTable table);
    // Rows added at the end of a table of the same columns, while the rows before stay.
    void appendRows(std::vector<TableRow> rows);
    const ReportTable& table() const { return table_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    ReportTable table_;
};

}  // namespace tervana
