// `tervana-cli calc` as a person and a script see it: the aligned results table with the
// verdict line, refused input with its messages and exit code 2, files and numbers that
// cannot be read, and wrong arguments.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/cli_runner.h"

namespace {

namespace fs = std::filesystem;

using CliRun = tervana::testing::ShellRun;
using tervana::testing::Lines;

// Runs the built tervana-cli with the arguments and captures stdout and stderr apart. The
// program reads its settings from a fresh folder, holding `settings` as setup.ini when given,
// so that no settings file of the machine changes what the tests see.
CliRun RunCalc(const std::string& arguments, const std::string& settings = "") {
    const fs::path dir = fs::temp_directory_path() / ("calc_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "tervana");
    if (!settings.empty())
        std::ofstream(dir / "tervana" / "setup.ini", std::ios::binary) << settings;
    const CliRun r = tervana::testing::RunShell("XDG_CONFIG_HOME='" + dir.string() + "' " +
                                                TERVANA_CLI_PATH + " calc " + arguments);
    fs::remove_all(dir);
    return r;
}

std::string Example(const std::string& name) {
    return "'" + (fs::path(TERVANA_EXAMPLES_DIR) / (name + ".pal")).string() + "'";
}

// An example with some of its keys changed, written to a temporary file (Windows-1250 bytes
// are kept as they are; the changed values are plain ASCII).
class ChangedExample {
public:
    ChangedExample(const std::string& name,
                   const std::vector<std::pair<std::string, std::string>>& changes) {
        std::ifstream in(fs::path(TERVANA_EXAMPLES_DIR) / (name + ".pal"), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        std::string text = s.str();
        for (const auto& [key, value] : changes) {
            const std::string head = "\r\n" + key + "=";
            const auto at = text.find(head);
            EXPECT_NE(at, std::string::npos) << key;
            const auto end = text.find("\r\n", at + head.size());
            text.replace(at + head.size(), end - at - head.size(), value);
        }
        path_ = fs::temp_directory_path() / ("calc_" + name + "_" + std::to_string(getpid()) + "_" +
                                             std::to_string(counter_++) + ".pal");
        std::ofstream(path_, std::ios::binary) << text;
    }
    ~ChangedExample() { fs::remove(path_); }
    std::string arg() const { return "'" + path_.string() + "'"; }

private:
    static inline int counter_ = 0;
    fs::path path_;
};

}  // namespace

namespace {

struct RefusedCase {
    const char* what;
    std::vector<std::pair<std::string, std::string>> changes;
    const char* message;
};

class RefusedInput : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedInput, GivesTheMessagesEmptyTablesAndExitCode2) {
    const RefusedCase& c = GetParam();
    ChangedExample file("pal-prefabrykowany-40", c.changes);

    const CliRun json = RunCalc(file.arg() + " --json");
    EXPECT_EQ(json.status, 2);
    EXPECT_NE(json.out.find("\"messages\":[\n\"" + std::string(c.message) + "\""),
              std::string::npos)
        << json.out;
    for (const char* empty : {"\"context\":null", "\"input\":[]", "\"basic\":[]", "\"calc\":[]",
                              "\"output_all\":[]", "\"output\":[]", "\"graph\":[]"})
        EXPECT_NE(json.out.find(empty), std::string::npos) << empty;

    const CliRun text = RunCalc(file.arg());
    EXPECT_EQ(text.status, 2);
    const auto lines = Lines(text.out);
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.message), lines.end()) << text.out;
}

