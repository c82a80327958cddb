// The verification to PN-EN 1997-1 of one calculated project with its own settings, made at
// the run beside the standard's tables, so that every product reads the same one.
#pragma once

#include <optional>

#include "engine/calc_tables.h"
#include "engine/ec7_verification.h"
#include "engine/project.h"

namespace tervana {

// Nothing when the project's verification is off; else its verification (with `problems`
// and ran false when the settings cannot be used). The project must have passed Calculate,
// whose normative refresh the characteristic run keeps and whose result (`standard`) grades
// the lengths.
std::optional<Ec7Verification> VerifyCalculatedProject(const Project& calculated,
                                                       const CalculationResult& standard,
                                                       char separator);

}  // namespace tervana
