// `tervana-cli variants` and `tervana-cli summary`: each row is the calculation `calc` makes of
// that pile or that file; a broken file among good ones is a row of its own and the exit code
// says so.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/cli_runner.h"

namespace {

namespace fs = std::filesystem;
using tervana::testing::RunCli;
using tervana::testing::RunShell;

const char* const kExamples[] = {
    "pal-prefabrykowany-40.pal", "grupa-cfa-torf.pal",       "pal-uzytkownika-poszerzony.pal",
    "pal-wiercony-namul.pal",    "dlugosc-dla-nosnosci.pal", "prefabrykowany-poszerzony-nasyp.pal"};

std::string Example(const char* name) {
    return "'" + std::string(TERVANA_EXAMPLES_DIR) + "/" + name + "'";
}

// The text of a value in a one-line JSON object: a number, null, true/false or a string with
// its quotes; "" when the key is missing.
std::string Field(const std::string& object, const std::string& key) {
    const std::string at = "\"" + key + "\":";
    std::size_t i = object.find(at);
    if (i == std::string::npos)
        return "";
    i += at.size();
    if (object[i] == '"') {
        std::size_t j = i + 1;
        while (j < object.size() && object[j] != '"')
            j += object[j] == '\\' ? 2 : 1;
        return object.substr(i, j + 1 - i);
    }
    return object.substr(i, object.find_first_of(",}", i) - i);
}

// The lines of one-line objects of an array printed one row a line.
std::vector<std::string> Objects(const std::string& text, const std::string& arrayKey = "") {
    std::vector<std::string> rows;
    std::size_t begin = arrayKey.empty() ? 0 : text.find("\"" + arrayKey + "\":[");
    if (begin == std::string::npos)
        return rows;
    std::istringstream in(text.substr(begin));
    std::string line;
    std::getline(in, line);  // the array's opening
    while (std::getline(in, line) && line[0] == '{') {
        if (line.back() == ',')
            line.pop_back();
        rows.push_back(line);
    }
    return rows;
}

struct Temp {
    fs::path dir = fs::temp_directory_path() / ("tervana-batch-" + std::to_string(getpid()));
    Temp() { fs::create_directories(dir); }
    ~Temp() { fs::remove_all(dir); }
    std::string operator/(const std::string& name) const {
        return "'" + (dir / name).string() + "'";
    }
};

}  // namespace

// Every row of the summary is the length `calc --json` lists for that file, with the same
// values; a broken file among them is a row with its message and the batch goes on.
TEST(Summary, RowsEqualCalcJsonOfEachFileAndABrokenFileIsARow) {
    Temp temp;
    std::ofstream(temp.dir / "zly.pal") << "[MAIN]\nPROGRAM_NAME=tervana\n[GROUND]\nLAYERS_NO=x\n";
    std::string files;
    for (const char* name : kExamples)
        files += Example(name) + " ";
    const auto summary = RunShell(std::string(TERVANA_CLI_PATH) + " summary " + files +
                                  (temp / "zly.pal") + " --json");
    EXPECT_EQ(summary.status, 2);
    EXPECT_NE(summary.err.find("zly.pal"), std::string::npos) << summary.err;
    const std::vector<std::string> rows = Objects(summary.out);
    ASSERT_EQ(rows.size(), std::size(kExamples) + 1);
    for (std::size_t i = 0; i < std::size(kExamples); ++i) {
        const std::string& row = rows[i];
        EXPECT_EQ(Field(row, "failure"), "\"\"") << row;
        const auto calc = RunCli("calc " + Example(kExamples[i]) + " --json");
        ASSERT_EQ(calc.status, 0);
        std::string listed;
        for (const std::string& o : Objects(calc.out, "output"))
            if (Field(o, "Lc") == Field(row, "Lc"))
                listed = o;
        ASSERT_FALSE(listed.empty()) << kExamples[i] << " Lc " << Field(row, "Lc");
        for (const char* key : {"Z", "Nt", "Nw", "Ntgr", "Nwgr", "NtFz", "NwFz"})
            EXPECT_EQ(Field(row, key), Field(listed, key)) << kExamples[i] << " " << key;
        const std::string verdict = Field(row, "verdict");
        EXPECT_EQ(Field(row, "correct") == "true", verdict.find("\"POPRAWNA") == 0) << verdict;
    }
    const std::string& broken = rows.back();
    EXPECT_EQ(Field(broken, "failure"), "\"refused\"");
    EXPECT_EQ(Field(broken, "Lc"), "null");
    EXPECT_NE(Field(broken, "verdict").find("zly.pal"), std::string::npos) << broken;

    // A file that cannot be read at all: exit code 1, the other rows still there.
    const auto missing = RunCli("summary " + Example(kExamples[0]) + " " + (temp / "brak.pal"));
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.out.find("pal-prefabrykowany-40.pal"), std::string::npos);
    EXPECT_NE(missing.out.find("brak.pal"), std::string::npos);
}

