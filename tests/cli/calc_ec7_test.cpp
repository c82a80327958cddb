// `tervana-cli calc` with the verification to PN-EN 1997-1: on from the project file or from
// --ec7 (which leaves the file as it was), printed after the results with the standard's
// shortest correct length beside its own, in JSON under "ec7", and never there when it is off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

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

// The text of a JSON number or literal after "key": in `json` from `from` on.
std::string JsonField(const std::string& json, const std::string& key, std::size_t from = 0) {
    const std::string head = "\"" + key + "\":";
    const std::size_t at = json.find(head, from);
    if (at == std::string::npos)
        return "<no " + key + ">";
    const std::size_t begin = at + head.size();
    return json.substr(begin, json.find_first_of(",}]", begin) - begin);
}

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
                        "1549,83     900,00                  0,581       794,41     597,30     "
                        "472,17     150,00      0,318  spełnia\n"),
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

// The national annex or project note of the file (Windows-1250) is said under the frame of the
// text results and given whole in the JSON; a file without it gives an empty one.
TEST_F(CalcEc7, TheAnnexNoteIsPrintedAndInTheJson) {
    const fs::path file =
        Project(std::string(kSection) + "EC7_ANNEX_NOTE=za\xb3\xb9" "cznik krajowy NA\r\n");
    const auto text = Calc(file, "--decimal-separator ,");
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("wartości użytkownika, jak podano przy współczynnikach.\n"
                            "Załącznik krajowy lub uwaga projektu: załącznik krajowy NA\n"),
              std::string::npos)
        << text.out;
    const auto json = Calc(file, "--json");
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.out.find("\"annex_note\":\"załącznik krajowy NA\""), std::string::npos);
    const auto without = Calc(Project(kSection), "--json");
    EXPECT_NE(without.out.find("\"annex_note\":\"\""), std::string::npos);
    EXPECT_EQ(Calc(Project(kSection), "").out.find("Załącznik krajowy"), std::string::npos);
}

// ξ typed in the file replace table A.10's, and the text and the JSON name them the user's.
// Lc = 13 m by hand from Rb,cal = 1507,35, Rs,cal = 986,80 and Rs,t,cal = 794,41 kN, γRd = 1,10:
// Rc,k = min(2494,15/1,50; 2494,15/1,30) = min(1662,77; 1918,58) = 1662,77 (ξ3 governs);
// Rb,k = 1507,35/(1,50·1,10) = 913,55, Rs,k = 986,80/(1,50·1,10) = 598,06; Rb,d = 913,55/1,10 =
// 830,50, Rs,d = 598,06/1,10 = 543,69; Rc,d = 1374,19; Rt,k = min(529,61; 611,08) = 529,61,
// Rs,t,k = 794,41/(1,50·1,10) = 481,46; Rt,d = 481,46/1,15 = 418,66.
TEST_F(CalcEc7, TypedCorrelationFactorsAreTakenAndNamedTheUsers) {
    const fs::path file = Project(std::string(kSection) + "EC7_XI3=1.5\r\nEC7_XI4=1,3\r\n");
    const auto text = Calc(file, "--decimal-separator ,");
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("Współczynniki korelacyjne: ξ3 = 1,50 (wartość użytkownika), ξ4 = "
                            "1,30 (wartość użytkownika); n = 3 - liczba profili badań podłoża."),
              std::string::npos)
        << text.out;
    const auto json = Calc(file, "--json");
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.out.find("\"xi3\":{\"table\":1.5,\"source\":\"wartość użytkownika\","),
              std::string::npos)
        << json.out.substr(json.out.find("\"ec7\""), 600);
    EXPECT_NE(json.out.find("\"Lc\":13,\"Rc_cal_mean\":2494.15,\"Rc_cal_min\":2494.15,"
                            "\"Rc_k\":1662.77,\"Rc_k_by_mean\":true,\"Rb_cal\":1507.35,"
                            "\"Rs_cal\":986.8,\"Rb_k\":913.55,\"Rs_k\":598.06,\"Rb_d\":830.5,"
                            "\"Rs_d\":543.69,\"Rc_d\":1374.19,"),
              std::string::npos);
    EXPECT_NE(json.out.find("\"Rt_d\":418.66"), std::string::npos);
    // Without the keys, the table's ξ with its source.
    const auto table = Calc(Project(kSection), "--json");
    EXPECT_NE(table.out.find("\"xi3\":{\"table\":1.33,\"source\":\"PN-EN 1997-1, tabl. A.10\","),
              std::string::npos);
}

