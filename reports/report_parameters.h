// The parameter lines both reports describe the project with: fill, friction, water, the
// pile and the group, as label and value, shared by the text file and the printed report.
#pragma once

#include <string>
#include <vector>

#include "engine/calc_tables.h"
#include "engine/project.h"

namespace tervana {

struct ParameterLine {
    std::string label;  // without padding, e.g. "Woda gruntowa:"
    std::string value;
};

// The captions of the main window's diameter field and of the expanded-base dialog's two
// sizes, which the printed report repeats as they stand.
struct DiameterCaptions {
    std::string diameter = "Średnica pala / szerokość boku";
    std::string shaft = "Średnica trzonu pala";
    std::string base = "Średnica podstawy pala";
};

// The numbered lines in their order, the first one numbered 2: the options of the run's
// project and the numbers the run converted (its context's `numbers`), each written with
// `written` as its decimal separator.
std::vector<ParameterLine> NumberedParameters(const Project& project,
                                              const CalculationResult& result, char written,
                                              const DiameterCaptions& captions = {});

// The group's lines: spacing, length and width in metres with two decimals, as the run took
// them, and the count as typed; the numbers take `written` as their decimal separator.
struct GroupParameters {
    std::string count, spacing, length, width;
};
GroupParameters GroupParameterValues(const Project& project, const CalculationResult& result,
                                     char written);

// The outline of a group widened by the pile's diameter d, as the run computed it: perimeter
// L = 2·(A + d) + 2·(B + d) [m] and area P = (A + d)·(B + d) [m2].
struct GroupOutline {
    double length = 0, width = 0, diameter = 0;  // A, B, d [m]
    double perimeter = 0, area = 0;
};
GroupOutline GroupOutlineOf(const CalculationResult& result);

}  // namespace tervana
