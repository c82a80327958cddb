#include "engine/layer_profile.h"

#include "engine/calculation_trace.h"
#include "engine/geometry.h"
#include "engine/numbers.h"
#include "engine/soil_catalogue.h"

namespace tervana {

namespace {

double Value(const OptD& v) {
    return v.value_or(0.0);
}

Decimal V(const OptD& v) {
    return Dec(v);
}

void ResetRunningSums(CalculationContext& ctx) {
    ctx.sigma = ctx.shaftSum = ctx.tensionSum = ctx.negativeSum = Decimal();
    ctx.shaftSumFz = ctx.tensionSumFz = ctx.negativeSumFz = Decimal();
    ctx.zoneSum = ctx.zoneSumTension = ctx.stressZoneTn = ctx.stressZoneSigma = Decimal();
    ctx.stressZoneZ = 0;
}

// How the interpolation level weighs a layer from `top` to `bottom`: the part above the water
// table w with γ, the part below with γ', each part round2 as a thickness is.
LayerWeight WeightOf(const InputRow& in, const Decimal& top, const Decimal& bottom,
                     const std::optional<Decimal>& w) {
    LayerWeight l;
    l.bottom = bottom.ToDouble();
    l.h = round2(bottom - top);
    l.gamma = Value(in.Gamma);
    l.gammaSubmerged = Value(in.Gamma_p);
    if (!w || bottom.Round(2) <= *w)
        l.hAbove = l.h;
    else if (top.Round(2) >= *w)
        l.hBelow = l.h;
    else {
        l.hAbove = round2(*w - top);
        l.hBelow = round2(bottom - *w);
    }
    return l;
}

// One Basic row per soil layer, the unit weight by the water table, the bearing and
// negative-friction flags; returns how the interpolation level weighs each layer.
std::vector<LayerWeight> RowsFromLayers(const Project& p, CalculationContext& ctx,
                                        std::vector<BasicRow>& basic) {
    const std::optional<Decimal>& typedWater = ctx.numbers.waterLevel;
    const bool water = typedWater.has_value();
    const Decimal w = water ? typedWater->Round(2) : Decimal();
    const std::optional<Decimal> waterLevel = water ? std::optional<Decimal>(w) : std::nullopt;
    const bool negative = ctx.numbers.negativeFrictionLayers.has_value();
    const int negativeCount = ctx.numbers.negativeFrictionLayers.value_or(0);
    bool submergedSeen = false;
    Decimal previous;
    ctx.negative_friction_bottom = 0;
    ctx.water_layer_gamma = 0;
    basic.clear();
    std::vector<LayerWeight> weights;
    weights.reserve(p.layers.size());
    for (std::size_t i = 0; i < p.layers.size(); ++i) {
        const InputRow& in = p.layers[i];
        const int number = static_cast<int>(i) + 1;
        const std::string name = in.Nazwa.value_or("");
        BasicRow r;
        r.Z = Value(in.H);
        r.H = round2(V(r.Z) - previous);
        r.Kod = SoilClassCode(name);
        r.Nr = SoilFileCode(name);
        r.IDIL = in.IDIL;
        r.Gm = in.Gm;
        const bool submerged = water && V(r.Z).Round(2) > w;
        r.Gamma = submerged ? in.Gamma_p : in.Gamma;
        r.submerged = submerged;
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
        r.Nosny = BearingFlag(ctx.numbers, *r.Kod, number, V(in.IDIL));
        r.Tn = negative && number <= negativeCount ? 1 : 0;
        if (*r.Tn == 1)
            ctx.negative_friction_bottom = *r.Z;
        // NOTE: StropNie and SpagNie stay empty (read as 0) until a pass of the weak runs or
        // a split writes them, so the tables show which rows the passes reached.
        weights.push_back(WeightOf(in, previous, V(r.Z), waterLevel));
        previous = V(r.Z);
        basic.push_back(r);
    }
    if (ctx.trace) {
        ctx.trace->layers = weights;
        if (water)
            ctx.trace->waterLevel = w.ToDouble();
    }
    return weights;
}

// The unit weight that divides the overburden of the weak layers down to `bottom`: that of
// the layer below them, γ' when their bottom lies at or below the water table, else γ. The
// part of that layer right under the bottom is what carries the level.
DividingWeight DividingWeightOf(const LayerWeight& below, const Decimal& bottom,
                                const std::optional<double>& water) {
    const bool submerged = water && bottom.Round(2) >= Decimal::FromDouble(*water);
    return {submerged ? below.gammaSubmerged : below.gamma, submerged};
}

// The row Split inserts at depth k (round2) into the interval of the found row f.
BasicRow SplitRow(const BasicRow& f, const CalculationContext& ctx, const Decimal& k,
                  bool aboveWater) {
    auto r2 = [](const OptD& v) { return OptD(round2(V(v))); };
    BasicRow r;
    r.Z = k.ToDouble();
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
    r.submerged = !aboveWater && f.submerged;
    return r;
}

// The depths of the pile bases of whole-metre lengths, each with the top of the zone above it
// where an expanded base takes no shaft resistance (the shaft reduction).
// NOTE: the depths ascend, so all of them are merged into the rows in one pass; splitting
// one at a time scanned and shifted the whole table once per metre.
void SplitExpandedBaseZones(const CalculationContext& ctx, std::vector<BasicRow>& basic) {
    const Decimal head = Dec(ctx.head_depth).Round(2);
    const Decimal reduction = ctx.shaft_reduction;
    const Decimal bottom = Dec(ctx.profile_bottom).Round(2);
    // NOTE: the first candidate is the first whole-metre base below the head, so that the
    // shortest pile gets its zone boundary too when its length in the ground exceeds the zone.
    Decimal zc = Dec(ctx.head_depth).Trunc() + Dec(ctx.grid_offset);
    while (zc.Round(2) <= head)
        zc += 1;
    std::vector<BasicRow> merged;
    merged.reserve(basic.size() * 2);
    std::size_t i = 0;
    for (; zc.Round(2) <= bottom; zc += 1) {
        const Decimal y = (zc - reduction).Round(2);
        if (!(head < y) || y >= bottom)
            continue;
        while (i < basic.size() && V(basic[i].Z) < y)
            merged.push_back(basic[i++]);
        if (i == basic.size())
            break;
        if (V(basic[i].Z).Round(2) != y && (merged.empty() || V(merged.back().Z).Round(2) != y))
            merged.push_back(SplitRow(basic[i], ctx, y, false));
    }
    while (i < basic.size())
        merged.push_back(basic[i++]);
    basic.swap(merged);
}

}  // namespace

int BearingFlag(const CalculationInputs& in, int kod, int layerNumber, const Decimal& x) {
    if (in.freshFillLayers && layerNumber <= *in.freshFillLayers)
        return 0;
    // An ID of exactly 0.20 is above the limit: the soil bears.
    if (kod == 10 || (kod == 9 && x >= 0.5_d) || (IsCohesive(kod) && x > 0.75_d) ||
        (IdilIsDensityIndex(kod) && x < 0.2_d))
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
        if (Value(r.StropNie) != 0 && Value(above.StropNie) == 0)
            above.StropNie = round2(V(r.StropNie));
        if (Value(r.SpagNie) != 0 && Value(above.SpagNie) == 0)
            above.SpagNie = round2(V(r.SpagNie));
    }
    Decimal t, s;
    bool seen = false;  // nothing is remembered before the first row of a run
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const BasicRow& r = basic[i];
        if (Value(r.SpagNie) > 0) {
            if (Value(r.StropNie) != 0)
                t = V(r.StropNie);
            s = V(r.SpagNie);
            seen = true;
        }
        BasicRow& next = basic[i + 1];
        if (seen && V(next.SpagNie).Round(2) == s.Round(2))
            next.StropNie = round2(t);
    }
    // A run that begins at the ground surface has no bearing row above it: its top is 0.
    for (BasicRow& r : basic)
        if (LengthLess(V(r.SpagNie), V(r.StropNie)))
            r.StropNie = 0.0;
}

