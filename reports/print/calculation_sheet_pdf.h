// The calculation sheet on A4 portrait pages in the printed report's frame: the lines in the
// text column, the clause of each in the margin column, a new page where the sheet runs on.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "reports/sheet/calculation_sheet.h"

class QPagedPaintDevice;

namespace tervana {

// Paints the sheet onto the device (a printer or a PDF file); false when the device refuses.
bool PaintCalculationSheet(QPagedPaintDevice& device, const std::vector<SheetLine>& lines);

// The sheet as the bytes of a PDF document, painted in memory; empty when the painting failed.
QByteArray CalculationSheetPdfBytes(const Project& project, const std::vector<SheetLine>& lines);

// Writes the sheet as a PDF file, put in place whole (reports/print/pdf_file.h). Throws
// FileError with the message for the user; the previous file stays as it was.
void WriteCalculationSheetPdf(const QString& fileName, const Project& project,
                              const std::vector<SheetLine>& lines);

}  // namespace tervana
