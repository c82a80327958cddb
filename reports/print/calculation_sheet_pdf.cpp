/*
 * Lays the sheet lines out into pages and paints them on any paged device, and builds the PDF form
 * on top of that: PaintPdf receives the document title and a callback painting onto its
 * QPdfWriter, and the file writer stores the resulting bytes.
 */
#include "reports/print/calculation_sheet_pdf.h"

#include <QPdfWriter>

#include "reports/pages/sheet_pages.h"
#include "reports/print/page_painter.h"
#include "reports/print/pdf_file.h"

namespace tervana {

bool PaintCalculationSheet(QPagedPaintDevice& device, const std::vector<SheetLine>& lines) {
    return PaintDocument(device, LayOutCalculationSheet(lines));
}

QByteArray CalculationSheetPdfBytes(const Project& project, const std::vector<SheetLine>& lines) {
    const QString title =
        QString::fromUtf8(kSheetTitle) + QStringLiteral(" – ") + QString::fromStdString(project.fileTitle);
    return PaintPdf(title,
                    [&](QPdfWriter& writer) { return PaintCalculationSheet(writer, lines); });
}

void WriteCalculationSheetPdf(const QString& fileName, const Project& project,
                              const std::vector<SheetLine>& lines) {
    WritePdfFile(FilePath(fileName), CalculationSheetPdfBytes(project, lines));
}

}  // namespace tervana
