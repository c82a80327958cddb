/*
 * Tests the settings file: where it is placed, how each value reads with its default and range,
 * and how writes keep the other keys. They also check how a system-wide file supplies defaults
 * beneath the user's own, and how an unreadable file is refused for writing and set aside. Each
 * test works in its own TempFolder. A const SettingsFile still writes to disk at once, and later
 * reads on the same object see those writes, so one object serves a whole sequence of writes and
 * checks.
 */
#include "files/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>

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

// SettingsPath checks the disk itself. With no Source folder the file goes elsewhere; once the
// folder exists and is writable, it is chosen.
TEST(SettingsLocation, AsksTheDiskWhetherTheSourceFolderIsWritable) {
    TempFolder dir;
    EXPECT_NE(SettingsPath(dir.path()).parent_path(), dir / "Source");
    fs::create_directory(dir / "Source");
    EXPECT_EQ(SettingsPath(dir.path()), dir / "Source" / "setup.ini");
}

// Every reader falls back to its default for a missing file. The check at the end shows that
// reading neither creates the file nor its folders.
TEST(Settings, AMissingFileGivesEveryDefault) {
    TempFolder dir;
    const SettingsFile f(dir / "Source" / "setup.ini");
    EXPECT_EQ(ReadPrecision(f, settings::kStartupPrecision), 2);
    EXPECT_EQ(ReadDefaultMaterialFactor(f, ','), 0.9);
    // A fresh install checks the standard's conditions.
    EXPECT_TRUE(f.ReadFlag(settings::kAnalysis));
    EXPECT_EQ(ReadResultsEncoding(f), TextEncoding::Windows1250);
    // A fresh install ticks the text part, its sections and the charts page, whether the
    // print window or the settings window asks.
    EXPECT_EQ(ReadPrintDefaults(f), (std::array<bool, 5>{true, true, false, false, true}));
    // Each print flag read alone agrees with ReadPrintDefaults, so both windows start from the
    // same ticks.
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(f.ReadFlag(settings::kPrint[i]), ReadPrintDefaults(f)[i]) << i;
    EXPECT_EQ(f.ReadString(settings::kSection, settings::kDate), "");
    EXPECT_EQ(f.ReadString(settings::kSection, settings::kDir), "");
    EXPECT_EQ(ReadNewestVersion(f), "3.0");
    EXPECT_EQ(f.ReadString(settings::kSection, settings::kLink, settings::kDefaultInstallerLink),
              settings::kDefaultInstallerLink);
    EXPECT_TRUE(dir.Files().empty());  // reading creates nothing
}

// The write creates the missing folders and ends lines with CRLF. PRECISION written twice keeps
// its first place and takes the last value, and a new section is appended after the others. The
// non-ASCII folder name is stored as other bytes than its UTF-8 source and reads back unchanged.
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

// PRINT_1=tak reads as unset, since only 1 sets a flag. FAC_Q_T written with a dot still reads
// under the ',' separator.
TEST(Settings, ReadsTheStartUpValuesAndThePrintDefaultsTogether) {
    TempFolder dir;
    testing::WriteText(dir / "setup.ini",
                       "[USTAWIENIA]\r\nDATE=12.12.2026\r\nPRECISION=1\r\nFAC_Q_T=1.10\r\n"
                       "ANALYSIS=1\r\nMAIL=biuro@example.pl\r\nFIRST=1\r\nPRINT_1=tak\r\n"
                       "PRINT_2=1\r\nPRINT_5=1\r\n");
    const SettingsFile f(dir / "setup.ini");
    EXPECT_EQ(f.ReadString(settings::kSection, settings::kDate), "12.12.2026");
    EXPECT_EQ(ReadPrecision(f, settings::kStartupPrecision), 1);
    EXPECT_DOUBLE_EQ(ReadDefaultMaterialFactor(f, ','), 1.1);
    EXPECT_TRUE(f.ReadFlag(settings::kAnalysis));
    EXPECT_EQ(f.ReadString(settings::kSection, settings::kMail), "biuro@example.pl");
    EXPECT_TRUE(f.ReadFlag(settings::kFirst));
    EXPECT_EQ(ReadPrintDefaults(f), (std::array<bool, 5>{false, true, false, false, true}));
}

// Versions compare as numbers, and a comma counts as the decimal point. An empty or non-numeric
// value never offers an update.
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

// Each file is rewritten with LF-only endings, which also read. A leading space is ignored, but
// "2" and "tak" leave the flag unset.
TEST(Settings, AFlagIsSetOnlyWhenItEqualsOne) {
    TempFolder dir;
    const std::pair<const char*, bool> cases[] = {{"1", true}, {"0", false},   {"2", false},
                                                  {"", false}, {"tak", false}, {" 1", true}};
    for (auto [value, set] : cases) {
        for (const char* key : {settings::kExport, settings::kAnalysis}) {
            testing::WriteText(dir / "setup.ini",
                               std::string("[USTAWIENIA]\n") + key + "=" + value + "\n");
            EXPECT_EQ(SettingsFile(dir / "setup.ini").ReadFlag(key), set) << key << value;
        }
    }
}

