#include "reports/xlsx_workbook.h"

#include <xlsxwriter.h>

#include "files/file_error.h"

namespace tervana {

namespace {

// Writes one cell; rows and columns of the cell list count from 1, the library's from 0.
lxw_error writeCell(lxw_worksheet* sheet, const SheetCell& cell) {
    const auto row = static_cast<lxw_row_t>(cell.row - 1);
    const auto col = static_cast<lxw_col_t>(cell.column - 1);
    if (const auto* text = std::get_if<std::string>(&cell.value))
        return text->empty() ? LXW_NO_ERROR
                             : worksheet_write_string(sheet, row, col, text->c_str(), nullptr);
    return worksheet_write_number(sheet, row, col, std::get<double>(cell.value), nullptr);
}

}  // namespace

void WriteXlsxWorkbook(const std::string& path, const SheetCells& cells) {
    lxw_workbook* book = workbook_new(path.c_str());
    if (!book)
        throw FileError(CannotWriteFileMessage(path));
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    bool written = sheet != nullptr;
    for (const SheetCell& cell : cells)
        if (written && writeCell(sheet, cell) != LXW_NO_ERROR)
            written = false;
    // The workbook is closed (and freed) in every case; only then is the file complete.
    const lxw_error closed = workbook_close(book);
    if (!written || closed != LXW_NO_ERROR)
        throw FileError(CannotWriteFileMessage(path));
}

}  // namespace tervana
