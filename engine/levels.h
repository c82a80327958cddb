// The computation levels of the Calc table: the whole-metre pile lengths and every boundary
// of the layer profile, each row computed from the rows above it, and the two shared
// operations of the row computation (interpolation of a unit resistance from the
// interpolation level, critical depth of the base resistance).
#pragma once

#include <optional>
#include <vector>

#include "engine/calc_tables.h"
#include "engine/decimal.h"
#include "engine/project.h"

namespace tervana {

// The project choices the row computation branches on, converted once per run.
struct LevelSettings {
    int pileType = 0;    // pile-type code
    int technology = 0;  // technology code
    std::optional<InterpolationLevel> interpolation;
    Decimal interpolationLevel;  // Edit10, the level typed
    bool negativeFrictionAsLayers = false;
    Decimal criticalRoot;    // √(srednica_sprowadzona/0.4), taken once per run
    Decimal substituteSpan;  // 10·√(Dfz/0.4) of the substitute foundation (group only)
};
// Needs the converted inputs, the geometry and the group values of the context.
LevelSettings LevelSettingsOf(const Project& p, const CalculationContext& ctx);

// Empties `calc` and fills it: one row per level, in depth order, each computed by
// ComputeLevelRow with the Basic interval holding it.
void GenerateLevels(const Project& p, CalculationContext& ctx,
                    const std::vector<BasicRow>& basic, std::vector<CalcRow>& calc);

// Fills a new Calc row whose Z and H are set, from its Basic interval `b`; updates the
// running sums of the context.
void ComputeLevelRow(const LevelSettings& s, CalculationContext& ctx, const BasicRow& b,
                     CalcRow& row);

// Design unit value at depth z: vmax·(z − level)/span, limited to 0 .. vmax.
Decimal interpolate_from_level(const Decimal& vmax, const Decimal& level, const Decimal& z,
                               const Decimal& span);
// The same rounded to `places` decimals (halves to even), with the same digits, mostly
// without the 34-digit quotient.
Decimal interpolate_from_level_rounded(const Decimal& vmax, const Decimal& level, const Decimal& z,
                                       const Decimal& span, int places);

// Span of the unit base resistance [m] for a soil (Kod, IDIL) under a pile of equivalent
// base diameter D.
Decimal critical_depth(int kod, const Decimal& idil, const Decimal& srednicaSprowadzona,
                       int pileType, int technology);
// The same with √(D/0.4) already taken (the run takes it once).
Decimal critical_depth_from_root(int kod, const Decimal& idil, const Decimal& root, int pileType,
                                 int technology);
// √(D/0.4) of the critical depth.
Decimal CriticalDepthRoot(const Decimal& srednicaSprowadzona);

}  // namespace tervana
