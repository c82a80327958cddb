#include "engine/levels.h"

#include <algorithm>
#include <optional>

#include "engine/base_resistance.h"
#include "engine/calculation_trace.h"
#include "engine/geometry.h"
#include "engine/group_coefficients.h"
#include "engine/numbers.h"
#include "engine/pile_types.h"
#include "engine/shaft_resistance.h"
#include "engine/soil_catalogue.h"

namespace tervana {

namespace {

Decimal V(const OptD& v) {
    return Dec(v);
}

void TakeInterval(const BasicRow& b, CalcRow& row) {
    row.Kod = b.Kod;
    row.Nr = b.Nr;
    row.IDIL = b.IDIL;
    row.Gamma = b.Gamma;
    row.Gm = b.Gm;
}

void TakeWeakRun(const BasicRow& b, CalcRow& row) {
    row.Nosny = b.Nosny;
    row.StropNie = b.StropNie;
    row.SpagNie = b.SpagNie;
    row.H_Nie = (V(b.SpagNie) - V(b.StropNie)).ToDouble();
}

void TakeInterpolationLevel(const LevelSettings& s, const CalculationContext& ctx,
                            const BasicRow& b, CalcRow& row) {
    // NOTE: no option (refused before a run) takes the level typed, empty as 0.
    switch (s.interpolation.value_or(InterpolationLevel::Typed)) {
        case InterpolationLevel::FromGroundSurface:
            row.Hz = round2(ctx.global_hz);
            row.RzHz = round2(ctx.global_rzhz);
            break;
        case InterpolationLevel::WeakLayerBottoms:
            row.Hz = b.Hz;
            row.RzHz = b.RzHz;
            break;
        case InterpolationLevel::Typed:
            row.Hz = 0.0;
            row.RzHz = round2(s.interpolationLevel);
            break;
    }
}

}  // namespace

LevelSettings LevelSettingsOf(const Project& p, const CalculationContext& ctx) {
    LevelSettings s;
    s.pileType = p.pileType;
    s.technology = p.pileTechnology;
    s.interpolation = ctx.numbers.interpolation;
    if (s.interpolation == InterpolationLevel::Typed)
        s.interpolationLevel = ctx.numbers.interpolationLevel.value_or(Decimal());
    s.negativeFrictionAsLayers = ctx.numbers.negativeFrictionLayers.has_value();
    s.criticalRoot = ctx.critical_root;
    s.substituteSpan = ctx.substitute_span;
    return s;
}

namespace {

// Past either end of the ramp the clamps decide without the quotient: for vmax ≥ 0 the
// rounded quotient is monotone, so it could only reach 0 or vmax there.
std::optional<Decimal> ClampOutsideRamp(const Decimal& vmax, const Decimal& depth,
                                        const Decimal& span) {
    if (vmax.Sign() < 0)
        return std::nullopt;
    if (depth.Sign() <= 0)
        return Decimal();
    if (depth >= span)
        return vmax;
    return std::nullopt;
}

}  // namespace

Decimal interpolate_from_level(const Decimal& vmax, const Decimal& level, const Decimal& z,
                               const Decimal& span) {
    // NOTE: a span of 0 (a substitute foundation without area) is the limit of the ramp, a
    // step at the level, so that no division by zero reaches the results.
    if (span.Sign() <= 0)
        return z >= level ? vmax : Decimal();
    const Decimal depth = z - level;
    if (const auto clamp = ClampOutsideRamp(vmax, depth, span))
        return *clamp;
    const Decimal v = vmax * depth / span;
    if (v.Sign() < 0)
        return Decimal();
    if (v > vmax)
        return vmax;
    return v;
}

Decimal interpolate_from_level_rounded(const Decimal& vmax, const Decimal& level, const Decimal& z,
                                       const Decimal& span, int places) {
    // Rounding is monotone and leaves vmax as it is when vmax has no more places, so the
    // clamps may as well come after it: the rounded quotient then needs no exact value.
    if (span.Sign() > 0 && vmax.Round(places) == vmax) {
        const Decimal depth = z - level;
        if (const auto clamp = ClampOutsideRamp(vmax, depth, span))
            return *clamp;
        const Decimal product = vmax * depth;
        std::optional<Decimal> v;
        if (span.mantissa() == static_cast<std::int64_t>(span.mantissa()))
            v = QuotientRound(product, span, places);
        else  // a long span (a critical depth from its root): three roundings of doubles
            v = RoundClearOfHalves(Approximate(product) / Approximate(span), places);
        if (v) {
            if (v->Sign() < 0)
                return Decimal();
            return *v > vmax ? vmax : *v;
        }
    }
    return interpolate_from_level(vmax, level, z, span).Round(places);
}

Decimal CriticalDepthRoot(const Decimal& srednicaSprowadzona) {
    return Sqrt(srednicaSprowadzona / 0.4_d);
}

Decimal critical_depth_from_root(int kod, const Decimal& idil, const Decimal& root, int pileType,
                                 int technology) {
    // Critical depth hc of the base resistance [m] (PN-83/B-02482 point 2.2.4): 10 m for
    // cohesive and loose soils, else 10·√(D/0.4) for driven and 13·√(D/0.4) for bored piles.
    // NOTE: an ID of exactly 0.33 counts as above the limit, as the user reads the table.
    if (!IdilIsDensityIndex(kod) || idil < 0.33_d)
        return 10;
    const bool bored = IsBoredPileType(pileType) || IsBoredTechnology(technology);
    return (bored ? 13 : 10) * root;
}

Decimal critical_depth(int kod, const Decimal& idil, const Decimal& srednicaSprowadzona,
                       int pileType, int technology) {
    return critical_depth_from_root(kod, idil, CriticalDepthRoot(srednicaSprowadzona), pileType,
                                    technology);
}

void ComputeLevelRow(const LevelSettings& s, CalculationContext& ctx, const BasicRow& b,
                     CalcRow& row) {
    LevelTrace* t = nullptr;
    if (ctx.trace) {
        ctx.trace->levels.emplace_back();
        t = &ctx.trace->levels.back();
        t->z = row.Z.value_or(0);
        t->submerged = b.submerged;
    }
    TakeInterval(b, row);
    row.M2 = M2(b.Kod.value_or(0), V(b.IDIL), Dec(ctx.srednica), Dec(ctx.spacing), s.technology,
                t ? &t->m2 : nullptr, t ? &t->m2Case : nullptr);
    // Overburden σ = Σ h·γ [kPa].
    ctx.sigma += V(row.H) * V(row.Gamma);
    row.Sigma = round2(ctx.sigma);
    if (t)
        t->sigma = ctx.sigma;
    TakeWeakRun(b, row);
    row.Qmax = b.Quser;
    row.Tmax = b.Tuser;
    row.Tnegmax = b.Tneguser;
    TakeInterpolationLevel(s, ctx, b, row);
    ComputeDesignBaseResistance(s, ctx, row);
    ComputeUnitShaftResistances(ctx, row);
    row.Sp = b.SpUser;
    row.Ss = b.SsUser;
    row.Sw = b.SwUser;
    ComputeBaseCapacity(ctx, row);
    ComputeCompressionShaft(ctx, row);
    ComputeTensionShaft(ctx, row);
    ComputeNegativeFriction(s.negativeFrictionAsLayers, ctx, row);
    ComputeMn(ctx, row);
    ComputeZoneCoefficients(s.technology, ctx, row);
    if (ctx.group) {
        ComputeSubstituteBaseCapacity(s, ctx, row);
        ComputeSubstituteShaft(ctx, row);
    }
}

void GenerateLevels(const Project& p, CalculationContext& ctx,
                    const std::vector<BasicRow>& basic, std::vector<CalcRow>& calc) {
    calc.clear();
    const LevelSettings s = LevelSettingsOf(p, ctx);
    const Decimal step = 1;
    Decimal prev, grid = Dec(ctx.grid_offset);
    // About one level a metre and one more per interval bottom (a guess only: never more
    // room than a deep profile needs, whatever the depth says).
    const double metres = ctx.levels_bottom > 0 ? std::min(ctx.levels_bottom, 4096.0) : 0.0;
    calc.reserve(basic.size() + static_cast<std::size_t>(metres) + 2);
    auto add = [&](const Decimal& z, const BasicRow& b) {
        CalcRow& row = calc.emplace_back();  // filled where it stays
        const Decimal level = z.Round(2);
        row.Z = level.ToDouble();
        row.H = round2(level - prev);
        ComputeLevelRow(s, ctx, b, row);
        prev = level;
    };
    // NOTE: the walk goes on until every interval bottom has its level, so the profile bottom
    // below the last whole-metre level is a level too.
    std::size_t i = 0;
    while (i < basic.size()) {
        const Decimal n = V(basic[i].Z);
        if (grid.Round(2) > n.Round(2)) {
            // The grid has passed this bottom; it is a level of its own unless the grid made it.
            if (grid.Round(2) != (n + step).Round(2))
                add(n, basic[i]);
            ++i;
        } else {
            add(grid, basic[i]);
            grid += step;
        }
    }
}

}  // namespace tervana
