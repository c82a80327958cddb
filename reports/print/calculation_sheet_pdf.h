// The calculation sheet on A4 portrait pages in the printed report's frame: the lines in the
// text column, the clause of each in the margin column, a new page where the sheet runs on.
#pragma once

#include <QString>
#include <vector>

#include "reports/sheet/calculation_sheet.h"

class QPagedPaintDevice;

namespace tervana {

// Paints the sheet onto the device (a printer or a PDF file); false when the device refuses.
bool PaintCalculationSheet(QPagedPaintDevice& device, const std::vector<SheetLine>& lines);

// Writes the sheet as a PDF file; false when the file cannot be written.
bool WriteCalculationSheetPdf(const QString& fileName, const Project& project,
                              const std::vector<SheetLine>& lines);

}  // namespace tervana
