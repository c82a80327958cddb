// Pile types and installation technologies: the codes the normative tables and the
// computation branch on, how the technology list follows the pile type, and the three
// standard precast sections.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/decimal.h"
#include "engine/project.h"

namespace tervana {

inline constexpr int kPileTypeCount = 15;
inline constexpr int kTechnologyCount = 8;

// Pile-type codes the program branches on (1-based position in the list, 0 = none chosen).
inline constexpr int kUserPileType = 1;     // "pal użytkownika"
inline constexpr int kPrecastPileType = 2;  // "żelbetowy prefabrykowany", square section
inline constexpr int kCfaPileType = 11;     // "CFA"
// The driven kinds (types 2-4, whose list offers the technologies 1-3) and the bored ones
// (5, 6 and 11-15); the user's pile is either, by its technology.
inline bool IsDrivenPileType(int pileType) {
    return pileType >= 2 && pileType <= 4;
}
inline bool IsBoredPileType(int pileType) {
    return pileType == 5 || pileType == 6 || (pileType >= 11 && pileType <= kPileTypeCount);
}
// Technologies 1-3 drive the pile into the soil; 4 and above bore it.
inline bool IsDrivenTechnology(int technology) {
    return technology >= 1 && technology <= 3;
}
inline bool IsBoredTechnology(int technology) {
    return technology >= 4;
}
// A user pile made by a bored technology takes Sp, Ss, Sw from the table of that technology:
// what the window, the sheet and the reports say beside it.
inline constexpr const char* kTableCoefficientsOfUserPile =
    "współczynniki technologiczne wg tablicy dla tej technologii, nie wartości użytkownika";

// Why the user pile's own eighteen coefficients are not used, as the dialog that holds them
// says it: "Technologia wykonania „…”: współczynniki technologiczne wg tablicy …"; nullopt
// when the pile is not the user's or its technology drives it.
std::optional<std::string> UserCoefficientsNotUsed(int pileType, int technology);

// The entry shown in the pile-type list for a code ("-" for kinds not offered); "" outside 1..15.
std::string PileTypeEntry(int pileType);
// The fifteen entries in code order, as the list "Rodzaj pala" holds them.
const std::array<const char*, kPileTypeCount>& PileTypeEntries();
// A chosen entry the completeness check and the validation accept: code 1..15, not "-".
bool IsOfferedPileType(int pileType);

// The entry of a technology code 1..8; "" otherwise.
std::string TechnologyName(int technology);

// What the pile box shows for a pile type. For code 0 nothing changes (changes == false and
// the other members are to be ignored). A caption left nullopt keeps its current text.
struct TechnologyList {
    bool changes = false;
    std::vector<int> technologies;       // codes offered, in list order; none is chosen
    bool technologyVisible = false;      // list "Technologia wykonania" and its caption
    bool diameterVisible = false;        // diameter caption, field, unit, "Poszerzona podstawa"
    bool userPileButtonVisible = false;  // "Definiuj parametry pala użytkownika"
    std::optional<std::string> diameterCaption;
    std::optional<std::string> shaftCaption;  // expanded-base dialog, shaft size
    std::optional<std::string> baseCaption;   // expanded-base dialog, base size
};
TechnologyList FillTechnologyList(int pileType);

// The technology chosen by code t after the list was filled for pile type k: t when the list
// of k offers it, otherwise the current choice unchanged.
int SelectTechnology(int pileType, int technology, int current);

// The user's choice of a pile type: the code is stored and, as the list is rebuilt, no
// technology stays chosen. Code 0 changes nothing but the stored code.
void ChoosePileType(Project& p, int pileType);

// The sides of the standard precast sections [cm], the only ones made and drawn.
const std::array<int, 3>& StandardSectionSizes();

// Whether a pile of this type is made in size D [m]: a precast pile only in a standard section,
// a round pile of the program's list in any positive diameter; the user pile has its own.
bool AllowsPileSize(int pileType, const Decimal& size);

// Whether the type takes the expanded base of the dialog "Parametry podstawy pala" (the pile box
// shows the button "Poszerzona podstawa" for it).
bool AllowsExpandedBase(int pileType);

// A standard precast section 25, 30 or 40 [cm]: diameter text "0.25"/"0.30"/"0.40" with the
// separator, pile type 2, technology 1 ("wbijany"). Other sizes change nothing.
void ChooseStandardSection(Project& p, int sizeCm, char separator);

}  // namespace tervana
