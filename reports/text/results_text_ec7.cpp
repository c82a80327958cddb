// The text results file's part of the verification to PN-EN 1997-1.
#include "engine/length_choice.h"
#include "reports/ec7/ec7_report.h"
#include "reports/text/results_text.h"
#include "reports/text/results_text_sections.h"

namespace tervana {

// Appends the verification part: its heading and header lines always, then, only when the
// verification ran, its table cut to the file's range and the shortest-length lines.
void WriteEc7Part(TextLines& out, const Project& project, const CalculationResult& result,
                  const Ec7Verification& v, const ResultsTextOptions& options) {
    // A Windows-1250 file gets every text passed through Ec7InWindows1250Letters, letters
    // included; a UTF-8 file keeps the texts as they are.
    const bool spell = options.encoding == TextEncoding::Windows1250;
    const auto line = [&](const std::string& text) {
        out.add(spell ? Ec7InWindows1250Letters(text) : text);
    };
    out.blank(2);
    out.add("WERYFIKACJA WG PN-EN 1997-1");
    for (const std::string& text : Ec7HeaderLines(v, '.'))
        line("  " + text);
    if (!v.ran)
        return;
    // The lengths of the file's range, as the capacities above.
    ReportTable table = Ec7Table(v, '.');
    // Rows are kept by the number in their first cell, the Lc; a cell without a number counts as
    // 0. For example, from 6 and to 10 keeps Lc 6.00 to 10.00 and drops 11.00.
    std::erase_if(table.rows, [&](const TableRow& r) {
        const double lc = r.cells.front().number.value_or(0);
        return lc < options.from || lc > options.to;
    });
    if (spell) {
        for (TableColumn& c : table.columns)
            c.caption = Ec7InWindows1250Letters(c.caption);
        // A row's verdict names what it falls short of, symbols included.
        for (TableRow& r : table.rows)
            for (TableCell& c : r.cells)
                c.text = Ec7InWindows1250Letters(c.text);
    }
    out.blank();
    std::string text = TableText(table);
    // Each line of the table text gets two blanks in front; a last line without '\n' runs to the
    // end of the text (substr stops there), and then the loop ends.
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t end = text.find('\n', from);
        out.add("  " + text.substr(from, end - from));
        from = end == std::string::npos ? text.size() : end + 1;
    }
    out.blank();
    // The window separator is used only to read the requirement; the Lc of the shortest correct
    // row, when there is one, is handed to the shortest-length lines.
    const LengthChoice standard =
        ShortestCorrectLength(result, RequirementOf(project, options.separator), options.separator);
    std::optional<double> standardLc;
    if (standard.row)
        standardLc = standard.row->Lc;
    for (const std::string& s : Ec7ShortestLines(v, standardLc, '.'))
        line("  " + s);
}

}  // namespace tervana
