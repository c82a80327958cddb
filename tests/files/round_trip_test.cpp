// Opening and saving again must give the same bytes: for the example projects, for the
// fixture files and for projects built in memory.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "files/disk.h"
#include "files/project_document.h"
#include "files/project_reader.h"
#include "files/project_writer.h"
#include "tests/files/project_fixture.h"

namespace tervana {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> PalFilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().extension() == ".pal")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The reader never reads result rows, so a file that carries them saves without them.
std::string WithoutResultRows(const std::string& bytes) {
    static const std::regex row(
        "RESULTS_(Z|Lc|Lg|Np|Ns|Tn|Nt|Nw|Ntgr|Nwgr|NtFz|NwFz)[0-9]+=[^\r\n]*\r\n");
    return std::regex_replace(bytes, row, "");
}

// Opened as the program opens the file named on its command line, then saved.
std::string Resaved(const std::string& bytes, char sep) {
    const Project p = ReadProject(bytes, NewProjectAtStartup(0.9, false), sep).project;
    return WriteProject(p, {}, sep).bytes;
}

TEST(PalRoundTrip, EveryExampleAndFixtureSavesByteForByteAsItWasRead) {
    std::vector<fs::path> files = PalFilesIn(TERVANA_EXAMPLES_DIR);
    const auto fixtures = PalFilesIn(fs::path(TERVANA_TESTS_DIR) / "files/data");
    files.insert(files.end(), fixtures.begin(), fixtures.end());
    ASSERT_FALSE(fixtures.empty());
    for (const fs::path& file : files) {
        const std::string bytes = ReadFileBytes(file);
        for (char sep : {'.', ','})
            EXPECT_EQ(Resaved(bytes, sep), WithoutResultRows(bytes))
                << file << " separator " << sep;
    }
}

TEST(PalRoundTrip, SaveOpenSaveGivesTheSameFileOverEitherFreshState) {
    Project empty = NewProjectReset(0.9, false);
    empty.layers.clear();
    for (char sep : {'.', ','}) {
        const std::vector<Project> projects = {testing::FullProject(sep),
                                               NewProjectAtStartup(0.9, true),
                                               NewProjectReset(1.1, false), empty};
        for (const Project& original : projects) {
            const std::string first = WriteProject(original, {}, sep).bytes;
            // The open dialog reads over the reset state, the command line over the start-up
            // state; a file saved from either state reopens the same way over the same state.
            const Project& fresh = original.userPile.shaftVariable ? NewProjectAtStartup(0.9, false)
                                                                   : NewProjectReset(0.9, false);
            const Project reopened = ReadProject(first, fresh, sep).project;
            EXPECT_EQ(WriteProject(reopened, {}, sep).bytes, first) << "separator " << sep;
        }
    }
}

}  // namespace
}  // namespace tervana
