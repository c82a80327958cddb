// The files `tervana-cli calc` writes: every option value and every target is checked before
// the first file is written, a failed write (a full disk) keeps the previous file and says
// why, and nothing but a regular file or a new name is ever replaced.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/cli/cli_runner.h"
#include "tests/files/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using tervana::testing::ShellRun;
using tervana::testing::TempFolder;

std::string Example(const std::string& name) {
    return "'" + (fs::path(TERVANA_EXAMPLES_DIR) / (name + ".pal")).string() + "'";
}

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The command in a folder of its own, with fresh settings and no display; `before` runs in
// the same shell first (a file-size limit). "@/" in the arguments stands for the folder.
class CalcOutputs : public ::testing::Test {
protected:
    ShellRun Calc(const std::string& project, std::string arguments,
                  const std::string& before = "") {
        for (std::size_t at; (at = arguments.find("@/")) != std::string::npos;)
            arguments.replace(at, 2, dir_.path().string() + "/");
        return tervana::testing::RunShell(
            before + "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME='" +
            settings_.path().string() + "' " + TERVANA_CLI_PATH + " calc " + Example(project) +
            " " + arguments);
    }
    fs::path In(const std::string& name) const { return dir_ / name; }
    void Old(const std::string& name, mode_t mode = 0644) {
        tervana::testing::WriteText(In(name), "poprzednia zawartość");
        fs::permissions(In(name), fs::perms(mode));
    }
    std::vector<std::string> Files() const { return dir_.Files(); }

    TempFolder dir_, settings_;
};

bool Has(const std::string& text, const std::string& piece) {
    return text.find(piece) != std::string::npos;
}

// A file-size limit (ulimit -f, in blocks of the shell) stands for a full disk: the command
// says why in its own words and exits with 1, and the previous file stays whole, with no
// temporary file beside it.
TEST_F(CalcOutputs, AFullDiskKeepsThePreviousFileAndSaysWhy) {
    const struct {
        const char* project;
        const char* option;
        const char* target;
    } cases[] = {
        {"grupa-cfa-torf", "--pdf", "wydruk.pdf"},
        {"pal-prefabrykowany-40", "--sheet", "arkusz.pdf"},
        {"grupa-cfa-torf", "--txt", "wyniki.txt"},
        {"pal-prefabrykowany-40", "--sheet-text", "arkusz.txt"},
        {"grupa-cfa-torf", "--xlsx-detailed", "szczegoly.xlsx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        Old(c.target);
        const ShellRun r =
            Calc(c.project, std::string(c.option) + " @/" + c.target, "ulimit -f 2; ");
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_TRUE(Has(r.err, "Nie można zapisać pliku „" + In(c.target).string() +
                                   "” (plik przekracza dopuszczalny rozmiar)"))
            << r.err;
        EXPECT_FALSE(Has(r.err, "QPainter")) << r.err;
        EXPECT_EQ(Read(In(c.target)), "poprzednia zawartość");
        EXPECT_EQ(Files(), std::vector<std::string>{c.target});
        fs::remove(In(c.target));
    }
}

// A refused value or target stops the command before it writes anything, whatever the order
// of the options; a read-only file is refused for every output as for the others.
TEST_F(CalcOutputs, EveryValueAndTargetIsCheckedBeforeAnyFileIsWritten) {
    const struct {
        const char* project;
        const char* arguments;
        int status;
        const char* message;
    } cases[] = {
        {"pal-prefabrykowany-40", "--txt @/a.txt --xlsx @/b.xlsx --pdf @/brak/c.pdf", 1,
         "brak/c.pdf” (folder nie istnieje)"},
        {"pal-prefabrykowany-40", "--txt @/a.txt --cad @/b.scr --sheet @/brak/c.pdf", 1,
         "brak/c.pdf” (folder nie istnieje)"},
        {"pal-prefabrykowany-40", "--txt @/a.txt --xlsx @/b.xlsx --pdf @/c.pdf --chart-length 99",
         2, "Błędna długość pala dla wydruku części graficznej."},
        {"pal-prefabrykowany-40", "--cad @/a.scr --pdf @/c.pdf --from 9 --to 3", 2,
         "Błędny przedział długości pala dla wydruku części tekstowej."},
        {"pal-prefabrykowany-40", "--txt @/a.txt --cad @/b.scr --sheet-text @/c.txt --length 99", 2,
         "nie jest wśród wyników obliczeń"},
        {"pal-prefabrykowany-40", "--cad @/a.scr --pdf @/c.pdf --parts posrednie-fz", 2,
         "Część wydruku posrednie-fz"},
        {"pal-prefabrykowany-40", "--xlsx @/a.xlsx --pdf @/c.pdf --parts tekst,posrednie-fz", 2,
         "Część wydruku posrednie-fz"},
        {"grupa-cfa-torf", "--txt @/a.txt --cad @/b.scr --pdf @/stary", 1, "tylko do odczytu"},
        {"grupa-cfa-torf", "--xlsx @/a.xlsx --sheet @/stary", 1, "tylko do odczytu"},
        {"grupa-cfa-torf", "--sheet-text @/stary --txt @/a.txt", 1, "tylko do odczytu"},
        {"grupa-cfa-torf", "--pdf @/a.pdf --xlsx-detailed @/stary", 1, "tylko do odczytu"},
    };
    Old("stary", 0444);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ShellRun r = Calc(c.project, c.arguments);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_TRUE(Has(r.err, c.message)) << r.err;
        EXPECT_FALSE(Has(r.err, "QPainter")) << r.err;
        EXPECT_EQ(Files(), std::vector<std::string>{"stary"});
        EXPECT_EQ(Read(In("stary")), "poprzednia zawartość");
    }
    // Written for a group, the substitute foundation's values are a part of their own.
    const ShellRun group = Calc("grupa-cfa-torf", "--pdf @/fz.pdf --parts posrednie-fz");
    EXPECT_EQ(group.status, 0) << group.err;
    EXPECT_TRUE(fs::exists(In("fz.pdf")));
}

