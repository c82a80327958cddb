#include "reports/xlsx_workbook.h"

#include <locale.h>
#include <xlsxwriter.h>

#include "files/file_error.h"

namespace tervana {

namespace {

// NOTE: the library formats numbers with the C library's printf, which follows the numeric
// locale; under a Polish locale it wrote "2,9", which spreadsheet programs read as 2. The
// workbook is therefore written under the "C" numeric locale of this thread only, whatever
// the program's or the user's locale is.
class CNumericLocale {
public:
    CNumericLocale()
        : c_(newlocale(LC_NUMERIC_MASK, "C", duplocale(LC_GLOBAL_LOCALE))),
          previous_(c_ ? uselocale(c_) : nullptr) {}
    ~CNumericLocale() {
        if (!c_)
            return;
        uselocale(previous_);
        freelocale(c_);
    }
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;
    bool active() const { return c_ != nullptr; }

private:
    locale_t c_;
    locale_t previous_;
};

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
    const CNumericLocale numbersWithPoint;
    if (!numbersWithPoint.active())
        throw FileError(CannotWriteFileMessage(path));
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
