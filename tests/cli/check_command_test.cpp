/*
 * Tests the command-line checker by running the built executable through a shell and comparing its
 * standard output, standard error and exit status. The expected message lists are built in-process
 * from the same bytes, using the project reader and the pre-calculation check, so the program's
 * output must match the library's. Each test writes its input to a temporary file named after the
 * process id. The inputs are the bundled examples, a fresh project, edited example projects,
 * out-of-range values, a companion import file, files that cannot be read or are refused by
 * several commands, and wrong arguments.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/messages.h"
#include "engine/normative.h"
#include "engine/validation.h"
#include "files/disk.h"
#include "files/project_reader.h"
#include "files/project_writer.h"

namespace tervana {
#include "tests/cli/cli_runner.h"

namespace {

namespace fs = std::filesystem;

using Outcome = tervana::testing::ShellRun;

// Runs tervana-cli with the arguments, keeping its standard output and error apart.
Outcome RunCheck(const std::string& arguments) {
    return tervana::testing::RunShell(std::string(TERVANA_CLI_PATH) + " " + arguments);
}

// Wraps the path in single quotes so that a path with spaces reaches the shell as one argument.
std::string Quoted(const fs::path& p) {
    return "'" + p.string() + "'";
}

// Only files ending in .pal are kept. Directory iteration order is unspecified, so whichever file
// comes first here depends on the filesystem.
std::vector<fs::path> Examples() {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(TERVANA_EXAMPLES_DIR))
        if (e.path().extension() == ".pal")
            files.push_back(e.path());
    return files;
}

// A temporary file removed at the end of the test.
class TempFile {
public:
    explicit TempFile(const std::string& name, const std::string& bytes = "")
        : path_(fs::temp_directory_path() / (std::to_string(::getpid()) + "-" + name)) {
        if (!bytes.empty())
            std::ofstream(path_, std::ios::binary) << bytes;
    }
    ~TempFile() {
        // This is the non-throwing overload, so the destructor stays quiet when the file was never
        // created.
        std::error_code ec;
        fs::remove(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// What the calculation button would list for the project of a file.
std::string ExpectedMessages(const std::string& bytes, char sep) {
    // The bytes are read on top of a new startup project. Each message ends in a newline, and an
    // empty list gives "OK\n", the program's success output.
    Project p = ReadProject(bytes, NewProjectAtStartup(0.9, false), sep).project;
    const std::vector<std::string> messages = MessageTexts(CheckBeforeCalculation(p, sep));
    std::string text;
    for (const auto& m : messages)
        text += m + "\n";
    return messages.empty() ? "OK\n" : text;
}

TEST(CheckCommand, AcceptsEveryExampleWithEitherSeparator) {
    for (const fs::path& file : Examples())
        for (const char* sep : {".", ","}) {
            const Outcome o = RunCheck("check " + Quoted(file) + " --decimal-separator " + sep);
            EXPECT_EQ(o.status, 0) << file << o.out << o.err;
            EXPECT_EQ(o.out, "OK\n") << file;
        }
}

TEST(CheckCommand, ListsEveryMessageOfAFreshProjectOnePerLine) {
    // A fresh project leaves many fields unset, so the check must refuse it with status 2.
    const std::string bytes = WriteProject(NewProjectAtStartup(0.9, false), {}, '.').bytes;
    const TempFile file("nowy.pal", bytes);
    const Outcome o = RunCheck("check " + Quoted(file.path()));
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, ExpectedMessages(bytes, '.'));
    // The whole list at once, from the layer's name to the calculation range.
    EXPECT_EQ(o.out.rfind("Warstwa gruntu nr 1: określ nazwę gruntu.\n", 0), 0u) << o.out;
    EXPECT_NE(o.out.find("Określ zakres obliczeń nośności pala.\n"), std::string::npos);
}

TEST(CheckCommand, ListsTheValidationMessagesOfACompleteProject) {
    ASSERT_FALSE(Examples().empty());
    std::string bytes = ReadFileBytes(Examples().front());
    // Take away the chosen support and the head level: the profile stays complete.
    for (const char* key : {"PILE_NO_IN_FOUNDATION=", "PILE_HEAD_Z="}) {
        // The erase runs from just after '=' up to the next '\r' (the files use CRLF line
        // endings), leaving the key with an empty value.
        const std::size_t at = bytes.find(key) + std::string(key).size();
        bytes.erase(at, bytes.find('\r', at) - at);
    }
    const TempFile file("niepelny.pal", bytes);
    for (char sep : {'.', ','}) {
        const Outcome o = RunCheck("check " + Quoted(file.path()) + " --decimal-separator " + sep);
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.out, ExpectedMessages(bytes, sep));
        // Two values were removed, so at least two message lines are expected.
        EXPECT_GE(std::count(o.out.begin(), o.out.end(), '\n'), 2);
    }
}

// These values passed the check, and the charts of their forces then took minutes and
// gigabytes: each is refused now, with the layer or the field it stands in.
TEST(CheckCommand, RefusesValuesBeyondPhysicalSense) {
    std::string bytes = ReadFileBytes(fs::path(TERVANA_EXAMPLES_DIR) / "pal-prefabrykowany-40.pal");
    const auto set = [&](const std::string& key, const std::string& value) {
        // A leading "\n" and a trailing "=" make the key match only a whole key at line start.
        // This way "LAYER2_Q" does not hit "LAYER2_Q_USER".
        const std::size_t at = bytes.find("\n" + key + "=");
        ASSERT_NE(at, std::string::npos) << key;
        // The offset skips the newline, the key and the '=' sign, landing on the first character
        // of the value.
        const std::size_t from = at + key.size() + 2;
        bytes.replace(from, bytes.find('\r', from) - from, value);
    };
    set("LAYER1_FAC_Q_T", "9223372036854775808");
    set("LAYER2_Q", "99999999999");
    set("LAYER2_Q_USER", "1");
    set("PILE_DIAMETER", "9999.99");
    const TempFile file("absurdalny.pal", bytes);
    // With ',' as the separator, the offending values and the range limits are printed with a
    // decimal comma.
    const Outcome o = RunCheck("check " + Quoted(file.path()) + " --decimal-separator ,");
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out,
              "Błędna wartość współczynnika materiałowego γm warstwy gruntu nr 1 "
              "(9223372036854775808,00). Wartość musi leżeć w przedziale od 0,1 do 2.\n"
              "Błędna wartość jednostkowego oporu gruntu pod podstawą pala q warstwy gruntu nr 2 "
              "(99999999999,00). Wartość musi leżeć w przedziale od 0 do 100000 kPa.\n"
              "Błędna wartość średnicy pala/długości boku pala (9999,99). Wartość bezwzględna "
              "nie może przekraczać 10 m.\n");
}

TEST(CheckCommand, ImportsACompanionFileWithoutProgramName) {
    // Lines end in "\n" and there is no program-name line; the check must still import this file.
    const TempFile file("dane.rgm",
                        "Import\n2\n1 8 3.00 0.50 17.50\n2 7 12.00 0.60 18.50 0.90\n1 0\n40\n"
                        "1.00\n0.10\n1 0\n1\n1 0\n1 0 0 0 1\n0 0 0\n0 0 0 0 0\n1\n");
    const Outcome o = RunCheck("check " + Quoted(file.path()));
    // Output is compared before status so that a failure shows the produced messages.
    EXPECT_EQ(o.out, ExpectedMessages(ReadFileBytes(file.path()), '.'));
    EXPECT_EQ(o.status, 0) << o.out;
}

TEST(CheckCommand, ReportsAFileItCannotReadOrUnderstandOnStandardError) {
    // A missing file gives status 1, an empty standard output and the path on standard error.
    const Outcome missing = RunCheck("check /nonexistent/brak.pal");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("/nonexistent/brak.pal"), std::string::npos) << missing.err;

    const TempFile bad("zly.pal",
                       "[MAIN]\r\nPROGRAM_NAME=tervana\r\n[GROUND]\r\nLAYER1_Z=2,5x\r\n");
    const Outcome o = RunCheck("check " + Quoted(bad.path()));
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err.find("LAYER1_Z: „2,5x”"), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("zly.pal"), std::string::npos) << o.err;
}

// One rule for every command: 1 for a file that cannot be read, 2 for one whose content is
// refused, and the message names the file either way. An empty or foreign file is said to be
// no project file.
TEST(FileCommands, ExitOneForAFileTheyCannotReadAndTwoForRefusedContent) {
    // (4 << 20) + 1 is 4194305 bytes, one byte over 4 MiB. It is expected to be refused as too
    // large with status 1.
    const TempFile large("duzy.pal", std::string((4u << 20) + 1, 'x'));
    const TempFile empty("pusty.pal");
    // The file is created explicitly because TempFile writes nothing for empty content.
    std::ofstream(empty.path()).flush();
    const TempFile garbage("smieci.pal", "\x89PNG\r\n\x1a\n\x01\x02");
    const TempFile badCount("liczba.pal",
                            "[MAIN]\r\nPROGRAM_NAME=tervana\r\n[GROUND]\r\n"
                            "LAYERS_NO=3.0\r\n");
    const TempFile out("wynik.pal");
    struct Case {
        std::string file;
        int status;
        const char* inMessage;
    };
    const Case cases[] = {
        {"/nonexistent/brak.pal", 1, "Nie można odczytać pliku"},
        {large.path().string(), 1, "zbyt duży"},
        {empty.path().string(), 2, "nie jest plikiem projektu"},
        {garbage.path().string(), 2, "nie jest plikiem projektu"},
        {badCount.path().string(), 2, "LAYERS_NO: „3.0”"},
    };
    // Each command is run against every case, and all of them must follow the same status and
    // message rule.
    for (const std::string command : {"check ", "calc ", "calc --json ", "resave "}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(command + c.file);
            std::string args = command + Quoted(c.file);
            if (command == "resave ")
                args += " " + Quoted(out.path());
            const Outcome o = RunCheck(args);
            EXPECT_EQ(o.status, c.status);
            EXPECT_EQ(o.out, "");
            EXPECT_NE(o.err.find(c.file), std::string::npos) << o.err;
            EXPECT_NE(o.err.find(c.inMessage), std::string::npos) << o.err;
            // No refused input may leave an output file behind. The check runs for every command,
            // so a file left by any resave would also fail the later iterations.
            EXPECT_FALSE(fs::exists(out.path()));
        }
    }
}

TEST(CheckCommand, RefusesWrongArguments) {
    EXPECT_NE(RunCheck("check").status, 0);
    EXPECT_NE(RunCheck("check a.pal b.pal").status, 0);
    // The separator must be '.' or ','; ';' is rejected.
    EXPECT_NE(RunCheck("check a.pal --decimal-separator ';'").status, 0);
}

}  // namespace
}  // namespace tervana