TEST_F(CalcEc7, TheTextFileEndsWithItOverItsRangeAndLosesNoLetterToTheCodePage) {
    const fs::path file = Project(kSection);
    const fs::path txt = dir_ / "wyniki.txt";
    ASSERT_EQ(Calc(file, "--txt '" + txt.string() + "' --from 12 --to 14").status, 0);
    const std::string bytes = tervana::ReadFileBytes(txt);
    const std::size_t at = bytes.find("\r\nWERYFIKACJA WG PN-EN 1997-1\r\n");
    ASSERT_NE(at, std::string::npos);
    const std::string part = bytes.substr(at);
    EXPECT_EQ(part.find('?'), std::string::npos);
    EXPECT_NE(part.find("gamma_Rd = 1.10 (warto\x9c\xe6 u\xbfytkownika)"), std::string::npos);
    EXPECT_NE(part.find("   12.00      1349.50"), std::string::npos) << part;
    EXPECT_NE(part.find("   14.00      2768.41"), std::string::npos);
    EXPECT_EQ(part.find("   15.00"), std::string::npos);
    EXPECT_EQ(part.find("   11.00"), std::string::npos);

    ASSERT_EQ(Calc(file, "--txt '" + txt.string() + "' --encoding utf-8").status, 0);
    EXPECT_NE(tervana::ReadFileBytes(txt).find("γRd = 1.10 (wartość użytkownika)"),
              std::string::npos);
    // Without the verification the file is as it always was.
    ASSERT_EQ(Calc(Project(""), "--txt '" + txt.string() + "'").status, 0);
    EXPECT_EQ(tervana::ReadFileBytes(txt).find("PN-EN 1997-1"), std::string::npos);
}

// The cells of a workbook's sheet by row and column letters: a number as its text in the
// sheet, a text as itself.
std::map<int, std::map<std::string, std::string>> SheetRows(const fs::path& book) {
    const auto part = [&](const char* name) {
        return RunShell("unzip -p '" + book.string() + "' " + name).out;
    };
    const std::string shared = part("xl/sharedStrings.xml");
    std::vector<std::string> strings;
    const std::regex text(R"re(<si><t[^>]*>([^<]*)</t></si>)re");
    for (auto it = std::sregex_iterator(shared.begin(), shared.end(), text);
         it != std::sregex_iterator(); ++it)
        strings.push_back((*it)[1]);
    const std::string xml = part("xl/worksheets/sheet1.xml");
    std::map<int, std::map<std::string, std::string>> rows;
    const std::regex cell(R"re(<c r="([A-Z]+)([0-9]+)"([^>]*)><v>([^<]*)</v></c>)re");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), cell); it != std::sregex_iterator();
         ++it) {
        const std::string v = (*it)[4];
        const bool isText = std::string((*it)[3]).find("t=\"s\"") != std::string::npos;
        rows[std::stoi((*it)[2])][(*it)[1]] = isText ? strings.at(std::stoul(v)) : v;
    }
    return rows;
}

// The detailed workbook ends with the verification of every length, the columns of the
// window "Wyniki szczegółowe", each number that of `calc --ec7 --json`; without the
// verification it has no such part.
TEST_F(CalcEc7, TheDetailedWorkbookEndsWithTheVerificationOfEveryLength) {
    const fs::path file = Project(kSection);
    const fs::path book = dir_ / "szczegoly.xlsx";
    const auto json = Calc(file, "--json");
    ASSERT_EQ(Calc(file, "--xlsx-detailed '" + book.string() + "'").status, 0);
    const auto rows = SheetRows(book);
    auto heading = std::find_if(rows.begin(), rows.end(), [](const auto& r) {
        return r.second.count("A") && r.second.at("A") == "WERYFIKACJA WG PN-EN 1997-1";
    });
    ASSERT_NE(heading, rows.end());
    const int top = heading->first;
    EXPECT_EQ(rows.at(top + 1).at("A").rfind("Opory pala obliczono metodą PN-83/B-02482", 0), 0u);
    EXPECT_EQ(rows.at(top + 3).at("F"), "Rc,d − γG·Tn,k [kN]");
    const char* keys[] = {"Lc",
                          "Rc_cal_mean",
                          "Rc_k",
                          "Rc_d",
                          "gammaG_Tn_k",
                          "Rc_d_compared",
                          "Fc_d_tot",
                          "compression_utilisation",
                          "Rt_cal_mean",
                          "Rt_k",
                          "Rt_d",
                          "Ft_d",
                          "tension_utilisation"};
    std::size_t at = json.out.find("\"lengths\":[");
    ASSERT_NE(at, std::string::npos);
    int lengths = 0;
    for (int r = top + 4; rows.count(r); ++r, ++lengths) {
        at = json.out.find("\n{\"Lc\":", at + 1);
        ASSERT_NE(at, std::string::npos) << "row " << r;
        SCOPED_TRACE("Lc = " + JsonField(json.out, "Lc", at));
        const auto& cells = rows.at(r);
        for (std::size_t k = 0; k < std::size(keys); ++k) {
            const std::string column(1, static_cast<char>('A' + k));
            ASSERT_TRUE(cells.count(column)) << column;
            EXPECT_EQ(std::stod(cells.at(column)), std::stod(JsonField(json.out, keys[k], at)))
                << keys[k];
        }
        EXPECT_EQ(cells.at("N") == "spełnia" ? "true" : "false",
                  JsonField(json.out, "satisfied", at));
    }
    EXPECT_EQ(lengths, 9);
    EXPECT_EQ(json.out.find("\n{\"Lc\":", at + 1), std::string::npos) << "a length is missing";

    ASSERT_EQ(Calc(Project(""), "--xlsx-detailed '" + book.string() + "'").status, 0);
    for (const auto& [row, cells] : SheetRows(book))
        for (const auto& [column, value] : cells)
            EXPECT_EQ(value.find("PN-EN 1997-1"), std::string::npos) << column << row;
}

