// The Calc table as the detailed results window shows it: every computation level with the
// intermediate quantities, either of the pile (31 columns) or of the substitute foundation
// (25 columns). Values are formatted, never computed.
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "engine/calc_tables.h"

namespace tervana {

// One column of a detailed grid: the Calc field, the caption panel's symbol and unit, the
// hint, the decimals shown and the column width.
struct CalcColumn {
    OptD CalcRow::*field;
    const char* symbol;  // UTF-8; "γₘ" for the material factor
    const char* unit;
    const char* hint;
    int decimals;
};

class CalcTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class View { Pile, SubstituteFoundation };
    // Columns of the pile grid.
    enum PileColumn {
        Z,
        RzHz,
        Gm,
        Qrmax,
        Qr,
        Sp,
        Np,
        Qrmax2,
        Qr2,
        Sp2,
        Np2,
        Trmax,
        Tr,
        Ss,
        Ns,
        Nssum,
        Trwmax,
        Trw,
        Sw,
        Nw,
        Nwsum,
        Trnegmax,
        Trneg,
        Tn,
        Tnsum,
        Mn,
        SumR,
        M1,
        SumRw,
        M1w,
        M2,
        PileColumnCount
    };
    // Columns of the substitute-foundation grid.
    enum FoundationColumn {
        FzZ,
        FzRzHz,
        FzGm,
        FzQrmax,
        QrFz,
        FzSp,
        NpFz,
        FzQrmax2,
        Qr2Fz,
        FzSp2,
        Np2Fz,
        FzTrmax,
        FzTr,
        FzSs,
        NsFz,
        NssumFz,
        FzTrwmax,
        FzTrw,
        FzSw,
        NwFz,
        NwsumFz,
        FzTrnegmax,
        FzTrneg,
        TnFz,
        TnsumFz,
        FoundationColumnCount
    };

    CalcTableModel(View view, char separator, QObject* parent = nullptr);

    static const std::vector<CalcColumn>& columns(View view);
    // 40 for the pile grid, 50 for the substitute-foundation grid.
    static int columnWidth(View view);

    void setRows(std::vector<CalcRow> rows);
    const std::vector<CalcRow>& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Horizontal: the symbol over the unit in square brackets, the hint as tooltip.
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

private:
    View view_;
    char separator_;
    std::vector<CalcRow> rows_;
};

}  // namespace tervana
