// The detailed tables of the spreadsheet export: every computation level of the Calc table
// with its intermediate quantities and a legend, for the pile and, for a pile group, for
// the substitute foundation.
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/numbers.h"
#include "reports/length_range.h"
#include "reports/spreadsheet/spreadsheet_cells.h"
#include "reports/spreadsheet/spreadsheet_legend.h"

namespace tervana {

namespace {

struct DetailedColumn {
    const char* symbol;
    const char* unit;
    const char* field;   // Calc field; nullptr for the pile length of column 1
    bool onlyWithValue;  // the layer-below columns stay empty when the field is
};

const std::vector<DetailedColumn>& pileColumns() {
    static const std::vector<DetailedColumn> columns = {
        {"Lc", "[m]", nullptr, false},
        {"Z", "[m ppt]", "Z", false},
        {"RzHz", "[m ppt]", "RzHz", false},
        {"Wsp. mat.", "[-]", "Gm", false},
        {"qrmax", "[kPa]", "Qrmax", false},
        {"qr", "[kPa]", "Qr", false},
        {"Sp", "[-]", "Sp", false},
        {"Np", "[kN]", "Np", false},
        {"qrmax2", "[kPa]", "Qrmax2", true},
        {"qr2", "[kPa]", "Qr2", true},
        {"Sp2", "[-]", "Sp2", true},
        {"Np2", "[kN]", "Np2", true},
        {"trmax", "[kPa]", "Trmax", false},
        {"tr", "[kPa]", "Tr", false},
        {"Ss", "[-]", "Ss", false},
        {"Nsi", "[kN]", "Ns", false},
        {"Ns", "[kN]", "Nssum", false},
        {"trwmax", "[kPa]", "Trwmax", false},
        {"trw", "[kPa]", "Trw", false},
        {"Sw", "[-]", "Sw", false},
        {"Nswi", "[kN]", "Nw", false},
        {"Nsw", "[kN]", "Nwsum", false},
        {"trnmax", "[kPa]", "Trnegmax", false},
        {"trn", "[kPa]", "Trneg", false},
        {"Tni", "[kN]", "Tn", false},
        {"Tn", "[kN]", "Tnsum", false},
        {"mn", "[-]", "Mn", false},
        {"Rt", "[m]", "SumR", false},
        {"m1t", "[-]", "M1", false},
        {"Rw", "[m]", "SumRw", false},
        {"m1w", "[-]", "M1w", false},
        {"m2", "[-]", "M2", false},
    };
    return columns;
}

const std::vector<DetailedColumn>& foundationColumns() {
    static const std::vector<DetailedColumn> columns = {
        {"Lc", "[m]", nullptr, false},
        {"Z", "[m ppt]", "Z", false},
        {"RzHz", "[m ppt]", "RzHz", false},
        {"Wsp. mat.", "[-]", "Gm", false},
        {"qrmax", "[kPa]", "Qrmax", false},
        {"qrFz", "[kPa]", "QrFz", false},
        {"Sp", "[-]", "Sp", false},
        {"NpFz", "[kN]", "NpFz", false},
        {"qrmax2", "[kPa]", "Qrmax2", true},
        {"qr2Fz", "[kPa]", "Qr2Fz", true},
        {"Sp2", "[-]", "Sp2", true},
        {"Np2Fz", "[kN]", "Np2Fz", true},
        {"trmax", "[kPa]", "Trmax", false},
        {"trFz", "[kPa]", "Tr", false},
        {"Ss", "[-]", "Ss", false},
        {"NsiFz", "[kN]", "NsFz", false},
        {"NsFz", "[kN]", "NssumFz", false},
        {"trwmax", "[kPa]", "Trwmax", false},
        {"trwFz", "[kPa]", "Trw", false},
        {"Sw", "[-]", "Sw", false},
        {"NswiFz", "[kN]", "NwFz", false},
        {"NswFz", "[kN]", "NwsumFz", false},
        {"trnmax", "[kPa]", "Trnegmax", false},
        {"trnFz", "[kPa]", "Trneg", false},
        {"TniFz", "[kN]", "TnFz", false},
        {"TnFz", "[kN]", "TnsumFz", false},
    };
    return columns;
}

// The decimals the window "Wyniki szczegółowe" shows a Calc field with: 2 for the levels, the
// radii and the factors of the group, 1 for resistances, coefficients and forces.
int DetailedDecimals(std::string_view field) {
    for (const char* two : {"Z", "RzHz", "Gm", "Mn", "SumR", "M1", "SumRw", "M1w", "M2"})
        if (field == two)
            return 2;
    return 1;
}

// Total length of the pile whose base lies at the level: Lc = Z − (head depth − length in
// the cap), each term to 2 decimals [m]; a number only at whole metres, otherwise "-". A level
// above the pile's top has no pile length: nullopt, the cell stays empty.
std::optional<SheetCell> pileLengthCell(int sheetRow, const CalcRow& row,
                                        const CalculationContext& ctx) {
    const Decimal lc =
        Dec(row.Z).Round(2) - (Dec(ctx.head_depth).Round(2) - Dec(ctx.cap_length).Round(2));
    // NOTE: the levels above the head were given Lc = −1, a length no pile has.
    if (lc.Sign() < 0)
        return std::nullopt;
    if (lc.Frac().IsZero())
        return NumberCell(sheetRow, 1, lc.ToDouble(), 2);  // an exact 0 is +0, never "-0"
    return TextCell(sheetRow, 1, "-");
}

// Writes the symbol and unit rows from `row` and one row per Calc row; returns the last row.
int writeTable(SheetCells& cells, int row, const std::vector<DetailedColumn>& columns,
               const CalculationResult& result, int step, const ProgressStep& progress) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
        cells.push_back(TextCell(row, static_cast<int>(c) + 1, std::string(columns[c].symbol)));
        cells.push_back(TextCell(row + 1, static_cast<int>(c) + 1, std::string(columns[c].unit)));
    }
    row += 1;
    for (const CalcRow& level : result.calc) {
        ++row;
        if (auto lc = pileLengthCell(row, level, result.context))
            cells.push_back(std::move(*lc));
        for (std::size_t c = 1; c < columns.size(); ++c) {
            const FieldValue v = GetField(level, columns[c].field);
            if (columns[c].onlyWithValue && std::holds_alternative<std::monostate>(v))
                continue;
            cells.push_back(NumberCell(row, static_cast<int>(c) + 1,
                                       FieldAsDouble(level, columns[c].field),
                                       DetailedDecimals(columns[c].field)));
        }
        if (progress)
            progress(step);
    }
    return row;
}