TEST(Summary, WritesCsvWithTheDecimalSeparatorAndTakesAFolder) {
    Temp temp;
    const auto run = RunCli("summary '" + std::string(TERVANA_EXAMPLES_DIR) + "' --csv " +
                            (temp / "zestawienie.csv") + " --decimal-separator ,");
    EXPECT_EQ(run.status, 0);
    std::ifstream in(temp.dir / "zestawienie.csv", std::ios::binary);
    std::stringstream csv;
    csv << in.rdbuf();
    const std::string text = csv.str();
    EXPECT_EQ(text.substr(0, text.find("\r\n")),
              "\xEF\xBB\xBFPlik;Tytuł;Rodzaj pala;Technologia;D [m];Spód zwieńczenia [m ppt];Lc "
              "[m];Nt [kN];Nw [kN];"
              "Ntgr [kN];Nwgr [kN];NtFz [kN];NwFz [kN];Ocena");
    std::size_t lines = 0;
    for (std::size_t i = text.find("\r\n"); i != std::string::npos; i = text.find("\r\n", i + 2))
        ++lines;
    EXPECT_EQ(lines, std::size(kExamples) + 1);
    EXPECT_NE(text.find(";0,40;"), std::string::npos);
}

#ifdef TERVANA_CLI_PDF
TEST(Summary, HandsTheWorkbookAndThePdfToTheFullProgram) {
    Temp temp;
    const auto run = RunCli("summary " + Example(kExamples[0]) + " " + Example(kExamples[1]) +
                            " --xlsx " + (temp / "z.xlsx") + " --pdf " + (temp / "z.pdf"));
    EXPECT_EQ(run.status, 0);
    const auto head = [&](const char* name) {
        std::ifstream in(temp.dir / name, std::ios::binary);
        std::string bytes(4, '\0');
        in.read(bytes.data(), 4);
        return bytes;
    };
    EXPECT_EQ(head("z.xlsx").substr(0, 2), "PK");
    EXPECT_EQ(head("z.pdf"), "%PDF");
    EXPECT_NE(run.out.find("grupa-cfa-torf.pal"), std::string::npos);
}
#endif

