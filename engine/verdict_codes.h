// The codes of the standard's conditions as the result tables store them (Warunek, Warunek2,
// Warunek3): named here, so that a rule reads as the condition it is. The numbers are those of
// the project files and of the JSON of a calculation, and never change.
#pragma once

#include <optional>

namespace tervana {

// Warunek: the pile's embedment in the bearing layer.
enum class EmbedmentCode : int {
    Correct = 1,
    // Less than 1.0 m into a stronger layer: q of the weaker layer above was taken.
    CorrectWithWeakerAbove = 2,
    TooShallow = 0,
    BaseInNonBearingSoil = -1,
    TooShallowWithWeakerAbove = -2,
    BaseInOrganicSoil = -3,
};

// Warunek2: the soil under the base.
enum class BaseSoilCode : int {
    Correct = 1,
    // Weaker soil within 2.5·D below the base: its q was taken.
    CorrectWithWeakerBelow = 3,
    CohesiveOverNonCohesive = 2,
    CohesiveOverNonCohesiveWithWeakerBelow = 4,
    CohesiveWithin2_5D = -2,
    CohesiveWithin2_5DWithWeakerBelow = -5,
    SoftWithin5D = -1,
    SoftWithin5DWithWeakerBelow = -4,
    OrganicWithin5D = 0,
    OrganicWithin5DWithWeakerBelow = -3,
};

// Warunek3: which of the group's capacities falls short of the single pile's.
enum class GroupCode : int { Passes = 0, Compression = 1, Tension = 2, Both = 3 };

template <typename Code>
constexpr int CodeValue(Code code) {
    return static_cast<int>(code);
}

// Whether a stored code is `code`; an empty code is none of them.
template <typename Code>
constexpr bool Is(const std::optional<int>& stored, Code code) {
    return stored == CodeValue(code);
}

// Both conditions met (the correct and the not recommended grades): each code above 0, an
// empty code reading as 0.
inline bool MeetsBothConditions(const std::optional<int>& warunek,
                                const std::optional<int>& warunek2) {
    return warunek.value_or(0) > 0 && warunek2.value_or(0) > 0;
}

// The embedment condition failed (an empty code reads as 0, failed).
inline bool EmbedmentFails(const std::optional<int>& warunek) {
    return warunek.value_or(0) <= 0;
}

// The base-soil codes of a correct base (with or without the weaker layer below taken).
inline bool BaseSoilCorrect(int warunek2) {
    return warunek2 == CodeValue(BaseSoilCode::Correct) ||
           warunek2 == CodeValue(BaseSoilCode::CorrectWithWeakerBelow);
}

// The base-soil codes where the weaker soil below was adopted for q.
inline bool TookWeakerBelow(int warunek2) {
    return warunek2 == CodeValue(BaseSoilCode::CorrectWithWeakerBelow) ||
           warunek2 == CodeValue(BaseSoilCode::CohesiveOverNonCohesiveWithWeakerBelow) ||
           warunek2 == CodeValue(BaseSoilCode::OrganicWithin5DWithWeakerBelow) ||
           warunek2 == CodeValue(BaseSoilCode::SoftWithin5DWithWeakerBelow) ||
           warunek2 == CodeValue(BaseSoilCode::CohesiveWithin2_5DWithWeakerBelow);
}

// The group's capacities are not below the single pile's (an empty code reads as passing).
inline bool GroupCapacitiesPass(const std::optional<int>& warunek3) {
    return warunek3.value_or(0) == CodeValue(GroupCode::Passes);
}

}  // namespace tervana
