#include "files/settings.h"

#include <gtest/gtest.h>

#include "engine/numbers.h"
#include "files/disk.h"
#include "files/file_error.h"
#include "tests/files/temp_folder.h"

namespace tervana {
namespace {

using testing::TempFolder;
namespace fs = std::filesystem;

TEST(SettingsLocation, UsesTheProgramFolderWhenWritableElseTheUsersConfiguration) {
    struct Case {
        bool writable;
        const char *xdg, *home, *expected;
    } cases[] = {
        {true, "/x", "/home/jan", "/opt/tervana/Source/setup.ini"},
        {false, "/home/jan/.cfg", "/home/jan", "/home/jan/.cfg/tervana/setup.ini"},
        {false, nullptr, "/home/jan", "/home/jan/.config/tervana/setup.ini"},
        {false, "", "/home/jan", "/home/jan/.config/tervana/setup.ini"},
        {false, "relative/dir", "/home/jan", "/home/jan/.config/tervana/setup.ini"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseSettingsPath("/opt/tervana", c.writable, c.xdg, c.home),
                  fs::path(c.expected));
}

TEST(SettingsLocation, AsksTheDiskWhetherTheSourceFolderIsWritable) {
    TempFolder dir;
    EXPECT_NE(SettingsPath(dir.path()).parent_path(), dir / "Source");
    fs::create_directory(dir / "Source");
    EXPECT_EQ(SettingsPath(dir.path()), dir / "Source" / "setup.ini");
}

TEST(Settings, AMissingFileGivesEveryDefault) {
    TempFolder dir;
    const SettingsFile f(dir / "Source" / "setup.ini");
    EXPECT_EQ(ReadPrecision(f, settings::kStartupPrecision), 2);
    EXPECT_EQ(ReadPrecision(f, settings::kDialogPrecision), 0);
    EXPECT_EQ(ReadDefaultMaterialFactor(f, ','), 0.9);
    EXPECT_FALSE(f.ReadFlag(settings::kAnalysis));
    for (const char* key : settings::kPrint)
        EXPECT_FALSE(f.ReadFlag(key));
    // A fresh install ticks the text part, its sections and the charts page.
    EXPECT_EQ(ReadPrintDefaults(f), (std::array<bool, 5>{true, true, false, false, true}));
    EXPECT_EQ(f.ReadString(settings::kSection, settings::kDate), "");
    EXPECT_EQ(f.ReadString(settings::kSection, settings::kDir), "");
    EXPECT_EQ(ReadNewestVersion(f), "3.0");
    EXPECT_EQ(f.ReadString(settings::kSection, settings::kLink, settings::kDefaultInstallerLink),
              settings::kDefaultInstallerLink);
    EXPECT_TRUE(dir.Files().empty());  // reading creates nothing
}

TEST(Settings, WritesAtOnceKeepingTheOtherKeysAndCreatingTheFolder) {
    TempFolder dir;
    const SettingsFile f(dir / "cfg" / "tervana" / "setup.ini");
    f.WriteInteger(settings::kSection, settings::kPrecision, 1);
    f.WriteFlag(settings::kAnalysis, true);
    f.WriteString(settings::kSection, settings::kDir, "/home/jan/Projekty łąka");
    f.WriteString(settings::kCoefficientSection, "Sp_SP_MIEK", "0.90");
    f.WriteInteger(settings::kSection, settings::kPrecision, 0);
    EXPECT_EQ(ReadFileBytes(f.path()),
              "[USTAWIENIA]\r\nPRECISION=0\r\nANALYSIS=1\r\nDIR=/home/jan/Projekty \xB3\xB9ka\r\n"
              "[WSPOLCZYNNIKI]\r\nSp_SP_MIEK=0.90\r\n");
    EXPECT_TRUE(f.ReadFlag(settings::kAnalysis));
    EXPECT_EQ(f.ReadString(settings::kSection, settings::kDir), "/home/jan/Projekty łąka");
}

TEST(Settings, ReadsTheStartUpValuesAndThePrintDefaultsTogether) {
    TempFolder dir;
    testing::WriteText(dir / "setup.ini",
                       "[USTAWIENIA]\r\nDATE=12.12.2026\r\nPRECISION=1\r\nFAC_Q_T=1.10\r\n"
                       "ANALYSIS=1\r\nMAIL=biuro@example.pl\r\nFIRST=1\r\nPRINT_1=tak\r\n"
                       "PRINT_2=1\r\nPRINT_5=1\r\n");
    const SettingsFile f(dir / "setup.ini");
    const StartupSettings s = ReadStartupSettings(f, ',');
    EXPECT_EQ(s.date, "12.12.2026");
    EXPECT_EQ(s.precision, 1);
    EXPECT_DOUBLE_EQ(s.defaultMaterialFactor, 1.1);
    EXPECT_TRUE(s.analysis);
    EXPECT_EQ(s.mail, "biuro@example.pl");
    EXPECT_TRUE(s.first);
    EXPECT_EQ(ReadPrintDefaults(f), (std::array<bool, 5>{false, true, false, false, true}));
    StoreOpenFolder(f, "/home/jan/projekty/hala.pal");
    EXPECT_EQ(f.ReadString(settings::kSection, settings::kDir), "/home/jan/projekty");
    EXPECT_EQ(f.ReadString(settings::kSection, settings::kMail), "biuro@example.pl");
}

TEST(Settings, OffersANewVersionOnlyWhenVIsAboveTheProgramsOwn) {
    TempFolder dir;
    const SettingsFile f(dir / "setup.ini");
    EXPECT_FALSE(NewerVersionAvailable(f));  // missing: the program's own version
    const std::pair<const char*, bool> cases[] = {{"3.0", false}, {"3.1", true}, {"3,1", true},
                                                  {"2.9", false}, {"", false},   {"x", false}};
    for (auto [v, newer] : cases) {
        f.WriteString(settings::kSection, settings::kVersion, v);
        EXPECT_EQ(NewerVersionAvailable(f), newer) << v;
    }
}

TEST(Settings, AFlagIsSetOnlyWhenItEqualsOne) {
    TempFolder dir;
    const std::pair<const char*, bool> cases[] = {{"1", true}, {"0", false},   {"2", false},
                                                  {"", false}, {"tak", false}, {" 1", true}};
    for (auto [value, set] : cases) {
        testing::WriteText(dir / "setup.ini", std::string("[USTAWIENIA]\nEXPORT=") + value + "\n");
        EXPECT_EQ(SettingsFile(dir / "setup.ini").ReadFlag(settings::kExport), set) << value;
    }
}

TEST(Settings, KeepsThePrecisionWithinTheDialogsRange) {
    TempFolder dir;
    const std::pair<const char*, int> cases[] = {
        {"1", 1},
        {"2", 2},
        {"0", 0},
        {"7", 2},
        {"-3", 0},
        {"999999999999", 2},
        {"x", 2},
        // Longer than a short string's own buffer, so a read after the file's document is
        // freed touches freed heap (the address sanitizer build reports it).
        {"000000000000000000000000000000001", 1}};
    for (auto [value, precision] : cases) {
        testing::WriteText(dir / "setup.ini", std::string("[USTAWIENIA]\nPRECISION=") + value);
        EXPECT_EQ(ReadPrecision(SettingsFile(dir / "setup.ini"), 2), precision) << value;
    }
}

TEST(Settings, ReadsTheMaterialFactorWithEitherSeparatorAndFallsBackWhenItIsEmpty) {
    TempFolder dir;
    const SettingsFile f(dir / "setup.ini");
    const std::pair<const char*, double> cases[] = {
        {"1.10", 1.1}, {"1,1", 1.1}, {"", 0.9}, {"abc", 0.9}};
    for (auto [value, factor] : cases) {
        f.WriteString(settings::kSection, settings::kFacQT, value);
        for (char sep : {'.', ','})
            EXPECT_DOUBLE_EQ(ReadDefaultMaterialFactor(f, sep), factor) << value << sep;
    }
}

TEST(Settings, WritesTheMaterialFactorAsTheDialogSavesIt) {
    TempFolder dir;
    const SettingsFile f(dir / "setup.ini");
    WriteDefaultMaterialFactor(f, "1,1", ',');
    EXPECT_EQ(f.ReadString(settings::kSection, settings::kFacQT), "1.10");
    WriteDefaultMaterialFactor(f, "0.875", '.');
    EXPECT_EQ(f.ReadString(settings::kSection, settings::kFacQT), "0.88");
    WriteDefaultMaterialFactor(f, "", ',');
    EXPECT_EQ(f.ReadString(settings::kSection, settings::kFacQT, "missing"), "");
    EXPECT_THROW(WriteDefaultMaterialFactor(f, ",", ','), ConversionError);
    EXPECT_EQ(f.ReadString(settings::kSection, settings::kFacQT, "missing"), "");
}

TEST(Settings, AnUnreadableFileReadsAsDefaultsAndAFailedWriteNamesTheFile) {
    TempFolder dir;
    fs::create_directory(dir / "setup.ini");  // a folder where the file should be
    const SettingsFile f(dir / "setup.ini");
    EXPECT_EQ(ReadPrecision(f, 2), 2);
    try {
        f.WriteFlag(settings::kFirst, false);
        FAIL();
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("setup.ini"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace tervana
