#include "engine/ec7_run.h"

#include "engine/ec7_resistances.h"
#include "engine/numbers.h"

namespace tervana {

std::optional<Ec7Verification> VerifyCalculatedProject(const Project& calculated,
                                                       const CalculationResult& standard,
                                                       char separator) {
    if (!calculated.ec7.enabled)
        return std::nullopt;
    // Settings that cannot be used need no run: the verification only lists why.
    if (!Ec7SettingsProblems(calculated.ec7).empty())
        return VerifyEc7(calculated.ec7, {});
    try {
        return VerifyEc7(calculated.ec7, {CharacteristicResistances(calculated, standard, separator)});
    } catch (const ConversionError& e) {
        // NOTE: the project passed the ordinary run, whose conversions are the same; should a
        // text still be refused here, the verification says so instead of ending the program.
        Ec7Verification v;
        v.problems = {e.what()};
        return v;
    }
}

}  // namespace tervana