TEST_F(CalcEc7, SettingsThatCannotBeUsedAreListedInPlaceOfTheTable) {
    const auto run =
        Calc(Project("[EC7]\r\nEC7_VERIFICATION=1\r\nEC7_GAMMA_B=0\r\nEC7_FCD=900\r\n"), "");
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.out.find("Weryfikacji nie wykonano:\nWspółczynnik γb nie może być mniejszy "
                           "od 1 (PN-EN 1997-1 nie przewiduje współczynnika, który zmniejsza "
                           "bezpieczeństwo).\n"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("Rc,cal [kN]"), std::string::npos);
}

// A verification asked for (by the project or by --ec7) that its settings do not let run is no
// success: every command that asked for it ends with 2 and says why on the error stream, and
// a blank length says why it is blank.
TEST_F(CalcEc7, AVerificationAskedForAndNotMadeEndsWithTwoAndSaysWhy) {
    const std::string unusable = "[EC7]\r\nEC7_VERIFICATION=1\r\nEC7_GAMMA_B=0\r\nEC7_FCD=900\r\n";
    const std::string reason =
        "Współczynnik γb nie może być mniejszy od 1 (PN-EN 1997-1 nie przewiduje współczynnika, "
        "który zmniejsza bezpieczeństwo).";
    const std::string cli = "XDG_CONFIG_HOME='" + settings_.path().string() + "' " +
                            TERVANA_CLI_PATH + " ";
    const fs::path file = Project(unusable);
    const fs::path second = dir_ / "drugi.pal";
    tervana::WriteFileAtomically(second, tervana::ReadFileBytes(file));
    const fs::path plain = dir_ / "bez.pal";
    tervana::WriteFileAtomically(
        plain, tervana::ReadFileBytes(fs::path(TERVANA_EXAMPLES_DIR) / "pal-wiercony-namul.pal") +
                   "[EC7]\r\nEC7_GAMMA_B=0\r\n");
    struct Case {
        const char* what;
        std::string command;
        const char* inOut;  // what the standard output says of it
    };
    const Case cases[] = {
        {"calc", "calc '" + file.string() + "'", "Weryfikacji nie wykonano:"},
        {"calc --json", "calc '" + file.string() + "' --json", "\"ran\":false"},
        {"calc --ec7 of a project that has it off", "calc '" + plain.string() + "' --ec7",
         "Weryfikacji nie wykonano:"},
        {"variants", "variants '" + file.string() + "' --diameters 0.8 --types 5 --technologies 5",
         "Weryfikacji wg PN-EN 1997-1 nie wykonano: "},
        {"variants --json",
         "variants '" + file.string() + "' --diameters 0.8 --types 5 --technologies 5 --json",
         "\"ec7_Lc\":null,\"ec7_blank\":\"Weryfikacji wg PN-EN 1997-1 nie wykonano: "},
        {"summary --ec7", "summary '" + file.string() + "' '" + second.string() + "' --ec7",
         "Ustawienia weryfikacji z pierwszego projektu (projekt.pal).\n"},
        {"summary --ec7 --json",
         "summary '" + file.string() + "' '" + second.string() + "' --ec7 --json",
         "\"settings_from\":\"projekt.pal\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto run = RunShell(cli + c.command);
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_NE(run.err.find(reason), std::string::npos) << run.err;
        EXPECT_NE(run.out.find(c.inOut), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("Opory obliczone z 0 projektów"), std::string::npos) << run.out;
    }
}

}  // namespace

