/*
 * A table model that shows the rows of a calculation as formatted text. The column list is fixed
 * by the View chosen at construction. Each CalcColumn holds a pointer to a CalcRow member, the
 * header symbol and unit, a tooltip hint and a decimal count. data() reads that member from the
 * requested row and formats it with FixedText and the model's separator, and headerData() builds
 * captions from the same entry. Rows are only replaced as a whole through setRows, which resets
 * the model, so views never see a partly updated table.
 */
#include "ui/results/calc_table_model.h"

#include "ui/widgets/grid_text.h"

namespace tervana {

namespace {

using R = CalcRow;

// Depths, the material factor and the group coefficients show 2 decimals, every unit
// resistance, technology coefficient and force 1.
const std::vector<CalcColumn>& pileColumns() {
    // The static local is built once, on the first call, and the returned reference stays valid
    // for the rest of the program. Entries keep the order of PileColumn because a column number is
    // used directly as the index into this vector. Captions do not always match field names: field
    // Ns shows as "Nsi", Nssum as "Ns", SumR as "Rt" and M1 as "m1t", so search by field when
    // changing a column.
    static const std::vector<CalcColumn> columns = {
        {&R::Z, "Z", "[m ppt]", "Rzędna podstawy pala", 2},
        {&R::RzHz, "RzHz", "[m ppt]", "Poziom interpolacji oporów q i t", 2},
        {&R::Gm, "γₘ", "[-]",
         "Współczynnik materiałowy dla wytrzymałości gruntu pod podstawą i na pobocznicy pala", 2},
        {&R::Qrmax, "qrmax", "[kPa]",
         "Jednostkowa, obliczeniowa, maksymalna wartość oporu gruntu pod podstawą pala", 1},
        {&R::Qr, "qr", "[kPa]",
         "Jednostkowa, obliczeniowa wartość oporu gruntu pod podstawą pala interpolowana od "
         "poziomu RzHz",
         1},
        {&R::Sp, "Sp", "[-]", "Współczynnik technologiczny", 1},
        {&R::Np, "Np", "[kN]", "Nośność podstawy pala", 1},
        {&R::Qrmax2, "qrmax2", "[kPa]",
         "Jednostkowa, obliczeniowa, maksymalna wartość oporu gruntu pod podstawą pala dla "
         "warstwy poniżej",
         1},
        {&R::Qr2, "qr2", "[kPa]",
         "Jednostkowa, obliczeniowa wartość oporu gruntu pod podstawą pala interpolowana od "
         "poziomu RzHz dla warstwy poniżej",
         1},
        {&R::Sp2, "Sp2", "[-]", "Współczynnik technologiczny dla warstwy poniżej", 1},
        {&R::Np2, "Np2", "[kN]", "Nośność podstawy pala dla warstwy poniżej", 1},
        {&R::Trmax, "trmax", "[kPa]",
         "Jednostkowa, obliczeniowa, maksymalna wartość oporu gruntu na pobocznicy pala", 1},
        {&R::Tr, "tr", "[kPa]",
         "Jednostkowa, obliczeniowa wartość oporu gruntu na pobocznicy pala interpolowana od "
         "poziomu RzHz",
         1},
        {&R::Ss, "Ss", "[-]", "Współczynnik technologiczny", 1},
        {&R::Ns, "Nsi", "[kN]", "Nośność pobocznicy pala wciskanego pomiędzy kolejnymi rzędnymi Z",
         1},
        {&R::Nssum, "Ns", "[kN]", "Nośność pobocznicy pala wciskanego", 1},
        {&R::Trwmax, "trwmax", "[kPa]",
         "Jednostkowa, obliczeniowa, maksymalna wartość oporu gruntu na pobocznicy pala", 1},
        {&R::Trw, "trw", "[kPa]",
         "Jednostkowa, obliczeniowa wartość oporu gruntu na pobocznicy pala interpolowana od "
         "poziomu RzHz",
         1},
        {&R::Sw, "Sw", "[-]", "Współczynnik technologiczny", 1},
        {&R::Nw, "Nswi", "[kN]",
         "Nośność pobocznicy pala wyciąganego pomiędzy kolejnymi rzędnymi Z", 1},
        {&R::Nwsum, "Nsw", "[kN]", "Nośność pobocznicy pala wyciąganego", 1},
        {&R::Trnegmax, "trnmax", "[kPa]",
         "Jednostkowa, obliczeniowa, maksymalna wartość tarcia negatywnego gruntu", 1},
        {&R::Trneg, "trn", "[kPa]",
         "Jednostkowa, obliczeniowa wartość tarcia negatywnego gruntu interpolowana od poziomu "
         "terenu",
         1},
        {&R::Tn, "Tni", "[kN]", "Wartość tarcia negatywnego pomiędzy kolejnymi rzędnymi Z", 1},
        {&R::Tnsum, "Tn", "[kN]", "Wartość tarcia negatywnego", 1},
        {&R::Mn, "mn", "[-]", "Współczynnik tarcia negatywnego dla pali w grupie", 2},
        {&R::SumR, "Rt", "[m]", "Promień strefy naprężeń dla pala wciskanego pracującego w grupie",
         2},
        {&R::M1, "m1t", "[-]", "Współczynnik redukcyjny dla pala wciskanego pracującego w grupie",
         2},
        {&R::SumRw, "Rw", "[m]",
         "Promień strefy naprężeń dla pala wyciąganego pracującego w grupie", 2},
        {&R::M1w, "m1w", "[-]", "Współczynnik redukcyjny dla pala wyciąganego pracującego w grupie",
         2},
        {&R::M2, "m2", "[-]",
         "Współczynnik korekcyjny dla pala pracującego w grupie wbijanego w piaski luźne", 2},
    };
    return columns;
}

// This list reuses the pile fields Z, RzHz, Gm, Qrmax, Sp, Trmax, Tr, Trw and Trneg, but captions
// Tr as "trFz", Trw as "trwFz" and Trneg as "trnFz". The capacities read the separate Fz fields.
// There are no group-coefficient columns, which leaves 25 entries in the order of
// FoundationColumn.
const std::vector<CalcColumn>& foundationColumns() {
    static const std::vector<CalcColumn> columns = {
        {&R::Z, "Z", "[m ppt]", "Rzędna podstawy pala", 2},
        {&R::RzHz, "RzHz", "[m ppt]", "Poziom interpolacji oporów q i t", 2},
        {&R::Gm, "γₘ", "[-]",
         "Współczynnik materiałowy dla wytrzymałości gruntu pod podstawą i na pobocznicy "
         "fundamentu zastępczego",
         2},
        {&R::Qrmax, "qrmax", "[kPa]",
         "Jednostkowa, obliczeniowa, maksymalna wartość oporu gruntu pod podstawą fundamentu "
         "zastępczego",
         1},
        {&R::QrFz, "qrFz", "[kPa]",
         "Jednostkowa, obliczeniowa wartość oporu gruntu pod podstawą fundamentu zastępczego "
         "interpolowana od poziomu RzHz",
         1},
        {&R::Sp, "Sp", "[-]", "Współczynnik technologiczny", 1},
        {&R::NpFz, "NpFz", "[kN]", "Nośność podstawy fundamentu zastępczego", 1},
        {&R::Qrmax2, "qrmax2", "[kPa]",
         "Jednostkowa, obliczeniowa, maksymalna wartość oporu gruntu pod podstawą fundamentu "
         "zastępczego dla warstwy poniżej",
         1},
        {&R::Qr2Fz, "qr2Fz", "[kPa]",
         "Jednostkowa, obliczeniowa wartość oporu gruntu pod podstawą fundamentu zastępczego "
         "interpolowana od poziomu RzHz dla warstwy poniżej",
         1},
        {&R::Sp2, "Sp2", "[-]", "Współczynnik technologiczny dla warstwy poniżej", 1},
        {&R::Np2Fz, "Np2Fz", "[kN]", "Nośność fundamentu zastępczego dla warstwy poniżej", 1},
        {&R::Trmax, "trmax", "[kPa]",
         "Jednostkowa, obliczeniowa, maksymalna wartość oporu gruntu na pobocznicy fundamentu "
         "zastępczego",
         1},
        {&R::Tr, "trFz", "[kPa]",
         "Jednostkowa, obliczeniowa wartość oporu gruntu na pobocznicy fundamentu zastępczego "
         "interpolowana od poziomu RzHz",
         1},
        {&R::Ss, "Ss", "[-]", "Współczynnik technologiczny", 1},
        {&R::NsFz, "NsiFz", "[kN]",
         "Nośność pobocznicy fundamentu zastępczego wciskanego pomiędzy kolejnymi rzędnymi Z", 1},
        {&R::NssumFz, "NsFz", "[kN]", "Nośność pobocznicy fundamentu zastępczego wciskanego", 1},
        {&R::Trwmax, "trwmax", "[kPa]",
         "Jednostkowa, obliczeniowa, maksymalna wartość oporu gruntu na pobocznicy fundamentu "
         "zastępczego",
         1},
        {&R::Trw, "trwFz", "[kPa]",
         "Jednostkowa, obliczeniowa wartość oporu gruntu na pobocznicy fundamentu zastępczego "
         "interpolowana od poziomu RzHz",
         1},
        {&R::Sw, "Sw", "[-]", "Współczynnik technologiczny", 1},
        {&R::NwFz, "NswiFz", "[kN]",
         "Nośność fundamentu zastępczego wyciąganego pomiędzy kolejnymi rzędnymi Z", 1},
        {&R::NwsumFz, "NswFz", "[kN]", "Nośność pobocznicy fundamentu zastępczego wyciąganego", 1},
        {&R::Trnegmax, "trnmax", "[kPa]",
         "Jednostkowa, obliczeniowa, maksymalna wartość tarcia negatywnego gruntu", 1},
        {&R::Trneg, "trnFz", "[kPa]",
         "Jednostkowa, obliczeniowa wartość tarcia negatywnego gruntu interpolowana od poziomu "
         "terenu",
         1},
        {&R::TnFz, "TniFz", "[kN]", "Wartość tarcia negatywnego pomiędzy kolejnymi rzędnymi Z", 1},
        {&R::TnsumFz, "TnFz", "[kN]", "Wartość tarcia negatywnego", 1},
    };
    return columns;
}

}  // namespace

// Any view other than Pile gets the substitute-foundation columns.
const std::vector<CalcColumn>& CalcTableModel::columns(View view) {
    return view == View::Pile ? pileColumns() : foundationColumns();
}

int CalcTableModel::columnWidth(View view) {
    return view == View::Pile ? 40 : 50;
}

// The view is fixed for the model's lifetime, so columnCount never changes. The separator is
// passed to FixedText for every cell.
CalcTableModel::CalcTableModel(View view, char separator, QObject* parent)
    : QAbstractTableModel(parent), view_(view), separator_(separator) {}

// Wrapping the move in begin/endResetModel makes attached views drop their indexes and selection
// and ask again for the row count. An empty vector gives an empty table.
void CalcTableModel::setRows(std::vector<CalcRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

// The table is flat: a valid parent asks for the children of a cell, and there are none.
int CalcTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int CalcTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns(view_).size());
}

