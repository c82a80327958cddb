// The Output table: one row per candidate pile length with the capacities of a single pile,
// of a pile in the group and of the substitute foundation, and the selection of the lengths
// of the computation range the user chose.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/calc_tables.h"
#include "engine/project.h"

namespace tervana {

// Texts of the group verdict code Warunek3 (0..3) and of Warunek4, Warunek5 (0, 1).
const std::string& GroupVerdictText(int warunek3);
const std::string& GroupCompressionText(int warunek4);
const std::string& GroupTensionText(int warunek5);

// One Output row per Calc row from the pile head down (PN-83/B-02482 p. 2.3:
// Nt = m·(Np + Ns) − Tn, Ntgr = m·m2·(Np + m1·Ns) − mn·Tn, Nw = m·Nsw, Nwgr = m·m1w·m2·Nsw;
// for a group also n·Ntgr, n·Nwgr against the substitute foundation's NtFz, NwFz).
std::vector<OutputRow> BuildOutputTable(const CalculationContext& ctx,
                                        const std::vector<CalcRow>& calc);

// Whether a length reaches the required capacities (none required: any). The comparison is made
// with the capacities of a pile in the group, Ntgr and Nwgr, which for a single pile equal Nt
// and Nw (its coefficients m1, m1w, m2 and mn are 1).
// A row whose pile is a whole number of metres long (not the head itself): a candidate length.
bool IsWholeMetreLength(const CalculationContext& ctx, const OutputRow& row);

bool ReachesCapacity(const OutputRow& row, const std::optional<double>& requiredNt,
                     const std::optional<double>& requiredNw);

// Marks visible the whole-metre total lengths below the head that the range keeps. When no
// length reaches the required capacity, no row is visible.
void SelectLengths(const LengthSelection& selection, const CalculationContext& ctx,
                   std::vector<OutputRow>& output);

}  // namespace tervana
