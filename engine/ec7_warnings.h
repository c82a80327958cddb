// What the verification to PN-EN 1997-1 warns of, as data: a code with the project and the
// values it concerns, and the Polish text of each; with the line every page of it carries.
#pragma once

#include <string>
#include <vector>

#include "engine/decimal.h"

namespace tervana {

enum class Ec7WarningCode {
    ModelFactorWithoutNote,    // values: γRd
    CompressionLoadMissing,    // no Fc,d: compression not verified
    TensionLoadMissing,        // no Ft,d: tension not verified
    MaterialFactorNotOne,      // values: the γm the characteristic run used
    WorkingFactorNotOne,       // values: its m
    NegativeFrictionFactored,  // its negative friction took a material factor
    LengthsNotCommon,          // values: the lengths Lc some project lacks
};

struct Ec7Warning {
    Ec7WarningCode code;
    std::string project;  // the project's label where it concerns one of several, else ""
    std::vector<Decimal> values;
    friend bool operator==(const Ec7Warning&, const Ec7Warning&) = default;
};

// The exact Polish text of a warning, its numbers with the given separator.
std::string Ec7WarningText(const Ec7Warning& warning, char separator);

// The line every page of the verification carries: what the resistances are and whose the
// factors are.
std::string Ec7MethodLine(char separator);

}  // namespace tervana
