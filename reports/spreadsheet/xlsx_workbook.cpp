#include "reports/spreadsheet/xlsx_workbook.h"

#include <fcntl.h>
#include <locale.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <string>

#include "files/disk.h"
#include "files/file_error.h"
#include "reports/spreadsheet/xlsx_exact_numbers.h"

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

// The number formats of 0 to 4 decimals ("0", "0.00" …), made once per workbook.
class NumberFormats {
public:
    explicit NumberFormats(lxw_workbook* book) {
        for (int d = 0; d <= kMost; ++d) {
            formats_[d] = workbook_add_format(book);
            if (formats_[d])
                format_set_num_format(formats_[d], NumberFormatOf(d).c_str());
        }
    }
    lxw_format* of(int decimals) const { return formats_[std::clamp(decimals, 0, kMost)]; }

private:
    static constexpr int kMost = 4;
    std::array<lxw_format*, kMost + 1> formats_{};
};

// Writes one cell; rows and columns of the cell list count from 1, the library's from 0.
lxw_error writeCell(lxw_worksheet* sheet, const SheetCell& cell, const NumberFormats& formats) {
    const auto row = static_cast<lxw_row_t>(cell.row - 1);
    const auto col = static_cast<lxw_col_t>(cell.column - 1);
    if (!IsWrittenCell(cell))
        return LXW_NO_ERROR;
    if (const auto* text = std::get_if<std::string>(&cell.value))
        return worksheet_write_string(sheet, row, col, text->c_str(), nullptr);
    return worksheet_write_number(sheet, row, col, std::get<double>(cell.value),
                                  formats.of(cell.decimals));
}

// NOTE: the library reports its failures as English "[ERROR]" lines on the standard error,
// which the command line would show to the user beside our own message; while it works,
// the standard error goes nowhere and the meaning of a failure comes back in Polish.
class QuietStandardError {
public:
    QuietStandardError() {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0)
            ::dup2(null, STDERR_FILENO);
        if (null >= 0)
            ::close(null);
    }
    ~QuietStandardError() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
        }
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_ = -1;
};

// What a failure of the library means, for the user's message.
std::string failureReason(lxw_error error, int systemError) {
    switch (error) {
        case LXW_ERROR_MEMORY_MALLOC_FAILED:
            return "brak pamięci";
        case LXW_ERROR_CREATING_TMPFILE:
        case LXW_ERROR_READING_TMPFILE:
            return "nie można utworzyć plików tymczasowych arkusza: " +
                   WriteFailureReason(systemError);
        default:
            return WriteFailureReason(systemError);
    }
}

// The workbook written to `path`; "" or the reason of the failure.
std::string writeWorkbook(const std::string& path, const SheetCells& cells) {
    const QuietStandardError quiet;
    errno = 0;
    lxw_workbook* book = workbook_new(path.c_str());
    if (!book)
        return failureReason(LXW_ERROR_MEMORY_MALLOC_FAILED, errno);
    lxw_worksheet* sheet = workbook_add_worksheet(book, kWorkbookSheetName);
    lxw_error error = sheet ? LXW_NO_ERROR : LXW_ERROR_MEMORY_MALLOC_FAILED;
    const NumberFormats formats(book);
    for (const SheetCell& cell : cells)
        if (error == LXW_NO_ERROR)
            error = writeCell(sheet, cell, formats);
    // The workbook is closed (and freed) in every case; only then is the file complete.
    errno = 0;
    const lxw_error closed = workbook_close(book);
    const int systemError = errno;
    if (error == LXW_NO_ERROR)
        error = closed;
    if (error != LXW_NO_ERROR)
        return failureReason(error, systemError);
    return WriteExactNumbers(path, cells);
}

}  // namespace

void WriteXlsxWorkbook(const std::string& path, const SheetCells& cells) {
    // The numbers go into the sheet with a point whatever the user's locale.
    const CNumericLocale numbersWithPoint;
    if (!numbersWithPoint.active())
        throw FileError(CannotWriteFileMessage(path));
    // A new workbook beside the target, renamed over it only when complete: a full disk
    // leaves the previous workbook as it was.
    ReplaceFileWith(
        path, [&cells](const std::string& temporary) { return writeWorkbook(temporary, cells); });
}

}  // namespace tervana
