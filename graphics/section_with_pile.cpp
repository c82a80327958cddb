/*
 * Lays out the labelled profile at the charts' depth scale, then adds the pile at the right edge.
 * The level texts and the water text are placed against the layout's Occupied record, so each text
 * avoids those placed before it: soil labels first, then top and cap, then base, then water.
 */
#include "graphics/section_with_pile.h"

#include <algorithm>

#include "engine/numbers.h"
#include "graphics/label_placement.h"
#include "graphics/picture_scale.h"

namespace tervana {

namespace {

constexpr int kPileLeft = 398, kPileWidth = 10, kLevelX = 323;

}  // namespace

std::optional<SectionWithPile> LayOutSectionWithPile(const ChartInput& input, double pileLength) {
    // Labels are forced on, and the scale is taken from this labelled profile so that the section
    // and the pile share it.
    CrossSectionInput labelled = input.profile;
    labelled.labels = true;
    const double scale = DepthScale(ProfileBottom(labelled), kDepthTop);
    std::optional<int> waterY;
    if (input.waterDepth)
        waterY = DepthY(*input.waterDepth, scale);
    std::optional<CrossSectionLayout> section = LayOutCrossSection(labelled, waterY);
    if (!section)
        return std::nullopt;
    SectionWithPile s{std::move(*section), waterY, {}, {}, {}, {}, {}, {}};
    Occupied& taken = s.section.occupied;
    // Top and base are rounded to centimetres: a head of 1.50, a cap of 0.50 and a length of 8
    // give a top of 1.00 and a base of 9.00.
    const double top = round2(static_cast<long double>(input.headDepth) - input.capLength);
    const double base = round2(static_cast<long double>(top) + pileLength);
    const int yTop = DepthY(top, scale), yCap = DepthY(input.headDepth, scale);
    const int yBase = DepthY(base, scale);
    s.inCap = {kPileLeft, yTop, kPileWidth, std::max(0, yCap - yTop)};
    s.embedded = {kPileLeft, yCap, kPileWidth, std::max(0, yBase - yCap)};
    // Each level 16 pixels above its line.
    const PileLevels levels =
        PlacePileLevels(kLevelX, 16, yTop, yCap, FormatNumber(2, top, input.separator),
                        FormatNumber(2, input.headDepth, input.separator), taken);
    s.top = levels.top;
    s.cap = levels.cap;
    const std::string baseText = FormatNumber(2, base, input.separator);
    // The base text has two candidates: 16 pixels above its line, then 2 pixels below it.
    s.base = PlaceKept({{kLevelX, yBase - 16, baseText}, {kLevelX, yBase + 2, baseText}},
                       kTextHeight, taken);
    if (waterY)
        s.waterText = PlaceWaterText(*waterY, *input.waterDepth, input.separator, taken);
    return s;
}

}  // namespace tervana
