// The export options of `tervana-cli calc`: text results file, spreadsheets, CAD script and the
// printed report.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "cli/calc_pdf.h"
#include "cli/output_files.h"
#include "engine/calc_tables.h"
#include "engine/ec7_verification.h"
#include "engine/project.h"
#include "files/text_encoding.h"
#include "reports/length_range.h"

namespace tervana::cli {

struct ExportOptions {
    std::string txt;           // --txt OUT
    std::optional<int> from;   // --from N (whole metres of total length)
    std::optional<int> to;     // --to M
    bool fz = false;           // --fz: "Wyniki analizy fundamentu zastępczego"
    std::string xlsx;          // --xlsx OUT (capacity table)
    std::string xlsxDetailed;  // --xlsx-detailed OUT (detailed tables)
    std::string cad;           // --cad OUT (soil-profile script)
    PdfOptions pdf;            // --pdf OUT [--parts …] [--chart-length L] (printed report)
    // The encoding of the --txt file: --encoding, else the setting TXT_ENCODING.
    TextEncoding txtEncoding = TextEncoding::Windows1250;
    bool any() const {
        return !txt.empty() || !xlsx.empty() || !xlsxDetailed.empty() || !cad.empty() ||
               !pdf.file.empty();
    }
    // Spreadsheets and the printed report: written by tervana-cli-full (cli/full_exports.h).
    bool needsFullProgram() const {
        return !xlsx.empty() || !xlsxDetailed.empty() || !pdf.file.empty();
    }
};

// Prepares the requested exports of a run, whose option values were accepted
// (cli/calc_arguments.h), as files to write; `precision` is the decimals of the capacities in
// the text file and the report (setting PRECISION). Returns 0, or 2 when the report's lengths
// are refused (its lines go to err). A window text that is no number throws ConversionError.
// The text file carries the run's verification to PN-EN 1997-1 (`ec7`) when there is one.
int PrepareExports(const ExportOptions& o, const Project& project, const CalculationResult& result,
                   const Ec7Verification* ec7, char separator, int precision,
                   std::vector<OutputFile>& files, std::ostream& err);

}  // namespace tervana::cli
