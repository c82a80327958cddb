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

// Grade of an Output row, the one every product shows and chooses by: that of its codes (an
// empty code reads as 0), except that a length whose soil under the base was not investigated
// to 5·D' (NierozpoznaneDo) is not recommended rather than correct. The codes stay as they are.
LengthGrade GradeOf(const OutputRow& row);

// The verdict line of an Output row, by GradeOf; Lc with two decimals and the given separator.
LengthVerdict MakeLengthVerdict(const OutputRow& row, char separator);

// The note every view that shows a length's capacities shows with a negative Nt or Ntgr:
// "Uwaga - tarcie negatywne gruntu przekracza opór pala o tej długości (Nt < 0)." naming the
// capacities below zero; nullopt when neither is.
std::optional<std::string> NegativeCapacityNote(const OutputRow& row);

// Colours of a results-grid row that is not selected, as 0xRRGGBB; no background means the
// grid's own.
struct ResultRowColours {
    std::uint32_t text = 0x000000;
    std::optional<std::uint32_t> background;
    bool operator==(const ResultRowColours&) const = default;
};
// The backgrounds of a correct length and of one not recommended: a pale amber, since a
// lighter grey beside the grey was hard to tell from it.
inline constexpr std::uint32_t kCorrectRowBackground = 0xC8C8C8;
inline constexpr std::uint32_t kNotRecommendedRowBackground = 0xFFE7A3;
// Both conditions met: black on grey, on pale amber for Warunek2 = 2 and for a length over
// soil not investigated to 5·D'; otherwise red text on the normal background. An empty grade
// reads as 0.
ResultRowColours RowColoursOf(const OutputRow& row);

// The line that shows Uwaga3 is red when the group verdict code is not 0 (empty reads as 0).
VerdictColour GroupLineColour(const OutputRow& row);

}  // namespace tervana