// The project's own pile among the variants has the length the summary of the file gives;
// the rows come least concrete first.
TEST(Variants, ListsEachPileSortedByConcreteAndMatchesTheProjectsOwnCalculation) {
    const auto run =
        RunCli("variants " + Example("pal-prefabrykowany-40.pal") +
               " --types 2,11 --technologies 1 --diameters 0.3,0.4,0.5 --expanded --json");
    ASSERT_EQ(run.status, 0);
    const std::vector<std::string> rows = Objects(run.out);
    // Precast 0.30 and 0.40 (0.50 is no standard section) and CFA 0.30, 0.40, 0.50, each plain
    // and expanded.
    ASSERT_EQ(rows.size(), 10u);
    double previous = 0;
    bool withoutLength = false;
    std::string own;
    for (const std::string& row : rows) {
        const std::string volume = Field(row, "volume");
        if (volume == "null") {
            withoutLength = true;
            EXPECT_EQ(Field(row, "Lc"), "null");
            continue;
        }
        EXPECT_FALSE(withoutLength) << "a variant with a length after one without";
        EXPECT_GE(std::stod(volume), previous);
        previous = std::stod(volume);
        if (Field(row, "pile_type") == "2" && Field(row, "D") == "0.4" &&
            Field(row, "Db") == "null")
            own = row;
    }
    ASSERT_FALSE(own.empty());
    const auto summary = RunCli("summary " + Example("pal-prefabrykowany-40.pal") + " --json");
    const std::vector<std::string> file = Objects(summary.out);
    ASSERT_EQ(file.size(), 1u);
    for (const char* key : {"Lc", "Nt", "Nw", "Z"})
        EXPECT_EQ(Field(own, key), Field(file[0], key)) << key;
}

TEST(Variants, WritesCsv) {
    Temp temp;
    const auto run = RunCli("variants " + Example("grupa-cfa-torf.pal") +
                            " --diameters 0.5,0.6 --types 11 --csv " + (temp / "w.csv") +
                            " --decimal-separator ,");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("V grupy [m³]"), std::string::npos);
    std::ifstream in(temp.dir / "w.csv", std::ios::binary);
    std::string header;
    std::getline(in, header);
    EXPECT_EQ(header,
              "\xEF\xBB\xBFRodzaj pala;Technologia;D [m];Db [m];Lc [m];Nt [kN];Nw [kN];Ntgr "
              "[kN];Nwgr [kN];"
              "NtFz [kN];NwFz [kN];V pala [m³];V grupy [m³];Uwagi\r");
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first.rfind("CFA;;0,", 0), 0u) << first;
}

TEST(BatchCommands, RefuseBadArgumentsWithExitCode2) {
    const std::string file = Example("pal-prefabrykowany-40.pal");
    for (const std::string& args : std::vector<std::string>{
             "variants " + file,
             "variants " + file + " --diameters",
             "variants " + file + " --diameters 0",
             "variants " + file + " --diameters 0.4 --types 3",
             "variants " + file + " --diameters 0.4 --types 5 --technologies 1",
             "variants " + file + " --diameters 0.4 --base-ratio 1.5",
             "variants " + file + " --diameters 0.4 --expanded --base-ratio 0.9",
             "variants " + file + " --diameters 0.5 --types 2",
             "variants " + file + " --diameters 0.4 --nt x",
             std::string("variants --diameters 0.4"),
             std::string("summary"),
             "summary " + file + " --csv",
             "summary " + file + " --fz",
             // Given twice, as calc and check refuse it.
             "variants " + file + " --diameters 0.4 --diameters 0.5",
             "variants " + file + " --diameters 0.4 --json --json",
             "summary " + file + " --csv a.csv --csv b.csv",
             "summary " + file + " --decimal-separator , --decimal-separator .",
             // A base no wider than the shaft once rounded (1.001 gives 1.00), and a negative
             // required capacity, which the window's field never takes.
             "variants " + file + " --diameters 0.4 --expanded --base-ratio 1.001",
             "variants " + file + " --diameters 0.4 --expanded --base-ratio 1,004",
             "variants " + file + " --diameters 0.4 --nt -5",
             "variants " + file + " --diameters 0.4 --nw=-0.01",
         })
        EXPECT_EQ(RunCli(args).status, 2) << args;
    EXPECT_EQ(RunCli("variants " + file + " --diameters 0.4 --expanded --base-ratio 1.05").status,
              0);
}

