#include "reports/spreadsheet/xlsx_workbook.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>

#include "files/file_error.h"
#include "tests/file_size_limit.h"
#include "tests/files/temp_folder.h"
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
    WriteXlsxWorkbook(path.string(), {TextCell(1, 1, "Nośność"), NumberCell(8, 2, 12.5, 2),
                                      TextCell(8, 1, ""), TextCell(2, 32, "m2")});
    const std::string bytes = ReadAll(path);
    ASSERT_GT(bytes.size(), 1000u);
    EXPECT_EQ(bytes.substr(0, 2), "PK");
    EXPECT_NE(bytes.find("xl/worksheets/sheet1.xml"), std::string::npos);
    std::filesystem::remove(path);
}

// The sheet's XML as the package holds it, read with the unzip tool.
std::string SheetXml(const std::filesystem::path& book) {
    const std::string command = "unzip -p '" + book.string() + "' xl/worksheets/sheet1.xml";
    std::string xml;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buf[4096];
        for (std::size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;)
            xml.append(buf, n);
        pclose(pipe);
    }
    return xml;
}

// Cell reference ("B8") to the text of its <v> element.
std::map<std::string, std::string> CellValues(const std::string& xml) {
    std::map<std::string, std::string> values;
    const std::regex cell(R"re(<c r="([A-Z]+[0-9]+)"[^>]*><v>([^<]*)</v></c>)re");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), cell); it != std::sregex_iterator();
         ++it)
        values[(*it)[1]] = (*it)[2];
    return values;
}

// Restores the global C locale the test changed.
struct GlobalLocale {
    explicit GlobalLocale(const char* name) : saved(std::setlocale(LC_ALL, nullptr)) {
        set = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~GlobalLocale() { std::setlocale(LC_ALL, saved.c_str()); }
    std::string saved;
    bool set = false;
};

// Under the users' locale the C library writes a decimal comma, which a spreadsheet program
// reads as the whole part only (Lg 2.9 as 2); the sheet must hold points whatever the locale.
TEST(XlsxWorkbook, NumbersInTheSheetCarryAPointUnderAPolishLocale) {
    const GlobalLocale polish("pl_PL.UTF-8");
    ASSERT_TRUE(polish.set) << "the locale pl_PL.UTF-8 is missing (scripts/install-deps.sh)";
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.1f", 2.9);
    ASSERT_STREQ(printed, "2,9");  // the locale really has a decimal comma

    const auto path = std::filesystem::temp_directory_path() / "tervana_locale_test.xlsx";
    std::filesystem::remove(path);
    const struct {
        const char* ref;
        SheetCell cell;
        const char* written;
    } cases[] = {
        {"B8", NumberCell(8, 2, 2.9, 2), "2.9"},     {"D8", NumberCell(8, 4, 55.81, 2), "55.81"},
        {"D5", NumberCell(5, 4, 0.9, 2), "0.9"},     {"G5", NumberCell(5, 7, 1.1, 1), "1.1"},
        {"F9", NumberCell(9, 6, -3.25, 2), "-3.25"}, {"H9", NumberCell(9, 8, 1234.5, 1), "1234.5"},
        {"AF12", NumberCell(12, 32, 12, 0), "12"},
    };
    SheetCells cells;
    for (const auto& c : cases)
        cells.push_back(c.cell);
    WriteXlsxWorkbook(path.string(), cells);

    const std::map<std::string, std::string> values = CellValues(SheetXml(path));
    ASSERT_EQ(values.size(), std::size(cases));
    for (const auto& c : cases)
        EXPECT_EQ(values.at(c.ref), c.written) << c.ref;
    // The program's own locale is left as it was.
    std::snprintf(printed, sizeof printed, "%.1f", 2.9);
    EXPECT_STREQ(printed, "2,9");
    std::filesystem::remove(path);
}

// NOTE: the numbers had no format, and a spreadsheet showed 99.48999999999999; each carries
// the format of its decimals, so it is shown as the program's tables show it.
TEST(XlsxWorkbook, NumbersCarryTheFormatOfTheirDecimals) {
    const auto path = std::filesystem::temp_directory_path() / "tervana_format_test.xlsx";
    std::filesystem::remove(path);
    WriteXlsxWorkbook(path.string(), {NumberCell(1, 1, 99.49, 2), NumberCell(1, 2, 99.49, 1),
                                      NumberCell(1, 3, 99.49, 0)});
    std::string styles;
    if (FILE* pipe = popen(("unzip -p '" + path.string() + "' xl/styles.xml").c_str(), "r")) {
        char buf[4096];
        for (std::size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;)
            styles.append(buf, n);
        pclose(pipe);
    }
    for (const char* code : {"formatCode=\"0.00\"", "formatCode=\"0.0\""})
        EXPECT_NE(styles.find(code), std::string::npos) << code << "\n" << styles;
    const std::string xml = SheetXml(path);
    const std::regex styled(R"re(<c r="([A-C]1)" s="([0-9]+)")re");
    std::map<std::string, std::string> style;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), styled);
         it != std::sregex_iterator(); ++it)
        style[(*it)[1]] = (*it)[2];
    ASSERT_EQ(style.size(), 3u) << xml;
    EXPECT_NE(style["A1"], style["B1"]);
    EXPECT_NE(style["B1"], style["C1"]);
    const std::map<std::string, std::string> values = CellValues(xml);
    EXPECT_EQ(values.at("B1"), "99.5");  // the value as a table with 1 decimal shows it
    EXPECT_EQ(values.at("C1"), "99");
    std::filesystem::remove(path);
}

