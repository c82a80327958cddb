/*
 * Tests that turn a ReportTable into CSV, terminal text and spreadsheet cells, and that build the
 * variants and summary tables from calculation results. The fixture Small is shared by the CSV and
 * cell tests. Its texts carry a separator, quotes, a formula sign, a leading dash and a line
 * break. Its numbers cover rounding, a negative, an empty value and a value near zero.
 * Expectations are whole output strings or single cells picked by row and column index, so they
 * pin the column order, the widths and the placement of every cell.
 */
#include <gtest/gtest.h>

#include "reports/spreadsheet/spreadsheet_cells.h"
#include "reports/tables/report_table.h"
#include "reports/tables/summary_table.h"
#include "reports/tables/variants_table.h"

using namespace tervana;

namespace {

// The separator goes to CellOfNumber, so each number's text is formatted with it before any writer
// sees the table; the second member of each row is its failing mark, set here on the second row
// only.
ReportTable Small(char sep = ',') {
    ReportTable t;
    t.columns = {{"Tytuł"}, {"Nt [kN]", 1, true}};
    // 1234.567 at 2 decimals is written 1234,57, std::nullopt leaves the field empty, and 0.005 at
    // 2 decimals comes out as 0,01 in the CSV below.
    t.rows = {{{CellOfText("Hala; \"A\""), CellOfNumber(1234.567, 2, sep)}, false},
              {{CellOfText("=HYPERLINK(\"x\")"), CellOfNumber(-5.0, 1, sep)}, true},
              {{CellOfText("-- notatka"), CellOfNumber(std::nullopt, 2, sep)}, false},
              {{CellOfText("dwie\nlinie"), CellOfNumber(0.005, 2, sep)}, false}};
    return t;
}

}  // namespace

// The field separator follows the decimal one; quotes where a field needs them; a text that
// would run as a formula is defused, a negative number is not. The byte-order mark of UTF-8
// first, which a spreadsheet on Windows needs to read the Polish letters.
TEST(TableCsv, IsUtf8WithAHeaderAndQuotedFields) {
    // With a decimal comma the fields are split by ';'. The first text is quoted because it holds
    // ';', and its quotes are doubled. The formula and the "--" text get a leading apostrophe,
    // while -5,0 keeps its minus unchanged. The line break forces quotes around "dwie\nlinie".
    EXPECT_EQ(TableCsv(Small(), ','),
              "\xEF\xBB\xBFTytuł;Nt [kN]\r\n"
              "\"Hala; \"\"A\"\"\";1234,57\r\n"
              "\"'=HYPERLINK(\"\"x\"\")\";-5,0\r\n"
              "'-- notatka;\r\n"
              "\"dwie\nlinie\";0,01\r\n");
    // The 3-byte mark, the 6-byte "Tytuł", the separator and "Nt [kN]" make the header 17 bytes,
    // so searching from 19 skips the header's line break and the prefix ends after the first data
    // row.
    const std::string point = TableCsv(Small('.'), '.');
    EXPECT_EQ(point.substr(0, point.find("\r\n", 19) + 2),
              "\xEF\xBB\xBFTytuł,Nt [kN]\r\n\"Hala; \"\"A\"\"\",1234.57\r\n");
}

TEST(TableText, AlignsTextsLeftAndNumbersRightAndKeepsEachRowOnALine) {
    ReportTable t;
    t.columns = {{"Rodzaj"}, {"D [m]", 1, true}};
    t.rows = {{{CellOfText("CFA"), CellOfNumber(0.4, 2, '.')}, false},
              {{CellOfText("żelbetowy"), CellOfNumber(12.0, 2, '.')}, false},
              {{CellOfText("dwie\nlinie"), CellOfNumber(std::nullopt, 2, '.')}, true}};
    // Texts start at the left edge and numbers end under the right end of their caption. The line
    // break inside a text becomes a space, and an empty number adds no trailing spaces.
    EXPECT_EQ(TableText(t),
              "Rodzaj      D [m]\n"
              "CFA          0.40\n"
              "żelbetowy   12.00\n"
              "dwie linie\n");
}

// A title is the user's text and reaches a terminal: its control characters are shown, never
// run (an escape sequence once cleared the screen and recoloured the table).
TEST(TableText, ShowsControlCharactersOfACellEscaped) {
    ReportTable t;
    t.columns = {{"Tytuł"}};
    // The literal is split after \x9B because a hex escape in C++ keeps taking hex digits, and
    // "31" would otherwise join it.
    t.rows = {{{CellOfText("Hala\x1B[2J\x1B]0;x\x07 A\tB\rC\x7F \xC2\x9B"
                           "31m ż")},
               false}};
    EXPECT_EQ(TableText(t),
              "Tytuł\n"
              "Hala\\x1B[2J\\x1B]0;x\\x07 A\\x09B\\x0DC\\x7F \\u009B31m ż\n");
}

