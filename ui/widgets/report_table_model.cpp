/*
 * Serves a ReportTable to Qt views. setTable replaces everything under a model reset, while
 * appendRows announces only the new rows, so views keep the rows already shown. data takes each
 * cell's text from its row and its alignment from its column.
 */
#include "ui/widgets/report_table_model.h"

#include <QBrush>
#include <QColor>

namespace tervana {

void ReportTableModel::setTable(ReportTable table) {
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
}

void ReportTableModel::appendRows(std::vector<TableRow> rows) {
    // Returns early on an empty batch, since beginInsertRows would otherwise get a last row below
    // its first.
    if (rows.empty())
        return;
    const int first = rowCount();
    // With 10 rows and 3 new, rows 10 to 12 are announced.
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    for (TableRow& row : rows)
        table_.rows.push_back(std::move(row));
    endInsertRows();
}

int ReportTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.rows.size());
}

int ReportTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.columns.size());
}

QVariant ReportTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const TableRow& row = table_.rows[static_cast<std::size_t>(index.row())];
    const auto column = static_cast<std::size_t>(index.column());
    // A row with fewer cells than there are columns shows blanks past its end.
    if (column >= row.cells.size())
        return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            // The tooltip repeats the text, so a cut value can still be read.
            return QString::fromStdString(row.cells[column].text);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(table_.columns[column].number
                                           ? Qt::AlignRight | Qt::AlignVCenter
                                           : Qt::AlignLeft | Qt::AlignVCenter);
        case Qt::ForegroundRole:
            // A failing row draws every cell in red; other rows keep the view's colour.
            return row.failing ? QBrush(QColor(255, 0, 0)) : QVariant();
        default:
            return {};
    }
}

QVariant ReportTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    // Row headers count from 1.
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < 0 || section >= columnCount())
        return {};
    // The unit under the name: a column is as wide as its values, not as its caption.
    QString caption =
        QString::fromStdString(table_.columns[static_cast<std::size_t>(section)].caption);
    const qsizetype unit = caption.lastIndexOf(QStringLiteral(" ["));
    // Only the last " [" is split, and never one at position 0: "Q [kN]" becomes "Q\n[kN]".
    if (unit > 0)
        caption[unit] = QLatin1Char('\n');
    return caption;
}

}  // namespace tervana
