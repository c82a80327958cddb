// The drawing of a prefabricated square pile that "Pokaż rysunek pala" opens: a single-segment
// pile up to 14 m of total length, a spliced pile beyond, one drawing per standard section.
#pragma once

#include <optional>
#include <string>

#include "engine/project.h"

namespace tervana {

// The file name in the folder "Rysunki": "PP30x30.pdf" or "PL30x30.pdf". `totalLength` is
// `Lc` of the current Output row (below 6 m, or empty, counts as 6 m); `section` is 25, 30 or
// 40 for the chosen standard section and 0 when none is chosen ("PP0x0.pdf", a file that
// does not exist, so opening it shows nothing).
std::string PileDrawingFileName(std::optional<double> totalLength, int section);

// The standard section of the project's pile that has a drawing: the section chosen (25, 30
// or 40), or for a precast pile whose size is one of them, that size (a project file does
// not keep the choice of the option). nullopt for any other pile: a bored pile, a CFA pile, a
// user pile, a size the firm does not make, or a size that is no number.
std::optional<int> PileDrawingSection(const Project& project, char separator);

}  // namespace tervana