namespace {

// Three boreholes of one pile: the example with its first layer's ID/IL changed. The summary's
// mean and minimum at a length are those of the three projects' own verifications.
class SummaryEc7 : public CalcEc7 {
protected:
    fs::path Borehole(const char* name, const char* idil, const std::string& section) {
        std::string bytes = tervana::ReadFileBytes(fs::path(TERVANA_EXAMPLES_DIR) /
                                                   "pal-wiercony-namul.pal");
        const std::string key = "LAYER1_IDIL=0.50";
        bytes.replace(bytes.find(key), key.size(), std::string("LAYER1_IDIL=") + idil);
        const fs::path file = dir_ / name;
        tervana::WriteFileAtomically(file, bytes + section);
        return file;
    }
    // Rc,cal of Lc = 13 m in the project's own verification.
    static double RcCalAt13(const std::string& json) {
        const std::size_t at = json.find("{\"Lc\":13,\"Rc_cal_mean\":");
        return std::stod(json.substr(at + std::string("{\"Lc\":13,\"Rc_cal_mean\":").size()));
    }
};

TEST_F(SummaryEc7, TakesTheMeanAndTheMinimumOfTheBoreholesWithNTheirNumber) {
    const std::string section =
        "[EC7]\r\nEC7_VERIFICATION=1\r\nEC7_FCD=900\r\nEC7_MODEL_FACTOR_NOTE=x\r\n";
    const fs::path a = Borehole("otwor1.pal", "0.50", section);
    const fs::path b = Borehole("otwor2.pal", "0.20", "");
    const fs::path c = Borehole("otwor3.pal", "0.70", "");
    std::vector<double> rc;
    for (const fs::path& f : {a, b, c})
        rc.push_back(RcCalAt13(Calc(f, "--json --ec7").out));
    const auto run = RunShell("XDG_CONFIG_HOME='" + settings_.path().string() + "' " +
                              TERVANA_CLI_PATH + " summary '" + a.string() + "' '" + b.string() +
                              "' '" + c.string() + "' --ec7");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::size_t at = run.out.find("Weryfikacja wg PN-EN 1997-1 - zestawienie projektów\n");
    ASSERT_NE(at, std::string::npos) << run.out;
    const std::string part = run.out.substr(at);
    EXPECT_NE(part.find("z 3 projektów tego samego pala (po jednym na otwór): otwor1.pal, "
                        "otwor2.pal, otwor3.pal."),
              std::string::npos);
    EXPECT_NE(part.find("ξ3 = 1.33, ξ4 = 1.23 (n = 3 - liczba zestawionych projektów"),
              std::string::npos);
    // The mean is rounded half to even to 0.01 kN, as a hand calculation rounds it.
    const double mean = (rc[0] + rc[1] + rc[2]) / 3;
    const double min = std::min({rc[0], rc[1], rc[2]});
    const std::size_t row = part.find("\n 13.00 ");
    ASSERT_NE(row, std::string::npos) << part;
    std::istringstream cells(part.substr(row + 1));
    std::string lc, shownMean, shownMin;
    cells >> lc >> shownMean >> shownMin;
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.2f %.2f", mean, min);
    EXPECT_EQ(shownMean + " " + shownMin, expected) << part;
    EXPECT_LT(min, mean);

    // Not one pile: said, and nothing verified.
    std::string other = tervana::ReadFileBytes(c);
    const std::string diameter = "PILE_DIAMETER=0.80";
    other.replace(other.find(diameter), diameter.size(), "PILE_DIAMETER=1.00");
    tervana::WriteFileAtomically(c, other);
    const auto refused = RunShell("XDG_CONFIG_HOME='" + settings_.path().string() + "' " +
                                  TERVANA_CLI_PATH + " summary '" + a.string() + "' '" +
                                  c.string() + "' --ec7");
    EXPECT_NE(refused.out.find("Weryfikacji nie wykonano: Projekty nie dotyczą tego samego pala"),
              std::string::npos)
        << refused.out;
}

// Boreholes whose ranges differ: the lengths some project lacks are not verified, and the text
// names them as the JSON lists them; the table holds only the common lengths.
TEST_F(SummaryEc7, TheTextNamesTheLengthsSomeBoreholesLack) {
    const std::string section = "[EC7]\r\nEC7_VERIFICATION=1\r\nEC7_FCD=900\r\n";
    const fs::path a = Borehole("otwor1.pal", "0.50", section);
    std::string shorter = tervana::ReadFileBytes(Borehole("otwor2.pal", "0.50", ""));
    const std::string end = "RESULTS_LENGTH_RANGE_END=16";
    ASSERT_NE(shorter.find(end), std::string::npos);
    shorter.replace(shorter.find(end), end.size(), "RESULTS_LENGTH_RANGE_END=14");
    const fs::path b = dir_ / "otwor2.pal";
    tervana::WriteFileAtomically(b, shorter);
    const std::string cli = "XDG_CONFIG_HOME='" + settings_.path().string() + "' " +
                            TERVANA_CLI_PATH + " summary '" + a.string() + "' '" + b.string() +
                            "' --ec7";
    const auto text = RunShell(cli + " --decimal-separator ,");
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("\nUwaga: Długości pala Lc = 15,00 m i 16,00 m nie występują we "
                            "wszystkich projektach, więc ich nie zweryfikowano.\n"),
              std::string::npos)
        << text.out;
    const std::string table = text.out.substr(text.out.find("\nLc [m]"));
    EXPECT_NE(table.find("\n 14,00 "), std::string::npos) << table;
    EXPECT_EQ(table.find("\n 15,00 "), std::string::npos) << table;
    const auto json = RunShell(cli + " --json");
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.out.find("\"uncommon_Lc\":[15,16]"), std::string::npos)
        << json.out.substr(json.out.find("\"ec7\""), 400);
}

