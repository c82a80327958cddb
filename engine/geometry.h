// Geometry set-up of a calculation run: the pile section (base area, shaft perimeter,
// srednica, srednica_sprowadzona), the window inputs every stage needs as numbers, the m
// factor, the group values and the bottom of the fresh fill; plus the decimal comparison of
// lengths the stages share.
#pragma once

#include <optional>

#include "engine/calc_tables.h"
#include "engine/decimal.h"
#include "engine/project.h"

namespace tervana {

// π as the program takes it in every geometric formula.
inline constexpr Decimal kPi = 3.14159_d;

// Lengths and depths are compared as the decimals they are: 0.5 and 1.10 − 0.60 are equal.
inline bool LengthLess(const Decimal& a, const Decimal& b) {
    return a < b;
}
inline bool LengthGreater(const Decimal& a, const Decimal& b) {
    return a > b;
}
inline bool LengthAtMost(const Decimal& a, const Decimal& b) {
    return a <= b;
}
inline bool LengthAtLeast(const Decimal& a, const Decimal& b) {
    return a >= b;
}

// From the converted inputs of ctx.numbers: the doubles the stages read (head_depth,
// cap_length, group, spacing: the user's spacing for a group, 100 m for a single pile) and the
// pile section (base_area, shaft_perimeter, srednica, srednica_sprowadzona, all round3) and
// expanded_base.
void SetUpGeometry(const Project& p, CalculationContext& ctx);

// Concrete volume [m³] of one pile of total length `totalLength` (the part in the cap included)
// with the section the run set up: the shaft section (π·D²/4, or D² for the square precast
// pile) over the whole length. An expanded base is taken as a block of the base section
// (base_area) as high as the base's equivalent diameter, in place of the shaft there. Not for
// the user pile, whose shaft section the program does not know.
Decimal PileConcreteVolume(int pileType, const CalculationContext& ctx, const Decimal& totalLength);

// Fresh-fill step: fill_bottom = bottom of the last layer counted as fresh fill, else 0.
void FreshFillStep(const Project& p, CalculationContext& ctx);

// Working-conditions factor m of the foundation option (0.7, 0.8, 0.9, or 1.0 for the
// characteristic run); 0 when no option is chosen (validation refuses that).
double MFactor(std::optional<PileSupport> support);

// m_factor and, for a group, group_length, group_width, pile_count, fz_area, fz_perimeter
// (not rounded). The first step of the layer profile.
void SetFactorAndGroupValues(CalculationContext& ctx);

}  // namespace tervana
