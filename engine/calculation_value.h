// The one value a calculation leaves behind: the inputs exactly as they were calculated, the
// result tables and the trace of what the run rounded. Every product (the results windows,
// the pictures, the printed report, the files, the sheet and the browser's views and
// downloads) reads this value and nothing else, so no product can pair the inputs of one run
// with the numbers of another. It is made once, at the run, and never changed: it is shared as
// a pointer to const.
#pragma once

#include <memory>
#include <optional>

#include "engine/calc_tables.h"
#include "engine/calculation_trace.h"
#include "engine/ec7_verification.h"
#include "engine/project.h"

namespace tervana {

struct Calculation {
    // The project as the run took it, after the run's normative refresh: the products print
    // these inputs, and the out-of-date check compares the inputs now with them.
    Project inputs;
    CalculationResult result;
    CalculationTrace trace;
    // The verification to PN-EN 1997-1 of the same run, when the project has it on
    // (engine/ec7_run.h): the products print it from here and never verify again.
    std::optional<Ec7Verification> ec7;
};

// The line over the results, and the refusal of a product, while the inputs differ from those
// of the calculation.
inline constexpr const char* kResultsOutOfDate =
    "Wyniki nie odpowiadają danym - dane zmieniono po obliczeniu. Wykonaj obliczenia ponownie.";

using CalculationValue = std::shared_ptr<const Calculation>;

// The value of a run that went through.
inline CalculationValue MakeCalculation(Project inputs, CalculationResult result,
                                        CalculationTrace trace,
                                        std::optional<Ec7Verification> ec7 = std::nullopt) {
    return std::make_shared<const Calculation>(
        Calculation{std::move(inputs), std::move(result), std::move(trace), std::move(ec7)});
}

}  // namespace tervana
