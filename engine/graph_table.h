// The Graph table: the points of the capacity-growth curves (compression Nt and tension Nw of
// a single pile) at the pile head, at every layer boundary below it and at the deepest base,
// with the second compression value where two soils meet.
#pragma once

#include <vector>

#include "engine/calc_tables.h"
#include "engine/project.h"

namespace tervana {

// Built from the complete Output table, before the length selection marks its rows.
std::vector<GraphRow> BuildGraphTable(const Project& p, const CalculationContext& ctx,
                                      const std::vector<CalcRow>& calc,
                                      const std::vector<OutputRow>& output);

}  // namespace tervana
