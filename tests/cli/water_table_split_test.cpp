// The water table inside a layer: every example and reference case whose water table lies
// inside a layer is calculated again with that layer split at the water table into two
// identical layers, which describes the same ground. The interpolation level, the overburden
// and the shaft sums of every level, and every result of every length whose embedment is
// graded correct, must come out the same (a length graded incorrect may keep the q of the new
// boundary between the two layers, which the analysis then treats as a change of layer).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/calculation.h"
#include "engine/numbers.h"
#include "files/disk.h"
#include "files/project_reader.h"

namespace {

namespace fs = std::filesystem;
using namespace tervana;

// The examples and the reference cases, a case of the references' next/ in place of the case
// of the same name above it.
std::vector<fs::path> Projects() {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(TERVANA_EXAMPLES_DIR))
        if (e.path().extension() == ".pal")
            files.push_back(e.path());
    std::map<std::string, fs::path> references;
    const fs::path folder(TERVANA_REFERENCE_DIR);
    for (const fs::path& dir : {folder, folder / "next"})
        if (fs::is_directory(dir))
            for (const auto& e : fs::directory_iterator(dir))
                if (e.path().extension() == ".pal")
                    references[e.path().filename().string()] = e.path();
    for (const auto& [name, path] : references)
        files.push_back(path);
    std::sort(files.begin(), files.end());
    return files;
}

// The index of the layer whose interior holds the water table; nullopt when there is none.
std::optional<std::size_t> LayerHoldingTheWater(const Project& p) {
    if (p.groundWater != 1)
        return std::nullopt;
    const Decimal w = FieldToDecimal(p.groundWaterZ, '.').Round(2);
    Decimal top;
    for (std::size_t i = 0; i < p.layers.size(); ++i) {
        const Decimal bottom = Dec(p.layers[i].H).Round(2);
        if (top < w && w < bottom)
            return i;
        top = bottom;
    }
    return std::nullopt;
}

// A count of top layers (fresh fill, negative friction) after layer `i` was split in two.
void CountTheSplitLayerTwice(std::string& count, std::size_t i) {
    if (!count.empty() && static_cast<int>(i) < FieldToInteger(count))
        count = std::to_string(FieldToInteger(count) + 1);
}

Project SplitAtTheWater(Project p, std::size_t i) {
    InputRow upper = p.layers[i];
    upper.H = FieldToDecimal(p.groundWaterZ, '.').Round(2).ToDouble();
    p.layers.insert(p.layers.begin() + static_cast<std::ptrdiff_t>(i), upper);
    RenumberLayers(p);
    CountTheSplitLayerTwice(p.negativeFrictionNo, i);
    CountTheSplitLayerTwice(p.recentSoilLayerNo, i);
    return p;
}

CalculationResult Calculated(Project p, const fs::path& file) {
    CalculationOutcome outcome = Calculate(p, '.');
    EXPECT_TRUE(outcome.ran) << file;
    return std::move(outcome.result);
}

const OutputRow* RowAt(const std::vector<OutputRow>& rows, const OptD& z) {
    for (const OutputRow& r : rows)
        if (r.Z == z)
            return &r;
    return nullptr;
}

const CalcRow* LevelAt(const std::vector<CalcRow>& rows, const OptD& z) {
    for (const CalcRow& r : rows)
        if (r.Z == z)
            return &r;
    return nullptr;
}

// The whole layer against its two parts; an ASSERT ends the comparison of this project only.
void ExpectTheSameResults(const fs::path& file, const Project& project, std::size_t i) {
    const CalculationResult whole = Calculated(project, file);
    const CalculationResult parts = Calculated(SplitAtTheWater(project, i), file);
    EXPECT_EQ(whole.context.global_hz, parts.context.global_hz);
    EXPECT_EQ(whole.context.global_rzhz, parts.context.global_rzhz);
    ASSERT_EQ(whole.calc.size(), parts.calc.size());
    for (const CalcRow& a : whole.calc) {
        const CalcRow* b = LevelAt(parts.calc, a.Z);
        ASSERT_NE(b, nullptr) << *a.Z;
        EXPECT_EQ(a.Hz, b->Hz) << *a.Z;
        EXPECT_EQ(a.RzHz, b->RzHz) << *a.Z;
        EXPECT_EQ(a.Sigma, b->Sigma) << *a.Z;
        EXPECT_EQ(a.Nssum, b->Nssum) << *a.Z;
        EXPECT_EQ(a.Nwsum, b->Nwsum) << *a.Z;
        EXPECT_EQ(a.Tnsum, b->Tnsum) << *a.Z;
    }
    ASSERT_EQ(whole.output.size(), parts.output.size());
    for (const OutputRow& a : whole.output) {
        const OutputRow* b = RowAt(parts.output, a.Z);
        ASSERT_NE(b, nullptr) << *a.Z;
        if (whole.analysis && a.Warunek.value_or(0) <= 0)
            continue;
        const std::pair<const char*, OptD OutputRow::*> values[] = {
            {"Np", &OutputRow::Np},       {"Ns", &OutputRow::Ns},
            {"Tn", &OutputRow::Tn},       {"Nt", &OutputRow::Nt},
            {"Nw", &OutputRow::Nw},       {"Ntgr", &OutputRow::Ntgr},
            {"Nwgr", &OutputRow::Nwgr},   {"NpFz", &OutputRow::NpFz},
            {"NtFz", &OutputRow::NtFz},   {"NwFz", &OutputRow::NwFz},
            {"NNtgr", &OutputRow::NNtgr}, {"NierozpoznaneDo", &OutputRow::NierozpoznaneDo},
        };
        for (const auto& [name, field] : values)
            EXPECT_EQ(a.*field, b->*field) << name << " at " << *a.Z;
        EXPECT_EQ(a.Warunek, b->Warunek) << *a.Z;
        EXPECT_EQ(a.Warunek2, b->Warunek2) << *a.Z;
        EXPECT_EQ(a.Warunek3, b->Warunek3) << *a.Z;
        EXPECT_EQ(a.visible, b->visible) << *a.Z;
    }
}

TEST(WaterTableInsideALayer, SplittingTheLayerThereChangesNoResultOfACorrectLength) {
    int split = 0;
    for (const fs::path& file : Projects()) {
        const Project project =
            ReadProject(ReadFileBytes(file), NewProjectAtStartup(0.9, false), '.').project;
        const std::optional<std::size_t> i = LayerHoldingTheWater(project);
        if (!i)
            continue;
        ++split;
        SCOPED_TRACE(file.filename().string() + ", layer " + std::to_string(*i + 1) +
                     " split at the water table");
        ExpectTheSameResults(file, project, *i);
    }
    // The examples alone hold several such profiles: the test is never empty.
    EXPECT_GE(split, 3);
}

}  // namespace
