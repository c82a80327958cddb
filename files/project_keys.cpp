/*
 * Two name tables are built once and then shared with callers. ItemKeys lists the item keys in
 * file order, and UserCoefficientKeys composes the eighteen user-pile coefficient names from six
 * soil groups and three coefficients. Both are function-local statics built on the first call, so
 * every later call returns a reference to the same object for the rest of the program.
 */
#include "files/project_keys.h"

namespace tervana::pal {

// Each Key converts to KeyName through its constexpr operator, which drops the field pointer, so
// keys holding text, choices, ints and flags can sit in one vector.
const std::vector<KeyName>& ItemKeys() {
    static const std::vector<KeyName> keys = {
        kFileTitle,
        kGroundLevel,
        kRecentSoilLayer,
        kRecentSoilLayerNo,
        kNegativeFriction,
        kNegativeFrictionNo,
        kGroundWater,
        kGroundWaterZ,
        kPileType,
        kPileTechnology,
        kPileDiameter,
        kPileWithExpandedBase,
        kPileExpandedDiameter,
        kPileHeadZ,
        kPileHeadInFoundation,
        kPileUserName,
        kPileUserCircumference,
        kPileUserBaseArea,
        kPileUserDiameter,
        kPileUserCrossSection,
        kPileUserShaftVariable,
        kPileUserFrictionReduction,
        kPileUserFrictionReductionLength,
        kPileGroup,
        kPileGroupDistance,
        kPileGroupLength,
        kPileGroupWidth,
        kPileGroupNo,
        kPileNoInFoundation,
        kPileInterpolationLevel,
        kPileInterpolationLevelZ,
        kResultsScope,
        kResultsLengthRangeBegin,
        kResultsLengthRangeEnd,
        kResultsMinNtRequired,
        kResultsMinNwRequired,
        kResultsMinNtRequiredValue,
        kResultsMinNwRequiredValue,
        kResultsLoadCapacityAnalysis,
    };
    return keys;
}

const std::array<std::string, 18>& UserCoefficientKeys() {
    // The lambda runs only once, to initialise the static, so the 18 strings are composed a single
    // time.
    static const std::array<std::string, 18> keys = [] {
        static constexpr const char* kGroups[] = {
            "NONCOHESIVE_DENSE_FINE_SILTY_SAND",
            "NONCOHESIVE_LOOSE_FINE_SILTY_SAND",
            "NONCOHESIVE_DENSE_OTHER_SAND",
            "NONCOHESIVE_LOOSE_OTHER_SAND",
            "COHESIVE_SOLID",
            "COHESIVE_PLASTIC",
        };
        static constexpr const char* kCoefficients[] = {"Sp", "Ss", "Sw"};
        std::array<std::string, 18> k;
        // Groups form the outer loop and coefficients the inner, so the index is g*3+c. For
        // example, g=4 (COHESIVE_SOLID) with c=1 (Ss) gives slot 13,
        // "PILE_USER_Ss_COHESIVE_SOLID"; 6*3 fills all 18 slots.
        for (int g = 0; g < 6; ++g)
            for (int c = 0; c < 3; ++c)
                k[static_cast<std::size_t>(g * 3 + c)] =
                    std::string("PILE_USER_") + kCoefficients[c] + "_" + kGroups[g];
        return k;
    }();
    return keys;
}

}  // namespace tervana::pal
