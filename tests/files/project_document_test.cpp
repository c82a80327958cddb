#include "files/project_document.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "engine/numbers.h"
#include "files/disk.h"
#include "files/file_error.h"
#include "files/project_writer.h"
#include "tests/files/project_fixture.h"
#include "tests/files/temp_folder.h"

namespace tervana {
namespace {

using testing::TempFolder;

TEST(PalName, AppendsTheSuffixUnlessTheNameEndsInExactlyDotPal) {
    const std::pair<const char*, const char*> cases[] = {
        {"projekt", "projekt.pal"},
        {"projekt.pal", "projekt.pal"},
        {"projekt.PAL", "projekt.PAL.pal"},
        {"/dane/hala.pal", "/dane/hala.pal"},
        {".pal", ".pal.pal"},
        {"pal", "pal.pal"},
        {"x.pal.bak", "x.pal.bak.pal"},
    };
    for (auto [chosen, saved] : cases)
        EXPECT_EQ(WithPalSuffix(chosen), saved) << chosen;
}

TEST(WindowCaption, NamesTheProgramAndThenTheFileWithoutItsFolder) {
    EXPECT_EQ(WindowCaption(), "Tervana Molvik wersja 3.0");
    EXPECT_EQ(WindowCaption("/home/jan/projekty/hala.pal"), "Tervana Molvik wersja 3.0 - hala.pal");
}

TEST(NewProjectReset, ClearsEverythingAndLeavesTheUserPileSectionUnchosen) {
    const Project p = NewProjectReset(1.2, true);
    ASSERT_EQ(p.layers.size(), 1u);
    EXPECT_EQ(p.layers[0].Nr, 1);
    EXPECT_EQ(p.layers[0].Gm, 1.2);
    EXPECT_TRUE(p.loadCapacityAnalysis);
    EXPECT_EQ(p.expandedBase.withExpandedBase, 0);
    EXPECT_EQ(p.userPile.shaftVariable, std::nullopt);
    EXPECT_FALSE(p.userPile.frictionReduction);
    EXPECT_FALSE(NewProjectReset(0.9, false).loadCapacityAnalysis);
    // Everything else is as after start-up.
    Project startup = NewProjectAtStartup(1.2, true);
    startup.userPile.shaftVariable.reset();
    startup.userPile.frictionReduction = false;
    EXPECT_EQ(WriteProject(p, {}, '.').bytes, WriteProject(startup, {}, '.').bytes);
}

TEST(ModifiedCheck, ComparesTheKeysTheProjectWouldWriteWithTheSavedFile) {
    const Project p = testing::FullProject(',');
    const std::string saved = WriteProject(p, {}, ',').bytes;
    EXPECT_FALSE(IsModified(p, {}, saved, ','));

    Project changed = p;
    changed.layers[1].Gamma = 19.0;
    EXPECT_TRUE(IsModified(changed, {}, saved, ','));
    changed = p;
    changed.fileTitle += " ";  // texts compare exactly
    EXPECT_TRUE(IsModified(changed, {}, saved, ','));
    changed = p;
    changed.pileHeadZ = "1,20";  // the same number typed differently is no change
    EXPECT_FALSE(IsModified(changed, {}, saved, ','));
    changed = p;
    AppendLayer(changed);
    EXPECT_TRUE(IsModified(changed, {}, saved, ','));
    // A project with one layer fewer writes no key of the missing layer: only LAYERS_NO differs.
    changed = p;
    changed.layers.pop_back();
    EXPECT_TRUE(IsModified(changed, {}, saved, ','));
}

TEST(ModifiedCheck, IgnoresKeysOnlyTheSavedFileHoldsSuchAsResultRows) {
    Project p = testing::FullProject('.');
    OutputRow row;
    row.Z = 4.0;
    const std::vector<OutputRow> rows = {row};
    const std::string savedWithResults = WriteProject(p, rows, '.').bytes;
    EXPECT_FALSE(IsModified(p, {}, savedWithResults, '.'));  // results empty after opening
    EXPECT_TRUE(IsModified(p, rows, WriteProject(p, {}, '.').bytes, '.'));
}

TEST(ModifiedCheck, CountsAProjectThatCannotBeWrittenOrALostFileAsModified) {
    Project p = NewProjectAtStartup(0.9, false);
    const std::string saved = WriteProject(p, {}, '.').bytes;
    p.groundLevel = "1..2";
    EXPECT_TRUE(IsModified(p, {}, saved, '.'));
    EXPECT_TRUE(IsModified(NewProjectAtStartup(0.9, false), {}, "", '.'));
}

TEST(ModifiedCheck, ComparesCharactersMissingFromTheCodePageAsTheFileHoldsThem) {
    Project p = NewProjectAtStartup(0.9, false);
    p.fileTitle = "Pal Ø 0.5";
    EXPECT_FALSE(IsModified(p, {}, WriteProject(p, {}, '.').bytes, '.'));
}

TEST(ModifiedCheck, WithoutACurrentFileLeavesTheFlagAsItWas) {
    EXPECT_EQ(CheckModified({}, NewProjectAtStartup(0.9, false), {}, '.'), std::nullopt);
    TempFolder dir;
    const Project p = NewProjectAtStartup(0.9, false);
    SaveProjectFile(dir / "a.pal", p, {}, '.');
    EXPECT_EQ(CheckModified(dir / "a.pal", p, {}, '.'), false);
    EXPECT_EQ(CheckModified(dir / "gone.pal", p, {}, '.'), true);
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"a.pal"});  // no comparison copy left
}

