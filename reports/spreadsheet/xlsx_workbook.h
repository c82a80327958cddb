// Writing a list of spreadsheet cells as an .xlsx workbook of one sheet, which the user's
// spreadsheet program then opens.
#pragma once

#include <string>

#include "reports/spreadsheet/spreadsheet_cells.h"

namespace tervana {

// Writes the cells into the first sheet (kWorkbookSheetName) of a new workbook at `path`;
// numbers with the format of their decimals. Throws FileError with the message for the user
// when the file cannot be written.
void WriteXlsxWorkbook(const std::string& path, const SheetCells& cells);

}  // namespace tervana
