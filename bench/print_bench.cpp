// Timing of the printed report written as PDF: all four parts of a group of 3 × 3 piles in a
// profile of 100 layers to 150 m (goal: under 0.5 s), and of the group example. The PDF of
// the deep profile is kept as print_bench_100.pdf for a look.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <filesystem>
#include <string>

#include "engine/calculation.h"
#include "files/disk.h"
#include "files/project_reader.h"
#include "reports/length_range.h"
#include "reports/print/printed_report.h"

namespace {

using tervana::Project;

Project DeepProfile(int layers) {
    static const char* const kNames[] = {"Piasek średni", "Glina piaszczysta", "Piasek drobny",
                                         "Glina",         "Pospółka",          "Ił pylasty"};
    static const double kIdil[] = {0.55, 0.20, 0.45, 0.10, 0.70, 0.30};
    Project p = tervana::NewProjectAtStartup(0.9, true);
    p.fileTitle = "Profil 100 warstw do 150 m";
    p.layers.clear();
    for (int i = 0; i < layers; ++i) {
        tervana::AppendLayer(p);
        auto& row = p.layers.back();
        row.Nazwa = kNames[i % 6];
        row.H = 1.5 * (i + 1);
        row.IDIL = kIdil[i % 6] + 0.01 * ((i / 6) % 5);
    }
    p.recentSoilLayer = 0;
    p.negativeFriction = 1;
    p.negativeFrictionNo = "2";
    p.groundWater = 1;
    p.groundWaterZ = "2.40";
    p.pileGroup = 1;
    p.pileGroupDistance = "1.80";
    p.pileGroupLength = "3.60";
    p.pileGroupWidth = "3.60";
    p.pileGroupNo = "9";
    p.pileNoInFoundation = 3;
    p.pileType = 11;  // CFA
    p.pileDiameter = "0.60";
    p.pileHeadZ = "1.50";
    p.pileHeadInFoundation = "0.10";
    p.interpolationLevel = 2;
    p.resultsScope = 1;
    p.loadCapacityAnalysis = true;
    return p;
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
    for (auto _ : state)
        if (!tervana::WriteReportPdf(file, project, outcome.result, s, {2, '.', {}}))
            state.SkipWithError("the PDF could not be written");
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

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
