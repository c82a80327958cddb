#include "engine/calculation_inputs.h"

#include "engine/geometry.h"
#include "engine/numbers.h"
#include "engine/pile_types.h"

namespace tervana {

CalculationInputs CalculationInputsOf(const Project& p, char separator) {
    const auto decimal = [separator](const std::string& text) {
        return FieldToDecimal(text, separator);
    };
    CalculationInputs in;
    in.headDepth = decimal(p.pileHeadZ);
    in.capLength = decimal(p.pileHeadInFoundation);
    if (p.pileGroup == 1) {
        in.spacing = decimal(p.pileGroupDistance);
        in.groupLength = decimal(p.pileGroupLength);
        in.groupWidth = decimal(p.pileGroupWidth);
        in.pileCount = FieldToInteger(p.pileGroupNo);
    }
    if (p.pileType == kUserPileType) {
        const UserPile& u = p.userPile;
        in.userBaseArea = decimal(u.baseArea);
        in.userCircumference = decimal(u.circumference);
        in.userDiameter = decimal(u.diameter);
        // The typed length counts only over an expanded base, and only where one is typed.
        if (u.shaftVariable == 1 && u.frictionReduction && !u.frictionReductionLength.empty())
            in.userReductionLength = decimal(u.frictionReductionLength);
    } else {
        in.pileDiameter = decimal(p.pileDiameter);
        if (p.expandedBase.withExpandedBase == 1)
            in.expandedBaseSize = decimal(p.expandedBase.baseText);
    }
    if (FreshFillAsLayers(p))
        in.freshFillLayers = FieldToInteger(p.recentSoilLayerNo);
    if (NegativeFrictionAsLayers(p))
        in.negativeFrictionLayers = FieldToInteger(p.negativeFrictionNo);
    if (p.groundWater == 1)
        in.waterLevel = decimal(p.groundWaterZ);
    if (p.interpolationLevel == 3)
        in.interpolationLevel = decimal(p.interpolationLevelZ);
    in.selection = LengthSelectionOf(p, separator);
    return in;
}

LengthSelection LengthSelectionOf(const Project& project, char separator) {
    LengthSelection s;
    s.scope = project.resultsScope;
    if (s.scope == 2) {
        s.rangeBegin = FieldToNumber(project.lengthRangeBegin, separator);
        s.rangeEnd = FieldToNumber(project.lengthRangeEnd, separator);
    } else if (s.scope == 3) {
        if (project.minNtRequired)
            s.requiredNt = FieldToNumber(project.minNtRequiredValue, separator);
        if (project.minNwRequired)
            s.requiredNw = FieldToNumber(project.minNwRequiredValue, separator);
    }
    return s;
}

}  // namespace tervana
