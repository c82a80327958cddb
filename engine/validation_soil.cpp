// The input checks of the soil layers: names, bottoms, unit weights, neighbours with equal
// ID or IL but different resistances, and the bearing last layer.
#include <optional>

#include "engine/soil_catalogue.h"
#include "engine/validation_checks.h"

namespace tervana::validation {

namespace {

// Name, bottom, ID/IL and, once the normative refresh has given them, positive unit weights.
// A γ' of 0 or less would divide by zero in the run, so it is refused like a γ of 0. Each
// fault names the layer and the field; true when the layer has none.
// `above`: the nearest layer above with a bottom (its index), if any.
bool CheckLayerValues(Checker& c, std::size_t i, std::optional<std::size_t> above) {
    const InputRow& r = c.p.layers[i];
    const std::string nr = std::to_string(i + 1);
    const std::size_t before = c.messages.size();
    if (!r.Nazwa.has_value() || r.Nazwa->empty())
        c.Add(MessageCode::LayerNameEmpty, {nr});
    if (!r.H.has_value()) {
        c.Add(MessageCode::LayerBottomEmpty, {nr});
    } else if (!(*r.H > 0)) {
        c.Add(MessageCode::LayerBottomNotPositive, {nr, FormatNumber(2, *r.H, c.separator)});
    } else if (above && !(round2(*r.H) > round2(*c.p.layers[*above].H))) {
        c.Add(MessageCode::LayerBottomNotBelowPrevious,
              {nr, FormatNumber(2, *r.H, c.separator), std::to_string(*above + 1),
               FormatNumber(2, *c.p.layers[*above].H, c.separator)});
    }
    if (!r.IDIL.has_value())
        c.Add(MessageCode::LayerIdilEmpty, {nr});
    // NOTE: without the refresh (the completeness check refused the project) the unit
    // weights were never given; the messages that stopped the refresh say why.
    if (c.normativeRefreshed && c.messages.size() == before) {
        if (!(r.Gamma.value_or(0.0) > 0))
            c.Add(MessageCode::LayerUnitWeightNotPositive, {nr, "γ"});
        else if (!(r.Gamma_p.value_or(0.0) > 0))
            c.Add(MessageCode::LayerUnitWeightNotPositive, {nr, "γ'"});
    }
    return c.messages.size() == before;
}

// Neighbours of the same class and equal rounded ID/IL must have the same rounded q and t.
void CheckNeighbours(Checker& c, std::size_t i) {
    const InputRow& upper = c.p.layers[i];
    const InputRow& lower = c.p.layers[i + 1];
    const int kod = SoilClassCode(upper.Nazwa.value_or(""));
    if (kod != SoilClassCode(lower.Nazwa.value_or("")))
        return;
    if (round2(upper.IDIL.value_or(0.0)) != round2(lower.IDIL.value_or(0.0)))
        return;
    if (round2(upper.Q.value_or(0.0)) == round2(lower.Q.value_or(0.0)) &&
        round2(upper.T.value_or(0.0)) == round2(lower.T.value_or(0.0)))
        return;
    c.Add(IdilIsDensityIndex(kod) ? MessageCode::SameDensityIndex : MessageCode::SameLiquidityIndex,
          {std::to_string(i + 1), std::to_string(i + 2),
           FormatNumber(2, lower.IDIL.value_or(0.0), c.separator)});
}

// Not bearing: a non-cohesive soil below ID 0.20, a cohesive one above IL 0.75, organic soil.
bool IsBearing(const InputRow& r) {
    const int kod = SoilClassCode(r.Nazwa.value_or(""));
    const double idil = r.IDIL.value_or(0.0);
    if (IsNonCohesive(kod))
        return !(Dec(idil) < 0.20_d);
    if (IsCohesive(kod))
        return !(idil > 0.75);
    return !IsOrganic(kod);
}

}  // namespace

void CheckSoilLayers(Checker& c) {
    const auto& layers = c.p.layers;
    if (layers.empty()) {
        c.Add(MessageCode::NoSoilLayers);
        return;
    }
    bool refused = false;
    std::optional<std::size_t> above;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (!CheckLayerValues(c, i, above))
            refused = true;
        // A layer without a bottom is compared with nothing; the next one with the last
        // bottom given.
        if (layers[i].H.has_value())
            above = i;
        if (i + 1 < layers.size()) {
            const std::size_t before = c.messages.size();
            CheckNeighbours(c, i);
            refused = refused || c.messages.size() > before;
        }
    }
    if (refused)
        c.Add(MessageCode::BadSoilProfile);
    if (!layers.empty() && !IsBearing(layers.back()))
        c.Add(MessageCode::LastLayerNotBearing);
}

}  // namespace tervana::validation
