// The Output table as the results grid shows it: one row per listed pile length with Z, Lc,
// Lg, Np, Ns, Tn, Nt, Nw, Ntgr, Nwgr, coloured by the grades of the normative conditions.
#pragma once

#include <QAbstractTableModel>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/calc_tables.h"
#include "engine/length_verdict.h"

namespace tervana {

class OutputTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Z, Lc, L, Np, Ns, Tn, Nt, Nw, Ntgr, Nwgr, ColumnCount };

    OutputTableModel(char separator, QObject* parent = nullptr);

    // The rows the length selection kept, in order; `precision` decimals for the capacities.
    void setRows(std::vector<OutputRow> rows, int precision);
    const OutputRow* row(int r) const;
    void setPrecision(int precision);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

    // Width of each column in the grid.
    static int columnWidth(int column);

private:
    char separator_;
    int precision_ = 2;
    std::vector<OutputRow> rows_;
};

}  // namespace tervana
