// One calculation, as the button "Wykonaj obliczenia nośności" performs it: the project in,
// the messages or the result tables out. No window state, no globals.
#pragma once

#include <string>
#include <vector>

#include "engine/calc_tables.h"
#include "engine/messages.h"
#include "engine/project.h"

namespace tervana {

struct CalculationOutcome {
    // The validation messages, every refused item in order; empty when the run went through.
    std::vector<std::string> messages;
    // What they are: the window that lists them is titled for it.
    RefusalKind refusal = RefusalKind::Missing;
    bool ran = false;
    CalculationResult result;  // empty tables unless ran
};

// Completeness check and normative refresh (as entering the page "Obliczenia" does; this
// rewrites the normative fields of the project's layers), validation, then the run.
// A window text that is no number throws ConversionError, which the caller shows.
CalculationOutcome Calculate(Project& project, char separator, CalculationTrace* trace = nullptr);

// How a run takes the standard's factors.
struct RunOptions {
    // The characteristic run of the verification to PN-EN 1997-1: every layer with γm = 1.0,
    // m = 1.0 and the material factor of negative friction 1.0 in place of 1.1; the
    // technology coefficients, m1, m1w, m2, mn and the substitute foundation as usual.
    bool characteristic = false;
};

// The run itself on a project that passed the checks above.
// With a trace, the run also records there the values it rounded (calculation sheet).
CalculationResult RunCalculation(const Project& project, char separator,
                                 CalculationTrace* trace = nullptr, const RunOptions& options = {});

}  // namespace tervana
