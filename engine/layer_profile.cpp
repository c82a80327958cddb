#include "engine/layer_profile.h"

#include <cmath>

#include "engine/geometry.h"
#include "engine/numbers.h"
#include "engine/soil_catalogue.h"

namespace tervana {

namespace {

double Value(const OptD& v) {
    return v.value_or(0.0);
}

bool LengthEqual(long double a, long double b) {
    return !LengthLess(a, b) && !LengthGreater(a, b);
}

void ResetRunningSums(CalculationContext& ctx) {
    ctx.sigma = ctx.shaftSum = ctx.tensionSum = ctx.negativeSum = 0;
    ctx.shaftSumFz = ctx.tensionSumFz = ctx.negativeSumFz = 0;
    ctx.zoneSum = ctx.zoneSumTension = ctx.stressZoneRadius = 0;
}

// One Basic row per soil layer, the unit weight by the water table, the bearing and
// negative-friction flags.
void RowsFromLayers(const Project& p, char separator, CalculationContext& ctx,
                    std::vector<BasicRow>& basic) {
    const bool water = p.groundWater == 1;
    const double w = water ? FieldToNumber(p.groundWaterZ, separator) : 0.0;
    const bool negative = NegativeFrictionAsLayers(p);
    const int negativeCount = negative ? FieldToInteger(p.negativeFrictionNo) : 0;
    bool submergedSeen = false;
    double previous = 0;
    ctx.negative_friction_bottom = 0;
    ctx.water_layer_gamma = 0;
    basic.clear();
    for (std::size_t i = 0; i < p.layers.size(); ++i) {
        const InputRow& in = p.layers[i];
        const int number = static_cast<int>(i) + 1;
        const std::string name = in.Nazwa.value_or("");
        BasicRow r;
        r.Z = Value(in.H);
        r.H = round2(static_cast<long double>(*r.Z) - previous);
        r.Kod = SoilClassCode(name);
        r.Nr = SoilFileCode(name);
        r.IDIL = in.IDIL;
        r.Gm = in.Gm;
        const bool submerged = water && round2(*r.Z) > round2(w);
        r.Gamma = submerged ? in.Gamma_p : in.Gamma;
        if (submerged && !submergedSeen) {
            submergedSeen = true;
            ctx.water_layer_gamma = Value(in.Gamma);
        }
        r.Tneguser = in.Tn;
        r.Tuser = in.T;
        r.Quser = in.Q;
        r.SpUser = in.Sp;
        r.SsUser = in.Ss;
        r.SwUser = in.Sw;
        r.Nosny = BearingFlag(p, *r.Kod, number, Value(in.IDIL));
        r.Tn = negative && number <= negativeCount ? 1 : 0;
        if (*r.Tn == 1)
            ctx.negative_friction_bottom = *r.Z;
        r.StropNie = r.SpagNie = 0.0;
        previous = *r.Z;
        basic.push_back(r);
    }
}

// The depths of the pile bases of whole-metre lengths, each with the top of the zone of two
// equivalent base diameters above it where an expanded base takes no shaft resistance.
void SplitExpandedBaseZones(const CalculationContext& ctx, std::vector<BasicRow>& basic) {
    const long double head = round2(ctx.head_depth);
    // NOTE: the first candidate is the first whole-metre base below the head, so that the
    // shortest pile gets its zone boundary too when its length in the ground exceeds 2·De.
    long double zc = std::trunc(static_cast<long double>(ctx.head_depth)) + ctx.grid_offset;
    while (round2(zc) <= head)
        zc += 1.0L;
    const double bottom = round2(ctx.profile_bottom);
    for (; round2(zc) <= bottom; zc += 1.0L) {
        const double y = round2(zc - 2.0L * ctx.srednica_sprowadzona);
        if (head < y)
            Split(basic, ctx, y, false);
    }
}

}  // namespace

int BearingFlag(const Project& p, int kod, int layerNumber, double idil) {
    if (FreshFillAsLayers(p) && layerNumber <= FieldToInteger(p.recentSoilLayerNo))
        return 0;
    // The ID limit 0.20 is an extended-precision constant: an ID entered as 0.20 is above it.
    const long double x = idil;
    if (kod == 10 || (kod == 9 && x >= 0.5L) || (kod >= 5 && kod <= 8 && x > 0.75L) ||
        (kod <= 4 && x < 0.2L))
        return 0;
    return 1;
}

void MarkWeakRuns(std::vector<BasicRow>& basic) {
    const std::size_t n = basic.size();
    bool inside = false;
    for (std::size_t i = n; i-- > 0;) {
        BasicRow& r = basic[i];
        if (*r.Nosny == 1 && inside) {
            r.StropNie = r.Z;
            inside = false;
        } else if (*r.Nosny == 0 && !inside) {
            r.SpagNie = r.Z;
            inside = true;
        }
    }
    for (std::size_t i = n; i-- > 1;) {
        BasicRow &r = basic[i], &above = basic[i - 1];
        if (*r.StropNie != 0 && *above.StropNie == 0)
            above.StropNie = round2(*r.StropNie);
        if (*r.SpagNie != 0 && *above.SpagNie == 0)
            above.SpagNie = round2(*r.SpagNie);
    }
    double t = 0, s = 0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const BasicRow& r = basic[i];
        if (*r.SpagNie > 0) {
            if (*r.StropNie != 0)
                t = *r.StropNie;
            s = *r.SpagNie;
        }
        BasicRow& next = basic[i + 1];
        if (round2(*next.SpagNie) == round2(s))
            next.StropNie = round2(t);
    }
    // A run that begins at the ground surface has no bearing row above it: its top is 0.
    for (BasicRow& r : basic)
        if (LengthLess(*r.SpagNie, *r.StropNie))
            r.StropNie = 0.0;
}

