// Base resistance of a pile whose base stands at a computation level (Np = Sp·qr·Ap), the
// same for the substitute foundation of a group, and the values of the layer below each
// boundary between input layers.
#pragma once

#include <vector>

#include "engine/calc_tables.h"
#include "engine/levels.h"
#include "engine/project.h"

namespace tervana {

// Diameter of the substitute foundation's base Dfz = √(4·A·B/π) [m], and the span of its base
// resistance 10·√(Dfz/0.4) [m].
Decimal SubstituteDiameter(const CalculationContext& ctx);
Decimal SubstituteBaseSpan(const CalculationContext& ctx);

// Qrmax and Qr of a row (Z, Gm, Qmax, Kod, IDIL, RzHz set).
void ComputeDesignBaseResistance(const LevelSettings& s, const CalculationContext& ctx,
                                 CalcRow& row);
// Np of a row (Qr and Sp set).
void ComputeBaseCapacity(const CalculationContext& ctx, CalcRow& row);
// Group only: QrFz, NpFz of a row (Qrmax, RzHz, Z, Sp set).
void ComputeSubstituteBaseCapacity(const LevelSettings& s, const CalculationContext& ctx,
                                   CalcRow& row);

// The weaker layer whose qrmax a level takes: its Sp, which comes with its q, and for the
// calculation sheet whether it lies above or below the base, the depth of the change of soil
// and the layer's soil file code.
struct WeakerLayer {
    bool below = false;
    double boundary = 0;
    int soil = 0;
    double sp = 0;
};

// Recomputes the base values of a level with a new Qrmax and the Sp of the layer it comes
// from: Qrmax = round2(newQrmax), Sp = from.sp, then Qr, Np and, for a group, QrFz and NpFz.
// Used by the normative conditions analysis.
void RecomputeBaseValues(const Project& p, const CalculationContext& ctx, CalcRow& row,
                         const Decimal& newQrmax, const WeakerLayer& from);

// Marks every boundary between input layers with P = 2 and gives it the values of the layer
// below (Qrmax2, Qr2, Sp2, Np2, group: Qr2Fz, Np2Fz); the last row copies its own values.
void AddLayerBelowValues(const Project& p, const CalculationContext& ctx,
                         std::vector<CalcRow>& calc);

// At a boundary (P = 2) whose next row shows the same soil (Kod, IDIL, Gamma, Nosny) the
// layer-below values replace the row's own, and P becomes 1.
void AdoptLayerBelowValues(std::vector<CalcRow>& calc);

}  // namespace tervana
