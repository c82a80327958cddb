// The pieces of the input validation, shared by its source files; not for other callers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layer_cells.h"
#include "engine/messages.h"
#include "engine/numbers.h"
#include "engine/project.h"

namespace tervana::validation {

// The project being checked and the messages found so far; the input is accepted while none.
struct Checker {
    const Project& p;
    char separator;
    double profileBottom;
    std::vector<Message> messages;
    // The normative refresh gave the layers their unit weights (the completeness check
    // passed); without it they are not checked.
    bool normativeRefreshed = true;

    void Add(MessageCode code, std::vector<std::string> args = {}) {
        messages.push_back({code, std::move(args)});
    }
    bool Refused() const { return !messages.empty(); }
    // A field's text as a number; throws ConversionError when it is none.
    double Number(const std::string& text) const { return FieldToNumber(text, separator); }
};

// The limits of physical sense.
inline constexpr double kMaxProfileDepth = kMaxLayerBottom;  // m ppt, any layer's bottom
inline constexpr double kMaxMagnitude = 10000.0;    // m, any other depth, size or level
inline constexpr double kMaxIdil = 10.0;
// ID and IL as far as the standard's tables go (non-cohesive and cohesive soils).
inline constexpr double kMinDensityIndex = 0.0;
inline constexpr double kMaxDensityIndex = 1.0;
inline constexpr double kMaxLiquidityIndex = 1.0;
inline constexpr long long kMaxPileCount = 10000;
inline constexpr double kMaxPileSize = 10.0;       // m, diameter or side of a pile or its base
inline constexpr double kMaxPilePerimeter = 40.0;  // m, the perimeter of a 10 m square
inline constexpr double kMaxPileBaseArea = 100.0;  // m2, the base of a 10 m square
inline constexpr double kMinMaterialFactor = 0.1;  // γm
inline constexpr double kMaxMaterialFactor = 2.0;
inline constexpr double kMaxCoefficient = 2.0;          // Sp, Ss, Sw, from 0
inline constexpr double kMaxUnitWeight = 50.0;          // kN/m3, γ and γ', from 0
inline constexpr double kMaxBaseResistance = 100000.0;  // kPa, q, from 0
inline constexpr double kMaxShaftResistance = 1000.0;   // kPa, t and tn, from 0

// The whole number of a count's text (blanks around, an optional sign, digits; a huge value
// saturates), nullopt for anything else.
std::optional<long long> WholeNumber(std::string_view text);

void CheckSoilLayers(Checker& c);       // steps 2 to 4
void CheckPileTypeAndSize(Checker& c);  // step 8
void CheckExpandedBase(Checker& c);     // step 18
void CheckUserPile(Checker& c);         // step 19
void CheckPhysicalLimits(Checker& c);   // after step 19

}  // namespace tervana::validation