// The empty second argument names no system-wide file. Either spelling of UTF-8 selects it in any
// case, and every other value falls to Windows-1250. The writer always stores the "utf-8"
// spelling.
TEST(Settings, TheResultsEncodingIsWindows1250UnlessUtf8IsChosen) {
    TempFolder dir;
    const SettingsFile f(dir / "setup.ini", {});
    const std::pair<const char*, TextEncoding> cases[] = {
        {"utf-8", TextEncoding::Utf8},
        {"UTF8", TextEncoding::Utf8},
        {"windows-1250", TextEncoding::Windows1250},
        {"latin2", TextEncoding::Windows1250},
        {"", TextEncoding::Windows1250}};
    for (auto [value, encoding] : cases) {
        f.WriteString(settings::kSection, settings::kTxtEncoding, value);
        EXPECT_EQ(ReadResultsEncoding(f), encoding) << value;
    }
    WriteResultsEncoding(f, TextEncoding::Utf8);
    EXPECT_EQ(f.ReadString(settings::kSection, settings::kTxtEncoding), "utf-8");
}

// The administrator's file gives what the user's own lacks, and is never written.
TEST(Settings, TheSystemWideFileGivesTheDefaultsUnderTheUsersOwn) {
    // The system file fills the keys the user's file lacks; writes go to the user's file only,
    // which then holds just the keys written.
    TempFolder dir;
    const std::string system =
        "[USTAWIENIA]\r\nVERSION_URL=https://molvik.example/v.txt\r\nRIGMONT=/opt/rigmont\r\n"
        "PRECISION=1\r\nANALYSIS=0\r\n[WSPOLCZYNNIKI]\r\nSp_SP_MIEK=0.80\r\n";
    testing::WriteText(dir / "system.ini", system);
    const SettingsFile f(dir / "user" / "setup.ini", dir / "system.ini");
    EXPECT_EQ(f.ReadString(settings::kSection, settings::kVersionUrl),
              "https://molvik.example/v.txt");
    EXPECT_EQ(ReadPrecision(f, settings::kStartupPrecision), 1);
    EXPECT_FALSE(f.ReadFlag(settings::kAnalysis));
    EXPECT_EQ(f.ReadString(settings::kCoefficientSection, "Sp_SP_MIEK"), "0.80");

    f.WriteInteger(settings::kSection, settings::kPrecision, 2);
    f.WriteString(settings::kSection, settings::kRigmont, "");
    EXPECT_EQ(ReadPrecision(f, settings::kStartupPrecision), 2);
    // The "-" fallback is not returned, so an empty user value counts as present and hides the
    // system file's value.
    EXPECT_EQ(f.ReadString(settings::kSection, settings::kRigmont, "-"), "");  // the user's own
    EXPECT_EQ(f.ReadString(settings::kSection, settings::kVersionUrl),
              "https://molvik.example/v.txt");
    EXPECT_EQ(ReadFileBytes(dir / "system.ini"), system);
    EXPECT_EQ(ReadFileBytes(f.path()), "[USTAWIENIA]\r\nPRECISION=2\r\nRIGMONT=\r\n");

    // A missing or unreadable system-wide file has no keys.
    testing::WriteText(dir / "system.ini", "[USTAWIENIA]\r\nMAIL=" + std::string(70000, 'x'));
    // A 70000-byte line makes the system file unreadable, so its keys vanish. A missing system
    // file likewise leaves the built-in default for ANALYSIS.
    EXPECT_EQ(f.ReadString(settings::kSection, settings::kVersionUrl, "-"), "-");
    EXPECT_EQ(
        SettingsFile(dir / "user" / "setup.ini", dir / "brak.ini").ReadFlag(settings::kAnalysis),
        true);
}

// The variable is saved and restored so later tests see the environment unchanged. Unset gives the
// fixed path, and set but empty gives an empty path, meaning no system file. A one-argument
// SettingsFile takes this path as its system defaults.
TEST(Settings, TheSystemWideFileIsInEtcUnlessTheEnvironmentNamesAnother) {
    const char* before = std::getenv("TERVANA_SYSTEM_SETTINGS");
    const std::string saved = before ? before : "";
    ::unsetenv("TERVANA_SYSTEM_SETTINGS");
    EXPECT_EQ(SystemSettingsPath(), fs::path("/etc/tervana/setup.ini"));
    ::setenv("TERVANA_SYSTEM_SETTINGS", "/srv/tervana.ini", 1);
    EXPECT_EQ(SystemSettingsPath(), fs::path("/srv/tervana.ini"));
    EXPECT_EQ(SettingsFile("/x/setup.ini").systemDefaults(), fs::path("/srv/tervana.ini"));
    ::setenv("TERVANA_SYSTEM_SETTINGS", "", 1);
    EXPECT_EQ(SystemSettingsPath(), fs::path());
    if (before)
        ::setenv("TERVANA_SYSTEM_SETTINGS", saved.c_str(), 1);
    else
        ::unsetenv("TERVANA_SYSTEM_SETTINGS");
}

