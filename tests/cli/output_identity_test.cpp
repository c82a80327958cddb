// No command writes over a file it reads or writes two outputs into one file: every output is
// compared, by the file its name stands for, with every input and every other output, and a
// match is refused with exit code 2 before anything is written.
#include <gtest/gtest.h>

#include <algorithm>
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

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A folder holding a project (victim.pal), a batch folder (d) with two projects, a link to the
// project and a project named like a text file; the commands run in it.
class OutputIdentity : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path examples = TERVANA_EXAMPLES_DIR;
        fs::copy_file(examples / "pal-prefabrykowany-40.pal", dir_ / "victim.pal");
        fs::create_directory(dir_ / "d");
        fs::copy_file(examples / "grupa-cfa-torf.pal", dir_ / "d/x.pal");
        fs::copy_file(examples / "pal-wiercony-namul.pal", dir_ / "d/y.pal");
        fs::create_symlink("victim.pal", dir_ / "link.pal");
        fs::copy_file(examples / "pal-prefabrykowany-40.pal", dir_ / "dane.txt");
        before_ = Files();
    }
    ShellRun Run(const std::string& arguments) const {
        return tervana::testing::RunShell(
            "cd '" + dir_.path().string() +
            "' && env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME='" + settings_.path().string() +
            "' " + TERVANA_CLI_PATH + " " + arguments);
    }
    std::vector<std::pair<std::string, std::string>> Files() const {
        std::vector<std::pair<std::string, std::string>> files;
        for (const auto& e : fs::recursive_directory_iterator(dir_.path()))
            if (!e.is_directory())
                files.emplace_back(
                    fs::relative(e.path(), dir_.path()).string(),
                    e.is_symlink() ? "->" + fs::read_symlink(e.path()).string() : Read(e.path()));
        std::sort(files.begin(), files.end());
        return files;
    }

    TempFolder dir_, settings_;
    std::vector<std::pair<std::string, std::string>> before_;
};

TEST_F(OutputIdentity, AnOutputNamedAfterAnInputOrAnotherOutputIsRefusedBeforeAnyWrite) {
    const struct {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"variants victim.pal --diameters 0.4 --csv victim.pal",
         "Plik wynikowy \"victim.pal\" jest tym samym plikiem co plik wejściowy \"victim.pal\"."},
        {"summary victim.pal --csv victim.pal", "plik wejściowy \"victim.pal\""},
        {"summary d --csv d/x.pal",
         "Plik wynikowy \"d/x.pal\" jest tym samym plikiem co plik wejściowy \"d/x.pal\"."},
        {"summary d --csv ./d/../d/y.pal", "plik wejściowy \"d/y.pal\""},
        {"resave victim.pal ./victim.pal", "plik wejściowy \"victim.pal\""},
        {"calc victim.pal --cad link.pal", "Plik wynikowy \"link.pal\""},
        {"calc link.pal --sheet-text victim.pal", "plik wejściowy \"link.pal\""},
        {"calc dane.txt --xlsx d/a.xlsx --txt dane", "plik wejściowy \"dane.txt\""},
        {"calc victim.pal --xlsx victim.pal", "plik wejściowy"},
        {"calc victim.pal --xlsx-detailed victim.pal", "plik wejściowy"},
        {"calc victim.pal --pdf victim.pal", "plik wejściowy"},
        {"calc victim.pal --sheet victim.pal", "plik wejściowy"},
        // Two outputs, one file.
        {"calc victim.pal --pdf a --sheet a", "Pliki wynikowe \"a\" i \"a\" są tym samym plikiem."},
        {"calc victim.pal --cad b --sheet-text b", "Pliki wynikowe \"b\" i \"b\""},
        {"calc victim.pal --xlsx c --xlsx-detailed ./c", "Pliki wynikowe \"c\" i \"./c\""},
        // The text file is written with ".txt" added to its name.
        {"calc victim.pal --txt w --cad w.txt", "Pliki wynikowe \"w.txt\" i \"w.txt\""},
        {"summary d --csv s --xlsx s --pdf s", "Pliki wynikowe \"s\" i \"s\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ShellRun r = Run(c.arguments);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("Nie zapisano żadnego pliku"), std::string::npos) << r.err;
        EXPECT_EQ(Files(), before_);
    }
    // Outputs of their own are written as before.
    const ShellRun ok = Run("calc victim.pal --txt w --cad w.scr --sheet-text w-arkusz.txt");
    EXPECT_EQ(ok.status, 0) << ok.err;
    EXPECT_TRUE(fs::exists(dir_ / "w.txt") && fs::exists(dir_ / "w.scr"));
}

}  // namespace
