#include "reports/print/printed_report.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "reports/length_range.h"
#include "reports/print/pdf_file.h"
#include "reports/print/report_parts.h"

namespace tervana {

namespace {

bool IsGroup(const CalculationResult& result) {
    return result.context.group;
}

PageOrientation OrientationOf(ReportPart part) {
    return part == ReportPart::Text ? PageOrientation::Portrait : PageOrientation::Landscape;
}

void UseA4(QPagedPaintDevice& device, PageOrientation orientation) {
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageOrientation(orientation == PageOrientation::Portrait ? QPageLayout::Portrait
                                                                       : QPageLayout::Landscape);
}

void PaintPart(ReportPart part, PageCanvas& page, const Project& project,
               const CalculationResult& result, const PrintSelection& selection,
               const ReportStyle& style) {
    switch (part) {
        case ReportPart::Text:
            PaintTextPart(page, project, result, selection, style);
            if (style.ec7)
                PaintEc7Part(page, *style.ec7, selection, style);
            break;
        case ReportPart::Charts:
            PaintChartsPage(page, project, result, selection.chartLength.value_or(0), style);
            break;
        case ReportPart::PileValues:
            PaintIntermediateValues(page, project, result, false, style);
            break;
        case ReportPart::FoundationValues:
            PaintIntermediateValues(page, project, result, true, style);
            break;
    }
}

// One job of a printer: begun on the device, painted, ended. False when the printer failed.
bool PrintJob(QPagedPaintDevice& device, ReportPart part, const Project& project,
              const CalculationResult& result, const PrintSelection& selection,
              const ReportStyle& style) {
    UseA4(device, OrientationOf(part));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    try {
        PageCanvas page(painter, device, OrientationOf(part));
        PaintPart(part, page, project, result, selection, style);
    } catch (const PrinterFailure&) {
        painter.end();
        return false;
    }
    return painter.end();
}

}  // namespace

// NOTE: a selection without a part to print wrote a blank page into the PDF and printed
// nothing, without a word; it is refused, naming the parts to tick.
std::vector<std::string> ValidatePrintSelection(const CalculationResult& result,
                                                const PrintSelection& s) {
    std::vector<std::string> lines;
    if (PartsToPrint(result, s).empty())
        lines.emplace_back(kNothingTickedMessage);
    if (s.text)
        for (std::size_t i = 0; i < ValidateLengthRange(result, {s.from, s.to}).size(); ++i)
            lines.emplace_back(kBadTextRangeMessage);
    if (s.charts) {
        const LengthRange listed = ListedLengthRange(result);
        if (!s.chartLength || *s.chartLength < *listed.from || *s.chartLength > *listed.to)
            lines.emplace_back(kBadChartLengthMessage);
    }
    return lines;
}

std::vector<ReportPart> PartsToPrint(const CalculationResult& result, const PrintSelection& s) {
    std::vector<ReportPart> parts;
    if (s.text)
        parts.push_back(ReportPart::Text);
    if (s.charts)
        parts.push_back(ReportPart::Charts);
    if (s.pileValues)
        parts.push_back(ReportPart::PileValues);
    if (s.foundationValues && IsGroup(result))
        parts.push_back(ReportPart::FoundationValues);
    return parts;
}

PrintOutcome PrintReportJobs(QPagedPaintDevice& device, const Project& project,
                             const CalculationResult& result, const PrintSelection& selection,
                             const ReportStyle& style) {
    PrintOutcome outcome;
    for (ReportPart part : PartsToPrint(result, selection)) {
        if (PrintJob(device, part, project, result, selection, style)) {
            outcome.printed.push_back(part);
            continue;
        }
        outcome.failed = part;
        if (part == ReportPart::Text)
            break;
    }
    return outcome;
}

bool PaintReportDocument(QPagedPaintDevice& device, const Project& project,
                         const CalculationResult& result, const PrintSelection& selection,
                         const ReportStyle& style) {
    const std::vector<ReportPart> parts = PartsToPrint(result, selection);
    UseA4(device, parts.empty() ? PageOrientation::Portrait : OrientationOf(parts.front()));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    try {
        bool first = true;
        for (ReportPart part : parts) {
            if (!first) {
                // The next part turns the sheet its own way from its first page on.
                UseA4(device, OrientationOf(part));
                if (!device.newPage())
                    throw PrinterFailure{};
            }
            first = false;
            PageCanvas page(painter, device, OrientationOf(part));
            PaintPart(part, page, project, result, selection, style);
        }
    } catch (const PrinterFailure&) {
        painter.end();
        return false;
    }
    return painter.end();
}

QByteArray ReportPdfBytes(const Project& project, const CalculationResult& result,
                          const PrintSelection& selection, const ReportStyle& style) {
    return PaintPdf(Q(project.fileTitle), [&](QPdfWriter& writer) {
        return PaintReportDocument(writer, project, result, selection, style);
    });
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
