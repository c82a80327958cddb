/*
 * Tests the spreadsheet export. A written workbook must be a zip package that holds the worksheet,
 * and a missing folder or a read-only target must raise FileError. A write that fails part way is
 * forced with a per-process file size limit; it must leave the earlier workbook unchanged and no
 * temporary file, print nothing to standard error, and give a message naming the path and the
 * cause.
 */
#include "reports/xlsx_workbook.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "files/file_error.h"
#include "tests/files/temp_folder.h"
#include "tests/reports/report_fixture.h"

namespace tervana {
namespace {

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string, because
// the stream iterator ends at once.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The workbook is a zip package whose sheet holds the texts and numbers of the cells.
TEST(XlsxWorkbook, WritesThePackageWithTheCells) {
    const auto path = std::filesystem::temp_directory_path() / "tervana_capacity_test.xlsx";
    std::filesystem::remove(path);
    WriteXlsxWorkbook(path.string(), {TextCell(1, 1, "Nośność"), NumberCell(8, 2, 12.5),
                                      TextCell(8, 1, ""), TextCell(2, 32, "m2")});
    const std::string bytes = ReadAll(path);
    // More than 1000 bytes and the zip signature "PK" at the start show that a real archive was
    // written, not an empty or plain file.
    ASSERT_GT(bytes.size(), 1000u);
    EXPECT_EQ(bytes.substr(0, 2), "PK");
    EXPECT_NE(bytes.find("xl/worksheets/sheet1.xml"), std::string::npos);
    std::filesystem::remove(path);
}

TEST(XlsxWorkbook, AFolderThatDoesNotExistIsAFileError) {
    EXPECT_THROW(
        WriteXlsxWorkbook("/nonexistent-folder/tervana/wyniki.xlsx", {TextCell(1, 1, "x")}),
        FileError);
}

// Files of this process may grow to `bytes` at most while it lives: a disk that fills up.
class FullDisk {
public:
    // SIGXFSZ must be ignored before the limit is lowered: by default a write past RLIMIT_FSIZE
    // kills the process, while with the signal ignored the write fails with EFBIG and the exporter
    // can report it.
    explicit FullDisk(rlim_t bytes) {
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Restores the size limit before the signal disposition, so no write can run under the low
    // limit while SIGXFSZ is back to its default action.
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }

private:
    rlimit previous_{};
    void (*previousSignal_)(int) = nullptr;
};

// 400 rows of 10 numbers give 4000 cells, far more than fits in the 2048-byte limit that FullDisk
// sets in the test below.
SheetCells ManyCells() {
    SheetCells cells;
    for (int row = 1; row <= 400; ++row)
        for (int column = 1; column <= 10; ++column)
            cells.push_back(NumberCell(row, column, row * 1000.0 + column + 0.123));
    return cells;
}

// The previous workbook survives a failed export, the message says why in Polish, and the
// library's English "[ERROR]" lines stay off the standard error.
TEST(XlsxWorkbook, AFailedWriteKeepsThePreviousWorkbookAndSaysWhyInPolish) {
    testing::TempFolder dir;
    const auto path = dir / "wyniki.xlsx";
    WriteXlsxWorkbook(path.string(), {TextCell(1, 1, "poprzednie")});
    const std::string before = ReadAll(path);
    ::testing::internal::CaptureStderr();
    std::string message;
    {
        // The limit holds only inside this block, so the reads and the folder listing after it run
        // without it.
        const FullDisk full(2048);
        try {
            WriteXlsxWorkbook(path.string(), ManyCells());
        } catch (const FileError& e) {
            message = e.what();
        }
    }
    const std::string stderrText = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(message, "Nie można zapisać pliku \"" + path.string() +
                           "\" (plik przekracza dopuszczalny rozmiar). Poprzednia zawartość "
                           "pliku nie została zmieniona.");
    EXPECT_EQ(stderrText, "");
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"wyniki.xlsx"});  // no temporary left
}

TEST(XlsxWorkbook, RefusesToReplaceAReadOnlyWorkbook) {
    testing::TempFolder dir;
    const auto path = dir / "wyniki.xlsx";
    WriteXlsxWorkbook(path.string(), {TextCell(1, 1, "poprzednie")});
    const std::string before = ReadAll(path);
    // Mode 0444 takes away write permission for everyone; the export must report this instead of
    // replacing the file, and the bytes read back afterwards must match the earlier ones.
    std::filesystem::permissions(path, std::filesystem::perms(0444));
    try {
        WriteXlsxWorkbook(path.string(), {TextCell(1, 1, "nowe")});
        FAIL();
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("jest tylko do odczytu"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos);
    }
    EXPECT_EQ(ReadAll(path), before);
}

}  // namespace
}  // namespace tervana
