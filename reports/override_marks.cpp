#include "reports/override_marks.h"

#include "engine/numbers.h"

namespace tervana {

OverrideColumn OverrideColumnOf(int gridColumn) {
    // q, t and tn are stored with two decimals and shown with one in the grid; the sheet and
    // the reports write the stored value whole.
    static const OverrideColumn columns[] = {{"γ", "kN/m3", 1}, {"γ'", "kN/m3", 1}, {"q", "kPa", 2},
                                             {"t", "kPa", 2},   {"tn", "kPa", 2},   {"Sp", "", 1},
                                             {"Ss", "", 1},     {"Sw", "", 1}};
    return columns[gridColumn < 2 || gridColumn > 9 ? 0 : gridColumn - 2];
}

std::string OverrideMark(const OverriddenValue& v, char written) {
    return " (wartość użytkownika; normowa " +
           FormatNumber(OverrideColumnOf(v.column).decimals, v.normative, written) + ")";
}

std::vector<std::string> OverrideLines(const Project& project, char separator, char written) {
    std::vector<std::string> lines;
    for (const OverriddenValue& v : OverriddenValues(project, separator)) {
        const OverrideColumn c = OverrideColumnOf(v.column);
        const InputRow& layer = project.layers[v.layer];
        lines.push_back("Warstwa " + std::to_string(v.layer + 1) + " (" + layer.Nazwa.value_or("") +
                        "): " + c.symbol + " = " + FormatNumber(c.decimals, v.own, written) +
                        (*c.unit ? " " : "") + c.unit + OverrideMark(v, written));
    }
    return lines;
}

}  // namespace tervana
