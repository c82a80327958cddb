#include "engine/calculation_inputs.h"

#include <gtest/gtest.h>

using namespace tervana;

namespace {

// A code reads as the run read it when the stages compared the codes themselves: only 1
// chooses a two-way option, and a code no option has chooses none of the others.
TEST(CalculationInputsOf, ReadsEachOptionCodeAsTheRunDid) {
    struct Case {
        std::optional<int> code;
        std::optional<PileArrangement> arrangement;
        std::optional<PileSupport> support;
        std::optional<InterpolationLevel> interpolation;
        std::optional<ResultsScope> scope;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {0, PileArrangement::Single, std::nullopt, std::nullopt, std::nullopt},
        {1, PileArrangement::Group, PileSupport::OnePile, InterpolationLevel::FromGroundSurface,
         ResultsScope::WholeProfile},
        {2, PileArrangement::Single, PileSupport::TwoPiles, InterpolationLevel::WeakLayerBottoms,
         ResultsScope::LengthRange},
        {3, PileArrangement::Single, PileSupport::ThreeOrMorePiles, InterpolationLevel::Typed,
         ResultsScope::RequiredCapacity},
        {4, PileArrangement::Single, PileSupport::UnitFactor, std::nullopt, std::nullopt},
        {-1, PileArrangement::Single, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        Project p;
        p.pileDiameter = p.pileHeadZ = p.pileHeadInFoundation = "1.0";
        p.pileGroup = c.code;
        p.pileNoInFoundation = c.code;
        // The texts a chosen option converts, so that every code converts.
        p.pileGroupDistance = p.pileGroupLength = p.pileGroupWidth = p.pileGroupNo = "2";
        p.interpolationLevel = c.code;
        p.interpolationLevelZ = "2.5";
        p.resultsScope = c.code;
        p.lengthRangeBegin = p.lengthRangeEnd = "8";
        const CalculationInputs in = CalculationInputsOf(p, '.');
        const std::string code = c.code ? std::to_string(*c.code) : "none";
        EXPECT_EQ(in.arrangement, c.arrangement) << code;
        EXPECT_EQ(in.spacing.has_value(), c.arrangement == PileArrangement::Group) << code;
        EXPECT_EQ(in.support, c.support) << code;
        EXPECT_EQ(in.interpolation, c.interpolation) << code;
        EXPECT_EQ(in.interpolationLevel.has_value(), c.interpolation == InterpolationLevel::Typed)
            << code;
        EXPECT_EQ(in.selection.scope, c.scope) << code;
    }
}

// Fresh fill and negative friction count their layers only when chosen with a count typed;
// water has a level only when chosen.
TEST(CalculationInputsOf, TakesTheCountsAndTheWaterOnlyWithTheirOption) {
    Project p;
    p.pileDiameter = p.pileHeadZ = p.pileHeadInFoundation = "1.0";
    p.recentSoilLayer = 1;
    p.recentSoilLayerNo = "2";
    p.negativeFriction = 1;  // no count typed
    p.groundWater = 7;       // no such code: no water, as the run always took it
    p.groundWaterZ = "3.0";
    CalculationInputs in = CalculationInputsOf(p, '.');
    EXPECT_EQ(in.freshFill, FreshFill::Layers);
    EXPECT_EQ(in.freshFillLayers, 2);
    EXPECT_EQ(in.negativeFriction, NegativeFriction::Layers);
    EXPECT_FALSE(in.negativeFrictionLayers.has_value());
    EXPECT_EQ(in.groundWater, GroundWater::None);
    EXPECT_FALSE(in.waterLevel.has_value());

    p.recentSoilLayer = 0;
    p.groundWater = 1;
    in = CalculationInputsOf(p, '.');
    EXPECT_EQ(in.freshFill, FreshFill::None);
    EXPECT_FALSE(in.freshFillLayers.has_value());
    EXPECT_EQ(in.waterLevel, 3.0_d);
}

}  // namespace
