// tervana-cli hands the commands that write spreadsheets or PDFs to tervana-cli-full beside
// it; a plain calculation needs neither Qt nor libxlsxwriter.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/cli/cli_runner.h"

namespace {

namespace fs = std::filesystem;
using tervana::testing::RunShell;

std::string Quoted(const fs::path& p) {
    return "'" + p.string() + "'";
}

TEST(FullProgram, APlainCalculationLoadsNoQtAndNoWorkbookLibrary) {
    const auto ldd = RunShell("ldd " + Quoted(TERVANA_CLI_PATH));
    ASSERT_EQ(ldd.status, 0);
    for (const char* library : {"libQt6", "libxlsxwriter", "libcrypto"})
        EXPECT_EQ(ldd.out.find(library), std::string::npos) << library;
}

// Without tervana-cli-full beside it, tervana-cli says which program is missing and writes
// nothing; a plain calculation still works.
TEST(FullProgram, AMissingFullProgramIsNamedAndNothingIsWritten) {
    const fs::path dir = fs::temp_directory_path() / ("tervana-lean-" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::copy_file(TERVANA_CLI_PATH, dir / "tervana-cli", fs::copy_options::overwrite_existing);
    const fs::path example = fs::path(TERVANA_EXAMPLES_DIR) / "pal-prefabrykowany-40.pal";
    const fs::path workbook = dir / "nosnosc.xlsx";

    const auto handed = RunShell(Quoted(dir / "tervana-cli") + " calc " + Quoted(example) +
                                 " --xlsx " + Quoted(workbook));
    EXPECT_EQ(handed.status, 1);
    EXPECT_NE(handed.err.find("tervana-cli-full"), std::string::npos) << handed.err;
    // The reason in Polish, as the rest of the message: the system's own text was English.
    EXPECT_NE(handed.err.find("(brak pliku programu). Zainstaluj program ponownie."),
              std::string::npos)
        << handed.err;
    EXPECT_EQ(handed.err.find("No such file"), std::string::npos) << handed.err;
    EXPECT_EQ(handed.out, "");
    EXPECT_FALSE(fs::exists(workbook));

    const auto plain = RunShell(Quoted(dir / "tervana-cli") + " calc " + Quoted(example));
    EXPECT_EQ(plain.status, 0);
    EXPECT_NE(plain.out.find("Nt [kN]"), std::string::npos);
    fs::remove_all(dir);
}

// Under su or cron there is no runtime folder; the command line needs none and prints only
// its own messages, not Qt's warning about it.
TEST(FullProgram, APdfWithoutARuntimeFolderPrintsNoWarnings) {
    const fs::path dir = fs::temp_directory_path() / ("tervana-quiet-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path example = fs::path(TERVANA_EXAMPLES_DIR) / "pal-prefabrykowany-40.pal";
    const auto r = RunShell("env -u XDG_RUNTIME_DIR XDG_CONFIG_HOME=" + Quoted(dir) + " " +
                            Quoted(TERVANA_CLI_PATH) + " calc " + Quoted(example) + " --pdf " +
                            Quoted(dir / "wydruk.pdf") + " --sheet " + Quoted(dir / "arkusz.pdf"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(fs::exists(dir / "wydruk.pdf"));
    fs::remove_all(dir);
}

}  // namespace
