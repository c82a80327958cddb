// The calculation sheet of one pile length, "Arkusz obliczeniowy nośności pala": every number
// of that length laid out as a hand calculation, symbol = formula = substituted values =
// result, with the clause of the standard in a margin column. The numbers are the run's own
// (the stored tables and the trace of the values it rounded); the sheet computes nothing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/calc_tables.h"
#include "engine/calculation_trace.h"
#include "engine/project.h"

namespace tervana {

struct SheetLine {
    enum class Kind { Title, Heading, Subheading, Text, Formula };
    Kind kind = Kind::Text;
    std::string text;
    std::string reference;  // the clause or table, for the margin column
};

inline constexpr const char* kSheetTitle = "Arkusz obliczeniowy nośności pala";

// The Output row of the listed total length lc (two decimals); nullopt when no listed row
// has it.
std::optional<std::size_t> SheetRowOfLength(const CalculationResult& result, double lc);
// The last listed Output row (the row the results grid shows after a run); nullopt when
// nothing is listed.
std::optional<std::size_t> LastListedRow(const CalculationResult& result);

// The lines of the sheet for Output row `row` of a run made with `trace`. `separator` reads
// the window texts of the project (the pile sizes) and is the decimal separator of the sheet.
std::vector<SheetLine> BuildCalculationSheet(const Project& project,
                                             const CalculationResult& result,
                                             const CalculationTrace& trace, std::size_t row,
                                             char separator);

// The plain UTF-8 text of the sheet: one line per sheet line, the reference after a "│" in a
// margin column.
std::string CalculationSheetText(const std::vector<SheetLine>& lines);

}  // namespace tervana
