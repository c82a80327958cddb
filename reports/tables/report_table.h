// A table of texts and numbers as the new reports of many calculations hand it on: the window
// shows it, the command prints it, and it is written as CSV, as a workbook and as a PDF page.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tervana {

struct TableColumn {
    std::string caption;  // with the unit: "Lc [m]"
    double width = 2;     // printed width [cm]
    bool number = false;  // numbers are aligned to the right
};

struct TableCell {
    std::string text;              // as shown: a number with its decimals and the separator
    std::optional<double> number;  // a number cell's value, as shown
    int decimals = 2;              // of a number cell, as shown
};

struct TableRow {
    std::vector<TableCell> cells;  // one per column
    bool failing = false;          // shown in red
};

struct ReportTable {
    std::vector<TableColumn> columns;
    std::vector<TableRow> rows;
    // Lines the documents (CSV, workbook, PDF) write under the table, after a blank line: what
    // the table's numbers rest on, where a window shows it beside the table.
    std::vector<std::string> notes;
};

// A number cell with `decimals` decimals and the separator; an empty value is an empty cell.
TableCell CellOfNumber(const std::optional<double>& value, int decimals, char separator);
inline TableCell CellOfText(std::string text) {
    return {std::move(text), std::nullopt, 0};
}

// The table as CSV in UTF-8: a header line of the captions, then one line per row, CR LF line
// ends. Fields are separated by ";" when the decimal separator is "," and by "," otherwise, and
// quoted when they hold the field separator, a quote or a line end. A text that a spreadsheet
// would take for a formula (it begins with "=", "+", "-", "@", a tab or CR) gets a leading "'",
// so that a project's title can never run as one. The notes follow, one field a line.
std::string TableCsv(const ReportTable& table, char decimalSeparator);

// The table as text for a terminal: columns two blanks apart, numbers to the right; a line
// break in a cell is a blank and any other control character is shown as \xNN.
std::string TableText(const ReportTable& table);

// A text as a terminal may show it: a line break as a blank, so that a message of several
// lines stays on its line, and every other control character written as \xNN (a C1 one as
// \u00NN), so that none reaches the terminal to be run.
std::string TerminalText(const std::string& text);

}  // namespace tervana
