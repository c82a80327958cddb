/*
 * Checks the CLI's resave command against the example projects, a companion file and refused runs.
 * Each example, resaved with either decimal separator, must come back byte for byte, less its
 * RESULTS_ rows. A companion file must become a project file with CRLF key=value lines. A refused
 * input ends with exit code 2, and a missing input or an unwritable output with exit code 1.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <regex>

#include "files/disk.h"
#include "tests/cli/cli_runner.h"

namespace tervana {
namespace {

namespace fs = std::filesystem;
using testing::RunCli;

// The process id in the name keeps two test processes running at once from sharing a file.
fs::path Temp(const std::string& name) {
    return fs::temp_directory_path() / (std::to_string(::getpid()) + "-resave-" + name);
}

TEST(ResaveCommand, SavesEveryExampleByteForByteAsItWas) {
    for (const auto& e : fs::directory_iterator(TERVANA_EXAMPLES_DIR)) {
        if (e.path().extension() != ".pal")
            continue;
        // The separator only affects how numbers are written and read, so both runs must give the
        // same bytes.
        for (const char* sep : {".", ","}) {
            const fs::path out = Temp("out.pal");
            const auto o = RunCli("resave '" + e.path().string() + "' '" + out.string() +
                                  "' --decimal-separator " + sep);
            EXPECT_EQ(o.status, 0) << e.path();
            // The pattern takes a whole RESULTS_ row with its CRLF, so "RESULTS_X1=5\r\n" leaves
            // no empty line behind. It is static, so it is compiled once for every example and
            // separator.
            static const std::regex resultRow("RESULTS_[A-Za-z]+[0-9]+=[^\r\n]*\r\n");
            EXPECT_EQ(ReadFileBytes(out),
                      std::regex_replace(ReadFileBytes(e.path()), resultRow, ""))
                << e.path();
            fs::remove(out);
        }
    }
}

TEST(ResaveCommand, TurnsACompanionFileIntoAProjectFile) {
    const fs::path in = Temp("dane.rgm"), out = Temp("dane.pal");
    // The input's lines end in LF, and the checks below expect CRLF in the output.
    WriteFileAtomically(in,
                        "Import \x9Cwiat\xB3"
                        "a\n1\n1 8 3.00 0.50 17.50\n1 0\n30\n1.00\n0.10\n"
                        "1 0\n1\n1 0\n1 0 0 0 1\n0 0 0\n0 0 0 0 0\n1\n");
    EXPECT_EQ(RunCli("resave '" + in.string() + "' '" + out.string() + "'").status, 0);
    const std::string bytes = ReadFileBytes(out);
    EXPECT_NE(bytes.find("PROGRAM_NAME=tervana\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("FILE_TITLE=Import \x9Cwiat\xB3"
                         "a\r\n"),
              std::string::npos);
    EXPECT_NE(bytes.find("PILE_DIAMETER=0.30\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("LAYER1_GAM_USER=1\r\n"), std::string::npos);
    fs::remove(in);
    fs::remove(out);
}

TEST(ResaveCommand, WritesNothingWhenTheInputIsRefusedOrTheOutputCannotBeWritten) {
    const fs::path bad = Temp("zly.pal"), out = Temp("nie.pal");
    // The layer count is far above 2147483647, the largest 32-bit int, so parsing must refuse it
    // with code 2 rather than wrap.
    WriteFileAtomically(bad,
                        "[MAIN]\r\nPROGRAM_NAME=tervana\r\n[GROUND]\r\nLAYERS_NO=99999999999\r\n");
    EXPECT_EQ(RunCli("resave '" + bad.string() + "' '" + out.string() + "'").status, 2);
    EXPECT_FALSE(fs::exists(out));
    // A missing input is a failure (code 1), not a refusal (code 2), and still writes no output.
    EXPECT_EQ(RunCli("resave /nonexistent/a.pal '" + out.string() + "'").status, 1);
    EXPECT_FALSE(fs::exists(out));
    const std::string example =
        (fs::path(TERVANA_EXAMPLES_DIR) / "pal-prefabrykowany-40.pal").string();
    // Here the output folder does not exist, so the write fails after the input was read.
    EXPECT_EQ(RunCli("resave '" + example + "' /nonexistent/folder/out.pal").status, 1);
    fs::remove(bad);
}

}  // namespace
}  // namespace tervana