QVariant CalcTableModel::data(const QModelIndex& index, int role) const {
    // This guards against an index left over from before a setRows that shortened the table.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const CalcColumn& c = columns(view_)[static_cast<std::size_t>(index.column())];
    // For column 0 of the pile view, the row's Z goes to FixedText with 2 decimals and the model's
    // separator. The text comes only from the row's stored value; nothing is computed here.
    if (role == Qt::DisplayRole)
        return FixedText(rows_[static_cast<std::size_t>(index.row())].*c.field, c.decimals,
                         separator_);
    // Every cell is right-aligned and vertically centred. Any other role, including tooltips for
    // cells, gets an empty value.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    return {};
}

QVariant CalcTableModel::headerData(int section, Qt::Orientation o, int role) const {
    // Vertical-header requests and out-of-range sections get an empty value.
    if (o != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const CalcColumn& c = columns(view_)[static_cast<std::size_t>(section)];
    // The caption takes two lines, for example "γₘ" over "[-]" for the material factor. fromUtf8
    // keeps the non-Latin symbols intact.
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(c.symbol) + QLatin1Char('\n') + QString::fromUtf8(c.unit);
    if (role == Qt::ToolTipRole)
        return QString::fromUtf8(c.hint);
    return {};
}

}  // namespace tervana
