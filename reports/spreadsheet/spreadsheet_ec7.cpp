// The workbooks' parts of the verification to PN-EN 1997-1: under the capacity tables, its
// lines one a row and its table over the same range of lengths; under the detailed tables,
// the part of the window "Wyniki szczegółowe" (the method line and the table of every length).
#include <algorithm>

#include "reports/ec7/ec7_report.h"
#include "reports/spreadsheet/spreadsheet_cells.h"

namespace tervana {

namespace {

// The heading three rows under the last written row; returns its row.
int AppendHeading(SheetCells& cells) {
    int row = 0;
    for (const SheetCell& c : cells)
        row = std::max(row, c.row);
    row += 3;
    cells.push_back(TextCell(row, 1, "WERYFIKACJA WG PN-EN 1997-1"));
    return row;
}

// The table as a table of many calculations lays it out, a row under `row`; returns its
// last row.
int AppendTable(SheetCells& cells, const ReportTable& table, int row) {
    const int top = row + 2;
    for (SheetCell c : ReportTableCells("", table)) {
        if (c.row < 3)
            continue;
        c.row += top - 3;
        row = std::max(row, c.row);
        cells.push_back(std::move(c));
    }
    return row;
}

}  // namespace

void AppendEc7DetailedCells(SheetCells& cells, const Ec7Verification& v) {
    int row = AppendHeading(cells);
    if (!v.ran) {
        for (const std::string& line : Ec7HeaderLines(v, '.'))
            cells.push_back(TextCell(++row, 1, line));
        return;
    }
    cells.push_back(TextCell(++row, 1, Ec7MethodLine('.')));
    AppendTable(cells, Ec7Table(v, '.'), row);
}

void AppendEc7Cells(SheetCells& cells, const Ec7Verification& v, int from, int to) {
    int row = AppendHeading(cells);
    for (const std::string& line : Ec7HeaderLines(v, '.'))
        cells.push_back(TextCell(++row, 1, line));
    if (!v.ran)
        return;
    ReportTable table = Ec7Table(v, '.');
    std::erase_if(table.rows, [&](const TableRow& r) {
        const double lc = r.cells.front().number.value_or(0);
        return lc < from || lc > to;
    });
    row = AppendTable(cells, table, row);
    ++row;
    for (const std::string& line : Ec7ShortestLines(v, std::nullopt, '.', false))
        cells.push_back(TextCell(++row, 1, line));
}

}  // namespace tervana
