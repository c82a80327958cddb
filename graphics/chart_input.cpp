#include "engine/numbers.h"
#include "graphics/chart_layout.h"

namespace tervana {

ChartInput ChartInputOf(const Project& project, const CalculationResult& result, char separator,
                        int precision) {
    ChartInput input;
    input.profile = CrossSectionOf(project.layers, separator, false);
    input.graph = result.graph;
    for (const OutputRow& row : result.output)
        if (row.visible)
            input.rows.push_back(row);
    input.headDepth = result.context.head_depth;
    input.capLength = result.context.cap_length;
    input.group = result.context.group;
    input.precision = precision;
    input.separator = separator;
    if (project.groundWater == 1) {
        // NOTE: the run has validated the level; a text that is no number would have stopped
        // it, so a failure here only means the project changed since, and the line is left out.
        try {
            input.waterDepth = FieldToNumber(project.groundWaterZ, separator);
        } catch (const ConversionError&) {
        }
    }
    return input;
}

}  // namespace tervana