// Every variant refused by the calculation (a pile 11 m wide is beyond any pile) is a row with
// its message, and the exit code says so, as the summary's does for a refused file; it was 0.
TEST(Variants, ExitsWith2WhenTheCalculationRefusesAVariant) {
    const auto run =
        RunShell(std::string(TERVANA_CLI_PATH) + " variants " +
                 Example("pal-prefabrykowany-40.pal") + " --types 11 --diameters 11 --json");
    EXPECT_EQ(run.status, 2);
    const std::vector<std::string> rows = Objects(run.out);
    ASSERT_EQ(rows.size(), 1u) << run.out;
    EXPECT_EQ(Field(rows[0], "Lc"), "null");
    EXPECT_NE(Field(rows[0], "remark").find("średnicy pala"), std::string::npos) << rows[0];
}

// A folder's entries named ".pal" in any case are all rows: the projects are calculated, and
// an entry that is no project file says what it is (it was left out without a word). A named
// pipe given by name is refused before it is opened, so the command never waits for it.
TEST(Summary, MakesARowOfEveryEntryOfAFolderNamedPalAndNeverWaitsForAPipe) {
    Temp temp;
    const fs::path examples = TERVANA_EXAMPLES_DIR;
    fs::copy_file(examples / "pal-prefabrykowany-40.pal", temp.dir / "A.PAL");
    fs::copy_file(examples / "grupa-cfa-torf.pal", temp.dir / "b.Pal");
    fs::create_symlink("brak.pal", temp.dir / "c-zerwane.pal");
    fs::create_symlink("d-petla.pal", temp.dir / "d-petla.pal");
    ASSERT_EQ(::mkfifo((temp.dir / "e-potok.pal").c_str(), 0666), 0);
    const auto run = RunShell("timeout 20 " + std::string(TERVANA_CLI_PATH) + " summary '" +
                              temp.dir.string() + "' --json");
    EXPECT_EQ(run.status, 1) << run.err;
    const std::vector<std::string> rows = Objects(run.out);
    ASSERT_EQ(rows.size(), 5u) << run.out;
    EXPECT_EQ(Field(rows[0], "failure"), "\"\"");
    EXPECT_EQ(Field(rows[1], "failure"), "\"\"");
    for (std::size_t i = 2; i < 5; ++i)
        EXPECT_EQ(Field(rows[i], "failure"), "\"unreadable\"") << rows[i];
    for (const char* reason : {"c-zerwane.pal” (dowiązanie symboliczne wskazuje plik, którego "
                               "nie ma)",
                               "d-petla.pal” (dowiązania symboliczne tworzą pętlę)",
                               "e-potok.pal” (w tym miejscu jest potok nazwany (FIFO))"})
        EXPECT_NE(run.err.find(reason), std::string::npos) << reason << "\n" << run.err;

    for (const std::string command : {"summary ", "check ", "calc ", "resave "}) {
        const auto pipe = RunShell("timeout 20 " + std::string(TERVANA_CLI_PATH) + " " + command +
                                   (temp / "e-potok.pal") +
                                   (command == "resave " ? " " + (temp / "kopia.pal") : ""));
        EXPECT_EQ(pipe.status, 1) << command;
        EXPECT_NE(pipe.err.find("potok nazwany"), std::string::npos) << command << pipe.err;
    }
}

// A title is shown at a terminal with its control characters escaped, never run.
TEST(Summary, ShowsControlCharactersOfATitleEscaped) {
    Temp temp;
    std::ifstream in(fs::path(TERVANA_EXAMPLES_DIR) / "pal-prefabrykowany-40.pal",
                     std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    const std::string key = "FILE_TITLE=";
    text.insert(text.find(key) + key.size(), "Hala\x1B[2J\x07");
    std::ofstream(temp.dir / "tytul.pal", std::ios::binary) << text;
    const auto run = RunCli("summary " + (temp / "tytul.pal"));
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("Hala\\x1B[2J\\x07"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find('\x1B'), std::string::npos);
    EXPECT_EQ(run.out.find('\x07'), std::string::npos);
}
