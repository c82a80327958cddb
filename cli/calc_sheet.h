// The calculation sheet of `tervana-cli calc … --sheet-text OUT.txt | --sheet OUT.pdf
// [--length L]`: the sheet of one listed pile length, as text or as PDF pages.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/output_files.h"
#include "engine/calc_tables.h"
#include "engine/calculation_trace.h"
#include "engine/ec7_verification.h"
#include "engine/project.h"

namespace tervana::cli {

struct SheetOptions {
    std::string text;    // --sheet-text OUT.txt
    std::string pdf;     // --sheet OUT.pdf
    std::string length;  // --length L: a listed total length; empty: the last listed one
    bool any() const { return !text.empty() || !pdf.empty(); }
};

// Prepares the requested sheets of a run made with `trace` of the project read from
// `projectFile` as files to write. Returns 0, or 2 when the length is no listed length (the
// message goes to err). The run's verification to PN-EN 1997-1, if any, is `ec7`.
int PrepareCalculationSheets(const SheetOptions& o, const std::string& projectFile,
                             const Project& project, const CalculationResult& result,
                             const CalculationTrace& trace, const Ec7Verification* ec7,
                             char separator, std::vector<OutputFile>& files, std::ostream& err);

}  // namespace tervana::cli
