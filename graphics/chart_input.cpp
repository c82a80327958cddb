/*
 * Copies what a chart shows out of a project and a finished calculation into a ChartInput, so
 * later edits of the project leave the charts as they were calculated.
 */
#include "engine/numbers.h"
#include "graphics/chart_layout.h"

namespace tervana {

ChartInput ChartInputOf(const Project& project, const CalculationResult& result, char separator,
                        int precision) {
    ChartInput input;
    input.profile = CrossSectionOf(project.layers, separator, false);
    input.graph = result.graph;
    // Only visible rows get a square and a depth tick.
    for (const OutputRow& row : result.output)
        if (row.visible)
            input.rows.push_back(row);
    input.headDepth = result.context.head_depth;
    input.capLength = result.context.cap_length;
    input.group = result.context.group;
    input.precision = precision;
    input.separator = separator;
    // Without a water level, waterDepth stays empty and no water line is drawn.
    if (const auto& water = result.context.numbers.waterLevel)
        input.waterDepth = water->ToDouble();
    return input;
}

}  // namespace tervana
