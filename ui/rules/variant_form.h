// The entries of "Dobór pala" as typed, read into what the engine takes, with the window's
// refusals: plain C++, so that the browser reads them by the same rules.
#pragma once

#include <string>
#include <vector>

#include "engine/pile_variants.h"

namespace tervana {

// The entries of the window as typed.
struct VariantEntries {
    std::vector<PileKind> kinds;  // the ticked technologies (a type without a list: the type)
    std::string sizes;            // "0.30; 0.40" or "0,30 0,40"
    bool plainBase = true;
    bool expandedBase = false;
    std::string baseRatio;  // Db/D
    bool nt = false, nw = false;
    std::string ntText, nwText;  // [kN]
};

// The entries as the engine takes them; `error` (Polish) when one is refused, and then nothing
// is calculated.
struct VariantForm {
    VariantChoice choice;
    CapacityRequirement requirement;
    std::string error;
};
VariantForm ReadVariantForm(const VariantEntries& entries);

}  // namespace tervana