// The library writes 16 digits of a number's binary value ("847.0700000000001"); the file
// holds the decimal the cell stands for, which a formula or another program reads, and the
// package stays whole for the unzip tool's test.
TEST(XlsxWorkbook, TheFileHoldsTheDecimalsTheCellsStandFor) {
    testing::TempFolder dir;
    const auto path = dir / "wyniki.xlsx";
    const struct {
        const char* ref;
        SheetCell cell;
        const char* written;
    } cases[] = {
        {"A1", NumberCell(1, 1, 847.07, 2), "847.07"},
        {"B1", NumberCell(1, 2, 946.93, 2), "946.93"},
        {"C1", NumberCell(1, 3, 9.95, 2), "9.95"},
        {"D1", NumberCell(1, 4, 999123.45, 2), "999123.45"},
        {"E1", NumberCell(1, 5, 0.1 + 0.2, 2), "0.3"},
        {"F1", NumberCell(1, 6, 1507.35 / 0.9 * 0.9, 2), "1507.35"},
        {"G1", NumberCell(1, 7, -216.77, 2), "-216.77"},
        {"H1", NumberCell(1, 8, -0.001, 2), "0"},
        {"AB30", NumberCell(30, 28, 0.85, 2), "0.85"},
    };
    SheetCells cells{TextCell(1, 9, "847.0700000000001")};
    for (const auto& c : cases)
        cells.push_back(c.cell);
    WriteXlsxWorkbook(path.string(), cells);
    const std::map<std::string, std::string> values = CellValues(SheetXml(path));
    for (const auto& c : cases)
        EXPECT_EQ(values.at(c.ref), c.written) << c.ref;
    EXPECT_EQ(std::system(("unzip -tqq '" + path.string() + "'").c_str()), 0);
    // A text that looks like a number is the text the cell holds (a shared string).
    EXPECT_NE(values.at("I1"), "847.07");
}

TEST(XlsxWorkbook, AFolderThatDoesNotExistIsAFileError) {
    EXPECT_THROW(
        WriteXlsxWorkbook("/nonexistent-folder/tervana/wyniki.xlsx", {TextCell(1, 1, "x")}),
        FileError);
}

SheetCells ManyCells() {
    SheetCells cells;
    for (int row = 1; row <= 400; ++row)
        for (int column = 1; column <= 10; ++column)
            cells.push_back(NumberCell(row, column, row * 1000.0 + column + 0.123, 2));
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
        const testing::FileSizeLimit full(2048);
        try {
            WriteXlsxWorkbook(path.string(), ManyCells());
        } catch (const FileError& e) {
            message = e.what();
        }
    }
    const std::string stderrText = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(message, "Nie można zapisać pliku „" + path.string() +
                           "” (plik przekracza dopuszczalny rozmiar). Poprzednia zawartość "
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
