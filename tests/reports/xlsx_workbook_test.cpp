#include "reports/xlsx_workbook.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "files/file_error.h"
#include "tests/reports/report_fixture.h"

namespace tervana {
namespace {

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

}  // namespace
}  // namespace tervana
