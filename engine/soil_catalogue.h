// The soil catalogue: the 24 soil names a layer can have and what the program derives from a
// name (class code, file code, symbol, colour, category). The name is the only key and is
// compared exactly; an unknown or empty name gets class code 0 and file code 1.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tervana {

// One name of the pick list of the "Dane" grid.
struct SoilEntry {
    const char* name;
    int classCode;  // row of the q, t, tn and coefficient tables (Kod), 1..10
    int fileCode;   // number in project files, row of the unit-weight tables, 2..25
    const char* symbol;
};

inline constexpr int kSoilCount = 24;
inline constexpr int kNoSoilFileCode = 1;
inline constexpr int kLastSoilFileCode = 25;

// The 24 names in pick-list order.
const std::array<SoilEntry, kSoilCount>& SoilCatalogue();

// Class code 0..10 of a name; 0 for an empty or unknown name.
int SoilClassCode(std::string_view name);
// File code 1..25 of a name; 1 for an empty or unknown name.
int SoilFileCode(std::string_view name);

// Name of a file code: "" for 1, nullopt (target left unchanged) outside 1..25.
std::optional<std::string> SoilName(int fileCode);
// CAD symbol of a file code: "" for 1, nullopt (target left unchanged) outside 1..25.
std::optional<std::string> SoilSymbol(int fileCode);
// Cross-section fill colour 0xRRGGBB of a file code; the fallback outside 1..25.
std::uint32_t SoilColour(int fileCode, std::uint32_t fallback);

enum class SoilCategory { None, NonCohesive, Cohesive, Organic };
// 1-4 non-cohesive, 5-8 cohesive, 9-10 organic, anything else none.
SoilCategory SoilCategoryOf(int classCode);
// Whether IDIL is the density index ID (class below 5, the empty name included) rather than
// the liquidity index IL; labels and messages say "ID" or "IL" by this, and so do the rules
// that read a class as "non-cohesive or else" (a layer without a name never reaches them).
inline bool IdilIsDensityIndex(int classCode) {
    return classCode < 5;
}
// The soil groups of the normative tables by class code: 1-4 the non-cohesive soils, 5-8 the
// cohesive ones, 9 and 10 the organic ones.
inline bool IsNonCohesive(int classCode) {
    return classCode >= 1 && classCode <= 4;
}
inline bool IsCohesive(int classCode) {
    return classCode >= 5 && classCode <= 8;
}
inline bool IsOrganic(int classCode) {
    return classCode == 9 || classCode == 10;
}

}  // namespace tervana
