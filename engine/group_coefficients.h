// Group coefficients of a pile in a group: m1 and m1w from the spacing over the stress-zone
// radius, m2 for piles driven into loose sands, mn of negative skin friction, and the rule
// m1 = 1 for a base at least 1 m into dense coarse or stiff cohesive soil.
#pragma once

#include <vector>

#include "engine/calc_tables.h"
#include "engine/calculation_trace.h"
#include "engine/decimal.h"

namespace tervana {

// Tangent of the spread angle of the stress zone by soil (Kod, IDIL), with the range of ID or
// IL it holds for ("0.33 ≤ ID < 0.67"), as the calculation sheet names it.
struct SpreadAngle {
    Decimal tangent;
    const char* range;
};
SpreadAngle SpreadAngleOf(int kod, const Decimal& idil);
inline Decimal TanSpreadAngle(int kod, const Decimal& idil) {
    return SpreadAngleOf(kod, idil).tangent;
}
// m1 as a function of x = r/R and R (not rounded).
Decimal M1Curve(const Decimal& x, const Decimal& R);
// m2 for a slice of soil (Kod, IDIL), pile size d, spacing r and technology code; the value
// before round2 and the case that gave it go to the calculation sheet when asked for.
double M2(int kod, const Decimal& idil, const Decimal& d, const Decimal& r, int technology,
          Decimal* unrounded = nullptr, M2Case* why = nullptr);

// rn, the radius of the stress zone the levels so far reached; 0 before the first.
Decimal StressZoneRadius(const CalculationContext& ctx);
// Mn of a row (Sigma, Tnsum set); updates the stress-zone radius rn.
void ComputeMn(CalculationContext& ctx, CalcRow& row);
// Ri, SumR, R_r, M1, Riw, SumRw, R_rw, M1w of a row; updates the zone sums.
void ComputeZoneCoefficients(int technology, CalculationContext& ctx, CalcRow& row);

// NiespoZag, SpoZwa of every row, and M1 = 1 where either reaches 1 m.
void ApplyDenseLayerRule(std::vector<CalcRow>& calc);

}  // namespace tervana
