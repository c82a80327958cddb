// The printed report's part of the verification to PN-EN 1997-1, after the text part on pages
// of its own: the lines (method, factors and sources, loads, warnings), the table of the
// lengths of the text part's range and the shortest lengths.
#include <algorithm>

#include "reports/ec7/ec7_report.h"
#include "reports/pages/report_parts.h"

namespace tervana {

namespace {

constexpr double kLeft = 1.5, kRight = 19.5, kBottom = 27.5;
constexpr std::uint32_t kRed = 0xFF0000;

// A new page of the part, headed by the note the user named (cut to one line), if any;
// returns the y its content starts at. The font and colour are the caller's again after it.
double NewPage(PageCanvas& page, const std::string& note) {
    page.newPage();
    if (note.empty())
        return 1.5;
    const PageFont font = page.font();
    page.useFont("Tahoma", 7);
    page.useColour(page_colours::kNoteGrey);
    page.text(kLeft, 0.9, FirstLineOf(page.font(), kRight - kLeft, note));
    page.useFont(font.family.c_str(), font.points, font.bold, font.underline);
    page.useColour(page_colours::kBlack);
    return 1.5;
}

// A wrapped line at y, on a new page when it would not fit; returns the y below it. A line
// taller than a page (a long note) fills the page and goes on on the next one.
double Line(PageCanvas& page, double y, const std::string& text, const std::string& note) {
    const double h = page.wrappedHeight(kLeft, kRight, text);
    if (y + h > kBottom && h <= kBottom - 1.5)
        y = NewPage(page, note);
    if (y + h <= kBottom) {
        page.wrappedText(kLeft, y, kRight, text);
        return y + h + 0.1;
    }
    const double step = LineSpacing(page.font());
    for (const std::string& line : WrapLines(page.font(), kRight - kLeft, text)) {
        if (y + step > kBottom)
            y = NewPage(page, note);
        if (!line.empty())
            page.text(kLeft, y, line);
        y += step;
    }
    return y + 0.3;
}

// The table: column widths of the table scaled to the page's width; captions split at their
// unit so that they stack.
double Table(PageCanvas& page, double y, const ReportTable& table, const std::string& note) {
    double total = 0;
    for (const TableColumn& c : table.columns)
        total += c.width;
    const double scale = (kRight - kLeft) / total;
    const auto header = [&](double top) {
        page.useFont("Tahoma", 6);
        double x = kLeft;
        for (const TableColumn& c : table.columns) {
            const double w = c.width * scale;
            const std::string& caption = c.caption;
            const std::size_t unit = caption.rfind(' ');
            const std::vector<std::string> lines =
                unit != std::string::npos && unit > 0 && !caption.empty() && caption.back() == ']'
                    ? std::vector<std::string>{caption.substr(0, unit), caption.substr(unit + 1)}
                    : std::vector<std::string>{caption};
            page.header(x, top, x + w, top + 0.8, lines);
            x += w;
        }
        return top + 0.8;
    };
    y = header(y);
    for (const TableRow& r : table.rows) {
        if (y + 0.45 > kBottom)
            y = header(NewPage(page, note));
        page.useFont("Tahoma", 6);
        page.useColour(r.failing ? kRed : page_colours::kBlack);
        double x = kLeft;
        for (std::size_t i = 0; i < r.cells.size(); ++i) {
            const double w = table.columns[i].width * scale;
            page.framedCentred(x, y, x + w, y + 0.45, r.cells[i].text);
            x += w;
        }
        page.useColour(page_colours::kBlack);
        y += 0.45;
    }
    return y + 0.3;
}

}  // namespace

void LayOutEc7Part(PageCanvas& page, const Ec7Verification& v, const PrintSelection& selection,
                  const ReportStyle& style) {
    const char sep = style.separator;
    const std::string note = Ec7PageNote(v).value_or("");
    page.useFont("Verdana", 9, true);
    double y = Line(page, NewPage(page, note), std::string(kEc7Heading), note);
    page.useFont("Tahoma", 8);
    for (const std::string& line : Ec7HeaderLines(v, sep))
        y = Line(page, y, line, note);
    if (!v.ran)
        return;
    ReportTable table = Ec7Table(v, sep);
    const double from = selection.from.value_or(0), to = selection.to.value_or(1e9);
    std::erase_if(table.rows, [&](const TableRow& r) {
        const double lc = r.cells.front().number.value_or(0);
        return lc < from || lc > to;
    });
    // The page's column is too narrow for what a length falls short of: the cell says "nie
    // spełnia" and a line under the table says why.
    std::vector<std::string> reasons;
    const std::string failing = "nie spełnia – ";
    for (TableRow& r : table.rows) {
        TableCell& verdict = r.cells.back();
        if (verdict.text.rfind(failing, 0) != 0)
            continue;
        reasons.push_back("Lc = " + r.cells.front().text + " m: " + verdict.text + ".");
        verdict.text = "nie spełnia";
    }
    y = Table(page, y + 0.2, table, note);
    page.useFont("Tahoma", 8);
    for (const std::string& line : reasons)
        y = Line(page, y, line, note);
    for (const std::string& line : Ec7ShortestLines(v, std::nullopt, sep, false))
        y = Line(page, y, line, note);
}

}  // namespace tervana
