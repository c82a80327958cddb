// The shortest correct pile length of a calculation: the first listed length whose verdict is
// correct, which reaches the required capacities and, for a pile group, passes the comparison
// with the substitute foundation; or, when there is none, why, in the verdict's own words.
// "Dobór pala" and "Zestawienie projektów" both take the length this way.
#pragma once

#include <optional>
#include <string>

#include "engine/calc_tables.h"
#include "engine/project.h"

namespace tervana {

// Required capacities [kN]: Nt and Nw of a single pile, Ntgr and Nwgr of a pile in a group.
struct CapacityRequirement {
    std::optional<double> nt;
    std::optional<double> nw;
};

// The capacities of "Oblicz długość pala dla określonej nośności" when that range is chosen
// with a box checked; none otherwise. A text that is no number throws ConversionError.
CapacityRequirement RequirementOf(const Project& project, char separator);

// Why no length is taken when no length is listed at all.
inline constexpr const char* kNoListedLength = "Brak długości pala w zakresie obliczeń.";

// What the results say in place of an empty table, when a run of `project` listed no length:
// for a required capacity "Żadna długość pala w zdefiniowanym podłożu gruntowym nie osiąga
// wymaganej nośności Nt = 1200,00 kN." (the group's symbols for a group), otherwise
// kNoListedLength. nullopt when a length is listed. The window, the page and the command line
// all say it, and the sheet and the results file give it as the reason they cannot be made.
std::optional<std::string> NoListedLengthMessage(const Project& project,
                                                 const CalculationResult& result, char separator);

struct LengthChoice {
    std::optional<OutputRow> row;   // the shortest correct length; empty when there is none
    std::optional<OutputRow> last;  // the last listed length (the one the verdict shows)
    std::string verdict;            // the verdict line of `row`, else why no length is taken
};

// Walks the listed lengths (the rows the length selection kept), shortest first.
LengthChoice ShortestCorrectLength(const CalculationResult& result,
                                   const CapacityRequirement& requirement, char separator);

}  // namespace tervana
