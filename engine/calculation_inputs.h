// The number fields and options of a project as one run reads them: each text converted once,
// with the separator it was typed with, into the decimal it stands for, and each option's code
// into its enum. The stages read these and no text or code, and the run keeps them in its
// context, so that every product prints the inputs the run computed with.
#pragma once

#include <optional>

#include "engine/decimal.h"
#include "engine/project.h"

namespace tervana {

// The options the run reads, converted once from the project's codes (the stored numbers in
// brackets). An option left unchosen stays empty: the checks before the run refuse it with
// their message. A code outside its option reads as the run always read it: the two-way
// options as their "no", since only 1 chooses them; the others as unchosen.
enum class FreshFill { None, Layers };         // RECENT_SOIL_LAYER 0, 1
enum class NegativeFriction { None, Layers };  // NEGATIVE_FRICTION 0, 1
enum class GroundWater { None, Typed };        // GROUND_WATER 0, 1
enum class PileArrangement { Single, Group };  // PILE_GROUP 0, 1
enum class PileBase { Plain, Expanded };       // PILE_WITH_EXPANDED_BASE 0, 1
enum class UserShaft { Constant, Variable };   // PILE_USER_SHAFT_VARIABLE 0, 1
// PILE_NO_IN_FOUNDATION: m = 0.7, 0.8, 0.9; m = 1.0 only for the characteristic run.
enum class PileSupport { OnePile = 1, TwoPiles = 2, ThreeOrMorePiles = 3, UnitFactor = 4 };
// PILE_INTERPOLATION_LEVEL: the level of the weak layers from the ground surface, the bottom
// of each weak layer, the level the user typed.
enum class InterpolationLevel { FromGroundSurface = 1, WeakLayerBottoms = 2, Typed = 3 };
// RESULTS_SCOPE: the whole profile, a range of total lengths, the required capacities.
enum class ResultsScope { WholeProfile = 1, LengthRange = 2, RequiredCapacity = 3 };

// The computation range of the results ("Zakres obliczeń").
struct LengthSelection {
    std::optional<ResultsScope> scope;
    double rangeBegin = 0;             // Edit2 [m]
    double rangeEnd = 0;               // Edit3 [m]
    std::optional<double> requiredNt;  // Edit7 when CheckBox1 is checked [kN]
    std::optional<double> requiredNw;  // Edit8 when CheckBox2 is checked [kN]
    bool operator==(const LengthSelection&) const = default;
};

// Only the fields the run reads for the project's options are converted; the others stay
// empty (a group's values for a single pile, the water level without water).
struct CalculationInputs {
    std::optional<FreshFill> freshFill;
    std::optional<NegativeFriction> negativeFriction;
    std::optional<GroundWater> groundWater;
    std::optional<PileArrangement> arrangement;
    std::optional<PileBase> base;  // of a pile of the list; the user's pile has its shaft
    std::optional<UserShaft> userShaft;
    std::optional<PileSupport> support;
    std::optional<InterpolationLevel> interpolation;

    Decimal headDepth;  // Edit4, the cap's underside [m ppt]
    Decimal capLength;  // Edit5, the pile's length in the cap [m]

    // A group: spacing r (Edit1), dimensions A (Edit12) and B (Edit13) [m], count n (Edit14).
    std::optional<Decimal> spacing, groupLength, groupWidth;
    int pileCount = 0;

    // The section: the diameter or side (Edit15) and the expanded base's size; for the user's
    // pile its own diameter, perimeter and base area, and the length without shaft resistance
    // above an expanded base where one is typed.
    Decimal pileDiameter;
    std::optional<Decimal> expandedBaseSize;
    Decimal userDiameter, userCircumference, userBaseArea;
    std::optional<Decimal> userReductionLength;

    std::optional<int> freshFillLayers;         // Edit6 with the fill given as layers
    std::optional<int> negativeFrictionLayers;  // Edit9 with the friction given as layers
    std::optional<Decimal> waterLevel;          // Edit16 with water [m ppt]
    std::optional<Decimal> interpolationLevel;  // Edit10 with the level typed [m ppt]

    LengthSelection selection;

    // Printed beside the results, computed with by no stage: the ground level (Edit17)
    // [m npm] and the user pile's lu as typed [m], each where it is a number.
    std::optional<Decimal> groundLevel;
    std::optional<Decimal> typedReductionLength;

    bool operator==(const CalculationInputs&) const = default;
};

// The conversion of a project that passed validation; a chosen field's text that is no number
// throws ConversionError, naming it.
CalculationInputs CalculationInputsOf(const Project& p, char separator);

// The range options alone; only the texts of the chosen scope are converted.
LengthSelection LengthSelectionOf(const Project& project, char separator);

}  // namespace tervana
