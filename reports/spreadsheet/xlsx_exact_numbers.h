// The numbers of a written workbook as the decimals they stand for. The workbook library
// writes a number with 16 significant digits of its binary value, so a cell of 847,07 held
// "847.0700000000001": the decimal shown, but not the decimal in the file, which a formula
// or another program then reads. This pass writes each number cell's value again as its
// decimal ("847.07"), the rest of the workbook unchanged.
#pragma once

#include <map>
#include <string>

#include "reports/spreadsheet/spreadsheet_cells.h"

namespace tervana {

// "B3" for row 3, column 2 (both from 1), as the sheet's XML names a cell.
std::string CellReference(int row, int column);

// The decimal a number cell stands for: its value with its decimals, without trailing zeros
// ("847.07", "12", "-0.5"; never "-0").
std::string ExactDecimalText(const SheetCell& cell);

// In the XML of a sheet, the value of every number cell named in `numbers` (reference to its
// decimal) replaced by that decimal; text cells and cells not named are left as written.
std::string WithExactNumbers(const std::string& sheetXml,
                             const std::map<std::string, std::string>& numbers);

// Rewrites the workbook at `path` (as the library wrote it) with the number cells of `cells`
// in its first sheet as their decimals. "" or the reason of a failure.
std::string WriteExactNumbers(const std::string& path, const SheetCells& cells);

}  // namespace tervana
