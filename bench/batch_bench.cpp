// Timing of the two commands of many calculations. Goals: 100 variants of the 100-layer group
// (bench/data/grupa-100-warstw.pal) in under 0.2 s, and the whole `tervana-cli summary` of 100
// project files, the program's start included, in under 1 s.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/numbers.h"
#include "engine/pile_variants.h"
#include "files/disk.h"
#include "files/project_reader.h"
#include "files/project_writer.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using tervana::Project;

Project Load(const fs::path& path) {
    return tervana::ReadProject(tervana::ReadFileBytes(path),
                                tervana::NewProjectAtStartup(0.9, false), '.')
        .project;
}

// Bored and CFA piles from 0.40 m up by 0.05 m, each technology: the first 100 of them.
std::vector<tervana::PileVariant> HundredVariants() {
    tervana::VariantChoice choice;
    choice.kinds = tervana::KindsOf({5, 11}, {});
    for (int cm = 40; cm <= 120; cm += 5)
        choice.sizes.push_back(tervana::Decimal(cm, -2));
    std::vector<tervana::PileVariant> variants = tervana::GenerateVariants(choice, '.').variants;
    variants.resize(100);
    return variants;
}

void BM_HundredVariantsOf100Layers(benchmark::State& state) {
    const Project project = Load(fs::path(TERVANA_BENCH_DATA_DIR) / "grupa-100-warstw.pal");
    const auto variants = HundredVariants();
    const tervana::CapacityRequirement requirement{1500.0, std::nullopt};
    std::size_t found = 0;
    for (auto _ : state) {
        std::vector<tervana::VariantResult> results;
        results.reserve(variants.size());
        for (const auto& v : variants)
            results.push_back(tervana::CalculateVariant(project, v, requirement, '.'));
        tervana::SortByVolume(results);
        found = 0;
        for (const auto& r : results)
            found += r.length.row ? 1 : 0;
        benchmark::DoNotOptimize(results);
    }
    state.counters["variants"] = static_cast<double>(variants.size());
    state.counters["with_length"] = static_cast<double>(found);
}

// 100 project files made from the examples, each with a title and a head level of its own.
fs::path HundredProjectFiles() {
    const fs::path folder =
        fs::temp_directory_path() / ("tervana-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::vector<Project> examples;
    for (const auto& e : fs::directory_iterator(TERVANA_EXAMPLES_DIR))
        if (e.path().extension() == ".pal")
            examples.push_back(Load(e.path()));
    for (int i = 0; i < 100; ++i) {
        Project p = examples[static_cast<std::size_t>(i) % examples.size()];
        p.fileTitle = "Podpora " + std::to_string(i + 1);
        const double head = tervana::FieldToNumber(p.pileHeadZ, '.') + 0.1 * (i / 10);
        p.pileHeadZ = tervana::FormatNumber(2, head, '.');
        tervana::WriteFileAtomically(folder / ("podpora-" + std::to_string(i + 100) + ".pal"),
                                     tervana::WriteProject(p, {}, '.').bytes);
    }
    return folder;
}

void BM_SummaryCommandOf100Files(benchmark::State& state) {
    const fs::path folder = HundredProjectFiles();
    const std::string csv = (folder / "zestawienie.csv").string();
    std::vector<std::string> args = {TERVANA_CLI_PATH, "summary", folder.string(), "--csv", csv};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    int status = 0;
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("tervana-cli cannot be started");
            break;
        }
        waitpid(pid, &status, 0);
    }
    posix_spawn_file_actions_destroy(&quiet);
    // Some examples have no correct length; every file must still have been read and calculated.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        state.SkipWithError("the summary failed");
    fs::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_HundredVariantsOf100Layers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SummaryCommandOf100Files)->Unit(benchmark::kMillisecond);
