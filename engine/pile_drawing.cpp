#include "engine/pile_drawing.h"

#include "engine/numbers.h"
#include "engine/pile_types.h"

namespace tervana {

namespace {

// The longest pile cast in one piece [m]; `Lc` is stored with two decimals, so 14.00 is
// compared as the decimal value the user reads, not as its binary neighbour.
constexpr double kLongestSingleSegment = 14.0;
constexpr double kShortestPile = 6.0;
constexpr double kLengthTolerance = 1e-6;

}  // namespace

std::string PileDrawingFileName(std::optional<double> totalLength, int section) {
    const double lc = totalLength.value_or(0.0);
    const double length = lc > kShortestPile ? lc : kShortestPile;
    const bool singleSegment = length <= kLongestSingleSegment + kLengthTolerance;
    const std::string size = std::to_string(section);
    return std::string(singleSegment ? "PP" : "PL") + size + "x" + size + ".pdf";
}

std::optional<int> PileDrawingSection(const Project& project, char separator) {
    if (project.pileType != kPrecastPileType)
        return std::nullopt;
    for (const int size : StandardSectionSizes())
        if (project.standardSection == size)
            return size;
    if (project.pileDiameter.empty())
        return std::nullopt;
    try {
        const Decimal side = Dec(FieldToNumber(project.pileDiameter, separator));
        for (const int size : StandardSectionSizes())
            if (side == Decimal(size, -2))
                return size;
    } catch (const ConversionError&) {
    }
    return std::nullopt;
}

}  // namespace tervana
