// The legends of the detailed spreadsheet tables.
#pragma once

#include <vector>

namespace tervana {

struct LegendEntry {
    const char* symbol;
    const char* definition;
};

// The 32 entries of the pile table and the 26 of the substitute-foundation table, in order.
const std::vector<LegendEntry>& PileLegend();
const std::vector<LegendEntry>& FoundationLegend();

}  // namespace tervana
