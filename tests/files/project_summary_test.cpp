#include "files/project_summary.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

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

// A project whose own range lists no length: the row says why, as the window would.
TEST(SummarizeProjectFile, SaysWhyNoLengthIsListed) {
    TempFolder dir;
    std::string text = ReadFileBytes(Example("dlugosc-dla-nosnosci.pal"));
    const std::string from = "RESULTS_MIN_NT_REQUIRED_VALUE=1800.00";
    text.replace(text.find(from), from.size(), "RESULTS_MIN_NT_REQUIRED_VALUE=99999.00");
    WriteText(dir / "za-duzo.pal", text);
    const SummaryRow row = SummarizeProjectFile(dir / "za-duzo.pal", kFresh, ',');
    EXPECT_EQ(row.failure, SummaryFailure::None);
    EXPECT_FALSE(row.shown());
    EXPECT_EQ(row.length.verdict,
              "Żadna długość pala w zdefiniowanym podłożu gruntowym nie osiąga wymaganej nośności "
              "Nt = 99999,00 kN i Nw = 600,00 kN.");
}

// Every entry named ".pal" in any case is a row, whatever it is: one that is no readable
// project file says why (a broken link, a loop of links, a named pipe, a folder), where it
// used to be left out without a word.
TEST(CollectProjectFiles, TakesEveryEntryOfAFolderNamedPalInAnyCase) {
    TempFolder dir;
    for (const char* name : {"b.pal", "a.pal", "notatki.txt", "C.PAL", "d.Pal", "palpal"})
        WriteText(dir / name, "");
    std::filesystem::create_directory(dir / "folder.pal");
    std::filesystem::create_symlink("brak.pal", dir / "zerwane.pal");
    std::filesystem::create_symlink("petla.pal", dir / "petla.pal");
    ASSERT_EQ(::mkfifo((dir / "potok.pal").c_str(), 0666), 0);
    const auto files = CollectProjectFiles({dir / "x.pal", dir.path()});
    std::vector<std::filesystem::path> expected = {dir / "x.pal"};
    for (const char* name : {"C.PAL", "a.pal", "b.pal", "d.Pal", "folder.pal", "petla.pal",
                             "potok.pal", "zerwane.pal"})
        expected.push_back(dir / name);
    EXPECT_EQ(files, expected);
    for (const char* name : {"zerwane.pal", "petla.pal"}) {
        const SummaryRow row = SummarizeProjectFile(dir / name, kFresh, '.');
        EXPECT_EQ(row.failure, SummaryFailure::Unreadable) << name;
        EXPECT_NE(row.message.find("dowiąza"), std::string::npos) << row.message;
    }
}