void SetGlobalInterpolationLevel(CalculationContext& ctx,
                                 const std::vector<BasicRow>& basic,
                                 const std::vector<LayerWeight>& weights,
                                 const std::optional<double>& water) {
    ctx.global_hz = ctx.global_rzhz = Decimal();
    std::size_t k = 0;
    Decimal b;
    while (k < basic.size() && *basic[k].Nosny == 0)
        b = V(basic[k++].Z);
    if (ctx.numbers.negativeFrictionLayers) {
        k = static_cast<std::size_t>(*ctx.numbers.negativeFrictionLayers);
        b = Dec(ctx.negative_friction_bottom);
    }
    if (k == 0 || k >= basic.size())
        return;
    // Substitute thickness hz = 0.65·Σ(h·γ) / γ of the layer below [m] (PN-83/B-02482
    // point 2.2.4); the interpolation level lies hz above the bottom of the weak layers.
    // NOTE: a layer that holds the water table weighs with γ above it and γ' below, as the
    // overburden σ of the levels does; weighing the whole layer by where its bottom lies made
    // the level depend on whether the user had split the layer at the water.
    Decimal sum;
    for (std::size_t i = 0; i < k; ++i)
        sum += weights[i].Weight();
    const DividingWeight below = DividingWeightOf(weights[k], b, water);
    if (ctx.trace) {
        ctx.trace->weakCount = k;
        ctx.trace->weakSum = sum;
        ctx.trace->weakBottom = b.ToDouble();
        ctx.trace->weakBelow = below;
    }
    ctx.global_hz = 0.65_d * sum / Dec(below.gamma);
    const Decimal level = b - ctx.global_hz;
    ctx.global_rzhz = level.Sign() < 0 ? Decimal() : level;
}

