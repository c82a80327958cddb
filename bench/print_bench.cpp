// Timing of the printed report written as PDF: all four parts of a group of 3 × 3 piles in a
// profile of 100 layers to 150 m (goal: under 0.5 s), and of the group example. The PDF of
// the deep profile is kept as print_bench_100.pdf for a look.
#include <benchmark/benchmark.h>

#include <exception>
#include <filesystem>
#include <string>

#include "engine/calculation.h"
#include "files/disk.h"
#include "files/project_reader.h"
#include "reports/length_range.h"
#include "reports/print/printed_report.h"
#include "tests/deep_profile.h"

namespace {

using tervana::Project;

Project DeepProfile(int layers) {
    return tervana::testing::DeepProfile(layers, "Profil 100 warstw do 150 m");
}

void WriteAllParts(benchmark::State& state, Project project, const std::string& out) {
    const tervana::CalculationOutcome outcome = tervana::Calculate(project, '.');
    if (!outcome.ran) {
        state.SkipWithError("the project was refused");
        return;
    }
    const tervana::LengthRange listed = tervana::ListedLengthRange(outcome.result);
    tervana::PrintSelection s;
    s.text = s.substituteFoundation = s.charts = s.pileValues = s.foundationValues = true;
    s.from = listed.from;
    s.to = listed.to;
    s.chartLength = listed.to;
    const QString file = QString::fromStdString(out);
    try {
        for (auto _ : state)
            tervana::WriteReportPdf(file, project, outcome.result, s, {2, '.', {}});
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(out));
}

void BM_DeepGroupPdf(benchmark::State& state) {
    WriteAllParts(state, DeepProfile(100), "print_bench_100.pdf");
}

void BM_GroupExamplePdf(benchmark::State& state) {
    const auto path = std::filesystem::path(TERVANA_EXAMPLES_DIR) / "grupa-cfa-torf.pal";
    const Project startup = tervana::NewProjectAtStartup(0.9, false);
    WriteAllParts(state, tervana::ReadProject(tervana::ReadFileBytes(path), startup, '.').project,
                  "print_bench_example.pdf");
}

}  // namespace

BENCHMARK(BM_DeepGroupPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupExamplePdf)->Unit(benchmark::kMillisecond);
