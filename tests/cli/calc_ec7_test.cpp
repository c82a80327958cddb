// `tervana-cli calc` with the verification to PN-EN 1997-1: on from the project file or from
// --ec7 (which leaves the file as it was), printed after the results with the standard's
// shortest correct length beside its own, in JSON under "ec7", and never there when it is off.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "files/disk.h"
#include "tests/cli/cli_runner.h"
#include "tests/files/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using tervana::testing::RunShell;
using tervana::testing::TempFolder;

class CalcEc7 : public ::testing::Test {
protected:
    // The bored pile example with the verification's section appended.
    fs::path Project(const std::string& section) {
        const fs::path example = fs::path(TERVANA_EXAMPLES_DIR) / "pal-wiercony-namul.pal";
        const fs::path file = dir_ / "projekt.pal";
        tervana::WriteFileAtomically(file, tervana::ReadFileBytes(example) + section);
        return file;
    }
    tervana::testing::ShellRun Calc(const fs::path& file, const std::string& options) {
        return RunShell("XDG_CONFIG_HOME='" + settings_.path().string() + "' " +
                        TERVANA_CLI_PATH + " calc '" + file.string() + "' " + options);
    }
    TempFolder dir_, settings_;
};

const char* kSection =
    "[EC7]\r\nEC7_VERIFICATION=1\r\nEC7_FCD=900\r\nEC7_FTD=150\r\nEC7_GAMMA_RD=1.1\r\n"
    "EC7_MODEL_FACTOR_NOTE=pale bez pr\xf3" "bnych obci\xb9\xbf" "e\xf1\r\n"  // Windows-1250
    "EC7_DRAG=2\r\nEC7_PROFILES=3\r\n";

TEST_F(CalcEc7, PrintsTheVerificationAfterTheResultsWhenTheProjectHasItOn) {
    const auto run = Calc(Project(kSection), "--decimal-separator ,");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::size_t at = run.out.find("\nWeryfikacja wg PN-EN 1997-1\n");
    ASSERT_NE(at, std::string::npos) << run.out;
    const std::string part = run.out.substr(at);
    EXPECT_NE(part.find("\nOpory pala obliczono metodą PN-83/B-02482 z γm = 1,0 i m = 1,0; "
                        "współczynniki częściowe, korelacyjne i modelu przyjął użytkownik.\n"),
              std::string::npos);
    EXPECT_NE(part.find("ξ3 = 1,33, ξ4 = 1,23 (n = 3 - liczba profili badań podłoża; "
                        "PN-EN 1997-1, tabl. A.10)"),
              std::string::npos);
    EXPECT_NE(part.find("γRd = 1,10 (wartość użytkownika); uzasadnienie: pale bez próbnych "
                        "obciążeń."),
              std::string::npos);
    // Lc = 13 m by hand from Rb,cal = 1507,35 and Rs,cal = 986,80 kN of the run with γm and
    // m at 1,0: Rc,k = 2494,15/1,33 = 1875,30; Rb,d = 1507,35/(1,33·1,10)/1,10 = 936,65,
    // Rs,d = 986,80/(1,33·1,10)/1,10 = 613,18; Rc,d = 1549,83; 900/1549,83 = 0,581 (up).
    // Rt,k = 794,41/1,33 = 597,30; Rt,d = 794,41/(1,33·1,10)/1,15 = 472,17; 150/472,17 = 0,318.
    EXPECT_NE(part.find(" 13,00      2494,15    1875,30    1549,83          0,00              "
                        "1549,83     900,00      0,581       794,41     597,30     472,17     "
                        "150,00      0,318  spełnia\n"),
              std::string::npos)
        << part;
    EXPECT_NE(part.find("\nNajkrótsza długość pala spełniająca warunki PN-EN 1997-1: "
                        "Lc = 13,00 m.\nNajkrótsza poprawna długość pala wg PN-83/B-02482: "
                        "Lc = 13,00 m.\n"),
              std::string::npos);
}

TEST_F(CalcEc7, TheOptionSwitchesItOnForTheRunAndLeavesTheFile) {
    const fs::path file = Project("");
    const std::string before = tervana::ReadFileBytes(file);
    const auto plain = Calc(file, "");
    const auto on = Calc(file, "--ec7");
    ASSERT_EQ(on.status, 0) << on.err;
    EXPECT_EQ(plain.out.find("PN-EN 1997-1"), std::string::npos);
    // The results are the same; the verification follows them.
    ASSERT_EQ(on.out.substr(0, plain.out.size()), plain.out);
    EXPECT_NE(on.out.find("Uwaga: Współczynnik modelu γRd = 1.00 przyjęto bez uzasadnienia."),
              std::string::npos);
    EXPECT_NE(on.out.find("Nie podano obciążeń pala, więc żadnej długości nie zweryfikowano."),
              std::string::npos);
    EXPECT_EQ(tervana::ReadFileBytes(file), before);
}

TEST_F(CalcEc7, JsonCarriesItsOwnFieldOnlyWhenItRan) {
    const fs::path file = Project(kSection);
    const auto on = Calc(file, "--json");
    ASSERT_EQ(on.status, 0) << on.err;
    EXPECT_NE(on.out.find("\"ec7\":{\"ran\":true,"), std::string::npos);
    EXPECT_NE(on.out.find("\"Lc\":13,\"Rc_cal_mean\":2494.15,\"Rc_cal_min\":2494.15,"
                          "\"Rc_k\":1875.3,\"Rc_k_by_mean\":true,\"Rb_cal\":1507.35,"
                          "\"Rs_cal\":986.8,\"Rb_k\":1030.31,\"Rs_k\":674.5,\"Rb_d\":936.65,"
                          "\"Rs_d\":613.18,\"Rc_d\":1549.83,"),
              std::string::npos);
    EXPECT_NE(on.out.find("\"shortest_Lc\":13}"), std::string::npos);
    const auto off = Calc(Project(""), "--json");
    EXPECT_EQ(off.out.find("\"ec7\""), std::string::npos);
}

TEST_F(CalcEc7, SettingsThatCannotBeUsedAreListedInPlaceOfTheTable) {
    const auto run =
        Calc(Project("[EC7]\r\nEC7_VERIFICATION=1\r\nEC7_GAMMA_B=0\r\nEC7_FCD=900\r\n"), "");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Weryfikacji nie wykonano:\nWspółczynnik γb musi być większy od "
                           "zera.\n"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("Rc,cal [kN]"), std::string::npos);
}

}  // namespace
