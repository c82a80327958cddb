// What the resistance of one pile depends on apart from the soil: its type and technology,
// its sizes as the calculation took them (shaft, expanded base, the user pile's section and
// coefficients), the cap and the group. Two projects are one pile in two boreholes only when
// every item is the same.
#pragma once

#include <string>
#include <vector>

#include "engine/calc_tables.h"
#include "engine/project.h"

namespace tervana {

struct PileProperty {
    std::string caption;  // in Polish, as a message names it: "liczba pali w grupie"
    std::string value;    // as the message shows it, with the run's separator
    friend bool operator==(const PileProperty&, const PileProperty&) = default;
};

// The items of a calculated project, in a fixed order; the group's and the user pile's own
// items only where they apply (a single pile and a group differ in the item "grupa pali").
std::vector<PileProperty> PilePropertiesOf(const Project& project, const CalculationContext& run,
                                           char separator);

}  // namespace tervana
