// The key names of the project file: sections, one key per item of the project with the
// section it stands in and the field it holds, the twenty keys of a soil layer and the user
// pile's coefficient keys. The reader and the writer both name a key by its entry here, so
// that no item can be written under one spelling and read under another.
#pragma once

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/project.h"

namespace tervana::pal {

inline constexpr const char* kMain = "MAIN";
inline constexpr const char* kGround = "GROUND";
inline constexpr const char* kPile = "PILE";
inline constexpr const char* kResults = "RESULTS";

// A key of its section that holds no item of the project (the program's name and version,
// the layer count, the cross-section derived from the pile type).
struct KeyName {
    const char* section;
    const char* name;
};

// A key and the field of the project it holds; `Part` is the project itself or the part of it
// the field belongs to (the expanded base, the user pile).
template <class Part, class T>
struct Key {
    const char* section;
    const char* name;
    T Part::*field;
    constexpr operator KeyName() const { return {section, name}; }
};

// The field a key holds, in `p` (a Project, const or not).
template <class Part, class T, class P>
auto& FieldOf(const Key<Part, T>& key, P& p) {
    if constexpr (std::is_same_v<Part, ExpandedBase>)
        return p.expandedBase.*key.field;
    else if constexpr (std::is_same_v<Part, UserPile>)
        return p.userPile.*key.field;
    else
        return p.*key.field;
}

using Text = std::string;
using Choice = std::optional<int>;

// [MAIN]
inline constexpr KeyName kProgramNameKey{kMain, "PROGRAM_NAME"};
inline constexpr KeyName kProgramVersionKey{kMain, "PROGRAM_VERSION"};
inline constexpr Key<Project, Text> kFileTitle{kMain, "FILE_TITLE", &Project::fileTitle};
inline constexpr Key<Project, Text> kGroundLevel{kMain, "GROUND_LEVEL", &Project::groundLevel};

// [GROUND]
inline constexpr KeyName kLayersNo{kGround, "LAYERS_NO"};
inline constexpr Key<Project, Choice> kRecentSoilLayer{kGround, "RECENT_SOIL_LAYER",
                                                       &Project::recentSoilLayer};
inline constexpr Key<Project, Text> kRecentSoilLayerNo{kGround, "RECENT_SOIL_LAYER_NO",
                                                       &Project::recentSoilLayerNo};
inline constexpr Key<Project, Choice> kNegativeFriction{kGround, "NEGATIVE_FRICTION",
                                                        &Project::negativeFriction};
inline constexpr Key<Project, Text> kNegativeFrictionNo{kGround, "NEGATIVE_FRICTION_NO",
                                                        &Project::negativeFrictionNo};
inline constexpr Key<Project, Choice> kGroundWater{kGround, "GROUND_WATER", &Project::groundWater};
inline constexpr Key<Project, Text> kGroundWaterZ{kGround, "GROUND_WATER_Z",
                                                  &Project::groundWaterZ};

// [PILE]
inline constexpr Key<Project, int> kPileType{kPile, "PILE_TYPE", &Project::pileType};
inline constexpr Key<Project, int> kPileTechnology{kPile, "PILE_TECHNOLOGY",
                                                   &Project::pileTechnology};
inline constexpr Key<Project, Text> kPileDiameter{kPile, "PILE_DIAMETER", &Project::pileDiameter};
inline constexpr Key<ExpandedBase, Choice> kPileWithExpandedBase{kPile, "PILE_WITH_EXPANDED_BASE",
                                                                 &ExpandedBase::withExpandedBase};
inline constexpr Key<ExpandedBase, Text> kPileExpandedDiameter{kPile, "PILE_EXPANDED_DIAMETER",
                                                               &ExpandedBase::baseText};
inline constexpr Key<Project, Text> kPileHeadZ{kPile, "PILE_HEAD_Z", &Project::pileHeadZ};
inline constexpr Key<Project, Text> kPileHeadInFoundation{kPile, "PILE_HEAD_IN_FOUNDATION",
                                                          &Project::pileHeadInFoundation};
inline constexpr KeyName kPileCrossSection{kPile, "PILE_CROSS_SECTION"};
inline constexpr Key<UserPile, Text> kPileUserName{kPile, "PILE_USER_NAME", &UserPile::name};
inline constexpr Key<UserPile, Text> kPileUserCircumference{kPile, "PILE_USER_CIRCUMFERENCE",
                                                            &UserPile::circumference};
inline constexpr Key<UserPile, Text> kPileUserBaseArea{kPile, "PILE_USER_BASE_AREA",
                                                       &UserPile::baseArea};
inline constexpr Key<UserPile, Text> kPileUserDiameter{kPile, "PILE_USER_DIAMETER",
                                                       &UserPile::diameter};
inline constexpr Key<UserPile, Choice> kPileUserCrossSection{kPile, "PILE_USER_CROSS_SECTION",
                                                             &UserPile::crossSection};
inline constexpr Key<UserPile, Choice> kPileUserShaftVariable{kPile, "PILE_USER_SHAFT_VARIABLE",
                                                              &UserPile::shaftVariable};
inline constexpr Key<UserPile, bool> kPileUserFrictionReduction{
    kPile, "PILE_USER_FRICTION_REDUCTION", &UserPile::frictionReduction};
inline constexpr Key<UserPile, Text> kPileUserFrictionReductionLength{
    kPile, "PILE_USER_FRICTION_REDUCTION_LENGTH", &UserPile::frictionReductionLength};
inline constexpr Key<Project, Choice> kPileGroup{kPile, "PILE_GROUP", &Project::pileGroup};
inline constexpr Key<Project, Text> kPileGroupDistance{kPile, "PILE_GROUP_DISTANCE",
                                                       &Project::pileGroupDistance};
inline constexpr Key<Project, Text> kPileGroupLength{kPile, "PILE_GROUP_LENGTH",
                                                     &Project::pileGroupLength};
inline constexpr Key<Project, Text> kPileGroupWidth{kPile, "PILE_GROUP_WIDTH",
                                                    &Project::pileGroupWidth};
inline constexpr Key<Project, Text> kPileGroupNo{kPile, "PILE_GROUP_NO", &Project::pileGroupNo};
inline constexpr Key<Project, Choice> kPileNoInFoundation{kPile, "PILE_NO_IN_FOUNDATION",
                                                          &Project::pileNoInFoundation};
inline constexpr Key<Project, Choice> kPileInterpolationLevel{kPile, "PILE_INTERPOLATION_LEVEL",
                                                              &Project::interpolationLevel};
inline constexpr Key<Project, Text> kPileInterpolationLevelZ{kPile, "PILE_INTERPOLATION_LEVEL_Z",
                                                             &Project::interpolationLevelZ};

// [RESULTS], the options; the result rows, which only the writer knows, follow them.
inline constexpr Key<Project, Choice> kResultsScope{kResults, "RESULTS_SCOPE",
                                                    &Project::resultsScope};
inline constexpr Key<Project, Text> kResultsLengthRangeBegin{kResults, "RESULTS_LENGTH_RANGE_BEGIN",
                                                             &Project::lengthRangeBegin};
inline constexpr Key<Project, Text> kResultsLengthRangeEnd{kResults, "RESULTS_LENGTH_RANGE_END",
                                                           &Project::lengthRangeEnd};
inline constexpr Key<Project, bool> kResultsMinNtRequired{kResults, "RESULTS_MIN_NT_REQUIRED",
                                                          &Project::minNtRequired};
inline constexpr Key<Project, bool> kResultsMinNwRequired{kResults, "RESULTS_MIN_NW_REQUIRED",
                                                          &Project::minNwRequired};
inline constexpr Key<Project, Text> kResultsMinNtRequiredValue{
    kResults, "RESULTS_MIN_NT_REQUIRED_VALUE", &Project::minNtRequiredValue};
inline constexpr Key<Project, Text> kResultsMinNwRequiredValue{
    kResults, "RESULTS_MIN_NW_REQUIRED_VALUE", &Project::minNwRequiredValue};
inline constexpr Key<Project, bool> kResultsLoadCapacityAnalysis{
    kResults, "RESULTS_LOAD_CAPACITY_ANALYSIS", &Project::loadCapacityAnalysis};

// Every key above that holds an item of the project, in the order of the file (the layers
// and the user pile's coefficients have tables of their own).
const std::vector<KeyName>& ItemKeys();

// The eleven number fields of a layer, in writing order, after LAYER<n>_KEY.
struct LayerNumberKey {
    const char* suffix;
    std::optional<double> InputRow::*field;
};
inline constexpr std::array<LayerNumberKey, 11> kLayerNumberKeys = {{
    {"_Z", &InputRow::H},
    {"_IDIL", &InputRow::IDIL},
    {"_GAM", &InputRow::Gamma},
    {"_GAM_P", &InputRow::Gamma_p},
    {"_FAC_Q_T", &InputRow::Gm},
    {"_Q", &InputRow::Q},
    {"_T", &InputRow::T},
    {"_Tn", &InputRow::Tn},
    {"_Sp", &InputRow::Sp},
    {"_Ss", &InputRow::Ss},
    {"_Sw", &InputRow::Sw},
}};

// The eight override flags of a layer, in writing order.
struct LayerFlagKey {
    const char* suffix;
    std::optional<int> InputRow::*field;
};
inline constexpr std::array<LayerFlagKey, 8> kLayerFlagKeys = {{
    {"_Q_USER", &InputRow::ZmianaQ},
    {"_T_USER", &InputRow::ZmianaT},
    {"_Tn_USER", &InputRow::ZmianaTn},
    {"_GAM_USER", &InputRow::ZmianaGamma},
    {"_GAM_P_USER", &InputRow::ZmianaGamma_p},
    {"_Sp_USER", &InputRow::ZmianaSp},
    {"_Ss_USER", &InputRow::ZmianaSs},
    {"_Sw_USER", &InputRow::ZmianaSw},
}};

// LAYER<n><suffix>, built in one string: a hundred layers ask for two thousand keys.
inline std::string LayerKey(int n, std::string_view suffix) {
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    std::string key;
    key.reserve(5 + static_cast<std::size_t>(end - digits) + suffix.size());
    key.append("LAYER").append(digits, static_cast<std::size_t>(end - digits)).append(suffix);
    return key;
}

// PILE_USER_<Sp|Ss|Sw>_<group> in the order of UserCoefficientIndex.
const std::array<std::string, 18>& UserCoefficientKeys();

}  // namespace tervana::pal