// A file the program cannot read is never written over with only the key being written: the
// write is refused, and at start-up the file is set aside under a name of its own.
TEST(Settings, AFileThatCannotBeReadIsKeptAsideNotWrittenOver) {
    TempFolder dir;
    const std::string damaged =
        "[USTAWIENIA]\r\nPRECISION=1\r\nMAIL=" + std::string(kMaxLineBytes + 1, 'x') +
        "\r\nVERSION_URL=u\r\n";
    testing::WriteText(dir / "setup.ini", damaged);
    const SettingsFile f(dir / "setup.ini", {});
    EXPECT_EQ(ReadPrecision(f, settings::kStartupPrecision), 2);  // read as defaults
    EXPECT_THROW(f.WriteString(settings::kSection, settings::kDate, "13.12.2026"), FileError);
    EXPECT_EQ(ReadFileBytes(f.path()), damaged);

    const std::string message = f.KeepUnreadableAside();
    EXPECT_NE(message.find("Nie można odczytać pliku ustawień „" + f.path().string() + "”."),
              std::string::npos)
        << message;
    EXPECT_NE(message.find("Wiersz 3"), std::string::npos) << message;
    EXPECT_NE(message.find("„" + f.path().string() + ".bak”"), std::string::npos) << message;
    EXPECT_EQ(ReadFileBytes(dir / "setup.ini.bak"), damaged);
    // Only the .bak remains, so the file was moved rather than copied.
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"setup.ini.bak"});
    // Told once: the file is gone, the next write makes a new one.
    EXPECT_EQ(f.KeepUnreadableAside(), "");
    f.WriteString(settings::kSection, settings::kDate, "13.12.2026");
    EXPECT_EQ(f.KeepUnreadableAside(), "");

    // A second damaged file does not replace the first one kept.
    testing::WriteText(dir / "setup.ini", damaged + "2");
    // An existing .bak is kept, and the next damaged file takes the suffix .1.
    EXPECT_NE(f.KeepUnreadableAside().find("setup.ini.bak.1"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(dir / "setup.ini.bak"), damaged);
    EXPECT_EQ(ReadFileBytes(dir / "setup.ini.bak.1"), damaged + "2");
}

// NOTE: a value that would make a line the reader refuses is not written, so that no write
// can leave a settings file the program cannot read back.
TEST(Settings, AValueTooLongToReadBackIsNotWritten) {
    // The value alone is kMaxLineBytes long, so with "DIR=" the line passes the limit. The write
    // throws, names the file and leaves its bytes as they were.
    TempFolder dir;
    const SettingsFile f(dir / "setup.ini", {});
    f.WriteInteger(settings::kSection, settings::kPrecision, 1);
    const std::string before = ReadFileBytes(f.path());
    try {
        f.WriteString(settings::kSection, settings::kDir, std::string(kMaxLineBytes, 'a'));
        FAIL();
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("setup.ini"), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadFileBytes(f.path()), before);
}

// Negative values become 0. Values above 2 and text that is not a number give 2, which here is
// both the upper bound and the default passed in. 999999999999 does not fit an int and also gives
// 2, and leading zeros still parse.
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

// The file's value parses with either separator, whatever sep is passed. Empty or non-numeric text
// gives 0.9.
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

// The dialog text is read with the given separator and stored with a dot and two decimals, so
// "1,1" becomes "1.10" and "0.875" rounds to "0.88". Empty text stores an empty but present key. A
// lone separator throws ConversionError and leaves the stored value unchanged.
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

// A folder at the file's path reads as the defaults, and a write then throws a FileError naming
// the file.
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

// The command line writes no settings and keeps no file aside: it names each file it cannot
// read, the user's and the system-wide one, and a missing file is no fault.
TEST(Settings, NamesEachFileThatExistsButCannotBeRead) {
    TempFolder dir;
    fs::create_directory(dir / "setup.ini");
    testing::WriteText(dir / "system.ini",
                       "[USTAWIENIA]\r\nMAIL=" + std::string(kMaxLineBytes + 1, 'x') + "\r\n");
    const auto warnings = SettingsFile(dir / "setup.ini", dir / "system.ini").UnreadableWarnings();
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0], "Uwaga: przyjęto ustawienia domyślne. Nie można odczytać pliku „" +
                               (dir / "setup.ini").string() + "” (w tym miejscu jest folder).");
    EXPECT_NE(
        warnings[1].find("pliku ustawień \"" + (dir / "system.ini").string() + "\". Wiersz 2"),
        std::string::npos)
        << warnings[1];
    testing::WriteText(dir / "dobry.ini", "[USTAWIENIA]\r\nPRECISION=1\r\n");
    EXPECT_TRUE(SettingsFile(dir / "dobry.ini", dir / "brak.ini").UnreadableWarnings().empty());
    EXPECT_TRUE(SettingsFile(dir / "brak.ini", {}).UnreadableWarnings().empty());
}

}  // namespace
}  // namespace tervana
