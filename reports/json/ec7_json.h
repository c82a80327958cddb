// The JSON form of the verification to PN-EN 1997-1, the field "ec7" of `tervana-cli calc
// --json` (and of the browser's calculation): every value of every line, the decimals in
// their exact decimal text; over several projects of one pile (`summary --ec7 --json`) also
// their labels, the lengths some of them lack and each project's resistances at every length.
#pragma once

#include <iosfwd>

#include "engine/ec7_verification.h"

namespace tervana::cli {

// Writes the object (no key before it).
void WriteEc7Json(std::ostream& out, const Ec7Verification& v, char separator);

}  // namespace tervana::cli