// summary --ec7 --json carries every number of the text table, and each project's own
// resistances, whose mean and minimum are the table's.
TEST_F(SummaryEc7, JsonGivesTheNumbersOfTheTextTable) {
    const std::string section =
        "[EC7]\r\nEC7_VERIFICATION=1\r\nEC7_FCD=900\r\nEC7_FTD=150\r\n"
        "EC7_MODEL_FACTOR_NOTE=x\r\nEC7_DRAG=2\r\n";
    const std::string files = "'" + Borehole("otwor1.pal", "0.50", section).string() + "' '" +
                              Borehole("otwor2.pal", "0.20", "").string() + "' '" +
                              Borehole("otwor3.pal", "0.70", "").string() + "' --ec7";
    const std::string cli = "XDG_CONFIG_HOME='" + settings_.path().string() + "' " +
                            TERVANA_CLI_PATH + " summary " + files;
    const auto text = RunShell(cli);
    const auto json = RunShell(cli + " --json");
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(json.out.rfind("{\"projects\":[\n{\"file\":", 0), 0u) << json.out;
    EXPECT_NE(json.out.find("\"refusal\":null,"), std::string::npos);
    EXPECT_NE(json.out.find("\"projects\":[\"otwor1.pal\",\"otwor2.pal\",\"otwor3.pal\"]"),
              std::string::npos);
    EXPECT_EQ(JsonField(json.out, "n"), "3");
    EXPECT_NE(text.out.find("ξ3 = " + JsonField(json.out, "table") + ", ξ4 = " +
                            JsonField(json.out, "table", json.out.find("\"xi4\"")) + " (n = 3"),
              std::string::npos);

    // The columns of the table with the drag in the resistance, and the key of each.
    const char* keys[] = {"Lc",
                          "Rc_cal_mean",
                          "Rc_cal_min",
                          "Rc_k",
                          "Rc_d",
                          "gammaG_Tn_k",
                          "Rc_d_compared",
                          "Fc_d_tot",
                          "compression_utilisation",
                          "Rt_cal_mean",
                          "Rt_cal_min",
                          "Rt_k",
                          "Rt_d",
                          "Ft_d",
                          "tension_utilisation"};
    const std::size_t table = text.out.find("\nLc [m]  Rc,cal,mean [kN]");
    ASSERT_NE(table, std::string::npos) << text.out;
    std::istringstream lines(text.out.substr(text.out.find('\n', table + 1) + 1));
    std::string line;
    int rows = 0;
    // The lengths of the JSON in order, one a line as the table's.
    std::size_t row = json.out.find("\"lengths\":[");
    while (std::getline(lines, line) && !line.empty()) {
        std::istringstream cells(line);
        std::string lc;
        cells >> lc;
        SCOPED_TRACE("Lc = " + lc);
        row = json.out.find("\n{\"Lc\":", row + 1);
        ASSERT_NE(row, std::string::npos);
        // The projects' own resistances, then the length's values after them.
        const std::size_t own = json.out.find("]", row);
        std::vector<double> rc;
        for (std::size_t p = json.out.find("\"Rc_cal\":", row); p < own;
             p = json.out.find("\"Rc_cal\":", p + 1))
            rc.push_back(std::stod(JsonField(json.out, "Rc_cal", p)));
        ASSERT_EQ(rc.size(), 3u);
        EXPECT_EQ(std::stod(JsonField(json.out, "Rc_cal_min", own)),
                  std::min({rc[0], rc[1], rc[2]}));
        EXPECT_NEAR(std::stod(JsonField(json.out, "Rc_cal_mean", own)), (rc[0] + rc[1] + rc[2]) / 3,
                    0.005 + 1e-9);
        EXPECT_EQ(std::stod(lc), std::stod(JsonField(json.out, "Lc", row)));
        for (std::size_t k = 1; k < std::size(keys); ++k) {
            std::string cell;
            cells >> cell;
            EXPECT_EQ(std::stod(cell), std::stod(JsonField(json.out, keys[k], own))) << keys[k];
        }
        std::string verdict;
        std::getline(cells >> std::ws, verdict);
        EXPECT_EQ(verdict == "spełnia" ? "true" : "false", JsonField(json.out, "satisfied", own));
        ++rows;
    }
    EXPECT_EQ(rows, 9);
    const std::string shortest = JsonField(json.out, "shortest_Lc");
    EXPECT_NE(text.out.find("PN-EN 1997-1: Lc = " + shortest + ".00 m."), std::string::npos)
        << shortest;
}

