// The cross-section of the printed charts page: the profile with its soils, the groundwater
// level as the charts draw it, and at the right edge the pile of the chosen length from its
// top in the cap down to its base, with the three levels written beside it. Plain C++; the
// texts keep off each other and the water line as on the charts.
#pragma once

#include <optional>

#include "graphics/chart_layout.h"
#include "graphics/cross_section_layout.h"

namespace tervana {

struct SectionWithPile {
    CrossSectionLayout section;  // with the soil labels
    std::optional<int> waterY;
    PictureText waterText;
    PixelRect inCap;     // the pile from its top down to the cap level
    PixelRect embedded;  // from the cap level down to its base
    PictureText top, cap, base;
};

// Nothing while the profile has no positive bottom. `pileLength` is the total length [m].
std::optional<SectionWithPile> LayOutSectionWithPile(const ChartInput& input, double pileLength);

}  // namespace tervana
