// Group coefficients of a pile in a group: m1 and m1w from the spacing over the stress-zone
// radius, m2 for piles driven into loose sands, mn of negative skin friction, and the rule
// m1 = 1 for a base at least 1 m into dense coarse or stiff cohesive soil.
#pragma once

#include <vector>

#include "engine/calc_tables.h"

namespace tervana {

// Tangent of the spread angle of the stress zone by soil (Kod, IDIL).
long double TanSpreadAngle(int kod, double idil);
// m1 as a function of x = r/R and R (not rounded).
long double M1Curve(long double x, long double R);
// m2 for a slice of soil (Kod, IDIL), pile size d, spacing r and technology code.
double M2(int kod, double idil, double d, double r, int technology);

// Mn of a row (Sigma, Tnsum set); updates the stress-zone radius rn.
void ComputeMn(CalculationContext& ctx, CalcRow& row);
// Ri, SumR, R_r, M1, Riw, SumRw, R_rw, M1w of a row; updates the zone sums.
void ComputeZoneCoefficients(int technology, CalculationContext& ctx, CalcRow& row);

// NiespoZag, SpoZwa of every row, and M1 = 1 where either reaches 1 m.
void ApplyDenseLayerRule(std::vector<CalcRow>& calc);

}  // namespace tervana