// A link to a file not yet written is written through, as a link to an existing file is (it
// was replaced by a regular file); a name of 255 bytes is written (its temporary file's name
// once grew past the limit).
TEST_F(CalcOutputs, WritesThroughALinkToAMissingFileAndTakesTheLongestNames) {
    fs::create_directory(In("wyniki"));
    fs::create_symlink("wyniki/profil.scr", In("profil.scr"));
    const std::string longName = std::string(251, 'w') + ".txt";
    const ShellRun r =
        Calc("pal-prefabrykowany-40",
             "--cad @/profil.scr --sheet-text @/" + longName + " --txt @/" + std::string(247, 't'));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::is_symlink(In("profil.scr")));
    EXPECT_FALSE(Read(In("wyniki/profil.scr")).empty());
    EXPECT_FALSE(Read(In(longName)).empty());
    EXPECT_FALSE(Read(In(std::string(247, 't') + ".txt")).empty());
}

// "--txt" with a folder or a device is refused as every other output option refuses it, with
// no stray file made of the name with ".txt" added.
TEST_F(CalcOutputs, TheTextFileOptionRefusesAFolderOrADeviceBeforeAddingTxt) {
    fs::create_directory(In("folder"));
    struct Case {
        std::string target;
        const char* stray;  // the file the old behaviour made
    };
    const Case cases[] = {
        {In("folder").string(), "folder.txt"},
        {In("folder").string() + "/", "folder/.txt"},
        {"/dev/null", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const ShellRun r = Calc("grupa-cfa-torf", "--txt '" + c.target + "'");
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_TRUE(Has(r.err, "Nie można zapisać pliku „" + c.target + "”")) << r.err;
        if (c.stray)
            EXPECT_FALSE(fs::exists(In(c.stray)));
    }
    EXPECT_FALSE(fs::exists("/dev/null.txt"));
    EXPECT_EQ(Files(), std::vector<std::string>{"folder"});
}

// A named pipe in place of a target is neither replaced nor written into (which would wait
// for a reader); the message names it.
TEST_F(CalcOutputs, ANamedPipeIsNeverReplaced) {
    const char* options[] = {"--txt", "--cad",   "--xlsx",      "--xlsx-detailed",
                             "--pdf", "--sheet", "--sheet-text"};
    for (const char* option : options) {
        SCOPED_TRACE(option);
        const fs::path pipe = In("potok.txt");
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
        const ShellRun r = Calc("grupa-cfa-torf", std::string(option) + " '" + pipe.string() + "'");
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_TRUE(Has(r.err, "„" + pipe.string() + "” (w tym miejscu jest potok nazwany"))
            << r.err;
        EXPECT_TRUE(fs::is_fifo(pipe));
        EXPECT_EQ(Files(), std::vector<std::string>{"potok.txt"});
        fs::remove(pipe);
    }
    ASSERT_EQ(::mkfifo(In("potok.pal").c_str(), 0666), 0);
    const ShellRun resave = tervana::testing::RunShell(std::string(TERVANA_CLI_PATH) + " resave " +
                                                       Example("grupa-cfa-torf") + " '" +
                                                       In("potok.pal").string() + "'");
    EXPECT_EQ(resave.status, 1);
    EXPECT_TRUE(Has(resave.err, "potok.pal” (w tym miejscu jest potok nazwany")) << resave.err;
    EXPECT_TRUE(fs::is_fifo(In("potok.pal")));
}

}  // namespace

namespace {

// Ctrl+C or a kill in the middle of a command with several outputs, at staggered moments:
// the program ends by the signal as before, and leaves no hidden temporary file beside the
// outputs; what it wrote is whole, what it did not write is absent.
TEST_F(CalcOutputs, AnInterruptLeavesNoTemporaryFileBesideTheOutputs) {
    const char* signals[] = {"INT", "TERM"};
    for (int run = 0; run < 16; ++run) {
        const std::string after = std::to_string(0.02 + 0.04 * (run / 2)) + "s";
        const ShellRun r = Calc("grupa-cfa-torf",
                                "--txt @/w.txt --xlsx @/w.xlsx --xlsx-detailed @/s.xlsx "
                                "--cad @/p.scr --pdf @/w.pdf --sheet @/a.pdf --sheet-text @/a.txt",
                                std::string("timeout -s ") + signals[run % 2] + " " + after + " ");
        for (const std::string& name : Files())
            EXPECT_NE(name.front(), '.') << name << " after " << after << ", exit " << r.status;
        for (const std::string& name : Files())
            fs::remove(In(name));
    }
}

}  // namespace