// "Oznaczenia" two rows below `lastRow`, then one entry per row; returns the last row.
int writeLegend(SheetCells& cells, int lastRow, const std::vector<LegendEntry>& legend) {
    int row = lastRow + 2;
    cells.push_back(TextCell(row, 1, std::string("Oznaczenia")));
    for (const LegendEntry& e : legend) {
        ++row;
        cells.push_back(TextCell(row, 1, std::string(e.symbol)));
        cells.push_back(TextCell(row, 2, std::string(e.definition)));
    }
    return row;
}

}  // namespace

int DetailedProgressStep(std::size_t levels, bool group) {
    const long double share = group ? 100.0L / (static_cast<long double>(levels) + 20)
                                    : 200.0L / (static_cast<long double>(levels) + 10);
    return static_cast<int>(std::nearbyintl(share));
}

SheetCells DetailedTableCells(const CalculationResult& result, const ProgressStep& progress) {
    const bool group = result.context.group;
    const int step = DetailedProgressStep(result.calc.size(), group);
    SheetCells cells;
    cells.push_back(TextCell(1, 1, std::string("NOŚNOŚĆ PALA - TABLICA WYNIKÓW SZCZEGÓŁOWYCH")));
    int last = writeTable(cells, 3, pileColumns(), result, step, progress);
    last = writeLegend(cells, last, PileLegend());
    if (!group)
        return cells;
    const int title = last + 4;
    cells.push_back(
        TextCell(title, 1, "NOŚNOŚĆ FUNDAMENTU ZASTĘPCZEGO - TABLICA WYNIKÓW SZCZEGÓŁOWYCH"));
    last = writeTable(cells, title + 2, foundationColumns(), result, step, progress);
    writeLegend(cells, last, FoundationLegend());
    return cells;
}

}  // namespace tervana