// Numbers as numbers to 2 decimals, texts as texts, empty cells left out.
TEST(ReportTableCells, PutsTheTitleTheCaptionsAndTheRows) {
    const SheetCells cells = ReportTableCells("ZESTAWIENIE PROJEKTÓW", Small());
    // One title, two captions and four rows of two cells, less the one empty number, give 10
    // cells. The title is on row 1, the captions on row 3 and the data from row 4.
    ASSERT_EQ(cells.size(), 1u + 2u + 7u);
    EXPECT_EQ(std::get<std::string>(cells[0].value), "ZESTAWIENIE PROJEKTÓW");
    EXPECT_EQ(cells[2].row, 3);
    EXPECT_EQ(cells[2].column, 2);
    EXPECT_EQ(cells[4].row, 4);
    // The stored double is already rounded to the column's decimals, 1234.567 to 1234.57.
    EXPECT_EQ(std::get<double>(cells[4].value), 1234.57);
    // Unlike the CSV, the spreadsheet cell keeps the formula-like text without an apostrophe.
    EXPECT_EQ(std::get<std::string>(cells[5].value), "=HYPERLINK(\"x\")");
    EXPECT_EQ(cells[7].row, 6);  // the empty number of row 6 is no cell
    EXPECT_EQ(cells[7].column, 1);
    EXPECT_EQ(cells[8].row, 7);
}

TEST(VariantsTable, ListsThePileTheLengthAndTheConcrete) {
    VariantResult found;
    found.variant = {{5, 4}, 0.6_d, 0.9_d};
    found.group = true;
    OutputRow row;
    row.Lc = 9.0;
    row.Nt = 812.345;
    row.Ntgr = 700.0;
    row.NtFz = 5000.0;
    found.length.row = row;
    found.length.verdict = "POPRAWNA DŁUGOŚĆ PALA L=9,00 m";
    found.volume = 2.6_d;
    found.groupVolume = 23.4_d;
    VariantResult refused;
    refused.variant = {{11, 0}, 0.4_d, std::nullopt};
    refused.group = true;
    refused.messages = {"Określ rodzaj pala.", "Druga."};

    // The last argument sets the decimal comma of every number text. The third sets the capacity
    // decimals: 812.345 shows as 812,3, while lengths and volumes keep two decimals (0,90, 9,00,
    // 2,60).
    const ReportTable t = VariantsTable({found, refused}, true, 1, ',');
    ASSERT_EQ(t.columns.size(), 14u);
    EXPECT_EQ(t.columns[12].caption, "V grupy [m³]");
    const auto text = [&](std::size_t r, std::size_t c) { return t.rows[r].cells[c].text; };
    EXPECT_EQ(text(0, 0), "wiercony bez iniekcji pod podstawą");
    EXPECT_EQ(text(0, 1), "wiercony w zawiesinie (bez rury obsadowej)");
    EXPECT_EQ(text(0, 3), "0,90");
    EXPECT_EQ(text(0, 4), "9,00");
    EXPECT_EQ(text(0, 5), "812,3");
    EXPECT_EQ(text(0, 6), "");
    EXPECT_EQ(text(0, 11), "2,60");
    EXPECT_EQ(text(0, 13), "POPRAWNA DŁUGOŚĆ PALA L=9,00 m");
    EXPECT_FALSE(t.rows[0].failing);
    // The refused variant has no length, so its length and pile cells are empty. Its messages are
    // joined with one space in the last column.
    EXPECT_EQ(text(1, 1), "");
    EXPECT_EQ(text(1, 3), "");
    EXPECT_EQ(text(1, 13), "Określ rodzaj pala. Druga.");
    EXPECT_TRUE(t.rows[1].failing);
    // With false as the second argument the table has five columns fewer, 9 instead of 14.
    EXPECT_EQ(VariantsTable({found}, false, 2, '.').columns.size(), 9u);
}

TEST(SummaryTable, ShowsTheGroupValuesOfGroupsOnlyAndMarksWhatIsNotCorrect) {
    OutputRow o;
    o.Lc = 8.0;
    o.Nt = 500.0;
    o.Ntgr = 480.0;
    SummaryRow single;
    single.file = "a.pal";
    single.pileType = 11;
    single.diameter = 0.6;
    single.headDepth = 1.5;
    single.length.row = o;
    single.length.verdict = "POPRAWNA DŁUGOŚĆ PALA L=8.00 m";
    SummaryRow group = single;
    group.group = true;
    // The group has no accepted row, only its last one, and its Ntgr of 480 still reaches column 9
    // below.
    group.length.row.reset();
    group.length.last = o;
    group.length.verdict = "Niewłaściwa nośność grupy pali wciskanych.";
    SummaryRow broken;
    broken.file = "zly.pal";
    broken.failure = SummaryFailure::Refused;
    broken.message = "Nie można otworzyć pliku zly.pal.";

    // pileType 11 is written as CFA. A project that could not be read fills only its message
    // column and counts as failing.
    const ReportTable t = SummaryTable({single, group, broken}, 2, '.');
    const auto text = [&](std::size_t r, std::size_t c) { return t.rows[r].cells[c].text; };
    EXPECT_EQ(text(0, 2), "CFA");
    EXPECT_EQ(text(0, 6), "8.00");
    EXPECT_EQ(text(0, 7), "500.00");
    EXPECT_EQ(text(0, 9), "");  // Ntgr of a single pile
    EXPECT_EQ(text(1, 9), "480.00");
    EXPECT_EQ(text(1, 13), "Niewłaściwa nośność grupy pali wciskanych.");
    EXPECT_EQ(text(2, 13), "Nie można otworzyć pliku zly.pal.");
    EXPECT_FALSE(t.rows[0].failing);
    EXPECT_TRUE(t.rows[1].failing);
    EXPECT_TRUE(t.rows[2].failing);
    // The heading counts all three projects, and only the single pile has a correct length.
    EXPECT_EQ(SummaryHeading({single, group, broken}),
              "ZESTAWIENIE PROJEKTÓW - liczba projektów: 3, z poprawną długością pala: 1.");
}
