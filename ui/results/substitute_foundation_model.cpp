/*
 * Presents the listed Output rows as a read-only eight-column table. Each column reads one
 * optional number from a row through a member pointer and formats it with the decimal separator
 * given at construction. The lengths Z and Lc print as stored, and the capacities at the current
 * precision, which defaults to 2. setRows replaces the rows with a full model reset, while
 * setPrecision only repaints the cells already there. The headers and the static column widths
 * come from the same column table.
 */
#include "ui/results/substitute_foundation_model.h"

#include "ui/widgets/grid_text.h"

namespace tervana {

namespace {

struct ColumnInfo {
    OptD OutputRow::*field;
    const char* symbol;
    const char* unit;
    const char* hint;
    int width;
};

// Entries must follow the order of the Column enum, because data, headerData and columnWidth index
// this array by column number; sizing it by ColumnCount makes an extra entry fail to compile.
const ColumnInfo kColumns[SubstituteFoundationModel::ColumnCount] = {
    {&OutputRow::Z, "Z", "[m ppt]", "Rzędna podstawy pala", 50},
    {&OutputRow::Lc, "Lc", "[m]", "Długość całkowita pala (włączając odcinek pala w zwieńczeniu)",
     50},
    {&OutputRow::Ntgr, "Ntgr", "[kN]", "Nośność na wciskanie pala w grupie", 50},
    {&OutputRow::Nwgr, "Nwgr", "[kN]", "Nośność na wyciąganie pala w grupie", 50},
    {&OutputRow::NNtgr, "n· Ntgr", "[kN]", "Nośność na wciskanie grupy pali", 65},
    {&OutputRow::NtFz, "NtFz", "[kN]", "Nośność na wciskanie fundamentu zastępczego", 65},
    {&OutputRow::NNwgr, "n· Nwgr", "[kN]", "Nośność na wyciąganie grupy pali", 65},
    {&OutputRow::NwFz, "NwFz", "[kN]", "Nośność na wyciąganie fundamentu zastępczego", 65},
};

}  // namespace

SubstituteFoundationModel::SubstituteFoundationModel(char separator, QObject* parent)
    : QAbstractTableModel(parent), separator_(separator) {}

void SubstituteFoundationModel::setRows(std::vector<OutputRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void SubstituteFoundationModel::setPrecision(int precision) {
    precision_ = precision;
    // The guard matters because with no rows the bottom-right index would be index(-1, 7), which
    // is invalid.
    if (!rows_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

int SubstituteFoundationModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int SubstituteFoundationModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SubstituteFoundationModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole) {
        const OptD& v =
            rows_[static_cast<std::size_t>(index.row())].*kColumns[index.column()].field;
        // The lengths show the stored value as it is, the capacities the chosen precision.
        return index.column() <= Lc ? GeneralText(v, separator_)
                                    : FixedText(v, precision_, separator_);
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

QVariant SubstituteFoundationModel::headerData(int section, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    const ColumnInfo& c = kColumns[section];
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(c.symbol) + QLatin1Char('\n') + QString::fromUtf8(c.unit);
    if (role == Qt::ToolTipRole)
        return QString::fromUtf8(c.hint);
    return {};
}

int SubstituteFoundationModel::columnWidth(int column) {
    // Out-of-range columns get 0 instead of reading past kColumns.
    return column >= 0 && column < ColumnCount ? kColumns[column].width : 0;
}

}  // namespace tervana
