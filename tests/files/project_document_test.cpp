#include "files/project_document.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "engine/numbers.h"
#include "files/disk.h"
#include "files/file_error.h"
#include "files/ini.h"
#include "files/project_reader.h"
#include "files/project_writer.h"
#include "tests/files/project_fixture.h"
#include "tests/files/temp_folder.h"

namespace tervana {
namespace {

using testing::TempFolder;

// The project a file is opened over from the command line: the state of a started program.
Project Opened() {
    return NewProjectAtStartup(0.9, false);
}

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
    EXPECT_FALSE(IsModified(p, {}, saved, Opened(), ','));

    Project changed = p;
    changed.layers[1].Gamma = 19.0;
    EXPECT_TRUE(IsModified(changed, {}, saved, Opened(), ','));
    changed = p;
    changed.fileTitle += " ";  // texts compare exactly
    EXPECT_TRUE(IsModified(changed, {}, saved, Opened(), ','));
    changed = p;
    changed.pileHeadZ = "1,20";  // the same number typed differently is no change
    EXPECT_FALSE(IsModified(changed, {}, saved, Opened(), ','));
    changed = p;
    AppendLayer(changed);
    EXPECT_TRUE(IsModified(changed, {}, saved, Opened(), ','));
    // A project with one layer fewer writes no key of the missing layer: only LAYERS_NO differs.
    changed = p;
    changed.layers.pop_back();
    EXPECT_TRUE(IsModified(changed, {}, saved, Opened(), ','));
}

// A file saved after "Nowy" and opened from the command line, unchanged, asked to be saved:
// it holds "PILE_USER_SHAFT_VARIABLE=" where the started program has the constant section.
// An empty value means "not given", and the item keeps what the project it was read over
// had: so for every key the writer writes, left empty in the file, over either project.
TEST(ModifiedCheck, AnEmptyValueAndWhatItOpensAsAreNoChange) {
    const std::string reset = WriteProject(NewProjectReset(0.9, false), {}, '.').bytes;
    const Project fromCommandLine = ReadProject(reset, Opened(), '.').project;
    EXPECT_FALSE(IsModified(fromCommandLine, {}, reset, Opened(), '.'));
    Project changed = fromCommandLine;
    changed.userPile.shaftVariable = 1;
    EXPECT_TRUE(IsModified(changed, {}, reset, Opened(), '.'));

    const Project full = testing::FullProject('.');
    const IniDocument written = ParseIni(WriteProject(full, {}, '.').bytes);
    int keys = 0;
    for (const Project& over : {Opened(), NewProjectReset(0.8, true)})
        for (const IniSection& section : written.Sections())
            for (const IniEntry& entry : section.entries) {
                if (entry.key == "PROGRAM_NAME")
                    continue;  // without it the file is a companion file, not a project
                IniDocument blanked = written;
                blanked.Set(section.name, entry.key, "");
                const std::string file = WriteIni(blanked).bytes;
                const Project opened = ReadProject(file, over, '.').project;
                EXPECT_FALSE(IsModified(opened, {}, file, over, '.')) << entry.key;
                ++keys;
            }
    EXPECT_GE(keys, 2 * 90);  // each key written, over each of the two projects

    // A value the user clears is still a change, and so is one typed over an empty value.
    Project cleared = full;
    cleared.layers[0].Gm.reset();
    const std::string saved = WriteProject(full, {}, '.').bytes;
    EXPECT_TRUE(IsModified(cleared, {}, saved, Opened(), '.'));
    IniDocument noGm = written;
    noGm.Set("GROUND", "LAYER1_FAC_Q_T", "");
    const std::string noGmFile = WriteIni(noGm).bytes;
    Project typed = ReadProject(noGmFile, Opened(), '.').project;
    ASSERT_EQ(typed.layers[0].Gm, 0.9);
    typed.layers[0].Gm = 1.0;
    EXPECT_TRUE(IsModified(typed, {}, noGmFile, Opened(), '.'));
}

TEST(ModifiedCheck, IgnoresKeysOnlyTheSavedFileHoldsSuchAsResultRows) {
    Project p = testing::FullProject('.');
    OutputRow row;
    row.Z = 4.0;
    const std::vector<OutputRow> rows = {row};
    const std::string savedWithResults = WriteProject(p, rows, '.').bytes;
    EXPECT_FALSE(
        IsModified(p, {}, savedWithResults, Opened(), '.'));  // results empty after opening
    EXPECT_TRUE(IsModified(p, rows, WriteProject(p, {}, '.').bytes, Opened(), '.'));
}

TEST(ModifiedCheck, CountsAProjectThatCannotBeWrittenOrALostFileAsModified) {
    Project p = NewProjectAtStartup(0.9, false);
    const std::string saved = WriteProject(p, {}, '.').bytes;
    p.groundLevel = "1..2";
    EXPECT_TRUE(IsModified(p, {}, saved, Opened(), '.'));
    EXPECT_TRUE(IsModified(NewProjectAtStartup(0.9, false), {}, "", Opened(), '.'));
}

TEST(ModifiedCheck, ComparesCharactersMissingFromTheCodePageAsTheFileHoldsThem) {
    Project p = NewProjectAtStartup(0.9, false);
    p.fileTitle = "Pal Ø 0.5";
    EXPECT_FALSE(IsModified(p, {}, WriteProject(p, {}, '.').bytes, Opened(), '.'));
}

TEST(ModifiedCheck, WithoutACurrentFileLeavesTheFlagAsItWas) {
    EXPECT_EQ(CheckModified({}, NewProjectAtStartup(0.9, false), {}, Opened(), '.'), std::nullopt);
    TempFolder dir;
    const Project p = NewProjectAtStartup(0.9, false);
    SaveProjectFile(dir / "a.pal", p, {}, '.');
    EXPECT_EQ(CheckModified(dir / "a.pal", p, {}, Opened(), '.'), false);
    EXPECT_EQ(CheckModified(dir / "gone.pal", p, {}, Opened(), '.'), true);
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
                      "Plik „" + (dir / name).string() +
                          "” jest tylko do odczytu i nie został zastąpiony. Zapisz pod inną "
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
        EXPECT_NE(m.find("rzędna spodu zwieńczenia pala („abc”"), std::string::npos) << m;
        EXPECT_NE(e.detail().find("PILE_HEAD_Z: „abc”"), std::string::npos) << e.detail();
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
