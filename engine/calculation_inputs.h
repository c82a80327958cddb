// The number fields of a project as one run reads them: each text converted once, with the
// separator it was typed with, into the decimal it stands for. The stages read these and no
// text, and the run keeps them in its context, so that every product prints the numbers the
// run computed with.
#pragma once

#include <optional>

#include "engine/decimal.h"
#include "engine/project.h"

namespace tervana {

// The computation range of the results ("Zakres obliczeń").
struct LengthSelection {
    std::optional<int> scope;  // 1 whole profile, 2 range of total lengths, 3 required capacity
    double rangeBegin = 0;     // Edit2 [m]
    double rangeEnd = 0;       // Edit3 [m]
    std::optional<double> requiredNt;  // Edit7 when CheckBox1 is checked [kN]
    std::optional<double> requiredNw;  // Edit8 when CheckBox2 is checked [kN]
    bool operator==(const LengthSelection&) const = default;
};

// Only the fields the run reads for the project's options are converted; the others stay
// empty (a group's values for a single pile, the water level without water).
struct CalculationInputs {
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

    bool operator==(const CalculationInputs&) const = default;
};

// The conversion of a project that passed validation; a chosen field's text that is no number
// throws ConversionError, naming it.
CalculationInputs CalculationInputsOf(const Project& p, char separator);

// The range options alone; only the texts of the chosen scope are converted.
LengthSelection LengthSelectionOf(const Project& project, char separator);

}  // namespace tervana
