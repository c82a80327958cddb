/*
 * Turns a project's texts and option codes into the typed inputs of one run. CalculationInputsOf
 * maps each option code through TwoWay or OneOf, then converts only the number fields the chosen
 * options read, so a field those options leave unused is never parsed and cannot throw. Its
 * conversions go through FieldToDecimal and FieldToInteger, except the two printed values, which
 * PrintedNumber turns into empty on an empty or bad text. LengthSelectionOf does the same for the
 * results scope and fills the run's selection.
 */
#include "engine/calculation_inputs.h"

#include "engine/geometry.h"
#include "engine/numbers.h"
#include "engine/pile_types.h"

namespace tervana {

namespace {

// A text no stage computes with: its number where it is one; never a refusal of the run.
std::optional<Decimal> PrintedNumber(const std::string& text, char separator) {
    // An empty text is returned as empty before any conversion is tried.
    if (text.empty())
        return std::nullopt;
    try {
        return FieldToDecimal(text, separator);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

// A two-way option: 1 chooses it, any other code its "no" (enumerator 0).
template <class Option>
std::optional<Option> TwoWay(const std::optional<int>& code) {
    if (!code)
        return std::nullopt;
    // Example: code 1 gives enumerator 1 (Layers, Typed, Group…), while 0, 2 or -1 all give
    // enumerator 0.
    return static_cast<Option>(*code == 1 ? 1 : 0);
}

// An option of the codes first to last, each its enumerator; another code chooses none.
template <class Option>
std::optional<Option> OneOf(const std::optional<int>& code, int first, int last) {
    // With first 1 and last 4, code 4 gives PileSupport::UnitFactor, while 0 or 5 give an empty
    // option.
    if (!code || *code < first || *code > last)
        return std::nullopt;
    return static_cast<Option>(*code);
}

}  // namespace

CalculationInputs CalculationInputsOf(const Project& p, char separator) {
    const auto decimal = [separator](const std::string& text) {
        return FieldToDecimal(text, separator);
    };
    CalculationInputs in;
    in.freshFill = TwoWay<FreshFill>(p.recentSoilLayer);
    in.negativeFriction = TwoWay<NegativeFriction>(p.negativeFriction);
    in.groundWater = TwoWay<GroundWater>(p.groundWater);
    in.arrangement = TwoWay<PileArrangement>(p.pileGroup);
    in.base = TwoWay<PileBase>(p.expandedBase.withExpandedBase);
    in.userShaft = TwoWay<UserShaft>(p.userPile.shaftVariable);
    in.support = OneOf<PileSupport>(p.pileNoInFoundation, 1, 4);
    in.interpolation = OneOf<InterpolationLevel>(p.interpolationLevel, 1, 3);
    in.headDepth = decimal(p.pileHeadZ);
    in.capLength = decimal(p.pileHeadInFoundation);
    // A group's four fields are converted only for a group; a single pile leaves them empty and
    // pileCount at 0.
    if (in.arrangement == PileArrangement::Group) {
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
        if (in.userShaft == UserShaft::Variable && u.frictionReduction &&
            !u.frictionReductionLength.empty())
            in.userReductionLength = decimal(u.frictionReductionLength);
    } else {
        in.pileDiameter = decimal(p.pileDiameter);
        // The base size is read only over an expanded base, so a plain pile's base text is never
        // converted.
        if (in.base == PileBase::Expanded)
            in.expandedBaseSize = decimal(p.expandedBase.baseText);
    }
    // A count left empty gives no layers (the checks refuse it before a run).
    if (in.freshFill == FreshFill::Layers && !p.recentSoilLayerNo.empty())
        in.freshFillLayers = FieldToInteger(p.recentSoilLayerNo);
    if (in.negativeFriction == NegativeFriction::Layers && !p.negativeFrictionNo.empty())
        in.negativeFrictionLayers = FieldToInteger(p.negativeFrictionNo);
    if (in.groundWater == GroundWater::Typed)
        in.waterLevel = decimal(p.groundWaterZ);
    if (in.interpolation == InterpolationLevel::Typed)
        in.interpolationLevel = decimal(p.interpolationLevelZ);
    in.selection = LengthSelectionOf(p, separator);
    in.groundLevel = PrintedNumber(p.groundLevel, separator);
    // This reads the same text as userReductionLength but whatever the shaft or the reduction
    // flag, and a bad text gives empty rather than throwing.
    if (p.pileType == kUserPileType)
        in.typedReductionLength = PrintedNumber(p.userPile.frictionReductionLength, separator);
    return in;
}

LengthSelection LengthSelectionOf(const Project& project, char separator) {
    LengthSelection s;
    s.scope = OneOf<ResultsScope>(project.resultsScope, 1, 3);
    // Only the fields of the chosen scope are read; WholeProfile or an empty scope leaves the
    // range at 0 and both requirements empty.
    if (s.scope == ResultsScope::LengthRange) {
        s.rangeBegin = FieldToNumber(project.lengthRangeBegin, separator);
        s.rangeEnd = FieldToNumber(project.lengthRangeEnd, separator);
    } else if (s.scope == ResultsScope::RequiredCapacity) {
        // Each requirement is read only when its box is ticked, so RequiredCapacity with neither
        // box holds no requirement.
        if (project.minNtRequired)
            s.requiredNt = FieldToNumber(project.minNtRequiredValue, separator);
        if (project.minNwRequired)
            s.requiredNw = FieldToNumber(project.minNwRequiredValue, separator);
    }
    return s;
}

}  // namespace tervana
