// The outputs of one command are files of their own: no name of an output, however it is
// spelt, stands for an input or for another output.
#include "files/output_identity.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/files/temp_folder.h"

namespace tervana {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::WriteText;

// A folder as a user's disk has it: a project, a folder with a link into it, links to the
// project, to a file not yet written and to a folder, and a second name of the project.
class OutputIdentity : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(dir_ / "d");
        WriteText(dir_ / "d/victim.pal", "[MAIN]\n");
        WriteText(dir_ / "inny.pal", "[MAIN]\n");
        fs::create_symlink("d/victim.pal", dir_ / "link.pal");
        fs::create_symlink("nowy.pdf", dir_ / "do-nowego.pdf");
        fs::create_symlink("d", dir_ / "skrot");
        fs::create_hard_link(dir_ / "d/victim.pal", dir_ / "twardy.pal");
        previous_ = fs::current_path();
        fs::current_path(dir_.path());
    }
    void TearDown() override { fs::current_path(previous_); }

    TempFolder dir_;
    fs::path previous_;
};

TEST_F(OutputIdentity, KnowsOneFileByEveryOneOfItsNames) {
    for (const char* name : {"d/victim.pal", "./d/victim.pal", "d/../d/victim.pal", "link.pal",
                             "skrot/victim.pal", "skrot/../d/victim.pal", "twardy.pal"}) {
        EXPECT_TRUE(SameFile("d/victim.pal", name)) << name;
        EXPECT_TRUE(SameFile(dir_ / "d/victim.pal", name)) << name;
    }
    // Names of files not written yet: the same name, or a link to it.
    EXPECT_TRUE(SameFile("do-nowego.pdf", "nowy.pdf"));
    EXPECT_TRUE(SameFile("a.txt", "./d/../a.txt"));
    for (const char* other : {"inny.pal", "d/victim.pal.txt", "d", "nowy.pdf"})
        EXPECT_FALSE(SameFile("d/victim.pal", other)) << other;
    EXPECT_FALSE(SameFile("a.pdf", "b.pdf"));
}

TEST_F(OutputIdentity, RefusesAnOutputThatIsAnInputOrAnotherOutput) {
    EXPECT_EQ(OutputClash({"d/victim.pal"}, {"wyniki.txt", "arkusz.pdf", "inny.pal"}), "");
    EXPECT_EQ(OutputClash({"d/victim.pal"}, {"", "a.txt", ""}), "");  // "" names no file
    EXPECT_EQ(OutputClash({"d/victim.pal"}, {"a.txt", "link.pal"}),
              "Plik wynikowy \"link.pal\" jest tym samym plikiem co plik wejściowy "
              "\"d/victim.pal\". Nie zapisano żadnego pliku; podaj inną nazwę pliku wynikowego.");
    EXPECT_EQ(OutputClash({"inny.pal"}, {"a.pdf", "b.txt", "./a.pdf"}),
              "Pliki wynikowe \"a.pdf\" i \"./a.pdf\" są tym samym plikiem. Nie zapisano żadnego "
              "pliku; podaj różne nazwy plików wynikowych.");
    // The batch of a folder: any of its files.
    EXPECT_NE(OutputClash({"inny.pal", "d/victim.pal"}, {"skrot/../d/victim.pal"}), "");
    EXPECT_NE(OutputClash({"inny.pal"}, {"do-nowego.pdf", "nowy.pdf"}), "");
}

}  // namespace
}  // namespace tervana
