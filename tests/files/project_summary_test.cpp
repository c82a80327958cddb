#include "files/project_summary.h"

#include <gtest/gtest.h>

#include "engine/calculation.h"
#include "files/disk.h"
#include "files/project_reader.h"
#include "tests/files/temp_folder.h"

using namespace tervana;
using tervana::testing::TempFolder;
using tervana::testing::WriteText;

namespace {

std::filesystem::path Example(const char* name) {
    return std::filesystem::path(TERVANA_EXAMPLES_DIR) / name;
}

const Project kFresh = NewProjectAtStartup(0.9, false);

}  // namespace

// A good file: its pile and the length the calculation of that file gives.
TEST(SummarizeProjectFile, CalculatesTheFileAsItIsOpened) {
    for (const char* name : {"pal-prefabrykowany-40.pal", "grupa-cfa-torf.pal"}) {
        const SummaryRow row = SummarizeProjectFile(Example(name), kFresh, ',');
        Project p = ReadProject(ReadFileBytes(Example(name)), kFresh, ',').project;
        const CalculationOutcome outcome = Calculate(p, ',');
        ASSERT_TRUE(outcome.ran);
        EXPECT_EQ(row.failure, SummaryFailure::None) << name;
        EXPECT_EQ(row.title, p.fileTitle);
        EXPECT_EQ(row.pileType, p.pileType);
        EXPECT_EQ(row.technology, p.pileTechnology);
        EXPECT_EQ(row.group, p.pileGroup == 1);
        EXPECT_EQ(row.diameter, outcome.result.context.srednica);
        EXPECT_EQ(row.headDepth, outcome.result.context.head_depth);
        const LengthChoice expected = ShortestCorrectLength(outcome.result, {}, ',');
        ASSERT_TRUE(row.shown());
        EXPECT_EQ(row.shown()->Lc, (expected.row ? expected.row : expected.last)->Lc);
        EXPECT_EQ(row.length.verdict, expected.verdict);
    }
}

// What cannot be read, what is refused, and what the calculation refuses: each a row with its
// message.
TEST(SummarizeProjectFile, MakesARowOfEveryFailure) {
    TempFolder dir;
    WriteText(dir / "zly.pal", "[MAIN]\nPROGRAM_NAME=tervana\n[GROUND]\nLAYERS_NO=x\n");
    const std::string whole =
        ReadFileBytes(std::filesystem::path(TERVANA_EXAMPLES_DIR) / "pal-prefabrykowany-40.pal");
    WriteText(dir / "uciety.pal", whole.substr(0, whole.size() / 2));
    const std::filesystem::path empty =
        std::filesystem::path(TERVANA_TESTS_DIR) / "files/data/pusty-projekt.pal";
    const struct {
        std::filesystem::path file;
        SummaryFailure failure;
        const char* inMessage;
    } cases[] = {
        {dir / "brak.pal", SummaryFailure::Unreadable, "brak.pal"},
        {dir.path(), SummaryFailure::Unreadable, ""},
        {dir / "zly.pal", SummaryFailure::Refused, "zly.pal"},
        {empty, SummaryFailure::Refused, "Określ rodzaj pala."},
        // NOTE: a file cut short read as a project with missing data, not as damaged.
        {dir / "uciety.pal", SummaryFailure::Refused, "jest uszkodzony (niekompletny)"},
    };
    for (const auto& c : cases) {
        const SummaryRow row = SummarizeProjectFile(c.file, kFresh, '.');
        EXPECT_EQ(row.failure, c.failure) << c.file;
        EXPECT_FALSE(row.correct()) << c.file;
        EXPECT_FALSE(row.message.empty()) << c.file;
        EXPECT_NE(row.message.find(c.inMessage), std::string::npos)
            << c.file << ": " << row.message;
        EXPECT_EQ(row.file, c.file.string());
    }
}

TEST(CollectProjectFiles, TakesTheProjectFilesOfAFolderByName) {
    TempFolder dir;
    for (const char* name : {"b.pal", "a.pal", "notatki.txt", "c.PAL"})
        WriteText(dir / name, "");
    std::filesystem::create_directory(dir / "folder.pal");
    const auto files = CollectProjectFiles({dir / "x.pal", dir.path()});
    const std::vector<std::filesystem::path> expected = {dir / "x.pal", dir / "a.pal",
                                                         dir / "b.pal"};
    EXPECT_EQ(files, expected);
}
