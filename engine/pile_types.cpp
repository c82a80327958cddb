/*
 * Maps the 1-based pile-type and technology codes to their list texts. For each pile type it
 * decides which technologies the list offers, which fields the pile box shows and which sizes are
 * allowed. OfferedTechnologies is the one table of code ranges that FillTechnologyList,
 * SelectTechnology and ChoosePileType all read, so the list shown and the choice accepted stay in
 * step. ChooseStandardSection builds on ChoosePileType and then SelectTechnology, and
 * AllowsExpandedBase reuses the visibility that FillTechnologyList computes.
 */
#include "engine/pile_types.h"

#include <algorithm>

#include "engine/numbers.h"

namespace tervana {

namespace {

// Technology code t is the entry at index t − 1; TechnologyName does the shift and rejects codes
// outside 1..8.
constexpr std::array<const char*, kTechnologyCount> kTechnologies = {
    "wbijany",
    "wwibrowywany",
    "wpłukiwany (ostatni 1m wbijany)",
    "wiercony w zawiesinie (bez rury obsadowej)",
    "wiercony w rurze obsadowej wyciąganej",
    "wiercony w rurze obsadowej pozostawianej",
    "wiercony w rurze obsadowej wyciąganej głowicą pokrętną",
    "wiercony metodą obrotowo-ssącą z płuczką wodną",
};

// The technology codes the list offers for a pile type: first and last code, or none.
struct CodeRange {
    // The defaults make an empty range: a loop from first to last runs no time, and no code passes
    // first <= t <= last. So a type with no offer yields an empty list, and SelectTechnology keeps
    // the current choice.
    int first = 0, last = -1;
};

// Types 5 and 6 get the bored codes 4..8. Any other type, CFA (11) among them, gets the empty
// range, so its list holds no technology.
CodeRange OfferedTechnologies(int pileType) {
    if (pileType == kUserPileType)
        return {1, 8};
    if (IsDrivenPileType(pileType))
        return {1, 3};  // driven piles
    if (pileType >= 5 && pileType <= 6)
        return {4, 8};  // bored piles
    return {};
}

}  // namespace

// Code k is entry k − 1. With these texts, only codes 1, 2, 5 and 11 pass IsOfferedPileType.
const std::array<const char*, kPileTypeCount>& PileTypeEntries() {
    // Positions shown as "-" are kinds the program does not offer; they keep their codes.
    static const std::array<const char*, kPileTypeCount> entries = {
        "pal użytkownika",
        "żelbetowy prefabrykowany",
        "-",
        "-",
        "wiercony bez iniekcji pod podstawą",
        "-",
        "-",
        "-",
        "-",
        "-",
        "CFA",
        "-",
        "-",
        "-",
        "-",
    };
    return entries;
}

std::string PileTypeEntry(int pileType) {
    if (pileType < 1 || pileType > kPileTypeCount)
        return {};
    return PileTypeEntries()[static_cast<std::size_t>(pileType - 1)];
}

bool IsOfferedPileType(int pileType) {
    const std::string entry = PileTypeEntry(pileType);
    return !entry.empty() && entry != "-";
}

std::string TechnologyName(int technology) {
    if (technology < 1 || technology > kTechnologyCount)
        return {};
    return kTechnologies[static_cast<std::size_t>(technology - 1)];
}

// Gives a text only for the user pile with a code from 4 to 8. A driven code, code 0 or a code
// above 8 (no name) gives nullopt.
std::optional<std::string> UserCoefficientsNotUsed(int pileType, int technology) {
    if (pileType != kUserPileType || !IsBoredTechnology(technology) ||
        TechnologyName(technology).empty())
        return std::nullopt;
    return "Technologia wykonania „" + TechnologyName(technology) + "”: " +
           kTableCoefficientsOfUserPile + ".";
}

TechnologyList FillTechnologyList(int pileType) {
    TechnologyList list;
    if (pileType < 1 || pileType > kPileTypeCount)
        return list;  // no pile type chosen: the pile box stays as it is
    list.changes = true;
    const CodeRange offered = OfferedTechnologies(pileType);
    for (int t = offered.first; t <= offered.last; ++t)
        list.technologies.push_back(t);
    // Only codes up to 6 show the technology list, so CFA shows none, as its empty range also
    // says.
    list.technologyVisible = pileType <= 6;
    list.diameterVisible = pileType != kUserPileType;
    list.userPileButtonVisible = pileType == kUserPileType;
    // The user pile sets only the diameter caption; its shaft and base captions stay nullopt and
    // keep their current text.
    if (pileType == kUserPileType) {
        list.diameterCaption = "Średnica / szerokość boku pala";
    } else if (pileType == kPrecastPileType) {
        list.diameterCaption = "Szerokość boku pala";
        list.shaftCaption = "Szerokość boku trzonu pala";
        list.baseCaption = "Szerokość boku podstawy pala";
    } else {
        list.diameterCaption = "Średnica pala";
        list.shaftCaption = "Średnica trzonu pala";
        list.baseCaption = "Średnica podstawy pala";
    }
    return list;
}

int SelectTechnology(int pileType, int technology, int current) {
    const CodeRange offered = OfferedTechnologies(pileType);
    if (technology >= offered.first && technology <= offered.last)
        return technology;
    return current;
}

void ChoosePileType(Project& p, int pileType) {
    p.pileType = pileType;
    // Only a code in 1..15 clears the technology; code 0 or an out-of-range code stores the code
    // and leaves the technology as it was.
    if (FillTechnologyList(pileType).changes)
        p.pileTechnology = 0;  // the list is rebuilt from empty
}

const std::array<int, 3>& StandardSectionSizes() {
    static const std::array<int, 3> sizes = {25, 30, 40};
    return sizes;
}

// Example: type 2 with 0.30 passes and with 0.35 fails. Type 5 with any size above zero passes. A
// code shown as "-" or out of range fails.
bool AllowsPileSize(int pileType, const Decimal& size) {
    if (pileType == kUserPileType || !IsOfferedPileType(pileType) || size.Sign() <= 0)
        return false;
    if (pileType != kPrecastPileType)
        return true;
    for (int cm : StandardSectionSizes())
        if (size == Decimal(cm, -2))
            return true;
    return false;
}

bool AllowsExpandedBase(int pileType) {
    // The user pile is excluded by name here. An out-of-range code gets diameterVisible false from
    // the empty list, so it gives false too.
    return pileType != kUserPileType && FillTechnologyList(pileType).diameterVisible;
}

void ChooseStandardSection(Project& p, int sizeCm, char separator) {
    const auto& sizes = StandardSectionSizes();
    if (std::find(sizes.begin(), sizes.end(), sizeCm) == sizes.end())
        return;
    // Order matters: ChoosePileType clears the technology, so the technology is set after it.
    // SelectTechnology(2, 1, …) yields 1 because the precast range is 1..3. An unknown size has
    // already returned with nothing changed.
    p.pileDiameter = FormatNumber(2, sizeCm / 100.0, separator);
    ChoosePileType(p, kPrecastPileType);
    p.pileTechnology = SelectTechnology(kPrecastPileType, 1, p.pileTechnology);
    p.standardSection = sizeCm;
}

}  // namespace tervana
