// The range of total pile lengths a report covers: its check against the listed lengths and
// the walk over the listed Output rows it selects, shared by the text file and the
// spreadsheet's capacity table.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/calc_tables.h"

namespace tervana {

inline constexpr const char* kBadLengthRangeMessage = "Błędny przedział długości pala.";

// The fields "od" and "do" in whole metres; nullopt when a field is empty.
struct LengthRange {
    std::optional<int> from;
    std::optional<int> to;
};

// `Lc` of the first and of the last listed Output row, each rounded to whole metres (halves
// to even): what the dialog is filled with. An empty list reads as 0 and 0.
LengthRange ListedLengthRange(const CalculationResult& result);

// One "Błędny przedział długości pala." per failed test, in the order of the tests; an empty
// list accepts the range.
std::vector<std::string> ValidateLengthRange(const CalculationResult& result,
                                             const LengthRange& range);

// The listed Output rows whose base lies from the target base level of `from` to that of
// `to`, in increasing Z. The target of a whole length x is round2(x + head − cap length).
std::vector<const OutputRow*> RangeWalk(const CalculationResult& result, int from, int to);

// The listed Output row whose Z is nearest the target base level of the whole length x (the
// first of two equally near); nullptr without listed rows.
const OutputRow* NearestListedRow(const CalculationResult& result, int x);

}  // namespace tervana
