// The layer profile: the Basic table built from the soil layers, with the bearing flags, the
// weak runs, the interpolation levels of q and t and the splits at the depths where the
// computation needs a row boundary (water table, pile head, end of the interpolation zone,
// top of the zone next to an expanded base).
#pragma once

#include <optional>
#include <vector>

#include "engine/calc_tables.h"
#include "engine/calculation_trace.h"
#include "engine/numbers.h"
#include "engine/project.h"

namespace tervana {

// Builds the Basic table and sets m_factor, the group values, negative_friction_bottom,
// profile_bottom, levels_bottom, grid_offset, global_hz, global_rzhz, water_layer_gamma and
// resets every running sum. Needs ctx.numbers, SetUpGeometry and FreshFillStep done.
void BuildLayerProfile(const Project& p, CalculationContext& ctx, std::vector<BasicRow>& basic);

// Bearing flag of layer number `layerNumber` (1-based) of class `kod` with index `idil`; the
// layers of fresh fill (`in.freshFillLayers`) bear nothing.
int BearingFlag(const CalculationInputs& in, int kod, int layerNumber, const Decimal& idil);
inline int BearingFlag(const CalculationInputs& in, int kod, int layerNumber, double idil) {
    return BearingFlag(in, kod, layerNumber, Dec(idil));
}

// The four passes that give every row the top (StropNie) and bottom (SpagNie) of the nearest
// weak run at or below it.
void MarkWeakRuns(std::vector<BasicRow>& basic);

// global_hz, global_rzhz of the option "Gdy występuje tarcie negatywne lub warstwy nienośne
// bezpośrednio od poziomu terenu", from the rows of the layers (before any split), their
// weights and the water table (round2; none without groundwater).
void SetGlobalInterpolationLevel(CalculationContext& ctx,
                                 const std::vector<BasicRow>& basic,
                                 const std::vector<LayerWeight>& weights,
                                 const std::optional<double>& water);
// Hz and RzHz of every row for the option "Dla spągu każdej nienośnej warstwy gruntu".
void SetRowInterpolationLevels(const CalculationContext& ctx, std::vector<BasicRow>& basic,
                               const std::vector<LayerWeight>& weights,
                               const std::optional<double>& water);

// Depth offset of the whole-metre pile lengths below the ground (0.00 .. 0.99).
double GridOffset(double headDepth, double capLength);

// Inserts a boundary at round2(x) unless one is there or it lies at or below the profile
// bottom; the new row is the upper part of the interval that held x.
void Split(std::vector<BasicRow>& basic, const CalculationContext& ctx, const Decimal& x,
           bool aboveWater);

// Sets H of every row from the depths (round2).
void SetThicknesses(std::vector<BasicRow>& basic);

}  // namespace tervana
