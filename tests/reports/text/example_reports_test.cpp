// Reports of real calculations: the example projects calculated by the engine, written as
// the program writes them, against reviewed references; and the export options of
// `tervana-cli calc` that write the same files.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/calculation.h"
#include "files/disk.h"
#include "files/project_reader.h"
#include "reports/length_range.h"
#include "reports/text/results_text.h"
#include "tests/example_calculation.h"
#include "tests/reports/golden_file.h"

namespace tervana {
namespace {

using testing::Calculated;
using testing::CalculateExample;

// The whole listed range of lengths is written at 2 decimals. Both ends of ListedLengthRange are
// dereferenced, so the example must list at least one length. The fz flag asks for the
// substitute-foundation sections.
std::string WholeListText(const Calculated& c, bool fz, char separator) {
    const LengthRange listed = ListedLengthRange(c.result);
    return ResultsTextFile(c.project, c.result, {*listed.from, *listed.to, fz, 2, separator});
}

TEST(ExampleReports, PrecastPileTextFileMatchesTheReviewedReference) {
    testing::ExpectMatchesGolden(
        WholeListText(CalculateExample("pal-prefabrykowany-40.pal", '.'), false, '.'),
        "example_precast_pile.txt");
}

TEST(ExampleReports, CfaGroupTextFileWithSubstituteFoundationMatchesTheReviewedReference) {
    testing::ExpectMatchesGolden(
        WholeListText(CalculateExample("grupa-cfa-torf.pal", '.'), true, '.'),
        "example_cfa_group.txt");
}

// The same project on a system with a decimal comma writes the same bytes.
TEST(ExampleReports, TextFileDoesNotDependOnTheSystemSeparator) {
    // The separator is both the one the example's texts are converted with and the report's, and
    // the two reports must be equal byte for byte.
    EXPECT_EQ(WholeListText(CalculateExample("grupa-cfa-torf.pal", ','), true, ','),
              WholeListText(CalculateExample("grupa-cfa-torf.pal", '.'), true, '.'));
}

struct CliRun {
    // -1 means popen failed or the child did not end with an exit status.
    int status = -1;
    std::string output;  // standard output and error together
};

CliRun RunCli(const std::string& arguments) {
    // 2>&1 sends error messages into the same pipe, so a test can check them in output.
    const std::string cmd = std::string(TERVANA_CLI_PATH) + " " + arguments + " 2>&1";
    CliRun run;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe)
        return run;
    char buf[4096];
    // fread returns 0 at the end of the child's output, which ends the loop.
    while (std::size_t n = fread(buf, 1, sizeof buf, pipe))
        run.output.append(buf, n);
    const int raw = pclose(pipe);
    // pclose returns a wait status. A run that ends by a signal rather than exit is reported as
    // -1.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

class CalcExports : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel test processes out of each other's folders. TearDown
        // removes the folder with every file a run wrote.
        dir_ = std::filesystem::temp_directory_path() /
               ("tervana_exports_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string out(const std::string& name) const { return (dir_ / name).string(); }
    static std::string example(const std::string& name) {
        return std::string(TERVANA_EXAMPLES_DIR) + "/" + name;
    }
    std::filesystem::path dir_;
};

TEST_F(CalcExports, WritesTheTextFileWithItsSuffixAndEveryExport) {
    // --txt is given without a suffix and must come out as wyniki.txt. --fz must give the same
    // bytes as the in-process report with substitute-foundation sections. The two workbooks are
    // checked only for the zip signature.
    const CliRun run = RunCli("calc " + example("grupa-cfa-torf.pal") + " --txt " + out("wyniki") +
                              " --fz --xlsx " + out("nosnosc.xlsx") + " --xlsx-detailed " +
                              out("szczegoly.xlsx") + " --cad " + out("profil.scr"));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(ReadFileBytes(out("wyniki.txt")),
              WholeListText(CalculateExample("grupa-cfa-torf.pal", '.'), true, '.'));
    EXPECT_EQ(ReadFileBytes(out("nosnosc.xlsx")).substr(0, 2), "PK");
    EXPECT_EQ(ReadFileBytes(out("szczegoly.xlsx")).substr(0, 2), "PK");
    const std::string cad = ReadFileBytes(out("profil.scr"));
    // "-layout\r\n", "_s\r\n", "model\r\n" and "_" make 21 bytes, so the script opens with these
    // commands using CRLF line ends.
    EXPECT_EQ(cad.substr(0, 21), "-layout\r\n_s\r\nmodel\r\n_");
    EXPECT_NE(cad.find("TVX_podzia\xB3ka\r\n"), std::string::npos);  // Windows-1250
}

TEST_F(CalcExports, ARangeOutsideTheListedLengthsIsRefusedWithItsLines) {
    const CliRun run = RunCli("calc " + example("pal-prefabrykowany-40.pal") +
                              " --from 0 --to 99 --txt " + out("w.txt"));
    // A range outside the listed lengths ends with status 2, the message is printed twice in a
    // row, and no file is written.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("Błędny przedział długości pala.\nBłędny przedział długości "
                              "pala.\n"),
              std::string::npos)
        << run.output;
    EXPECT_FALSE(std::filesystem::exists(out("w.txt")));
    // A range whose start lies above its end is refused with the same status.
    EXPECT_EQ(RunCli("calc " + example("pal-prefabrykowany-40.pal") + " --from 5 --to 3 --xlsx " +
                     out("n.xlsx"))
                  .status,
              2);
}

TEST_F(CalcExports, ARangeSelectsItsLengths) {
    const CliRun run = RunCli("calc " + example("pal-prefabrykowany-40.pal") +
                              " --from 3 --to 4 --txt " + out("w.txt"));
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string text = ReadFileBytes(out("w.txt"));
    // Lengths 3 to 4 m include the pile written as number 2 with Lc 4.00 and stop before pile
    // number 3.
    EXPECT_NE(text.find("Pal nr 2, Lc = 4.00 m\r\n"), std::string::npos);
    EXPECT_EQ(text.find("Pal nr 3,"), std::string::npos);
}

TEST_F(CalcExports, BadOptionValuesAreRefused) {
    // The cases are a --txt with no name, a start that is not a number, and a negative end.
    for (const char* args : {" --txt", " --from x --txt a.txt", " --to -3 --txt a.txt"}) {
        const CliRun run = RunCli("calc " + example("pal-prefabrykowany-40.pal") + args);
        EXPECT_NE(run.status, 0) << args;
        // Excluding -1 requires the program to exit with an error code itself, not to fail to
        // start or end by a signal.
        EXPECT_NE(run.status, -1) << args;
    }
}

}  // namespace
}  // namespace tervana
