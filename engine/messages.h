// The input messages as data: a code with its arguments, in the order the checks found them,
// and one table that turns each into the exact Polish text the window, the reports and the
// command line print.
#pragma once

#include <string>
#include <vector>

namespace tervana {

enum class MessageCode {
    // Completeness check on entering the page "Obliczenia".
    IncompleteSoilParameters,
    NegativeFrictionNotDetermined,
    PileKindNotDetermined,
    // Input validation before a calculation, in the order of its checks.
    NoSoilLayers,
    LayerNameEmpty,               // arg: layer number
    LayerBottomEmpty,             // arg: layer number
    LayerBottomNotPositive,       // args: layer number, Z with 2 decimals
    LayerBottomNotBelowPrevious,  // args: layer, its Z, the layer above, its Z (2 decimals)
    LayerIdilEmpty,               // arg: layer number
    LayerUnitWeightNotPositive,   // args: layer number, "γ" or "γ'"
    SameDensityIndex,             // args: layer i, layer i + 1, ID with 2 decimals
    SameLiquidityIndex,           // args: layer i, layer i + 1, IL with 2 decimals
    BadSoilProfile,
    LastLayerNotBearing,
    FreshFillNotChosen,
    FreshFillCountEmpty,
    FreshFillCountTooLarge,  // arg: layer_count
    NegativeFrictionNotChosen,
    NegativeFrictionCountEmpty,
    NegativeFrictionCountTooLarge,  // arg: layer_count
    GroundWaterNotChosen,
    GroundWaterLevelEmpty,
    GroundWaterLevelBad,
    PileTypeNotChosen,
    TechnologyNotChosen,
    PileDiameterNotPositive,
    PileDiameterEmpty,
    PileGroupNotChosen,
    GroupSpacingEmpty,
    GroupLengthEmpty,
    GroupLengthNotPositive,
    GroupWidthEmpty,
    GroupWidthNotPositive,
    GroupCountEmpty,
    SupportNotChosen,
    HeadLevelEmpty,
    CapLengthEmpty,
    HeadLevelBelowProfile,
    HeadLevelBad,
    InterpolationNotChosen,
    InterpolationLevelEmpty,
    ScopeNotChosen,
    LengthRangeEmpty,
    LengthRangeBelowProfile,  // arg: the longest total length the profile holds [m]
    LengthRangeReversed,
    RequiredNtEmpty,
    RequiredNwEmpty,
    BaseKindNotChosen,
    ExpandedBaseEmpty,
    ExpandedBaseTooSmall,  // arg: D with 2 decimals
    UserShapeNotChosen,
    UserShaftDiameterEmpty,
    UserShaftSideEmpty,
    UserShaftEquivalentEmpty,
    UserShaftNotPositive,
    UserPerimeterEmpty,
    UserBaseAreaEmpty,
    UserBaseAreaNotPositive,
    UserSectionNotChosen,
    UserReductionLengthEmpty,
    UserCoefficientsEmpty,
    // Limits of physical sense, after the checks above.
    IdilOutOfRange,  // args: layer number, soil name, ID/IL with 2 decimals
    // ID or IL beyond the standard's tables: args layer number, soil name, the value, and for
    // ID the lower and upper limit, for IL the upper limit (all with 2 decimals).
    DensityIndexOutOfRange,
    LiquidityIndexOutOfRange,
    ProfileTooDeep,
    // A layer bottom typed into a grid, refused as it is typed (engine/layer_cells.h).
    LayerBottomTooDeep,         // args: layer number, the bottom with 2 decimals
    LayerBottomNotBelowGround,  // args: layer number, the bottom
    LayerBottomNotBelowUpper,   // args: layer number, the bottom, the upper layer and its bottom
    LayerBottomNotAboveLower,   // args: layer number, the bottom, the lower layer and its bottom
    ValueTooLarge,              // args: what (genitive), the field's text, the limit with its unit
    PileCountTooLarge,
    LayerValueOutOfRange,       // args: what (genitive), layer number, value, lower and upper limit
    UserCoefficientOutOfRange,  // args: Sp/Ss/Sw, soil group, the field's text, both limits
};

struct Message {
    MessageCode code;
    std::vector<std::string> args;  // already formatted, with the decimal separator
    bool operator==(const Message&) const = default;
};

// The exact Polish text of a message (UTF-8).
std::string MessageText(const Message& m);
std::vector<std::string> MessageTexts(const std::vector<Message>& messages);

// Caption of the missing-data window "Niepełne dane".
inline constexpr const char* kMissingDataTitle = "Niepełne dane";
inline constexpr const char* kMissingDataCaption = "Należy uzupełnić następujące dane:";

// What a list of refused inputs holds: data not given, data given wrong, or both. The window
// that lists them is titled for it.
enum class RefusalKind { Missing, Wrong, MissingAndWrong };
RefusalKind RefusalKindOf(const std::vector<Message>& messages);
// "Niepełne dane", "Błędne dane", "Niepełne i błędne dane".
const char* RefusalTitle(RefusalKind kind);
// "Należy uzupełnić następujące dane:", "Należy poprawić …", "Należy uzupełnić lub poprawić …".
const char* RefusalCaption(RefusalKind kind);

}  // namespace tervana
