/*
 * Turns numbers into table cells and renders a ReportTable as CSV or as aligned terminal text.
 * CellOfNumber rounds once and keeps both the shown text and the shown value, so the CSV, the
 * terminal and the workbook show the same number. TableCsv escapes each field through CsvField.
 * TableText passes each cell through TerminalText and pads columns to widths that Width counts in
 * UTF-8 characters.
 */
#include "reports/tables/report_table.h"

#include <algorithm>

#include "engine/numbers.h"
#include "reports/text_fields.h"

namespace tervana {

namespace {

// The apostrophe goes in before the quoting check, so it ends up inside the quotes. Quotes are
// doubled: with ';' as separator, a;"b" becomes "a;""b""".
std::string CsvField(const TableCell& cell, char fieldSeparator) {
    std::string text = cell.text;
    // NOTE: a title or a file name beginning like a formula would run as one in a spreadsheet
    // that opens the file; a number cell is the program's own and stays as it is.
    if (!cell.number && !text.empty() &&
        std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos)
        text.insert(0, 1, '\'');
    if (text.find_first_of(std::string{fieldSeparator, '"', '\n', '\r'}) == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so "Tytuł" in 6 bytes has
// width 5. This counts code points, not the columns a terminal draws.
std::size_t Width(std::string_view s) {
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

// An empty value gives a default cell: no text, no number and 2 decimals. The text and the stored
// value both come from the same rounded Decimal.
TableCell CellOfNumber(const std::optional<double>& value, int decimals, char separator) {
    if (!value)
        return {};
    const Decimal shown = Decimal::FromDouble(*value).Round(4).RoundHalfAway(decimals);
    return {FormatNumber(decimals, shown, separator), shown.ToDouble(), decimals};
}

std::string TableCsv(const ReportTable& table, char decimalSeparator) {
    const char fieldSeparator = decimalSeparator == ',' ? ';' : ',';
    std::string csv;
    const auto line = [&](const std::vector<TableCell>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i)
                csv += fieldSeparator;
            csv += CsvField(cells[i], fieldSeparator);
        }
        csv += "\r\n";
    };
    // NOTE: without the byte-order mark a spreadsheet on Windows read the UTF-8 as its own
    // code page and showed "TytuĹ‚"; with it every program reads the letters right.
    csv = "\xEF\xBB\xBF";
    std::vector<TableCell> header;
    for (const TableColumn& c : table.columns)
        header.push_back(CellOfText(c.caption));
    line(header);
    for (const TableRow& row : table.rows)
        line(row.cells);
    // An empty CR LF line separates the rows from the notes, and only when there are notes.
    if (!table.notes.empty())
        csv += "\r\n";
    for (const std::string& note : table.notes)
        line({CellOfText(note)});
    return csv;
}

// NOTE: a title holding an escape sequence reached the terminal, which ran it.
std::string TerminalText(const std::string& s) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        // At the end of the text `next` is 0, so a trailing lone 0xC2 byte is copied as it is.
        const auto next = i + 1 < s.size() ? static_cast<unsigned char>(s[i + 1]) : 0;
        if (c == '\n') {
            out += ' ';
        } else if (c < 0x20 || c == 0x7F) {
            out += {'\\', 'x', kHex[c >> 4], kHex[c & 0xF]};
        } else if (c == 0xC2 && next >= 0x80 && next <= 0x9F) {
            out += {'\\', 'u', '0', '0', kHex[next >> 4], kHex[next & 0xF]};
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string TableText(const ReportTable& table) {
    std::vector<std::vector<std::string>> cells;
    for (const TableRow& row : table.rows) {
        std::vector<std::string>& r = cells.emplace_back();
        for (const TableCell& cell : row.cells)
            r.push_back(TerminalText(cell.text));
    }
    // Each width starts at the caption's width and grows to the widest escaped cell; cells beyond
    // the last column are left out of the widths.
    std::vector<std::size_t> width(table.columns.size(), 0);
    for (std::size_t c = 0; c < table.columns.size(); ++c)
        width[c] = Width(table.columns[c].caption);
    for (const std::vector<std::string>& row : cells)
        for (std::size_t c = 0; c < row.size() && c < width.size(); ++c)
            width[c] = std::max(width[c], Width(row[c]));
    std::string text;
    const auto line = [&](const auto& cellText) {
        std::string l;
        for (std::size_t c = 0; c < width.size(); ++c) {
            const std::string& t = cellText(c);
            if (c)
                l += "  ";
            l += table.columns[c].number ? PadLeft(t, width[c]) : PadRight(t, width[c]);
        }
        // Removes the padding after the last column. A line of only blanks gives npos, and npos +
        // 1 is 0, so the whole line is erased.
        l.erase(l.find_last_not_of(' ') + 1);
        text += l + '\n';
    };
    line([&](std::size_t c) -> const std::string& { return table.columns[c].caption; });
    for (const std::vector<std::string>& row : cells)
        line([&](std::size_t c) -> const std::string& { return row[c]; });
    return text;
}

}  // namespace tervana