INSTANTIATE_TEST_SUITE_P(
    CalcCommand, RefusedInput,
    ::testing::Values(
        RefusedCase{"completeness",
                    {{"NEGATIVE_FRICTION", ""}},
                    "Określ występowanie tarcia negatywnego gruntu."},
        RefusedCase{"validation", {{"GROUND_WATER", ""}}, "Określ występowanie wody gruntowej."},
        RefusedCase{"head below the profile",
                    {{"PILE_HEAD_Z", "16.00"}},
                    "Błędna wartość rzędnej spodu zwieńczenia pala - rzędna podstawy pala "
                    "wykracza poza określone podłoże gruntowe."}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) {
        std::string n = info.param.what;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

// A text that is no number, or a file that cannot be read, is refused with a Polish message
// on stderr and nothing on stdout; the command never crashes on it.
TEST(CalcCommand, RefusesAnUnreadableNumberOrFileWithAMessageOnStderr) {
    ChangedExample badRange("prefabrykowany-poszerzony-nasyp",
                            {{"RESULTS_LENGTH_RANGE_BEGIN", "6x"}});
    ChangedExample badCount("grupa-cfa-torf", {{"PILE_GROUP_NO", "9,5"}});
    ChangedExample badKey("pal-prefabrykowany-40", {{"LAYER2_Z", "5,8,0"}});
    struct Case {
        std::string arguments;
        const char* inMessage;
        int status;  // 1 a file that cannot be read, 2 refused input, as every command
    };
    const std::vector<Case> cases = {
        {badRange.arg() + " --json", "RESULTS_LENGTH_RANGE_BEGIN: „6x”", 2},
        {badCount.arg(), "PILE_GROUP_NO: „9,5”", 2},
        {badKey.arg() + " --json", "LAYER2_Z", 2},
        {"'" + (fs::temp_directory_path() / "no-such-project.pal").string() + "' --json",
         "no-such-project.pal", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const CliRun r = RunCalc(c.arguments);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.inMessage), std::string::npos) << r.err;
    }
}

// A read-only file is not replaced, and a run with several exports checks every target
// before it writes any, so it never stops half-way.
TEST(CalcCommand, ChecksEveryExportTargetBeforeWritingAny) {
    const fs::path dir = fs::temp_directory_path() / ("calc_exports_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path cad = dir / "profil.scr";
    std::ofstream(cad) << "stary";
    fs::permissions(cad, fs::perms(0444));
    const std::string targets = " --txt '" + (dir / "wyniki.txt").string() + "' --xlsx '" +
                                (dir / "wyniki.xlsx").string() + "' --cad '" + cad.string() + "'";
    const CliRun r = RunCalc(Example("pal-prefabrykowany-40") + targets);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(cad.string() + "” jest tylko do odczytu"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(dir / "wyniki.txt"));
    EXPECT_FALSE(fs::exists(dir / "wyniki.xlsx"));
    std::ifstream in(cad);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "stary");
    fs::permissions(cad, fs::perms(0644));
    EXPECT_EQ(RunCalc(Example("pal-prefabrykowany-40") + targets).status, 0);
    EXPECT_TRUE(fs::exists(dir / "wyniki.xlsx"));
    fs::remove_all(dir);
}

// A profile 100 km deep is refused at once instead of computing for minutes.
TEST(CalcCommand, RefusesAProfileDeeperThan1000mAtOnce) {
    ChangedExample deep("pal-prefabrykowany-40", {{"LAYER5_Z", "100000.00"}});
    const auto start = std::chrono::steady_clock::now();
    const CliRun r = RunCalc(deep.arg());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("Spąg warstwy gruntu nie może leżeć głębiej niż 1000 m ppt."),
              std::string::npos)
        << r.out;
}

TEST(CalcCommand, RefusesWrongArgumentsWithExitCode2) {
    for (const std::string& args :
         {std::string(""), Example("pal-prefabrykowany-40") + " --decimal-separator ';'",
          Example("pal-prefabrykowany-40") + " --decimal-separator",
          Example("pal-prefabrykowany-40") + " --no-such-option",
          Example("pal-prefabrykowany-40") + " " + Example("grupa-cfa-torf")}) {
        SCOPED_TRACE(args);
        const CliRun r = RunCalc(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err, "");
    }
}

