// The project as its file will hold it: the writer keeps every number of a layer and every
// number field with two decimals, so a value typed or read with more (a bottom of 0.004 m)
// becomes another one (0.00) after a save. The checks look at both, so that nothing they
// accept now is refused once the project was saved and opened again.
#pragma once

#include "engine/project.h"

namespace tervana {

// `p` with the soil layers' numbers and the two-decimal number fields rounded as the writer
// rounds them (FormatNumber with 2 decimals); a field's text that is no number stays as it is,
// for the checks to refuse by its own message. Counts and the length range, which the file
// keeps as typed, are not touched.
Project AsWritten(const Project& p, char separator);

}  // namespace tervana
