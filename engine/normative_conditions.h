// The conditions of PN-83/B-02482 on the embedment of the pile in the bearing layer and on
// the soil under the pile base, checked at every computation level, with the codes, their
// texts and the lowering of the base resistance to a weaker layer where the standard asks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/calc_tables.h"
#include "engine/project.h"

namespace tervana {

// Text of an embedment code Warunek (-3..2) and of a base-soil code Warunek2 (-5..4);
// "" for any other code.
const std::string& EmbedmentText(int warunek);
const std::string& BaseSoilText(int warunek2);

// The class of minimum embedment of a bearing soil (Kod, IDIL): the minimum [m], whether it
// rises to 1.5 m when the shaft carries less than the base, and the range of ID or IL that
// gives it ("0.33 ≤ ID < 0.67"), as the calculation sheet names it.
struct EmbedmentClass {
    double minimum;
    bool risesWhenShaftWeaker;
    const char* range;
};
EmbedmentClass EmbedmentClassOf(int kod, const Decimal& idil);

// Minimum embedment [m] in the soil of a level (0 for a non-bearing level). The limits 0.33
// and 0.67 of ID are extended-precision constants, so an ID entered as 0.67 lies above 0.67.
double MinimumEmbedment(int kod, double idil, bool bearing, double np, double nssum);

// A base with less than 5·D' of investigated soil below it (D' the equivalent base diameter,
// as for the 5·D' of the base-soil codes): the depth round2(Z + 5·D') the soil was not
// investigated to; nullopt when the profile reaches 5·D' below the base. The codes stay as
// they are: the Output row keeps the depth (NierozpoznaneDo) beside them.
std::optional<Decimal> UnexploredSoilDepth(const CalculationContext& ctx, const Decimal& z);
// The note every view that shows the base-soil verdict shows with it: "Uwaga - poniżej
// podstawy pala nie rozpoznano podłoża na głębokość 5D (do … m ppt) - długość pala
// niezalecana." with the depth of the row written with two decimals and `separator` (such a
// length is graded not recommended, GradeOf); nullopt for a row without it.
std::optional<std::string> UnexploredSoilNote(const OutputRow& row, char separator);

// Sets ZNosny, MinZagl, ZNosnyWsp, Wspolnie, Warunek, PNosny and Warunek2 on every level and
// lowers the base values where a weaker layer above or below governs. Runs after the
// layer-below values are added and before they are adopted.
void AnalyseNormativeConditions(const Project& p, const CalculationContext& ctx,
                                std::vector<CalcRow>& calc);

}  // namespace tervana
