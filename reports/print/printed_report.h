// The printed report's pages (reports/pages/report_pages.h) painted on a printer with one job
// per part, or into one PDF document.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "engine/calc_tables.h"
#include "engine/project.h"
#include "reports/pages/report_pages.h"

class QPagedPaintDevice;

namespace tervana {

struct PrintOutcome {
    std::vector<ReportPart> printed;
    std::optional<ReportPart> failed;  // the part whose job the printer broke off
};

// Prints an accepted selection on a printer, each part its own job (begun and ended on the
// device). A window text that is no number throws ConversionError before any job begins. A failure
// in the text part cancels the parts after it; a failure in a later part ends that part's job and
// the parts after it are still printed.
PrintOutcome PrintReportJobs(QPagedPaintDevice& device, const Project& project,
                             const CalculationResult& result, const PrintSelection& selection,
                             const ReportStyle& style);

// The selection as one document on the device (a PDF file, the print preview): the parts
// follow each other, each on sheets of its own orientation. False when the device failed;
// ConversionError as PrintReportJobs, before the document begins.
bool PaintReportDocument(QPagedPaintDevice& device, const Project& project,
                         const CalculationResult& result, const PrintSelection& selection,
                         const ReportStyle& style);

// The selection as the bytes of one PDF document (fonts embedded), painted in memory (the print
// preview shows them); empty when the painting failed. ConversionError as PrintReportJobs.
QByteArray ReportPdfBytes(const Project& project, const CalculationResult& result,
                          const PrintSelection& selection, const ReportStyle& style);

// Writes the selection into one PDF file: painted in memory, then put in place whole
// (reports/print/pdf_file.h). Throws FileError with the message for the user, the previous
// file kept; ConversionError as PrintReportJobs, before the file is touched.
void WriteReportPdf(const QString& fileName, const Project& project,
                    const CalculationResult& result, const PrintSelection& selection,
                    const ReportStyle& style);

// The message box of a printer failure: "Drukarka <name> spowodowała błąd …".
QString PrinterFailureMessage(const QString& printerName);

}  // namespace tervana