// The first project's settings are taken, by its name; another's that differ are named in a
// warning, in the text and in the JSON, whichever comes first.
TEST_F(SummaryEc7, NamesWhoseSettingsAreTakenAndWarnsOfAnotherProjectsThatDiffer) {
    const fs::path a = Borehole("otwor1.pal", "0.50",
                                "[EC7]\r\nEC7_VERIFICATION=1\r\nEC7_FCD=900\r\n");
    const fs::path b = Borehole("otwor2.pal", "0.20",
                                "[EC7]\r\nEC7_VERIFICATION=1\r\nEC7_FCD=5000\r\n"
                                "EC7_GAMMA_B=2.00\r\nEC7_GAMMA_B_USER=1\r\n");
    const std::string cli = "XDG_CONFIG_HOME='" + settings_.path().string() + "' " +
                            TERVANA_CLI_PATH + " summary ";
    for (const auto& [first, other] : {std::pair{a, b}, std::pair{b, a}}) {
        const std::string files = "'" + first.string() + "' '" + other.string() + "' --ec7";
        const auto text = RunShell(cli + files);
        ASSERT_EQ(text.status, 0) << text.err;
        const std::string f = first.filename().string(), o = other.filename().string();
        EXPECT_NE(text.out.find("ustawienia weryfikacji z pierwszego projektu (" + f + ")."),
                  std::string::npos)
            << text.out;
        EXPECT_NE(text.out.find("Uwaga: ustawienia weryfikacji projektu " + o +
                                " różnią się od ustawień projektu " + f + " i nie zostały "
                                "przyjęte"),
                  std::string::npos)
            << text.out;
        const auto json = RunShell(cli + files + " --json");
        EXPECT_NE(json.out.find("\"settings_from\":\"" + f + "\",\n\"settings_differ\":[\"" + o +
                                "\"]"),
                  std::string::npos)
            << json.out;
    }
    // Settings that differ only in the mode (the summary asks for it anyway) are the same.
    const fs::path c = Borehole("otwor3.pal", "0.70",
                                "[EC7]\r\nEC7_VERIFICATION=0\r\nEC7_FCD=900\r\n");
    const auto same = RunShell(cli + "'" + a.string() + "' '" + c.string() + "' --ec7 --json");
    EXPECT_NE(same.out.find("\"settings_differ\":[]"), std::string::npos) << same.out;
}

TEST_F(SummaryEc7, JsonOfProjectsOfAnotherPileSaysWhyInPolish) {
    const fs::path a = Borehole("otwor1.pal", "0.50", "");
    std::string bytes = tervana::ReadFileBytes(Borehole("otwor2.pal", "0.20", ""));
    const std::string diameter = "PILE_DIAMETER=0.80";
    bytes.replace(bytes.find(diameter), diameter.size(), "PILE_DIAMETER=1.00");
    tervana::WriteFileAtomically(dir_ / "otwor2.pal", bytes);
    const auto run = RunShell("XDG_CONFIG_HOME='" + settings_.path().string() + "' " +
                              TERVANA_CLI_PATH + " summary '" + a.string() + "' '" +
                              (dir_ / "otwor2.pal").string() + "' --ec7 --json");
    ASSERT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.out.find("\"refusal\":\"Projekty nie dotyczą tego samego pala: " + a.string() +
                           " i " + (dir_ / "otwor2.pal").string() +
                           " różnią się (średnica pala D: 0.800 i 1.000)"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find(",\n\"ec7\":null}\n"), std::string::npos);
    EXPECT_EQ(run.err.rfind("Weryfikacji nie wykonano: Projekty nie dotyczą tego samego pala", 0),
              0u)
        << run.err;
}

}  // namespace

