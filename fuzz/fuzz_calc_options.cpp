// Fuzz target of the options of `tervana-cli calc`, the printed report's and the calculation
// sheet's among them: the bytes are an argument list (one argument after another, each ended
// by a NUL byte, as a command line cannot hold one), read by the command's own parser and
// checked against the results of a single pile and of a group, as the command checks them
// before it touches any file. Any argument list is accepted or refused with ArgumentError;
// what the parser accepts keeps its promise (no option without an output that uses it), and
// the checks end in lines or a row of the results.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/calc_arguments.h"
#include "cli/commands.h"
#include "engine/calculation.h"
#include "engine/numbers.h"
#include "files/disk.h"
#include "files/project_reader.h"

namespace {

using namespace tervana;

// An example as the command has it when it checks the options: the project and its results.
struct Calculated {
    Project project;
    CalculationResult result;
};

Calculated ResultOf(const char* example) {
    const auto path = std::filesystem::path(TERVANA_EXAMPLES_DIR) / example;
    Project project = ReadProject(ReadFileBytes(path), NewProjectAtStartup(0.9, true), '.').project;
    const CalculationOutcome outcome = Calculate(project, '.');
    if (!outcome.ran || outcome.result.output.empty())
        std::abort();
    return {project, outcome.result};
}

void CheckAgainst(const cli::CalcArguments& a, const Calculated& calculated) {
    const CalculationResult& result = calculated.result;
    (void)cli::RefusedOptionValues(a, calculated.project, result);
    std::string refusal;
    const auto row = cli::SheetRowOf(a.sheet, result, refusal);
    if (row ? *row >= result.output.size() : refusal.empty())
        std::abort();
    const LengthRange range = cli::ExportRange(a.exports, result);
    if (!range.from || !range.to)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Calculated single = ResultOf("pal-prefabrykowany-40.pal");
    static const Calculated group = ResultOf("grupa-cfa-torf.pal");
    std::vector<std::string> args;
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    if (!current.empty())
        args.push_back(current);

    cli::CalcArguments a;
    try {
        a = cli::ParseCalcArguments(args);
    } catch (const cli::ArgumentError&) {
        return 0;
    }
    const cli::ExportOptions& o = a.exports;
    const bool pdf = !o.pdf.file.empty();
    if (a.file.empty() || (!o.pdf.parts.empty() && !pdf) || (o.pdf.chartLength && !pdf) ||
        ((o.from || o.to) && o.txt.empty() && o.xlsx.empty() && !pdf) ||
        (o.fz && o.txt.empty() && !pdf) || (!a.sheet.length.empty() && !a.sheet.any()))
        std::abort();
    CheckAgainst(a, single);
    CheckAgainst(a, group);
    return 0;
}
