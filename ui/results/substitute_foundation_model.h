// The listed Output rows as the substitute-foundation grid shows them: the group capacity of
// one pile and of the whole group against the capacity of the substitute foundation.
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "engine/calc_tables.h"

namespace tervana {

class SubstituteFoundationModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Z, Lc, Ntgr, Nwgr, NNtgr, NtFz, NNwgr, NwFz, ColumnCount };

    SubstituteFoundationModel(char separator, QObject* parent = nullptr);

    // `precision` decimals for the capacities; Z and Lc show the stored value.
    void setRows(std::vector<OutputRow> rows);
    void setPrecision(int precision);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

    static int columnWidth(int column);

private:
    char separator_;
    int precision_ = 2;
    std::vector<OutputRow> rows_;
};

}  // namespace tervana