namespace {

// "Dobór pala" of a project with the verification on: each variant's shortest length that
// satisfies it, in a column (and a JSON field) that a project without it never shows.
TEST_F(CalcEc7, VariantsGiveEachPilesShortestLengthOfTheVerification) {
    const std::string options = " --diameters 0.6,0.8 --types 5 --technologies 5";
    const auto run = RunShell("XDG_CONFIG_HOME='" + settings_.path().string() + "' " +
                              TERVANA_CLI_PATH + " variants '" + Project(kSection).string() +
                              "'" + options + " --json");
    ASSERT_EQ(run.status, 0) << run.err;
    // The 0.80 m pile is the project's own: 13 m, as `calc` found above.
    EXPECT_NE(run.out.find("\"D\":0.8,"), std::string::npos);
    EXPECT_NE(run.out.find("\"ec7_Lc\":13,\"ec7_blank\":null,\"remark\":\"POPRAWNA DŁUGOŚĆ PALA "
                           "L=13.00 m\"}\n]"),
              std::string::npos)
        << run.out;
    const auto table = RunShell("XDG_CONFIG_HOME='" + settings_.path().string() + "' " +
                                TERVANA_CLI_PATH + " variants '" + Project(kSection).string() +
                                "'" + options);
    EXPECT_NE(table.out.find("Lc wg PN-EN 1997-1 [m]"), std::string::npos);
    const auto off = RunShell("XDG_CONFIG_HOME='" + settings_.path().string() + "' " +
                              TERVANA_CLI_PATH + " variants '" + Project("").string() + "'" +
                              options + " --json");
    EXPECT_EQ(off.out.find("ec7"), std::string::npos);
}

}  // namespace

#ifdef TERVANA_CLI_PDF
namespace {

// The printed report: the verification's pages after the text part, over its range.
TEST_F(CalcEc7, ThePrintedReportFollowsTheTextPartWithIt) {
    const fs::path pdf = dir_ / "wydruk.pdf";
    const auto run =
        Calc(Project(kSection), "--pdf '" + pdf.string() + "' --parts tekst --from 12 --to 14");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = RunShell("pdftotext -layout '" + pdf.string() + "' -").out;
    // The line every page of the verification carries (its heading holds a ligature "fi").
    const std::size_t at = text.find("Opory pala obliczono metodą PN-83/B-02482");
    ASSERT_NE(at, std::string::npos) << text;
    const std::string part = text.substr(at);
    EXPECT_NE(part.find("1549.83"), std::string::npos) << part;  // Rc,d of 13 m
    EXPECT_EQ(part.find("2061.10"), std::string::npos);           // 16 m is outside the range
    EXPECT_NE(part.find("Najkrótsza długość pala spełniająca warunki PN-EN 1997-1: Lc = 13.00 m."),
              std::string::npos);
}

}  // namespace
#endif