// An option given twice, or one that no requested output uses, is refused before the
// project is read; the usage line that follows names every option and points to --help.
TEST(CalcCommand, RefusesARepeatedOptionAndOneNoOutputUses) {
    const fs::path out = fs::temp_directory_path() / ("calc_unused_" + std::to_string(getpid()));
    const std::string o = " '" + out.string();
    const struct {
        std::string arguments;
        const char* message;
    } cases[] = {
        {"--txt" + o + ".txt' --txt" + o + "2.txt'", "Opcja --txt została podana więcej niż raz."},
        {"--json --json", "Opcja --json została podana więcej niż raz."},
        {"--decimal-separator , --decimal-separator .",
         "Opcja --decimal-separator została podana więcej niż raz."},
        {"--pdf" + o + ".pdf' --chart-length 5 --chart-length 6",
         "Opcja --chart-length została podana więcej niż raz."},
        {"--parts tekst", "Opcja --parts wybiera części wydruku PDF (--pdf)."},
        {"--sheet-text" + o + ".txt' --chart-length 5", "Opcja --chart-length wybiera"},
        {"--cad" + o + ".scr' --from 2", "Opcja --from wybiera"},
        {"--xlsx-detailed" + o + ".xlsx' --to 5", "Opcja --to wybiera"},
        {"--fz", "Opcja --fz dodaje"},
        {"--xlsx" + o + ".xlsx' --fz", "Opcja --fz dodaje"},
        {"--length 6", "Opcja --length wybiera"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const CliRun r = RunCalc(Example("grupa-cfa-torf") + " " + c.arguments);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
        for (const char* option :
             {"Użycie: tervana-cli calc PLIK [--json]", "--xlsx-detailed", "--parts",
              "--chart-length", "--sheet-text", "--length", "tervana-cli --help"})
            EXPECT_NE(r.err.find(option), std::string::npos) << option;
        for (const char* suffix : {".txt", "2.txt", ".pdf", ".scr", ".xlsx"})
            EXPECT_FALSE(fs::exists(out.string() + suffix)) << suffix;
    }
    const CliRun check = tervana::testing::RunShell(std::string(TERVANA_CLI_PATH) + " check " +
                                                    Example("grupa-cfa-torf") +
                                                    " --decimal-separator , --decimal-separator ,");
    EXPECT_EQ(check.status, 2);
    EXPECT_NE(check.err.find("Użycie: tervana-cli check PLIK"), std::string::npos) << check.err;
}

// An option's name is never taken for a value: "--txt --json" once wrote a file named
// "--json.txt" and printed no JSON. Such a value is given after "=", and a file whose name
// starts with "-" after "--", which ends the options.
TEST(CalcCommand, TakesAValueThatStartsWithTwoDashesOnlyAfterAnEqualsSign) {
    const fs::path dir = fs::temp_directory_path() / ("calc_dashes_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string in = "cd '" + dir.string() + "' && " + TERVANA_CLI_PATH + " ";
    const auto run = [&](const std::string& arguments) {
        return tervana::testing::RunShell(in + arguments);
    };
    const std::string example = Example("pal-prefabrykowany-40");
    for (const std::string args :
         {"calc " + example + " --txt --json", "calc " + example + " --cad --json",
          "calc " + example + " --txt --", "summary " + example + " --csv --json",
          "variants " + example + " --diameters 0.4 --csv --json", "calc " + example + " --json=1",
          "check " + example + " --decimal-separator --json"}) {
        SCOPED_TRACE(args);
        const CliRun r = run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind(args.find("--json=") != std::string::npos ? "Opcja --json nie"
                                                                        : "Brak wartości opcji ",
                              0),
                  0u)
            << r.err;
        EXPECT_TRUE(fs::is_empty(dir));
    }
    EXPECT_EQ(run("calc " + example + " --txt=--json --decimal-separator=,").status, 0);
    EXPECT_TRUE(fs::exists(dir / "--json.txt"));
    fs::copy_file(fs::path(TERVANA_EXAMPLES_DIR) / "grupa-cfa-torf.pal", dir / "-projekt.pal");
    const CliRun operand = run("calc --json -- -projekt.pal");
    EXPECT_EQ(operand.status, 0) << operand.err;
    EXPECT_NE(operand.out.find("\"output\":["), std::string::npos);
    EXPECT_EQ(run("calc --json -projekt.pal").status, 2);
    fs::remove_all(dir);
}

// A settings file that cannot be read is named, and the defaults are taken, where it was
// passed over without a word.
TEST(CalcCommand, NamesASettingsFileItCannotRead) {
    const CliRun r = RunCalc(Example("pal-prefabrykowany-40"),
                             "[USTAWIENIA]\r\nPRECISION=0\r\nMAIL=" + std::string(70000, 'x'));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err.rfind("Uwaga: przyjęto ustawienia domyślne. Nie można odczytać pliku "
                          "ustawień \"",
                          0),
              0u)
        << r.err;
    EXPECT_NE(r.err.find("setup.ini\". Wiersz 3"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("340.91"), std::string::npos);  // two decimals: the default
}

}  // namespace

