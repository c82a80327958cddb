#include "reports/print/table_pdf.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <vector>

#include "engine/program_info.h"
#include "reports/print/page_flow.h"
#include "reports/print/page_frames.h"

namespace tervana {

namespace {

constexpr double kLeft = 1.5, kRight = 28.2;
constexpr double kHeaderY = 5.5, kHeaderHeight = 1.0, kBottom = 18.0, kMinRow = 0.5;

// A caption "Lc [m]" as two header lines, the symbol over the unit.
QStringList HeaderLines(const std::string& caption) {
    const QString text = Q(caption);
    const qsizetype unit = text.indexOf(QStringLiteral(" ["));
    if (unit < 0)
        return {text};
    return {text.left(unit), text.mid(unit + 1)};
}

}  // namespace

void PaintTablePages(PageCanvas& page, const ReportTable& table, const char* titleSuffix,
                     const std::string& heading) {
    const auto frame = [&] {
        DrawLandscapeBands(page, titleSuffix);
        page.useFont("Tahoma", 9, true);
        page.useColour(Qt::black);
        page.wrappedText(kLeft, 4.6, kRight, 5.4, Q(heading));
    };
    frame();
    double total = 0;
    for (const TableColumn& c : table.columns)
        total += c.width;
    std::vector<double> x = {kLeft};
    for (const TableColumn& c : table.columns)
        x.push_back(x.back() + c.width * (kRight - kLeft) / (total > 0 ? total : 1));

    PageFlow flow(page, kHeaderY, kBottom, kHeaderY, frame);
    const auto header = [&](double y) {
        page.useColour(Qt::black);
        page.useFont("Tahoma", 7, true);
        for (std::size_t c = 0; c < table.columns.size(); ++c)
            page.header(x[c], y, x[c + 1], y + kHeaderHeight,
                        HeaderLines(table.columns[c].caption));
    };
    flow.beginTable(header, kHeaderHeight, kMinRow, kHeaderY);
    for (const TableRow& row : table.rows) {
        page.useFont("Tahoma", 7);
        double height = kMinRow;
        for (std::size_t c = 0; c < row.cells.size() && c < table.columns.size(); ++c)
            if (!table.columns[c].number)
                height = std::max(height, page.wrappedHeight(x[c], x[c + 1], Q(row.cells[c].text)));
        // A row taller than a whole page is cut at the page's end rather than lost.
        height = std::min(height, kBottom - kHeaderY - kHeaderHeight);
        flow.row(height, [&](double y) {
            page.useFont("Tahoma", 7);
            page.useColour(row.failing ? kFailingRed : QColor(Qt::black));
            for (std::size_t c = 0; c < row.cells.size() && c < table.columns.size(); ++c) {
                const QString text = Q(row.cells[c].text);
                if (table.columns[c].number)
                    page.framedCentred(x[c], y, x[c + 1], y + height, text);
                else
                    page.wrapped(x[c], y, x[c + 1], y + height, text);
            }
        });
    }
}

QByteArray TablePdf(const ReportTable& table, const char* titleSuffix, const std::string& heading) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(600);
        writer.setCreator(QString::fromUtf8(kProgramTitle) + QLatin1Char(' ') +
                          QString::fromUtf8(kProgramVersion));
        writer.setTitle(Q(heading));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Landscape);
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        try {
            PageCanvas page(painter, writer, PageOrientation::Landscape);
            PaintTablePages(page, table, titleSuffix, heading);
        } catch (const PrinterFailure&) {
            painter.end();
            return {};
        }
        if (!painter.end())
            return {};
    }
    return bytes;
}

}  // namespace tervana
