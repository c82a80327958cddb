// Timing of the whole calculation (completeness check, normative refresh, validation and the
// run) on every bundled example and on deep synthetic profiles of a pile group with the
// normative analysis on. Goals: under 50 µs for an example, under 2 ms for 100 layers to
// 150 m, and time and memory growing linearly with the number of levels.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/calculation.h"
#include "engine/numbers.h"
#include "files/disk.h"
#include "files/project_reader.h"
#include "files/project_writer.h"
#include "tests/deep_profile.h"

namespace {

using tervana::CalculationOutcome;
using tervana::Project;

// A project opened the way tervana-cli opens it; loaded once, outside the timed loop.
Project LoadExample(const std::string& name) {
    const std::filesystem::path path =
        std::filesystem::path(TERVANA_EXAMPLES_DIR) / (name + ".pal");
    const Project startup = tervana::NewProjectAtStartup(0.9, false);
    return tervana::ReadProject(tervana::ReadFileBytes(path), startup, '.').project;
}

// Bytes held by the result tables: what grows with the number of levels.
std::size_t ResultBytes(const tervana::CalculationResult& r) {
    return r.basic.capacity() * sizeof(tervana::BasicRow) +
           r.calc.capacity() * sizeof(tervana::CalcRow) +
           r.output.capacity() * sizeof(tervana::OutputRow) +
           r.graph.capacity() * sizeof(tervana::GraphRow);
}

void RunAndCount(benchmark::State& state, Project& project) {
    CalculationOutcome outcome;
    // The normative refresh rewrites the same values on every pass, so the project can be
    // calculated again and again without a copy.
    for (auto _ : state) {
        outcome = tervana::Calculate(project, '.');
        benchmark::DoNotOptimize(outcome);
    }
    if (!outcome.ran) {
        state.SkipWithError("the project was refused");
        return;
    }
    state.counters["levels"] = static_cast<double>(outcome.result.calc.size());
    state.counters["result_bytes"] = static_cast<double>(ResultBytes(outcome.result));
}

void BM_Example(benchmark::State& state, const std::string& name) {
    Project project = LoadExample(name);
    RunAndCount(state, project);
}

using tervana::testing::DeepProfile;

void BM_DeepProfile(benchmark::State& state) {
    Project project = DeepProfile(static_cast<int>(state.range(0)));
    RunAndCount(state, project);
    state.SetComplexityN(state.range(0));
}

// Reading a project file of `layers` layers with its results (the file a designer saves after
// a calculation): the bytes are made once, the reading is timed.
void BM_ReadProjectFile(benchmark::State& state) {
    Project project = DeepProfile(static_cast<int>(state.range(0)));
    const CalculationOutcome outcome = tervana::Calculate(project, '.');
    const std::string bytes = tervana::WriteProject(project, outcome.result.output, '.').bytes;
    const Project startup = tervana::NewProjectAtStartup(0.9, false);
    for (auto _ : state) {
        auto opened = tervana::ReadProject(bytes, startup, '.');
        benchmark::DoNotOptimize(opened);
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}

}  // namespace

BENCHMARK_CAPTURE(BM_Example, pal_prefabrykowany_40, std::string("pal-prefabrykowany-40"));
BENCHMARK_CAPTURE(BM_Example, pal_wiercony_namul, std::string("pal-wiercony-namul"));
BENCHMARK_CAPTURE(BM_Example, grupa_cfa_torf, std::string("grupa-cfa-torf"));
BENCHMARK_CAPTURE(BM_Example, pal_uzytkownika_poszerzony,
                  std::string("pal-uzytkownika-poszerzony"));
BENCHMARK_CAPTURE(BM_Example, dlugosc_dla_nosnosci, std::string("dlugosc-dla-nosnosci"));
BENCHMARK_CAPTURE(BM_Example, prefabrykowany_poszerzony_nasyp,
                  std::string("prefabrykowany-poszerzony-nasyp"));
// 100 layers to 150 m is the goal's case; the others show how time grows with depth.
BENCHMARK(BM_DeepProfile)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Complexity();
BENCHMARK(BM_ReadProjectFile)->Arg(100);
