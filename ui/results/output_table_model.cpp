/*
 * Turns a list of Output rows into a ten-column read-only table for a grid. Each row's colours
 * come from RowColoursOf. Column c takes its header, unit, tooltip and width from kColumns[c] and
 * its value from kFields[c], so the two arrays must keep the same order. setRows replaces rows and
 * precision with a model reset. setPrecision only repaints the existing cells.
 */
#include "ui/results/output_table_model.h"

#include <QBrush>
#include <QColor>

#include "ui/widgets/grid_text.h"

namespace tervana {

namespace {

struct ColumnInfo {
    const char* header;
    const char* unit;
    const char* hint;
    int width;
};

// Each entry's width is what columnWidth returns for that column. The header and unit become the
// two lines of the column's header.
const ColumnInfo kColumns[OutputTableModel::ColumnCount] = {
    {"Z", "[m ppt]", "Rzędna podstawy pala", 40},
    {"Lc", "[m]", "Długość całkowita pala (włączając odcinek pala w zwieńczeniu)", 40},
    {"Lg", "[m]", "Długość pala zagłębiona w gruncie (z pominięciem odcinka pala w zwieńczeniu)",
     40},
    {"Np", "[kN]", "Nośność podstawy pala", 45},
    {"Ns", "[kN]", "Nośność pobocznicy pala", 45},
    {"Tn", "[kN]", "Tarcie negatywne gruntu", 45},
    {"Nt", "[kN]", "Nośność na wciskanie pala pojedynczego", 45},
    {"Nw", "[kN]", "Nośność na wyciąganie pala pojedynczego", 45},
    {"Ntgr", "[kN]", "Nośność na wciskanie pala w grupie", 45},
    {"Nwgr", "[kN]", "Nośność na wyciąganie pala w grupie", 45},
};

// The field read for each column, in kColumns order. The column headed Lg reads OutputRow::L.
const OptD OutputRow::*const kFields[OutputTableModel::ColumnCount] = {
    &OutputRow::Z,  &OutputRow::Lc, &OutputRow::L,  &OutputRow::Np,   &OutputRow::Ns,
    &OutputRow::Tn, &OutputRow::Nt, &OutputRow::Nw, &OutputRow::Ntgr, &OutputRow::Nwgr,
};

// Splits a 0xRRGGBB value into its channels, e.g. 0xC00000 gives red 192, green 0, blue 0.
QColor Rgb(std::uint32_t c) {
    return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

}  // namespace

OutputTableModel::OutputTableModel(char separator, QObject* parent)
    : QAbstractTableModel(parent), separator_(separator) {}

void OutputTableModel::setRows(std::vector<OutputRow> rows, int precision) {
    // A reset is needed because the number of rows can change, which dataChanged cannot express.
    beginResetModel();
    rows_ = std::move(rows);
    precision_ = precision;
    endResetModel();
}

void OutputTableModel::setPrecision(int precision) {
    precision_ = precision;
    // Every capacity text depends on the precision, so all cells are reported changed. An empty
    // table is skipped, since index(-1, …) would be invalid.
    if (!rows_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

const OutputRow* OutputTableModel::row(int r) const {
    // Out-of-range rows give nullptr, which makes data return an empty value.
    return r >= 0 && r < rowCount() ? &rows_[static_cast<std::size_t>(r)] : nullptr;
}

int OutputTableModel::rowCount(const QModelIndex& parent) const {
    // A flat table: no index has child rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int OutputTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant OutputTableModel::data(const QModelIndex& index, int role) const {
    const OutputRow* r = row(index.row());
    if (!r || index.column() < 0 || index.column() >= ColumnCount)
        return {};
    switch (role) {
        case Qt::DisplayRole: {
            const OptD& v = r->*kFields[index.column()];
            // The lengths show the stored value as it is, the capacities the chosen precision.
            return index.column() <= L ? GeneralText(v, separator_)
                                       : FixedText(v, precision_, separator_);
        }
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        case Qt::ForegroundRole:
            return QBrush(Rgb(RowColoursOf(*r).text));
        case Qt::BackgroundRole: {
            const auto bg = RowColoursOf(*r).background;
            // Rows without a background colour return an empty value, so the view keeps its own
            // background.
            return bg ? QVariant(QBrush(Rgb(*bg))) : QVariant();
        }
        default:
            return {};
    }
}

QVariant OutputTableModel::headerData(int section, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    const ColumnInfo& c = kColumns[section];
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(c.header) + QLatin1Char('\n') + QString::fromUtf8(c.unit);
    if (role == Qt::ToolTipRole)
        return QString::fromUtf8(c.hint);
    return {};
}

int OutputTableModel::columnWidth(int column) {
    // Unknown columns get width 0 and no header.
    return column >= 0 && column < ColumnCount ? kColumns[column].width : 0;
}

}  // namespace tervana
