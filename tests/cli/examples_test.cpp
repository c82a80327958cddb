// Pinned results of the bundled examples: `tervana-cli calc --json` of every project in
// examples/ must equal its golden file in tests/cli/golden/, byte for byte, with either
// decimal separator. How to update a golden file on purpose: tests/cli/golden/README.md.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/cli_runner.h"

namespace {

namespace fs = std::filesystem;
using tervana::testing::RunCli;

// Each example has its golden file here, named by the example's stem with ".json".
const fs::path kGoldenDir = fs::path(TERVANA_TESTS_DIR) / "cli/golden";

// directory_iterator gives no set order, so the sort fixes the order of the parameters and of the
// list compared in the last test.
std::vector<fs::path> ExampleFiles() {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(TERVANA_EXAMPLES_DIR))
        if (e.path().extension() == ".pal")
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Binary mode keeps line endings as they are on disk, so the byte comparison sees CR characters
// too.
std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The line and the text of the first difference, for a readable failure.
std::string FirstDifference(const std::string& want, const std::string& got) {
    std::istringstream a(want), b(got);
    std::string la, lb;
    for (int n = 1;; ++n) {
        const bool ha = static_cast<bool>(std::getline(a, la));
        const bool hb = static_cast<bool>(std::getline(b, lb));
        // A difference only in a final newline splits into the same lines, so this can be reported
        // even when the strings differ.
        if (!ha && !hb)
            return "no difference";
        if (!ha || !hb || la != lb)
            return "line " + std::to_string(n) + "\n  golden: " + (ha ? la : "<end>") +
                   "\n  now:    " + (hb ? lb : "<end>");
    }
}

// Only the exact value "1" turns on update mode. "true" or "yes" leave it off.
bool UpdateRequested() {
    const char* v = std::getenv("TERVANA_UPDATE_GOLDEN");
    return v && std::string(v) == "1";
}

class ExampleResults : public ::testing::TestWithParam<fs::path> {};

TEST_P(ExampleResults, EqualTheirGoldenFileWithEitherDecimalSeparator) {
    const fs::path pal = GetParam();
    const fs::path golden = kGoldenDir / (pal.stem().string() + ".json");
    const auto point = RunCli("calc '" + pal.string() + "' --json");
    ASSERT_EQ(point.status, 0) << point.out;
    // An example whose calculation reports any message fails, even when its numbers match.
    EXPECT_NE(point.out.find("\"messages\":[],"), std::string::npos);
    // In update mode the comma run below is skipped, so a new golden file is checked with both
    // separators only on the next ordinary run.
    if (UpdateRequested()) {
        std::ofstream(golden, std::ios::binary) << point.out;
        GTEST_SKIP() << "golden file written: " << golden;
    }
    ASSERT_TRUE(fs::exists(golden))
        << "no golden file " << golden << " (see tests/cli/golden/README.md)";
    const std::string want = ReadText(golden);
    // EXPECT_TRUE rather than EXPECT_EQ, so a failure prints only the first differing line and not
    // both whole outputs.
    EXPECT_TRUE(point.out == want) << FirstDifference(want, point.out);

    // The separator changes how the window texts are written and read, never a number.
    const auto comma = RunCli("calc '" + pal.string() + "' --json --decimal-separator ,");
    ASSERT_EQ(comma.status, 0);
    EXPECT_TRUE(comma.out == want) << FirstDifference(want, comma.out);
}

// Test names may hold only letters, digits and '_', so "pal-prefabrykowany-40" becomes
// "pal_prefabrykowany_40".
INSTANTIATE_TEST_SUITE_P(Examples, ExampleResults, ::testing::ValuesIn(ExampleFiles()),
                         [](const ::testing::TestParamInfo<fs::path>& info) {
                             std::string name = info.param.stem().string();
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST(ExampleResults, EveryExampleHasAGoldenFileAndNoGoldenFileIsOrphaned) {
    std::vector<std::string> examples, goldens;
    for (const auto& p : ExampleFiles())
        examples.push_back(p.stem().string());
    for (const auto& e : fs::directory_iterator(kGoldenDir))
        if (e.path().extension() == ".json")
            goldens.push_back(e.path().stem().string());
    std::sort(goldens.begin(), goldens.end());
    // Both lists are sorted, so one comparison catches an example with no golden file and a golden
    // file with no example.
    EXPECT_EQ(examples, goldens);
}

}  // namespace