TEST(SaveProjectFile, ReplacesTheFileWithExactlyTheKeysWrittenNow) {
    TempFolder dir;
    testing::WriteText(dir / "hala.pal", "[MAIN]\r\nOLD_KEY=1\r\n");
    const Project p = testing::FullProject('.');
    const SaveOutcome out = SaveProjectFile(dir / "hala.pal", p, {}, '.');
    EXPECT_TRUE(out.lossyKeys.empty());
    EXPECT_EQ(ReadFileBytes(dir / "hala.pal"), WriteProject(p, {}, '.').bytes);
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"hala.pal"});
}

TEST(SaveProjectFile, TellsWhichTextsLostCharactersOfAnotherAlphabet) {
    TempFolder dir;
    Project p = NewProjectAtStartup(0.9, false);
    p.fileTitle = "Свая 1";
    p.userPile.name = "Ø 0.5";
    const SaveOutcome out = SaveProjectFile(dir / "a.pal", p, {}, '.');
    EXPECT_EQ(out.lossyKeys, (std::vector<std::string>{"FILE_TITLE", "PILE_USER_NAME"}));
    EXPECT_EQ(
        OpenProjectFile(dir / "a.pal", NewProjectAtStartup(0.9, false), '.').project.fileTitle,
        "???? 1");
}

// A save that fails half-way (here: the file-size limit of the process) must leave the
// previous file as it was, leave no temporary file behind and name the file.
TEST(SaveProjectFile, KeepsTheOldFileWhenTheWriteFails) {
    TempFolder dir;
    const std::string old = "[MAIN]\r\nPROGRAM_NAME=tervana\r\nFILE_TITLE=stary\r\n";
    testing::WriteText(dir / "hala.pal", old);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string message;
    try {
        SaveProjectFile(dir / "hala.pal", testing::FullProject('.'), {}, '.');
    } catch (const FileError& e) {
        message = e.what();
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previousHandler);
    EXPECT_NE(message.find((dir / "hala.pal").string()), std::string::npos) << message;
    EXPECT_EQ(ReadFileBytes(dir / "hala.pal"), old);
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"hala.pal"});
}

// Renaming over a file needs only the folder's permission; a file marked read-only is still
// not replaced (neither through a symbolic link), and the message names it.
TEST(SaveProjectFile, RefusesToReplaceAReadOnlyFile) {
    TempFolder dir;
    const std::string old = "[MAIN]\r\nPROGRAM_NAME=tervana\r\nFILE_TITLE=stary\r\n";
    testing::WriteText(dir / "hala.pal", old);
    std::filesystem::permissions(dir / "hala.pal", std::filesystem::perms(0444));
    std::filesystem::create_symlink(dir / "hala.pal", dir / "link.pal");
    for (const char* name : {"hala.pal", "link.pal"}) {
        try {
            SaveProjectFile(dir / name, testing::FullProject('.'), {}, '.');
            FAIL() << name;
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Plik \"" + (dir / name).string() +
                          "\" jest tylko do odczytu i nie został zastąpiony. Zapisz pod inną "
                          "nazwą albo zmień uprawnienia pliku.");
        }
    }
    EXPECT_EQ(ReadFileBytes(dir / "hala.pal"), old);
    EXPECT_EQ(dir.Files(), (std::vector<std::string>{"hala.pal", "link.pal"}));
    std::filesystem::permissions(dir / "hala.pal", std::filesystem::perms(0644));
    EXPECT_NO_THROW(SaveProjectFile(dir / "hala.pal", testing::FullProject('.'), {}, '.'));
}

TEST(SaveProjectFile, WritesNothingWhenANumberFieldIsNoNumber) {
    TempFolder dir;
    Project p = NewProjectAtStartup(0.9, false);
    p.pileDiameter = ",";
    EXPECT_THROW(SaveProjectFile(dir / "a.pal", p, {}, ','), ConversionError);
    EXPECT_TRUE(dir.Files().empty());
}

TEST(SaveProjectFile, FailsWithTheFileNamedWhenTheFolderIsMissing) {
    TempFolder dir;
    try {
        SaveProjectFile(dir / "brak" / "a.pal", NewProjectAtStartup(0.9, false), {}, '.');
        FAIL();
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("brak/a.pal"), std::string::npos) << e.what();
    }
}

TEST(OpenProjectFile, NamesTheFileTheKeyAndTheValueOfABadNumber) {
    TempFolder dir;
    testing::WriteText(dir / "zly.pal",
                       "[MAIN]\r\nPROGRAM_NAME=tervana\r\n[PILE]\r\nPILE_HEAD_Z=abc\r\n");
    try {
        OpenProjectFile(dir / "zly.pal", NewProjectAtStartup(0.9, false), '.');
        FAIL();
    } catch (const FileError& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("zly.pal"), std::string::npos) << m;
        EXPECT_NE(m.find("PILE_HEAD_Z: 'abc'"), std::string::npos) << m;
    }
    EXPECT_THROW(OpenProjectFile(dir / "brak.pal", NewProjectAtStartup(0.9, false), '.'),
                 FileError);
}

TEST(OpenProjectFile, RefusesAFileLargerThanAnyProjectWithoutReadingIt) {
    TempFolder dir;
    std::filesystem::resize_file((testing::WriteText(dir / "big.pal", "[MAIN]\n"), dir / "big.pal"),
                                 kMaxFileBytes + 1);
    EXPECT_THROW(OpenProjectFile(dir / "big.pal", NewProjectAtStartup(0.9, false), '.'), FileError);
}

}  // namespace
}  // namespace tervana
