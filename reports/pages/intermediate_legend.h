// The legends "OZNACZENIA:" under the printed tables of intermediate values: every symbol of
// the table with its definition and the clause of the standard it comes from.
#pragma once

#include <string>
#include <vector>

namespace tervana {

struct PrintedLegendEntry {
    std::string symbol;  // "γm" for the material factor
    std::string definition;
};

// The pile's legend (23 entries) or the substitute foundation's (19), the factor 1.1 of the
// negative friction written with `separator`.
std::vector<PrintedLegendEntry> IntermediateLegend(bool foundation, char separator);

}  // namespace tervana