namespace {

// The JSON object of one verified length, from "{"Lc":lc," to its end.
std::string LengthObject(const std::string& json, const std::string& lc) {
    const std::size_t at = json.find("{\"Lc\":" + lc + ",");
    if (at == std::string::npos)
        return "";
    return json.substr(at, json.find("\n", at) - at);
}

// The characteristic resistances come from the tables of PN-83/B-02482, which hold only for a
// length that standard grades correct, and a group's block is its substitute foundation: the
// verification offers the shortest length that passes all of it, and every shorter length
// says what it falls short of.
struct ShortestCase {
    const char* example;
    const char* section;
    const char* shortest;  // "null" when none is offered
    bool group;
};

class VerifiedShortestLength : public ::testing::TestWithParam<ShortestCase> {
protected:
    TempFolder dir_, settings_;
};

TEST_P(VerifiedShortestLength, IsGradedCorrectPassesTheGroupCheckAndBothInequalities) {
    const ShortestCase& c = GetParam();
    const fs::path file = dir_.path() / "projekt.pal";
    tervana::WriteFileAtomically(
        file, tervana::ReadFileBytes(fs::path(TERVANA_EXAMPLES_DIR) / c.example) + c.section);
    const auto run = RunShell("XDG_CONFIG_HOME='" + settings_.path().string() + "' " +
                              TERVANA_CLI_PATH + " calc '" + file.string() + "' --json");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::size_t ec7 = run.out.find("\"ec7\":");
    ASSERT_NE(ec7, std::string::npos);
    const std::string json = run.out.substr(ec7);
    EXPECT_EQ(JsonField(json, "shortest_Lc"), c.shortest);
    if (std::string(c.shortest) == "null")
        return;
    const std::string chosen = LengthObject(json, c.shortest);
    EXPECT_EQ(JsonField(chosen, "standard_grade"), "\"correct\"") << chosen;
    EXPECT_EQ(JsonField(chosen, "group_check_passes"), "true") << chosen;
    EXPECT_EQ(JsonField(chosen, "compression_satisfied"), "true") << chosen;
    EXPECT_EQ(JsonField(chosen, "tension_satisfied"), "true") << chosen;
    EXPECT_EQ(JsonField(chosen, "satisfied"), "true") << chosen;
    // Every shorter length names what it falls short of.
    for (int lc = 1; lc < std::stoi(c.shortest); ++lc) {
        const std::string shorter = LengthObject(json, std::to_string(lc));
        if (shorter.empty())
            continue;
        EXPECT_EQ(JsonField(shorter, "satisfied"), "false") << shorter;
        EXPECT_EQ(shorter.find("\"shortfalls\":[]"), std::string::npos) << shorter;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Examples, VerifiedShortestLength,
    ::testing::Values(
        // 8.00 m satisfies both inequalities, but its embedment is too short and n·Nwgr
        // exceeds NwFz.
        ShortestCase{"grupa-cfa-torf.pal",
                     "[EC7]\r\nEC7_VERIFICATION=1\r\nEC7_FCD=400\r\nEC7_FTD=150\r\n", "9", true},
        // 11.00 m satisfies both inequalities but is graded not recommended, and 12.00 m is
        // incorrect and too weak: 13.00 m, the standard's own shortest correct length.
        ShortestCase{"pal-wiercony-namul.pal",
                     "[EC7]\r\nEC7_VERIFICATION=1\r\nEC7_FCD=860\r\nEC7_FTD=150\r\n"
                     "EC7_PROFILES=3\r\nEC7_GAMMA_RD=1.1\r\n",
                     "13", false},
        // 9.00 to 11.00 m satisfy both inequalities; the standard grades them incorrect.
        ShortestCase{"pal-prefabrykowany-40.pal",
                     "[EC7]\r\nEC7_VERIFICATION=1\r\nEC7_FCD=500\r\nEC7_FTD=100\r\n"
                     "EC7_GAMMA_RD=1.1\r\nEC7_MODEL_FACTOR_NOTE=x\r\n",
                     "12", false}));

// Without the normative analysis no length is graded, and none is offered: the lines say why
// instead of calling every length incorrect.
TEST(VerifiedShortestLengthWithoutAnalysis, IsNoneAndTheLinesSayTheLengthsWereNotGraded) {
    TempFolder dir, settings;
    const fs::path file = dir.path() / "projekt.pal";
    std::string bytes =
        tervana::ReadFileBytes(fs::path(TERVANA_EXAMPLES_DIR) / "pal-wiercony-namul.pal");
    const std::string on = "RESULTS_LOAD_CAPACITY_ANALYSIS=1";
    bytes.replace(bytes.find(on), on.size(), "RESULTS_LOAD_CAPACITY_ANALYSIS=0");
    tervana::WriteFileAtomically(
        file, bytes + "[EC7]\r\nEC7_VERIFICATION=1\r\nEC7_FCD=860\r\nEC7_FTD=150\r\n");
    const auto run = RunShell("XDG_CONFIG_HOME='" + settings.path().string() + "' " +
                              TERVANA_CLI_PATH + " calc '" + file.string() + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\nDługości pala nie oceniono wg PN-83/B-02482 (analiza warunków "
                           "normowych była wyłączona), więc żadnej długości wg PN-EN 1997-1 nie "
                           "wskazano"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("nie jest poprawna wg PN-83/B-02482"), std::string::npos);
    EXPECT_EQ(run.out.find("Najkrótsza długość pala spełniająca"), std::string::npos);
}

}  // namespace

namespace {

// The files of `summary --ec7` hold the verification over the boreholes, as the window's do:
// its table, then the projects taken, the factors with their sources, each length's parts with
// the ξ that governs, and the shortest lengths; not the plain list of projects.
TEST_F(SummaryEc7, TheFilesHoldTheVerificationNotThePlainList) {
    const std::string section =
        "[EC7]\r\nEC7_VERIFICATION=1\r\nEC7_FCD=900\r\nEC7_FTD=150\r\nEC7_MODEL_FACTOR_NOTE=x\r\n";
    const std::string files = "'" + Borehole("otwor1.pal", "0.50", section).string() + "' '" +
                              Borehole("otwor2.pal", "0.20", "").string() + "' '" +
                              Borehole("otwor3.pal", "0.70", "").string() + "' --ec7";
    const fs::path csv = dir_ / "weryfikacja.csv";
    const fs::path xlsx = dir_ / "weryfikacja.xlsx";
    const auto run = RunShell("XDG_CONFIG_HOME='" + settings_.path().string() + "' " +
                              TERVANA_CLI_PATH + " summary " + files + " --csv '" +
                              csv.string() + "' --xlsx '" + xlsx.string() + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = tervana::ReadFileBytes(csv);
    for (const char* part :
         {"Lc [m],\"Rc,cal,mean [kN]\"", "Opory obliczone z 3 projektów tego samego pala",
          "(PN-EN 1997-1, tabl. A.7)", "m: Rb,k = ", "(rozstrzyga ξ",
          "PN-83/B-02482 we wszystkich zestawionych projektach"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    EXPECT_EQ(text.find("Spód zwieńczenia"), std::string::npos);
    const std::string strings =
        RunShell("unzip -p '" + xlsx.string() + "' xl/sharedStrings.xml").out;
    EXPECT_NE(strings.find("WERYFIKACJA WG PN-EN 1997-1 - ZESTAWIENIE PROJEKTÓW"),
              std::string::npos);
    EXPECT_NE(strings.find("Najkrótsza długość pala"), std::string::npos);
}

}  // namespace
