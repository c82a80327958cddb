/*
 * Turns the laid-out report into printer jobs, one document or PDF bytes, always through
 * LayOutReport for the pages and PaintDocument for the painting. PrintReportJobs slices the page
 * list into parts and paints each slice as its own document. The other entry points paint the
 * whole list at once, and the PDF path wraps it in PaintPdf and then WritePdfFile.
 */
#include "reports/print/printed_report.h"

#include <QPainter>
#include <QPdfWriter>

#include "reports/print/page_painter.h"
#include "reports/print/pdf_file.h"

namespace tervana {

PrintOutcome PrintReportJobs(QPagedPaintDevice& device, const Project& project,
                             const CalculationResult& result, const PrintSelection& selection,
                             const ReportStyle& style) {
    const ReportPages report = LayOutReport(project, result, selection, style);
    const std::vector<ReportPart> parts = PartsToPrint(result, selection);
    PrintOutcome outcome;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // firstPage[i] is where part i begins, and a part ends where the next one begins, with the
        // last running to the end. For example, with firstPage {0, 5} and 8 pages, part 0 gets
        // pages 0–4 and part 1 gets pages 5–7.
        const std::size_t end =
            i + 1 < parts.size() ? report.firstPage[i + 1] : report.pages.size();
        const std::vector<PrintedPage> pages(
            report.pages.begin() + static_cast<std::ptrdiff_t>(report.firstPage[i]),
            report.pages.begin() + static_cast<std::ptrdiff_t>(end));
        // Each part is a job of its own: begun on the device, painted, ended.
        if (PaintDocument(device, pages)) {
            outcome.printed.push_back(parts[i]);
            continue;
        }
        // If several later parts fail, failed keeps only the last of them.
        outcome.failed = parts[i];
        if (parts[i] == ReportPart::Text)
            break;
    }
    return outcome;
}

bool PaintReportDocument(QPagedPaintDevice& device, const Project& project,
                         const CalculationResult& result, const PrintSelection& selection,
                         const ReportStyle& style) {
    return PaintDocument(device, LayOutReport(project, result, selection, style).pages);
}

QByteArray ReportPdfBytes(const Project& project, const CalculationResult& result,
                          const PrintSelection& selection, const ReportStyle& style) {
    const std::vector<PrintedPage> pages = LayOutReport(project, result, selection, style).pages;
    // The pages are laid out before PaintPdf starts, and the callback borrows them by reference
    // for the call alone.
    return PaintPdf(QString::fromStdString(project.fileTitle),
                    [&](QPdfWriter& writer) { return PaintDocument(writer, pages); });
}

void WriteReportPdf(const QString& fileName, const Project& project,
                    const CalculationResult& result, const PrintSelection& selection,
                    const ReportStyle& style) {
    WritePdfFile(FilePath(fileName), ReportPdfBytes(project, result, selection, style));
}

QString PrinterFailureMessage(const QString& printerName) {
    return QStringLiteral("Drukarka ") + printerName +
           QStringLiteral(
               " spowodowała błąd podczas wydruku danych. Zaleca się wybranie innej "
               "drukarki.");
}

}  // namespace tervana
