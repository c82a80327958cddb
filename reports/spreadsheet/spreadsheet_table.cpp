// A table of many calculations (pile variants, project summary) as spreadsheet cells.
#include "reports/spreadsheet/spreadsheet_cells.h"

#include <algorithm>

#include "engine/numbers.h"

namespace tervana {

// Rounds the way FormatNumber shows a number, so the cell holds the shown value and not the raw
// one: with 2 decimals, 847.0749 stays 847.0749 at 4 decimals and then becomes 847.07.
SheetCell NumberCell(int row, int column, double number, int decimals) {
    SheetCell cell{row, column, {}, decimals};
    // As FormatNumber shows it: to 4 decimals first, then halves away from zero.
    cell.value.emplace<double>(
        Decimal::FromDouble(number).Round(4).RoundHalfAway(decimals).ToDouble());
    return cell;
}

std::string NumberFormatOf(int decimals) {
    // Decimals outside 0 to 4 take the nearest end of that range: 2 gives "0.00", 7 gives
    // "0.0000", and -1 gives "0".
    const int d = std::clamp(decimals, 0, 4);
    return d == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(d), '0');
}

// A number cell is always written, and a text cell is written only when its text is not empty.
bool IsWrittenCell(const SheetCell& cell) {
    const auto* text = std::get_if<std::string>(&cell.value);
    return !text || !text->empty();
}

// Row 1 holds the title and row 2 stays blank. Row 3 holds the captions, and the data rows start
// at row 4, with columns counted from 1. An empty text cell is left out, but its row still
// advances.
SheetCells ReportTableCells(const std::string& title, const ReportTable& table) {
    SheetCells cells;
    cells.push_back(TextCell(1, 1, title));
    for (std::size_t c = 0; c < table.columns.size(); ++c)
        cells.push_back(TextCell(3, static_cast<int>(c) + 1, table.columns[c].caption));
    int row = 4;
    for (const TableRow& r : table.rows) {
        for (std::size_t c = 0; c < r.cells.size(); ++c) {
            const TableCell& cell = r.cells[c];
            const int column = static_cast<int>(c) + 1;
            if (cell.number)
                cells.push_back(NumberCell(row, column, *cell.number, cell.decimals));
            else if (!cell.text.empty())
                cells.push_back(TextCell(row, column, cell.text));
        }
        ++row;
    }
    // Leaves one blank row before the notes, and only when there are notes: with two data rows in
    // rows 4 and 5, the notes start at row 7.
    if (!table.notes.empty())
        ++row;
    for (const std::string& note : table.notes)
        cells.push_back(TextCell(row++, 1, note));
    return cells;
}

}  // namespace tervana
