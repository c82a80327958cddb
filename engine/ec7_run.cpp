#include "engine/ec7_run.h"

#include "engine/ec7_resistances.h"

namespace tervana {

std::optional<Ec7Verification> VerifyCalculatedProject(const Project& calculated,
                                                       char separator) {
    if (!calculated.ec7.enabled)
        return std::nullopt;
    // Settings that cannot be used need no run: the verification only lists why.
    if (!Ec7SettingsProblems(calculated.ec7).empty())
        return VerifyEc7(calculated.ec7, {});
    return VerifyEc7(calculated.ec7, {CharacteristicResistances(calculated, separator)});
}

}  // namespace tervana
