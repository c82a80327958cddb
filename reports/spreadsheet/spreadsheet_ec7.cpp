// The capacity workbook's part of the verification to PN-EN 1997-1: under the capacity
// tables, its lines one a row and its table over the same range of lengths.
#include <algorithm>

#include "reports/ec7/ec7_report.h"
#include "reports/spreadsheet/spreadsheet_cells.h"

namespace tervana {

void AppendEc7Cells(SheetCells& cells, const Ec7Verification& v, int from, int to) {
    int row = 0;
    for (const SheetCell& c : cells)
        row = std::max(row, c.row);
    row += 3;
    cells.push_back(TextCell(row, 1, "WERYFIKACJA WG PN-EN 1997-1"));
    for (const std::string& line : Ec7HeaderLines(v, '.'))
        cells.push_back(TextCell(++row, 1, line));
    if (!v.ran)
        return;
    ReportTable table = Ec7Table(v, '.');
    std::erase_if(table.rows, [&](const TableRow& r) {
        const double lc = r.cells.front().number.value_or(0);
        return lc < from || lc > to;
    });
    // The table as a table of many calculations lays it out, moved below the lines.
    const int top = row + 2;
    for (SheetCell c : ReportTableCells("", table)) {
        if (c.row < 3)
            continue;
        c.row += top - 3;
        row = std::max(row, c.row);
        cells.push_back(std::move(c));
    }
    ++row;
    for (const std::string& line : Ec7ShortestLines(v, std::nullopt, '.', false))
        cells.push_back(TextCell(++row, 1, line));
}

}  // namespace tervana
