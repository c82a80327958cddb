// The calculation run: the stages in the order the program performs them, each reading what
// the previous ones wrote into the tables and the context.
#include "engine/calculation.h"

#include "engine/base_resistance.h"
#include "engine/calculation_trace.h"
#include "engine/geometry.h"
#include "engine/graph_table.h"
#include "engine/group_coefficients.h"
#include "engine/layer_profile.h"
#include "engine/levels.h"
#include "engine/normative.h"
#include "engine/normative_conditions.h"
#include "engine/output_table.h"
#include "engine/validation.h"

namespace tervana {

namespace {

// The project as the characteristic run takes it: every layer's material factor γm and the
// working-conditions factor m ("m=1.0") at 1.0, as if the user had typed them, so that every
// stage reads them where it reads the user's.
Project WithUnitFactors(const Project& project) {
    Project unit = project;
    for (InputRow& layer : unit.layers)
        layer.Gm = 1.0;
    unit.pileNoInFoundation = 4;
    return unit;
}

CalculationResult Run(const Project& project, char separator, CalculationTrace* trace,
                      bool characteristic) {
    CalculationResult r;
    CalculationContext& ctx = r.context;
    if (trace)
        *trace = {};  // a trace describes one run
    ctx.trace = trace;
    ctx.characteristic = characteristic;
    ctx.numbers = CalculationInputsOf(project, separator);
    SetUpGeometry(project, ctx);  // a single pile takes the spacing 100 m
    FreshFillStep(project, ctx);
    BuildLayerProfile(project, ctx, r.basic);
    GenerateLevels(project, ctx, r.basic, r.calc);
    AddLayerBelowValues(project, ctx, r.calc);
    // NOTE: the analysis must see the layer-below marks before they are adopted, and the
    // dense-layer rule for m1 comes after it.
    r.analysis = project.loadCapacityAnalysis;
    if (r.analysis)
        AnalyseNormativeConditions(project, ctx, r.calc);
    ApplyDenseLayerRule(r.calc);
    AdoptLayerBelowValues(r.calc);
    r.output = BuildOutputTable(ctx, r.calc);
    // The curves need every length, so they are taken before the selection marks the rows.
    r.graph = BuildGraphTable(project, ctx, r.calc, r.output);
    SelectLengths(ctx.numbers.selection, ctx, r.output);
    ctx.trace = nullptr;  // the result outlives the caller's trace
    return r;
}

}  // namespace

CalculationResult RunCalculation(const Project& project, char separator, CalculationTrace* trace,
                                 const RunOptions& options) {
    if (options.characteristic)
        return Run(WithUnitFactors(project), separator, trace, true);
    return Run(project, separator, trace, false);
}

CalculationOutcome Calculate(Project& project, char separator, CalculationTrace* trace) {
    CalculationOutcome outcome;
    const std::vector<Message> refused = CheckBeforeCalculation(project, separator);
    if (!refused.empty()) {
        outcome.messages = MessageTexts(refused);
        outcome.refusal = RefusalKindOf(refused);
        return outcome;
    }
    outcome.result = RunCalculation(project, separator, trace);
    outcome.ran = true;
    return outcome;
}

}  // namespace tervana
