// The grade of one candidate pile length from its embedment and base-soil codes, the verdict
// line shown for it, and the colour of the group-comparison line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/calc_tables.h"

namespace tervana {

enum class LengthGrade { Correct, NotRecommended, Incorrect };

// Colours of the verdict box's lines as 0xRRGGBB.
enum class VerdictColour : std::uint32_t { Black = 0x000000, Red = 0xFF0000 };

struct LengthVerdict {
    LengthGrade grade = LengthGrade::Incorrect;
    std::string text;  // e.g. "POPRAWNA DŁUGOŚĆ PALA L=12.00 m"
    VerdictColour colour = VerdictColour::Red;
};

// Grade of the codes W (embedment) and W2 (base soil).
LengthGrade GradeLength(int warunek, int warunek2);

// The verdict line of an Output row; Lc with two decimals and the given separator. An empty
// code reads as 0.
LengthVerdict MakeLengthVerdict(const OutputRow& row, char separator);

// Colours of a results-grid row that is not selected, as 0xRRGGBB; no background means the
// grid's own.
struct ResultRowColours {
    std::uint32_t text = 0x000000;
    std::optional<std::uint32_t> background;
    bool operator==(const ResultRowColours&) const = default;
};
// Both conditions met: black on grey, lighter grey for Warunek2 = 2; otherwise red text on
// the normal background. An empty grade reads as 0.
ResultRowColours RowColoursOf(const OutputRow& row);

// The line that shows Uwaga3 is red when the group verdict code is not 0 (empty reads as 0).
VerdictColour GroupLineColour(const OutputRow& row);

}  // namespace tervana