void SetRowInterpolationLevels(const CalculationContext& ctx, std::vector<BasicRow>& basic,
                               const std::vector<LayerWeight>& weights,
                               const std::optional<double>& water) {
    if (basic.empty())
        return;
    Decimal a = ctx.global_hz, c = ctx.global_rzhz;
    Decimal sum = weights[0].Weight();
    basic[0].Hz = round2(a);
    basic[0].RzHz = round2(c);
    for (std::size_t i = 1; i < basic.size(); ++i) {
        BasicRow& r = basic[i];
        r.Hz = round2(a);
        r.RzHz = round2(c);
        const bool lowestOfRun = V(r.SpagNie) == V(r.Z);
        sum += weights[i].Weight();
        if (lowestOfRun && i + 1 < basic.size()) {
            // hz = 0.65·Σ(h·γ) / γ of the layer below the run [m], PN-83/B-02482 point 2.2.4.
            const DividingWeight below = DividingWeightOf(weights[i + 1], V(r.Z), water);
            a = 0.65_d * sum / Dec(below.gamma);
            c = V(r.Z) - a;
            if (c.Sign() < 0)
                c = Decimal();
            if (ctx.trace)
                ctx.trace->runLevels.push_back({*r.Z, i + 1, sum, a, c, below});
        }
    }
}

double GridOffset(double headDepth, double capLength) {
    const Decimal p = Dec(headDepth).Round(2), c = Dec(capLength).Round(2);
    const Decimal offset = (p.Frac() + 1 - c.Frac()).Frac().Round(2);
    // NOTE: a negative remainder (a negative head above a whole metre) cannot reach 1.00 here,
    // but a remainder of 1 is the whole metre 0.00.
    return offset == 1 ? 0.0 : offset.ToDouble();
}

void Split(std::vector<BasicRow>& basic, const CalculationContext& ctx, const Decimal& x,
           bool aboveWater) {
    const Decimal k = x.Round(2);
    std::size_t i = 0;
    while (i < basic.size() && LengthLess(V(basic[i].Z), k))
        ++i;
    if (i == basic.size() || V(basic[i].Z).Round(2) == k || k >= Dec(ctx.profile_bottom).Round(2))
        return;
    basic.insert(basic.begin() + static_cast<std::ptrdiff_t>(i),
                 SplitRow(basic[i], ctx, k, aboveWater));
}

void SetThicknesses(std::vector<BasicRow>& basic) {
    Decimal previous;
    for (BasicRow& r : basic) {
        r.H = round2(V(r.Z) - previous);
        previous = V(r.Z);
    }
}

void BuildLayerProfile(const Project& p, CalculationContext& ctx,
                       std::vector<BasicRow>& basic) {
    SetFactorAndGroupValues(ctx);
    ResetRunningSums(ctx);
    const std::vector<LayerWeight> weights = RowsFromLayers(p, ctx, basic);
    if (basic.empty())
        return;
    ctx.profile_bottom = *basic.back().Z;
    MarkWeakRuns(basic);
    const std::optional<Decimal>& typedWater = ctx.numbers.waterLevel;
    const std::optional<double> water =
        typedWater ? std::optional<double>(round2(*typedWater)) : std::nullopt;
    SetGlobalInterpolationLevel(ctx, basic, weights, water);
    SetRowInterpolationLevels(ctx, basic, weights, water);
    ctx.grid_offset = GridOffset(ctx.head_depth, ctx.cap_length);
    if (typedWater)
        Split(basic, ctx, *typedWater, true);
    Split(basic, ctx, Dec(ctx.head_depth), false);
    Split(basic, ctx, ctx.global_rzhz + 5, false);
    if (ctx.expanded_base)
        SplitExpandedBaseZones(ctx, basic);
    SetThicknesses(basic);
    ctx.levels_bottom = *basic.back().Z;
}

}  // namespace tervana
