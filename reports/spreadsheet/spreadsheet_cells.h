// The spreadsheet exports as lists of cells, so that the layout can be checked without a
// spreadsheet program: the capacity table of a range of pile lengths and the detailed
// tables of every computation level.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/calc_tables.h"
#include "engine/ec7_verification.h"
#include "engine/project.h"
#include "reports/tables/report_table.h"

namespace tervana {

// One written cell; rows and columns count from 1. A number is the value the program's tables
// show, to their decimals, and carries the number format of those decimals ("0.00"), so that
// the spreadsheet shows it as the tables do; a text is written as it is.
struct SheetCell {
    int row = 0;
    int column = 0;
    std::variant<std::string, double> value;
    int decimals = 2;  // of a number: its format
};
using SheetCells = std::vector<SheetCell>;

inline SheetCell TextCell(int row, int column, std::string text) {
    SheetCell cell{row, column, {}};
    cell.value.emplace<std::string>(std::move(text));
    return cell;
}
// NOTE: the cells held the values rounded to 2 decimals without a format, which a spreadsheet
// showed as 99.48999999999999; they hold the value as a table shows it with `decimals`
// (FormatNumber's rounding) and that many decimals in their format.
SheetCell NumberCell(int row, int column, double number, int decimals);

// The workbook's one sheet, under the name a new workbook gives its first sheet.
inline constexpr const char* kWorkbookSheetName = "Sheet1";

// The number format of a number cell: "0" for no decimals, "0.00" for two …, at most four.
std::string NumberFormatOf(int decimals);

// Whether a cell goes into the workbook at all: an empty text leaves its cell empty.
bool IsWrittenCell(const SheetCell& cell);

// The capacity table of the lengths from `from` to `to` (accepted by ValidateLengthRange),
// with the substitute-foundation table for a pile group: lengths with 2 decimals, capacities
// with `precision`, as the results grid shows them; below them the soil values the user
// overrode. `separator` reads the window texts and is the one the texts are written with.
SheetCells CapacityTableCells(const Project& project, const CalculationResult& result, int from,
                              int to, int precision, char separator);

// The verification to PN-EN 1997-1 under the capacity tables: its lines one a row, then its
// table of the lengths from `from` to `to` and its shortest length.
void AppendEc7Cells(SheetCells& cells, const Ec7Verification& verification, int from, int to);

// The verification to PN-EN 1997-1 under the detailed tables, as the window "Wyniki
// szczegółowe" shows it: its method line and its table of every length (or, when it did not
// run, why). Only for a calculation with the verification on.
void AppendEc7DetailedCells(SheetCells& cells, const Ec7Verification& verification);

// Called after each data row of the detailed tables with the step the progress bar
// advances by.
using ProgressStep = std::function<void(int step)>;

// round(100 / (levels + 20)) for a pile group, round(200 / (levels + 10)) for a single pile
// (halves to even).
int DetailedProgressStep(std::size_t levels, bool group);

// Every Calc row with its intermediate quantities and the legend; for a group (as the run
// computed it) also the substitute-foundation table. Each column with the decimals of the
// window "Wyniki szczegółowe" (2 for levels, radii and factors, 1 for the rest).
SheetCells DetailedTableCells(const CalculationResult& result,
                              const ProgressStep& progress = nullptr);

// A table of many calculations: the title in row 1, the captions in row 3, then one row per
// table row; number cells as numbers with their decimals, the others as texts, empty cells
// left out.
SheetCells ReportTableCells(const std::string& title, const ReportTable& table);

}  // namespace tervana