namespace {

std::size_t DisplayWidth(const std::string& s) {
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The visible rows as a table a person reads at a terminal, right-aligned columns, the
// capacities with the precision setting's decimals (2 by default), then the verdict of the
// last row, with either decimal separator (not recommended: the profile ends 0.60 m below the
// base of the longest pile, less than 5·D').
TEST(CalcCommand, PrintsTheVisibleRowsAsAnAlignedTableWithTheVerdictOfTheLastRow) {
    struct Case {
        char separator;
        const char* row;
        const char* verdict;
        const char* depth;  // the note's
    };
    for (const Case& c :
         {Case{'.', "     7.40    6.00    5.90   340.91   308.40     0.00   584.38   164.66",
               "NIEZALECANA DŁUGOŚĆ PALA L=14.00 m", "17.66"},
          Case{',', "     7,40    6,00    5,90   340,91   308,40     0,00   584,38   164,66",
               "NIEZALECANA DŁUGOŚĆ PALA L=14,00 m", "17,66"}}) {
        SCOPED_TRACE(c.separator);
        const CliRun r = RunCalc(Example("pal-prefabrykowany-40") + " --decimal-separator " +
                                 std::string(1, c.separator));
        ASSERT_EQ(r.status, 0) << r.err;
        const auto lines = Lines(r.out);
        // header, 14 lengths, blank, verdict and why the last length is not recommended
        ASSERT_EQ(lines.size(), 18u) << r.out;
        EXPECT_EQ(lines[0],
                  "Z [m ppt]  Lc [m]  Lg [m]  Np [kN]  Ns [kN]  Tn [kN]  Nt [kN]  Nw [kN]");
        EXPECT_EQ(lines[6], c.row);
        for (std::size_t i = 1; i <= 14; ++i)
            EXPECT_EQ(DisplayWidth(lines[i]), DisplayWidth(lines[0])) << lines[i];
        EXPECT_EQ(lines[15], "");
        EXPECT_EQ(lines[16], c.verdict);
        EXPECT_EQ(lines[17], std::string("Uwaga - poniżej podstawy pala nie rozpoznano podłoża na "
                                         "głębokość 5D (do ") +
                                 c.depth + " m ppt) - długość pala niezalecana.");
    }
}

TEST(CalcCommand, ShowsTheCapacitiesWithThePrecisionSettingsDecimals) {
    const CliRun r = RunCalc(Example("pal-prefabrykowany-40"), "[USTAWIENIA]\r\nPRECISION=0\r\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = Lines(r.out);
    ASSERT_GT(lines.size(), 6u);
    // Depths and lengths keep two decimals; Np 340.91, Ns 308.40, Nt 584.38, Nw 164.66.
    EXPECT_EQ(lines[6], "     7.40    6.00    5.90      341      308        0      584      165");
}

TEST(CalcCommand, ShowsTheGroupColumnsAndTheGroupComparisonForAGroup) {
    const CliRun r = RunCalc(Example("grupa-cfa-torf"));
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = Lines(r.out);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0],
              "Z [m ppt]  Lc [m]  Lg [m]  Np [kN]  Ns [kN]  Tn [kN]  Nt [kN]  Nw [kN]  "
              "Ntgr [kN]  Nwgr [kN]");
    EXPECT_EQ(lines[lines.size() - 5],
              "    17.40   16.00   15.90  1386.20  1849.91   -55.99  2856.51  1119.42    "
              "2856.51     850.76");
    EXPECT_EQ(lines[lines.size() - 3], "NIEZALECANA DŁUGOŚĆ PALA L=16.00 m");
    EXPECT_EQ(lines[lines.size() - 2],
              "Uwaga - poniżej podstawy pala nie rozpoznano podłoża na głębokość 5D (do 20.40 m "
              "ppt) - długość pala niezalecana.");
    EXPECT_EQ(lines.back(), "Poprawna nośność grupy pali.");
}

// A required capacity that no length reaches leaves no visible row: a normal result, so the
// command succeeds; under the header a line says which capacity no length reaches, where the
// header once stood alone. The results file and the sheet are refused with the same words
// (they once got "Błędny przedział długości pala.").
TEST(CalcCommand, AnUnreachedRequiredCapacityGivesAnEmptyTableWithItsReasonAndSucceeds) {
    ChangedExample file("dlugosc-dla-nosnosci", {{"RESULTS_MIN_NT_REQUIRED_VALUE", "99999.00"}});
    const std::string reason =
        "Żadna długość pala w zdefiniowanym podłożu gruntowym nie osiąga wymaganej nośności "
        "Nt = 99999.00 kN i Nw = 600.00 kN.";
    const CliRun text = RunCalc(file.arg());
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(
        Lines(text.out),
        (std::vector<std::string>{
            "Z [m ppt]  Lc [m]  Lg [m]  Np [kN]  Ns [kN]  Tn [kN]  Nt [kN]  Nw [kN]", "", reason}));
    const CliRun json = RunCalc(file.arg() + " --json");
    EXPECT_EQ(json.status, 0);
    EXPECT_NE(json.out.find("\"output\":[],"), std::string::npos);
    EXPECT_EQ(json.out.find("\"output_all\":[],"), std::string::npos);

    const fs::path out =
        fs::temp_directory_path() / ("brak_dlugosci_" + std::to_string(getpid()) + ".txt");
    for (const std::string option : {" --txt ", " --sheet-text "}) {
        const CliRun refused = RunCalc(file.arg() + option + "'" + out.string() + "'");
        EXPECT_EQ(refused.status, 2) << option;
        EXPECT_EQ(refused.err, reason + "\n") << option;
        EXPECT_FALSE(fs::exists(out)) << option;
    }
}

}  // namespace

