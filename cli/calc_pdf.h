// The printed report of `tervana-cli calc … --pdf OUT`, written without a display.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "cli/output_files.h"
#include "engine/calc_tables.h"
#include "engine/ec7_verification.h"
#include "engine/project.h"

namespace tervana::cli {

struct PdfOptions {
    std::string file;                // --pdf OUT
    std::vector<std::string> parts;  // --parts tekst,wykresy,posrednie,posrednie-fz
    std::optional<int> chartLength;  // --chart-length L
};

// The names --parts takes, in the order the report prints them.
const std::vector<std::string>& PdfPartNames();

// Splits the list of --parts; an unknown name throws ArgumentError (Polish message).
std::vector<std::string> ParsePdfParts(const std::string& list);

// Prepares the report as a file to write, painted here (tervana-cli-full only). The length
// range defaults to the listed lengths and the chart length to the last listed one, as the
// print window fills them. Returns 0, or 2 when the print window would refuse the lengths
// (its lines go to err). A window text that is no number throws ConversionError. The run's
// verification to PN-EN 1997-1 (`ec7`), if any, follows the text part.
int PreparePdfReport(const PdfOptions& pdf, std::optional<int> from, std::optional<int> to,
                     bool substituteFoundation, const Project& project,
                     const CalculationResult& result, const Ec7Verification* ec7,
                     char separator, int precision, std::vector<OutputFile>& files,
                     std::ostream& err);

}  // namespace tervana::cli
