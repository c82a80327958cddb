/*
 * Lays a ReportTable out on landscape pages. The column widths are scaled so the table spans kLeft
 * to kRight. PageFlow places the rows, and on each page it starts it draws the bands and heading
 * through `frame` and the column header through `header`. The notes follow the last row, and
 * AddPageFeet finally writes the date and the page numbers. Number columns are framed and centred.
 * Text columns wrap and decide the row's height.
 */
#include "reports/pages/table_pages.h"

#include <algorithm>

#include "reports/pages/page_flow.h"
#include "reports/pages/page_frames.h"

namespace tervana {

namespace {

// The table's left and right edges in centimetres on the landscape page.
constexpr double kLeft = 1.5, kRight = 28.2;
// kHeaderY is both where the header stands under the heading and where the flow is given to
// restart, so every page's table begins at the same height.
constexpr double kHeaderY = 5.5, kHeaderHeight = 1.0, kBottom = 18.0, kMinRow = 0.5;

// A caption "Lc [m]" as two header lines, the symbol over the unit.
std::vector<std::string> HeaderLines(const std::string& caption) {
    // For example, "Lc [m]" gives {"Lc", "[m]"}; the +1 drops the blank. A caption without " ["
    // stays on one line.
    const std::size_t unit = caption.find(" [");
    if (unit == std::string::npos)
        return {caption};
    return {caption.substr(0, unit), caption.substr(unit + 1)};
}

}  // namespace

std::vector<PrintedPage> LayOutTablePages(const ReportTable& table, const char* titleSuffix,
                                          const std::string& heading, const std::string& date) {
    std::vector<PrintedPage> pages;
    PageCanvas page(pages, PageOrientation::Landscape);
    const auto frame = [&] {
        DrawLandscapeBands(page, titleSuffix);
        page.useFont("Tahoma", 9, true);
        page.useColour(page_colours::kBlack);
        page.wrappedText(kLeft, 4.6, kRight, heading);
    };
    frame();
    double total = 0;
    for (const TableColumn& c : table.columns)
        total += c.width;
    // Column edges: the widths are taken as proportions of `total`. For example, widths 1 and 3
    // over 26.7 cm give edges 1.5, 8.175 and 28.2. A zero total divides by 1, which leaves every
    // column with no width.
    std::vector<double> x = {kLeft};
    for (const TableColumn& c : table.columns)
        x.push_back(x.back() + c.width * (kRight - kLeft) / (total > 0 ? total : 1));

    PageFlow flow(page, kHeaderY, kBottom, kHeaderY, frame);
    const auto header = [&](double y) {
        page.useColour(page_colours::kBlack);
        page.useFont("Tahoma", 7, true);
        for (std::size_t c = 0; c < table.columns.size(); ++c)
            page.header(x[c], y, x[c + 1], y + kHeaderHeight,
                        HeaderLines(table.columns[c].caption));
    };
    flow.beginTable(header, kHeaderHeight, kMinRow, kHeaderY);
    for (const TableRow& row : table.rows) {
        page.useFont("Tahoma", 7);
        double height = kMinRow;
        // Only text columns can raise the height; a number cell always fits kMinRow. Cells beyond
        // the last column are ignored, here and when painting.
        for (std::size_t c = 0; c < row.cells.size() && c < table.columns.size(); ++c)
            if (!table.columns[c].number)
                height = std::max(height, page.wrappedHeight(x[c], x[c + 1], row.cells[c].text));
        // A row taller than a whole page is cut at the page's end rather than lost.
        height = std::min(height, kBottom - kHeaderY - kHeaderHeight);
        flow.row(height, [&](double y) {
            page.useFont("Tahoma", 7);
            page.useColour(row.failing ? page_colours::kFailingRed : page_colours::kBlack);
            for (std::size_t c = 0; c < row.cells.size() && c < table.columns.size(); ++c) {
                if (table.columns[c].number)
                    page.framedCentred(x[c], y, x[c + 1], y + height, row.cells[c].text);
                else
                    page.wrapped(x[c], y, x[c + 1], y + height, row.cells[c].text);
            }
        });
    }
    // The notes under the table; a page's frame sets its own letters, so each note sets them.
    for (std::size_t i = 0; i < table.notes.size(); ++i) {
        page.useFont("Tahoma", 8);
        const double h = page.wrappedHeight(kLeft, kRight, table.notes[i]);
        // The first note stands 0.4 cm below the table and the others 0.1 cm apart, with the
        // measured height passed so the flow can judge the fit.
        flow.advance(i == 0 ? 0.4 : 0.1, h);
        page.useFont("Tahoma", 8);
        page.useColour(page_colours::kBlack);
        page.wrappedText(kLeft, flow.y(), kRight, table.notes[i]);
        // Moving down after painting lets the next note start below this one's last wrapped line.
        flow.moveDown(h);
    }
    AddPageFeet(pages, date);
    return pages;
}

}  // namespace tervana
