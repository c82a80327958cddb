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

// Walks the listed lengths (the rows the length selection kept), shortest first; with a
// required capacity, every whole-metre length of the profile, since the range of a required
// capacity lists one length whatever its grade.
LengthChoice ShortestCorrectLength(const CalculationResult& result,
                                   const CapacityRequirement& requirement, char separator);

// "Oblicz długość pala dla określonej nośności" lists the shortest length that reaches the
// required capacities, whatever its grade; the designer asked for a length to build. This is
// the shortest whole-metre length of the profile that the standard grades correct, reaches
// them and, for a group, passes the comparison with the substitute foundation.
struct RequiredCapacityAnswer {
    std::optional<OutputRow> row;  // empty when no length of the profile does
    // "Najkrótsza poprawna długość pala o wymaganej nośności Nt ≥ 900,00 kN: Lc = 13,00 m
    // (Nt = 1090,24 kN)." or "Żadna poprawna długość pala w zdefiniowanym podłożu gruntowym
    // nie osiąga wymaganej nośności Nt ≥ 900,00 kN."
    std::string text;
};
// nullopt unless the run took a required capacity and graded the lengths; the listed row
// itself is the answer too when it is correct (then `row` is that row).
std::optional<RequiredCapacityAnswer> AnswerForRequiredCapacity(
    const CalculationResult& result, const CapacityRequirement& requirement, char separator);

}  // namespace tervana
