// The conditions of PN-83/B-02482 on the embedment of the pile in the bearing layer and on
// the soil under the pile base, checked at every computation level, with the codes, their
// texts and the lowering of the base resistance to a weaker layer where the standard asks.
#pragma once

#include <string>
#include <vector>

#include "engine/calc_tables.h"
#include "engine/project.h"

namespace tervana {

// Text of an embedment code Warunek (-3..2) and of a base-soil code Warunek2 (-5..4);
// "" for any other code.
const std::string& EmbedmentText(int warunek);
const std::string& BaseSoilText(int warunek2);

// Minimum embedment [m] in the soil of a level (0 for a non-bearing level). The limits 0.33
// and 0.67 of ID are extended-precision constants, so an ID entered as 0.67 lies above 0.67.
double MinimumEmbedment(int kod, double idil, bool bearing, double np, double nssum);

// Sets ZNosny, MinZagl, ZNosnyWsp, Wspolnie, Warunek, PNosny and Warunek2 on every level and
// lowers the base values where a weaker layer above or below governs. Runs after the
// layer-below values are added and before they are adopted.
void AnalyseNormativeConditions(const Project& p, const CalculationContext& ctx,
                                std::vector<CalcRow>& calc);

}  // namespace tervana
