#include "reports/print/calculation_sheet_pdf.h"

#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "reports/print/page_canvas.h"
#include "reports/print/page_flow.h"
#include "reports/print/page_frames.h"
#include "reports/print/pdf_file.h"

namespace tervana {

namespace {

// Columns [cm]: the calculation from 3.0 to 16.0, the clause from 16.2 to 19.5.
constexpr double kLeft = 3.0, kSubheading = 3.2, kIndent = 3.6, kTextRight = 16.0, kMargin = 16.2,
                 kRight = 19.5;
constexpr double kTop = 3.8, kBottom = 27.0;

// The font of a line of the given kind.
void UseLineFont(PageCanvas& page, SheetLine::Kind kind) {
    if (kind == SheetLine::Kind::Title)
        page.useFont("Verdana", 10, true);
    else if (kind == SheetLine::Kind::Heading)
        page.useFont("Verdana", 9, true);
    else if (kind == SheetLine::Kind::Subheading)
        page.useFont("Tahoma", 8, true);
    else
        page.useFont("Tahoma", 8);
    page.useColour(Qt::black);
}

void PaintLine(PageCanvas& page, PageFlow& flow, const SheetLine& line) {
    if (line.kind == SheetLine::Kind::Heading)
        flow.advance(0.25, 1.2);  // a heading keeps a line of its section with it
    else if (line.kind == SheetLine::Kind::Subheading)
        flow.advance(0.1, 0.9);
    const bool indented =
        line.kind == SheetLine::Kind::Text || line.kind == SheetLine::Kind::Formula;
    const double x = indented                                   ? kIndent
                     : line.kind == SheetLine::Kind::Subheading ? kSubheading
                                                                : kLeft;
    const QString text = Q(line.text);
    page.useFont("Tahoma", 7);
    const double margin =
        line.reference.empty() ? 0 : page.wrappedHeight(kMargin, kRight, Q(line.reference));
    UseLineFont(page, line.kind);
    const double height = std::max(page.wrappedHeight(x, kTextRight, text), margin) + 0.03;
    flow.advance(0, height);
    // NOTE: a new page's frame changes the font, so it is set again after the break.
    UseLineFont(page, line.kind);
    page.wrappedText(x, flow.y(), kTextRight, flow.y() + height, text);
    if (!line.reference.empty()) {
        page.useFont("Tahoma", 7);
        page.useColour(QColor(90, 90, 90));
        page.wrappedText(kMargin, flow.y() + 0.03, kRight, flow.y() + height, Q(line.reference));
    }
    flow.moveDown(height);
}

}  // namespace

bool PaintCalculationSheet(QPagedPaintDevice& device, const std::vector<SheetLine>& lines) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    try {
        PageCanvas page(painter, device, PageOrientation::Portrait);
        DrawPortraitFrame(page);
        PageFlow flow(page, kTop, kBottom, kTop, [&page] { DrawPortraitFrame(page); });
        for (const SheetLine& line : lines)
            PaintLine(page, flow, line);
    } catch (const PrinterFailure&) {
        painter.end();
        return false;
    }
    return painter.end();
}

QByteArray CalculationSheetPdfBytes(const Project& project, const std::vector<SheetLine>& lines) {
    const QString title =
        QString::fromUtf8(kSheetTitle) + QStringLiteral(" – ") + Q(project.fileTitle);
    return PaintPdf(title,
                    [&](QPdfWriter& writer) { return PaintCalculationSheet(writer, lines); });
}

void WriteCalculationSheetPdf(const QString& fileName, const Project& project,
                              const std::vector<SheetLine>& lines) {
    WritePdfFile(FilePath(fileName), CalculationSheetPdfBytes(project, lines));
}

}  // namespace tervana
