#include "engine/levels.h"

#include <cmath>

#include "engine/base_resistance.h"
#include "engine/geometry.h"
#include "engine/group_coefficients.h"
#include "engine/numbers.h"
#include "engine/shaft_resistance.h"

namespace tervana {

namespace {

long double V(const OptD& v) {
    return v.value_or(0.0);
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
    row.H_Nie = static_cast<double>(V(b.SpagNie) - V(b.StropNie));
}

void TakeInterpolationLevel(const LevelSettings& s, const CalculationContext& ctx,
                            const BasicRow& b, CalcRow& row) {
    switch (s.interpolationOption.value_or(0)) {
        case 1:
            row.Hz = round2(ctx.global_hz);
            row.RzHz = round2(ctx.global_rzhz);
            break;
        case 2:
            row.Hz = b.Hz;
            row.RzHz = b.RzHz;
            break;
        default:
            row.Hz = 0.0;
            row.RzHz = round2(s.interpolationLevel);
            break;
    }
}

}  // namespace

LevelSettings LevelSettingsOf(const Project& p, char separator) {
    LevelSettings s;
    s.pileType = p.pileType;
    s.technology = p.pileTechnology;
    s.interpolationOption = p.interpolationLevel;
    if (p.interpolationLevel == 3)
        s.interpolationLevel = FieldToNumber(p.interpolationLevelZ, separator);
    s.negativeFrictionAsLayers = NegativeFrictionAsLayers(p);
    return s;
}

long double interpolate_from_level(long double vmax, long double level, long double z,
                                   long double span) {
    // NOTE: a span of 0 (a substitute foundation without area) is the limit of the ramp, a
    // step at the level, so that no division by zero reaches the results.
    if (span <= 0)
        return z >= level ? vmax : 0.0L;
    const long double v = vmax * (z - level) / span;
    if (v < 0)
        return 0.0L;
    if (v > vmax)
        return vmax;
    return v;
}

long double critical_depth(int kod, double idil, double srednicaSprowadzona, int pileType,
                           int technology) {
    // Critical depth hc of the base resistance [m] (PN-83/B-02482 point 2.2.4): 10 m for
    // cohesive and loose soils, else 10·√(D/0.4) for driven and 13·√(D/0.4) for bored piles.
    // The ID limit 0.33 is an extended-precision constant: 0.33 entered counts as above it.
    if (kod > 4 || static_cast<long double>(idil) <= 0.33L)
        return 10.0L;
    const long double root = std::sqrt(static_cast<long double>(srednicaSprowadzona) / 0.4L);
    const bool bored =
        pileType == 5 || pileType == 6 || (pileType >= 11 && pileType <= 15) || technology >= 4;
    return (bored ? 13.0L : 10.0L) * root;
}

void ComputeLevelRow(const LevelSettings& s, CalculationContext& ctx, const BasicRow& b,
                     CalcRow& row) {
    TakeInterval(b, row);
    row.M2 = M2(b.Kod.value_or(0), V(b.IDIL), ctx.srednica, ctx.spacing, s.technology);
    // Overburden σ = Σ h·γ [kPa].
    ctx.sigma += V(row.H) * V(row.Gamma);
    row.Sigma = round2(ctx.sigma);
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
        ComputeSubstituteBaseCapacity(ctx, row);
        ComputeSubstituteShaft(ctx, row);
    }
}

void GenerateLevels(const Project& p, char separator, CalculationContext& ctx,
                    const std::vector<BasicRow>& basic, std::vector<CalcRow>& calc) {
    calc.clear();
    const LevelSettings s = LevelSettingsOf(p, separator);
    const long double step = 1.0L;
    long double prev = 0, grid = ctx.grid_offset;
    auto add = [&](long double z, const BasicRow& b) {
        CalcRow row;
        row.Z = round2(z);
        row.H = round2(*row.Z - prev);
        ComputeLevelRow(s, ctx, b, row);
        prev = *row.Z;
        calc.push_back(row);
    };
    // NOTE: the walk goes on until every interval bottom has its level, so the profile bottom
    // below the last whole-metre level is a level too.
    std::size_t i = 0;
    while (i < basic.size()) {
        if (round2(grid) > round2(*basic[i].Z)) {
            // The grid has passed this bottom; it is a level of its own unless the grid made it.
            const long double n = *basic[i].Z;
            if (round2(grid) != round2(n + step))
                add(n, basic[i]);
            ++i;
        } else {
            add(grid, basic[i]);
            grid += step;
        }
    }
}

}  // namespace tervana
