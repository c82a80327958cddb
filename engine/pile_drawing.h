// The drawing of a prefabricated square pile that "Pokaż rysunek pala" opens: a single-segment
// pile up to 14 m of total length, a spliced pile beyond, one drawing per standard section.
#pragma once

#include <optional>
#include <string>

namespace tervana {

// The file name in the folder "Rysunki": "PP30x30.pdf" or "PL30x30.pdf". `totalLength` is
// `Lc` of the current Output row (below 6 m, or empty, counts as 6 m); `section` is 25, 30 or
// 40 for the chosen standard section and 0 when none is chosen ("PP0x0.pdf", a file that
// does not exist, so opening it shows nothing).
std::string PileDrawingFileName(std::optional<double> totalLength, int section);

}  // namespace tervana
