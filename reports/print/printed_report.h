// The printed report: up to four parts (the text part, the charts page and the intermediate
// values of the pile and of the substitute foundation), painted on a printer with one job per
// part or into one PDF document, and the check of the print window's lengths before it.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "engine/calc_tables.h"
#include "engine/ec7_verification.h"
#include "engine/project.h"
#include "reports/report_parameters.h"

class QPagedPaintDevice;

namespace tervana {

inline constexpr const char* kBadTextRangeMessage =
    "Błędny przedział długości pala dla wydruku części tekstowej.";
inline constexpr const char* kBadChartLengthMessage =
    "Błędna długość pala dla wydruku części graficznej.";
inline constexpr const char* kNothingTickedMessage =
    "Nie zaznaczono żadnej części wydruku. Zaznacz co najmniej jedną z nich: „Wyniki nośności "
    "pala o długości z przedziału”, „Wartości parametrów pośrednich nośności pala” lub "
    "„Wykres przyrostu nośności w całym zdefiniowanym podłożu gruntowym”.";

enum class ReportPart { Text, Charts, PileValues, FoundationValues };

// The boxes and edits of the print window; an empty edit is nullopt.
struct PrintSelection {
    bool text = false;                  // "Wyniki nośności pala o długości z przedziału  od"
    bool substituteFoundation = false;  // "Wyniki analizy porównawczej fundamentu zastępczego"
    bool pileValues = false;            // "Wartości parametrów pośrednich nośności pala"
    bool foundationValues = false;   // "Wartości parametrów pośrednich fundamentu zastępczego"
    bool charts = false;             // "Wykres przyrostu nośności w całym …"
    std::optional<int> from, to;     // "od", "do" [m]
    std::optional<int> chartLength;  // "wraz z nośnością pala o długości" [m]
};

// What the report needs besides the tables: the precision setting, the system's separator
// (window texts are read with it and every number is written with it) and the captions.
struct ReportStyle {
    int precision = 2;
    char separator = '.';
    DiameterCaptions captions;
    // The run's verification to PN-EN 1997-1: its part follows the text part; none without.
    const Ec7Verification* ec7 = nullptr;
};

// The lines of "Niepełne dane" for a refused selection, in order; empty accepts it. A selection
// with no part to print is refused with kNothingTickedMessage.
std::vector<std::string> ValidatePrintSelection(const CalculationResult& result,
                                                const PrintSelection& selection);

// The ticked parts in the order they are printed; the substitute foundation's values only for
// a pile group.
std::vector<ReportPart> PartsToPrint(const CalculationResult& result,
                                     const PrintSelection& selection);

struct PrintOutcome {
    std::vector<ReportPart> printed;
    std::optional<ReportPart> failed;  // the part whose job the printer broke off
};

// Prints an accepted selection on a printer, each part its own job (begun and ended on the
// device). A failure
// in the text part cancels the parts after it; a failure in a later part ends that part's job and
// the parts after it are still printed.
PrintOutcome PrintReportJobs(QPagedPaintDevice& device, const Project& project,
                             const CalculationResult& result, const PrintSelection& selection,
                             const ReportStyle& style);

// The selection as one document on the device (a PDF file, the print preview): the parts
// follow each other, each on sheets of its own orientation. False when the device failed.
bool PaintReportDocument(QPagedPaintDevice& device, const Project& project,
                         const CalculationResult& result, const PrintSelection& selection,
                         const ReportStyle& style);

// The selection as the bytes of one PDF document (fonts embedded), painted in memory (the print
// preview shows them); empty when the painting failed.
QByteArray ReportPdfBytes(const Project& project, const CalculationResult& result,
                          const PrintSelection& selection, const ReportStyle& style);

// Writes the selection into one PDF file: painted in memory, then put in place whole
// (reports/print/pdf_file.h). Throws FileError with the message for the user, the previous
// file kept.
void WriteReportPdf(const QString& fileName, const Project& project,
                    const CalculationResult& result, const PrintSelection& selection,
                    const ReportStyle& style);

// The message box of a printer failure: "Drukarka <name> spowodowała błąd …".
QString PrinterFailureMessage(const QString& printerName);

}  // namespace tervana
