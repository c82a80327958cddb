// Shaft resistance of the slice of shaft above each level in compression and tension,
// negative skin friction, and their running sums from the pile head down, for the pile and
// for the substitute foundation of a group.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/calc_tables.h"

namespace tervana {

// Whether the level lies in a weak run thicker than 0.5 m (StropNie < Z, a run given,
// H_Nie > 0.5 m).
bool InThickWeakRun(const CalcRow& row);

// Trmax, Trwmax, Tr, Trw of a row (Z, H, Gm, Tmax, RzHz set).
void ComputeUnitShaftResistances(const CalculationContext& ctx, CalcRow& row);
// Ns and Nssum (Tr, Ss set); updates the shaft sum.
void ComputeCompressionShaft(CalculationContext& ctx, CalcRow& row);
// Nw and Nwsum (Trw, Sw set); updates the tension sum.
void ComputeTensionShaft(CalculationContext& ctx, CalcRow& row);
// Trnegmax, Trneg, Tn, Tnsum (Tnegmax, Kod, Ss set); updates the negative-friction sum.
void ComputeNegativeFriction(bool negativeFrictionAsLayers, CalculationContext& ctx, CalcRow& row);
// Group only: NsFz, NssumFz, NwFz, NwsumFz, TnFz, TnsumFz with the substitute perimeter.
void ComputeSubstituteShaft(CalculationContext& ctx, CalcRow& row);

// The Calc row whose shaft sums (Nssum, Nwsum) a pile with its base at calc[base] counts: the
// base itself, or with an expanded base the first level at or below round2(Z − the shaft
// reduction), which the layer profile made a level; nullopt when that depth lies above the
// head and the shaft takes no positive resistance at all. The search starts at `from` (the
// levels ascend, so a walk down the table passes its last answer). Negative friction is not
// cut short: it acts down to the base.
std::optional<std::size_t> ShaftRowOf(const CalculationContext& ctx,
                                      const std::vector<CalcRow>& calc, std::size_t base,
                                      std::size_t from = 0);

}  // namespace tervana
