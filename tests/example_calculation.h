// An example project opened as tervana-cli opens it and calculated, for the tests of the
// layers that read results (reports, printed report).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/calculation.h"
#include "files/disk.h"
#include "files/project_reader.h"

namespace tervana::testing {

struct Calculated {
    Project project;
    CalculationResult result;
};

inline Calculated CalculateExample(const std::string& name, char separator = '.') {
    const std::string path = std::string(TERVANA_EXAMPLES_DIR) + "/" + name;
    Calculated c{
        ReadProject(ReadFileBytes(path), NewProjectAtStartup(0.9, false), separator).project, {}};
    CalculationOutcome outcome = Calculate(c.project, separator);
    EXPECT_TRUE(outcome.ran) << name;
    c.result = std::move(outcome.result);
    return c;
}

}  // namespace tervana::testing
