// The trace of a run for the calculation sheet: a traced run gives the tables of a plain run,
// field by field, and its trace has one level per Calc row and one length per Output row.
#include <gtest/gtest.h>

#include "engine/calculation.h"
#include "engine/calculation_trace.h"
#include "tests/engine/calc_fixtures.h"

namespace tervana {
namespace {

using fixtures::Layer;

template <class Row>
void ExpectSameRows(const std::vector<Row>& a, const std::vector<Row>& b, const char* table) {
    ASSERT_EQ(a.size(), b.size()) << table;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (const auto& f : Row::Fields())
            EXPECT_EQ(GetField(a[i], f), GetField(b[i], f))
                << table << " row " << i << ' ' << f.name;
}

// A group in a profile with a weak run and negative friction, analysed: every stage that
// records into the trace runs.
Project TracedProject() {
    Project p = fixtures::PileProject({
        {"Torf", 2.0, 0.5, 0, 0, 10, 12.0, 2.0},
        {"Piasek drobny", 4.5, 0.30, 1150, 25, 25, 17.0, 8.5, 1.1, 1.1, 0.6},
        {"Namuł", 5.5, 0.6, 0, 0, 0, 17.0, 7.0},
        {"Piasek średni", 12.0, 0.55, 3088.24, 64.47, 0, 18.5, 10.0, 1.1, 1.1, 0.6},
    });
    fixtures::MakeGroup(p, "1.20", "3.00", "2.00", 9);
    p.negativeFriction = 1;
    p.negativeFrictionNo = "1";
    p.loadCapacityAnalysis = true;
    return p;
}

TEST(CalculationTrace, TracedRunGivesThePlainRunsTablesAndOneEntryPerRow) {
    const Project p = TracedProject();
    const CalculationResult plain = RunCalculation(p, '.');
    CalculationTrace trace;
    const CalculationResult traced = RunCalculation(p, '.', &trace);
    ExpectSameRows(plain.basic, traced.basic, "basic");
    ExpectSameRows(plain.calc, traced.calc, "calc");
    ExpectSameRows(plain.output, traced.output, "output");
    ExpectSameRows(plain.graph, traced.graph, "graph");
    EXPECT_EQ(traced.context.trace, nullptr);  // the result does not point at the caller's trace

    ASSERT_EQ(trace.levels.size(), traced.calc.size());
    for (std::size_t i = 0; i < trace.levels.size(); ++i)
        EXPECT_EQ(trace.levels[i].z, *traced.calc[i].Z);
    EXPECT_EQ(trace.lengths.size(), traced.output.size());
    // Below the mud; the peat at the top is covered by the level from the ground surface.
    EXPECT_EQ(trace.runLevels.size(), 1u);
    EXPECT_EQ(trace.baseArea, Dec(0.16));
    EXPECT_EQ(trace.weakCount, 1u);  // negative friction in the top layer
    EXPECT_EQ(trace.layers.size(), p.layers.size());

    // A second run over the same trace describes that run alone.
    RunCalculation(p, '.', &trace);
    EXPECT_EQ(trace.levels.size(), traced.calc.size());
    EXPECT_EQ(trace.lengths.size(), traced.output.size());
}

}  // namespace
}  // namespace tervana