void SetGlobalInterpolationLevel(const Project& p, CalculationContext& ctx,
                                 const std::vector<BasicRow>& basic) {
    ctx.global_hz = ctx.global_rzhz = 0;
    std::size_t k = 0;
    double b = 0;
    while (k < basic.size() && *basic[k].Nosny == 0)
        b = *basic[k++].Z;
    if (NegativeFrictionAsLayers(p)) {
        k = static_cast<std::size_t>(FieldToInteger(p.negativeFrictionNo));
        b = ctx.negative_friction_bottom;
    }
    if (k == 0 || k >= basic.size())
        return;
    // Substitute thickness hz = 0.65·Σ(h·γ) / γ of the layer below [m] (PN-83/B-02482
    // point 2.2.4); the interpolation level lies hz above the bottom of the weak layers.
    long double sum = 0;
    for (std::size_t i = 0; i < k; ++i)
        sum += static_cast<long double>(*basic[i].H) * *basic[i].Gamma;
    ctx.global_hz = static_cast<double>(0.65L * sum / *basic[k].Gamma);
    // NOTE: the level is taken from hz as the run keeps it (a double), so a level of a half
    // centimetre rounds later as the program's own does.
    const long double level = b - static_cast<long double>(ctx.global_hz);
    ctx.global_rzhz = level < 0 ? 0.0 : static_cast<double>(level);
}

void SetRowInterpolationLevels(const CalculationContext& ctx, std::vector<BasicRow>& basic) {
    if (basic.empty())
        return;
    long double a = ctx.global_hz, c = ctx.global_rzhz;
    long double sum = static_cast<long double>(*basic[0].H) * *basic[0].Gamma;
    basic[0].Hz = round2(a);
    basic[0].RzHz = round2(c);
    for (std::size_t i = 1; i < basic.size(); ++i) {
        BasicRow& r = basic[i];
        r.Hz = round2(a);
        r.RzHz = round2(c);
        const bool lowestOfRun = LengthEqual(*r.SpagNie, *r.Z);
        sum += static_cast<long double>(*r.H) * *r.Gamma;
        if (lowestOfRun && i + 1 < basic.size()) {
            // hz = 0.65·Σ(h·γ) / γ of the layer below the run [m], PN-83/B-02482 point 2.2.4.
            a = 0.65L * sum / *basic[i + 1].Gamma;
            c = static_cast<long double>(*r.Z) - a;
            if (c < 0)
                c = 0;
        }
    }
}

double GridOffset(double headDepth, double capLength) {
    const long double p = round2(headDepth), c = round2(capLength);
    auto frac = [](long double x) { return x - std::trunc(x); };
    const double offset = round2(frac(frac(p) + 1.0L - frac(c)));
    // NOTE: a binary remainder just below 1 rounds to 1.00, which is the whole metre 0.00.
    return offset == 1.0 ? 0.0 : offset;
}

void Split(std::vector<BasicRow>& basic, const CalculationContext& ctx, long double x,
           bool aboveWater) {
    const double k = round2(x);
    std::size_t i = 0;
    while (i < basic.size() && LengthLess(*basic[i].Z, k))
        ++i;
    if (i == basic.size() || round2(*basic[i].Z) == k || k >= round2(ctx.profile_bottom))
        return;
    const BasicRow& f = basic[i];
    auto r2 = [](const OptD& v) { return OptD(round2(Value(v))); };
    BasicRow r;
    r.Z = k;
    r.Kod = f.Kod;
    r.Nr = f.Nr;
    r.IDIL = r2(f.IDIL);
    r.Gm = r2(f.Gm);
    r.Nosny = f.Nosny;
    r.Tn = f.Tn;
    r.Tneguser = r2(f.Tneguser);
    r.Tuser = r2(f.Tuser);
    r.Quser = r2(f.Quser);
    r.SpUser = r2(f.SpUser);
    r.SsUser = r2(f.SsUser);
    r.SwUser = r2(f.SwUser);
    r.StropNie = r2(f.StropNie);
    r.SpagNie = r2(f.SpagNie);
    r.Hz = r2(f.Hz);
    r.RzHz = r2(f.RzHz);
    r.Gamma = aboveWater ? OptD(ctx.water_layer_gamma) : f.Gamma;
    basic.insert(basic.begin() + static_cast<std::ptrdiff_t>(i), r);
}

void SetThicknesses(std::vector<BasicRow>& basic) {
    long double previous = 0;
    for (BasicRow& r : basic) {
        r.H = round2(static_cast<long double>(*r.Z) - previous);
        previous = *r.Z;
    }
}

void BuildLayerProfile(const Project& p, char separator, CalculationContext& ctx,
                       std::vector<BasicRow>& basic) {
    SetFactorAndGroupValues(p, separator, ctx);
    ResetRunningSums(ctx);
    RowsFromLayers(p, separator, ctx, basic);
    if (basic.empty())
        return;
    ctx.profile_bottom = *basic.back().Z;
    MarkWeakRuns(basic);
    SetGlobalInterpolationLevel(p, ctx, basic);
    SetRowInterpolationLevels(ctx, basic);
    ctx.grid_offset = GridOffset(ctx.head_depth, ctx.cap_length);
    if (p.groundWater == 1)
        Split(basic, ctx, FieldToNumber(p.groundWaterZ, separator), true);
    Split(basic, ctx, ctx.head_depth, false);
    Split(basic, ctx, static_cast<long double>(ctx.global_rzhz) + 5.0L, false);
    if (ctx.expanded_base)
        SplitExpandedBaseZones(ctx, basic);
    SetThicknesses(basic);
    ctx.levels_bottom = *basic.back().Z;
}

}  // namespace tervana
