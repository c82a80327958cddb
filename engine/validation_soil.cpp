// The input checks of the soil layers: names, bottoms, unit weights, neighbours with equal
// ID or IL but different resistances, and the bearing last layer.
#include "engine/soil_catalogue.h"
#include "engine/validation_checks.h"

namespace tervana::validation {

namespace {

// Name, a positive bottom and, with both, positive unit weights. A γ' of 0 or less would
// divide by zero in the run, so it is refused like a γ of 0.
bool LayerHasItsValues(const InputRow& r) {
    const bool named = r.Nazwa.has_value() && !r.Nazwa->empty();
    const bool hasBottom = r.H.value_or(0.0) > 0;
    if (!named || !hasBottom)
        return false;
    return r.Gamma.value_or(0.0) > 0 && r.Gamma_p.value_or(0.0) > 0;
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
    if (kod >= 1 && kod <= 4)
        return !(Dec(idil) < 0.20_d);
    if (kod >= 5 && kod <= 8)
        return !(idil > 0.75);
    return kod != 9 && kod != 10;
}

}  // namespace

void CheckSoilLayers(Checker& c) {
    const auto& layers = c.p.layers;
    bool refused = false;
    double previousBottom = 0;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const double bottom = layers[i].H.value_or(0.0);
        if (!LayerHasItsValues(layers[i]) || !(round2(bottom) > round2(previousBottom)))
            refused = true;
        previousBottom = bottom;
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
