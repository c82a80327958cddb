// The spreadsheet exports as lists of cells, so that the layout can be checked without a
// spreadsheet program: the capacity table of a range of pile lengths and the detailed
// tables of every computation level.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/calc_tables.h"
#include "engine/project.h"
#include "reports/tables/report_table.h"

namespace tervana {

// One written cell; rows and columns count from 1. A number is already rounded to 2
// decimals (halves to even); a text is written as it is.
struct SheetCell {
    int row = 0;
    int column = 0;
    std::variant<std::string, double> value;
};
using SheetCells = std::vector<SheetCell>;

inline SheetCell TextCell(int row, int column, std::string text) {
    SheetCell cell{row, column, {}};
    cell.value.emplace<std::string>(std::move(text));
    return cell;
}
inline SheetCell NumberCell(int row, int column, double number) {
    SheetCell cell{row, column, {}};
    cell.value.emplace<double>(number);
    return cell;
}

// The capacity table of the lengths from `from` to `to` (accepted by ValidateLengthRange),
// with the substitute-foundation table for a pile group.
SheetCells CapacityTableCells(const Project& project, const CalculationResult& result, int from,
                              int to);

// Called after each data row of the detailed tables with the step the progress bar
// advances by.
using ProgressStep = std::function<void(int step)>;

// round(100 / (levels + 20)) for a pile group, round(200 / (levels + 10)) for a single pile
// (halves to even).
int DetailedProgressStep(std::size_t levels, bool group);

// Every Calc row with its intermediate quantities and the legend; for a group (as the run
// computed it) also the substitute-foundation table.
SheetCells DetailedTableCells(const CalculationResult& result,
                              const ProgressStep& progress = nullptr);

// A table of many calculations: the title in row 1, the captions in row 3, then one row per
// table row; number cells as numbers (2 decimals), the others as texts, empty cells left out.
SheetCells ReportTableCells(const std::string& title, const ReportTable& table);

}  // namespace tervana