namespace {

// Without the normative analysis the program hides its box, and with it the verdict line: the
// codes are empty then and would grade every length as incorrect. The group comparison stays.
TEST(CalcCommand, PrintsNoVerdictWhenTheNormativeAnalysisIsOff) {
    ChangedExample single("pal-prefabrykowany-40", {{"RESULTS_LOAD_CAPACITY_ANALYSIS", "0"}});
    const auto singleLines = Lines(RunCalc(single.arg()).out);
    ASSERT_EQ(singleLines.size(), 15u);  // header and 14 lengths
    EXPECT_EQ(singleLines.back().rfind("    15.40   14.00", 0), 0u) << singleLines.back();

    ChangedExample group("grupa-cfa-torf", {{"RESULTS_LOAD_CAPACITY_ANALYSIS", "0"}});
    const auto groupLines = Lines(RunCalc(group.arg()).out);
    ASSERT_GE(groupLines.size(), 3u);
    EXPECT_EQ(groupLines[groupLines.size() - 2], "");
    EXPECT_EQ(groupLines.back(), "Poprawna nośność grupy pali.");
}

}  // namespace

namespace {

// "Oblicz długość pala dla określonej nośności" lists the shortest length that reaches the
// capacity whatever its grade: here Lc 12.00 m, which the standard grades incorrect. A
// designer asked for a length to build, so the answer under the verdict names the shortest
// correct one (13.00 m), and says when the profile has none.
TEST(CalcCommand, ARequiredCapacityAnswersWithTheShortestCorrectLengthThatReachesIt) {
    const std::string file =
        "'" + (fs::path(TERVANA_TESTS_DIR) / "cli/projects/nosnosc-wymagana-dluzsza-poprawna.pal")
                  .string() +
        "'";
    const auto lines = Lines(RunCalc(file).out);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "NIEPOPRAWNA DŁUGOŚĆ PALA L=12.00 m");
    EXPECT_EQ(lines.back(),
              "Najkrótsza poprawna długość pala o wymaganej nośności Nt ≥ 900.00 kN: "
              "Lc = 13.00 m (Nt = 1100.58 kN).");

    // The results file says it too, in Windows-1250, which spells "≥" out.
    const fs::path txt =
        fs::temp_directory_path() / ("nosnosc_" + std::to_string(getpid()) + ".txt");
    ASSERT_EQ(RunCalc(file + " --txt '" + txt.string() + "'").status, 0);
    std::ifstream written(txt, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(written)),
                            std::istreambuf_iterator<char>());
    fs::remove(txt);
    EXPECT_NE(bytes.find(" o wymaganej no\x9c" "no\x9c" "ci Nt >= 900.00 kN: Lc = 13.00 m (Nt = "
                         "1100.58 kN).\r\n"),
              std::string::npos);

    // Beyond every correct length of the profile: the answer says that none reaches it.
    const fs::path copy =
        fs::temp_directory_path() / ("nosnosc_" + std::to_string(getpid()) + ".pal");
    std::ifstream in(fs::path(TERVANA_TESTS_DIR) /
                         "cli/projects/nosnosc-wymagana-dluzsza-poprawna.pal",
                     std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string from = "RESULTS_MIN_NT_REQUIRED_VALUE=900.00";
    text.replace(text.find(from), from.size(), "RESULTS_MIN_NT_REQUIRED_VALUE=1550.00");
    std::ofstream(copy, std::ios::binary) << text;
    const auto none = Lines(RunCalc("'" + copy.string() + "'").out);
    fs::remove(copy);
    ASSERT_FALSE(none.empty());
    EXPECT_EQ(none.back(),
              "Żadna poprawna długość pala w zdefiniowanym podłożu gruntowym nie osiąga "
              "wymaganej nośności Nt ≥ 1550.00 kN.");
}

}  // namespace
