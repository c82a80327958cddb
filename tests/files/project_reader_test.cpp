#include "files/project_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

#include "files/cp1250.h"
#include "files/file_error.h"
#include "files/project_document.h"
#include "files/project_writer.h"
#include "files/text_encoding.h"
#include "tests/files/project_fixture.h"

namespace tervana {
namespace {

const Project kStartup = NewProjectAtStartup(0.9, false);

// A project file of the given lines after a valid MAIN section.
std::string File(const std::string& lines) {
    return "[MAIN]\nPROGRAM_NAME=tervana\nPROGRAM_VERSION=3.0\n" + lines;
}

Project Read(const std::string& lines, char sep = '.', const Project& fresh = kStartup) {
    return ReadProject(File(lines), fresh, sep).project;
}

// The message and, on its second line, the detail with the key.
std::string ErrorOf(const std::string& lines) {
    try {
        Read(lines);
    } catch (const FileError& e) {
        return e.FullText();
    }
    return "no error";
}

TEST(PalReader, ReadsEveryItemBackAsItWasWrittenWithEitherSeparator) {
    for (char sep : {'.', ','}) {
        const Project written = testing::FullProject(sep);
        const std::string bytes = WriteProject(written, {}, sep).bytes;
        const Project read = ReadProject(bytes, kStartup, sep).project;
        // The texts come back formatted with two decimals.
        const std::string two = sep == ',' ? "0,50" : "0.50";
        EXPECT_EQ(read.pileDiameter, two);
        EXPECT_EQ(read.userPile.diameter, two);
        EXPECT_EQ(read.groundLevel, sep == ',' ? "140,50" : "140.50");
        EXPECT_EQ(read.fileTitle, written.fileTitle);
        ASSERT_EQ(read.layers.size(), 2u);
        EXPECT_EQ(read.layers[0].Nazwa, "Piasek drobny");
        EXPECT_EQ(read.layers[1].Nazwa, "Glina zwięzła");
        EXPECT_EQ(read.layers[0].Q, 1650.25);
        EXPECT_EQ(read.layers[1].IDIL, -0.1);
        EXPECT_EQ(read.layers[1].Gamma, std::nullopt);
        EXPECT_EQ(read.layers[0].ZmianaQ, 1);
        EXPECT_EQ(read.layers[0].ZmianaT, 0);
        EXPECT_EQ(read.layers[0].ZmianaTn, std::nullopt);
        EXPECT_EQ(read.layers[1].Nr, 2);
        EXPECT_EQ(read.pileType, 1);
        EXPECT_EQ(read.pileTechnology, 8);
        EXPECT_EQ(read.userPile.shaftVariable, 1);
        EXPECT_FALSE(read.userPile.frictionReduction);
        EXPECT_EQ(read.resultsScope, 3);
        EXPECT_TRUE(read.minNtRequired);
        EXPECT_FALSE(read.minNwRequired);
        // And it writes the same file again.
        EXPECT_EQ(WriteProject(read, {}, sep).bytes, bytes) << "separator " << sep;
    }
}

TEST(PalReader, ReadsANumberWrittenWithAPointOrACommaOnEitherSystem) {
    const struct {
        const char* value;
        char sep;
        const char* shown;
        double layer;
    } cases[] = {
        {"1.50", '.', "1.50", 1.5}, {"1.50", ',', "1,50", 1.5},       {"1,5", '.', "1.50", 1.5},
        {"1,5", ',', "1,50", 1.5},  {"12.345", ',', "12,35", 12.345}, {"-3", '.', "-3.00", -3},
    };
    for (const auto& c : cases) {
        const Project p = Read(std::string("[PILE]\nPILE_HEAD_Z=") + c.value +
                                   "\n[GROUND]\nLAYER1_Z=" + c.value + "\n",
                               c.sep);
        EXPECT_EQ(p.pileHeadZ, c.shown) << c.value << " " << c.sep;
        EXPECT_DOUBLE_EQ(p.layers[0].H.value_or(0), c.layer) << c.value;
    }
}

// A number far beyond any engineering quantity still reads and writes as the same number.
TEST(PalReader, KeepsEveryDigitOfAHugeNumber) {
    const std::string digits = "1" + std::string(180, '3');
    for (char sep : {'.', ','}) {
        const Project p = Read("[GROUND]\nLAYER1_Z=" + digits + ",5\n", sep);
        const std::string saved = WriteProject(p, {}, sep).bytes;
        const std::string reopened =
            WriteProject(ReadProject(saved, kStartup, sep).project, {}, sep).bytes;
        EXPECT_EQ(reopened, saved);
        EXPECT_DOUBLE_EQ(p.layers[0].H.value_or(0), 1.3333333333333333e180);
    }
}

TEST(PalReader, CountsTheLayersByLayersNo) {
    const Project missing = Read("[GROUND]\nLAYER1_KEY=7\nLAYER1_Z=3.00\nLAYER2_KEY=8\n");
    ASSERT_EQ(missing.layers.size(), 1u);
    EXPECT_EQ(missing.layers[0].Nazwa, "Piasek średni");
    EXPECT_EQ(missing.layers[0].H, 3.0);
    EXPECT_EQ(missing.layers[0].Gm, 0.9);  // the default of a new row
    EXPECT_TRUE(Read("[GROUND]\nLAYERS_NO=0\nLAYER1_KEY=7\n").layers.empty());
    EXPECT_EQ(Read("[GROUND]\nLAYERS_NO=\n").layers.size(), 1u);  // empty as missing
    const Project three = Read("[GROUND]\nLAYERS_NO=3\nLAYER3_KEY=1\nLAYER3_FAC_Q_T=1.1\n");
    ASSERT_EQ(three.layers.size(), 3u);
    EXPECT_EQ(three.layers[2].Nr, 3);
    EXPECT_EQ(three.layers[2].Nazwa, std::nullopt);
    EXPECT_EQ(three.layers[2].Gm, 1.1);
    EXPECT_EQ(three.layers[1].Gm, 0.9);
}

TEST(PalReader, GivesTheCodeOfNoSoilOrAnEmptyCodeNoName) {
    for (const char* code : {"1", ""})
        EXPECT_EQ(Read(std::string("[GROUND]\nLAYER1_KEY=") + code + "\n").layers[0].Nazwa,
                  std::nullopt)
            << code;
    EXPECT_EQ(Read("[GROUND]\nLAYER1_KEY=24\n").layers[0].Nazwa, "Glina");
}

TEST(PalReader, RefusesAbsurdLayerCountsWithAClearMessage) {
    EXPECT_NO_THROW(Read("[GROUND]\nLAYERS_NO=" + std::to_string(kMaxLayers) + "\n"));
    for (const char* n : {"1001", "2000000000", "99999999999999999999"}) {
        const std::string message = ErrorOf(std::string("[GROUND]\nLAYERS_NO=") + n + "\n");
        EXPECT_NE(message.find(std::string("LAYERS_NO=") + n), std::string::npos) << message;
    }
}

// NOTE: the message named the key alone ("Błędna wartość klucza LAYER4_GAM_USER …"); it names
// the item as the window shows it, and the key waits in the detail line.
TEST(PalReader, NamesABadValueInTheWordsOfTheWindowAndTheKeyInTheDetail) {
    const struct {
        const char* lines;
        const char* message;
        const char* detail;
    } cases[] = {
        {"[GROUND]\nLAYERS_NO=4\nLAYER4_GAM_USER=tak\n",
         "Plik zawiera błędną wartość: warstwa gruntu nr 4, znacznik wartości użytkownika γ "
         "(„tak” nie jest liczbą).",
         "Klucz LAYER4_GAM_USER: „tak” nie jest poprawną wartością liczbową."},
        {"[GROUND]\nLAYERS_NO=2\nLAYER2_KEY=99\n",
         "Plik zawiera błędną wartość: warstwa gruntu nr 2, nazwa gruntu („99” nie jest liczbą "
         "całkowitą od 1 do 25).",
         "Klucz LAYER2_KEY: „99” nie jest liczbą całkowitą od 1 do 25."},
        {"[GROUND]\nLAYERS_NO=2\nLAYER2_GAM_P=x\n",
         "Plik zawiera błędną wartość: warstwa gruntu nr 2, ciężar objętościowy z uwzględnieniem "
         "wyporu wody γ' („x” nie jest liczbą).",
         "Klucz LAYER2_GAM_P: „x” nie jest poprawną wartością liczbową."},
        {"[PILE]\nPILE_HEAD_Z=abc\n",
         "Plik zawiera błędną wartość: rzędna spodu zwieńczenia pala („abc” nie jest liczbą).",
         "Klucz PILE_HEAD_Z: „abc” nie jest poprawną wartością liczbową."},
    };
    for (const auto& c : cases) {
        try {
            Read(c.lines);
            ADD_FAILURE() << c.lines;
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
            EXPECT_EQ(e.detail(), c.detail);
        }
    }
}

TEST(PalReader, StopsAtABadValueAndNamesTheKeyAndTheValue) {
    const std::pair<const char*, const char*> cases[] = {
        {"[GROUND]\nLAYERS_NO=2\nLAYER2_Q=12a\n", "LAYER2_Q: „12a”"},
        {"[GROUND]\nLAYER1_T_USER=1.5\n", "LAYER1_T_USER: „1.5”"},
        {"[GROUND]\nLAYER1_Sw_USER=tak\n", "LAYER1_Sw_USER: „tak”"},
        {"[PILE]\nPILE_DIAMETER=,\n", "PILE_DIAMETER: „,”"},
        {"[MAIN]\nGROUND_LEVEL=1.2.3\n", "GROUND_LEVEL: „1.2.3”"},
        {"[RESULTS]\nRESULTS_MIN_NW_REQUIRED_VALUE=5,\n", "RESULTS_MIN_NW_REQUIRED_VALUE: „5,”"},
    };
    for (auto [lines, named] : cases)
        EXPECT_NE(ErrorOf(lines).find(named), std::string::npos) << ErrorOf(lines);
}

// A number of a layer written by hand as "12 500" or "1e4" once read as 12.5 or 1.4 kPa; it
// refuses the file naming the layer and the field, and the key in the detail.
TEST(PalReader, RefusesANumberWithAnyOtherCharacterNamingTheLayerAndTheField) {
    const struct {
        const char* lines;
        const char* message;
        const char* detail;
    } cases[] = {
        {"[GROUND]\nLAYERS_NO=5\nLAYER5_Q=12 500\nLAYER5_Q_USER=1\n",
         "Plik zawiera błędną wartość: warstwa gruntu nr 5, opór pod podstawą q („12 500” nie "
         "jest liczbą).",
         "Klucz LAYER5_Q: „12 500” nie jest poprawną wartością liczbową."},
        {"[GROUND]\nLAYERS_NO=2\nLAYER2_IDIL=1e4\n",
         "warstwa gruntu nr 2, stopień zagęszczenia/plastyczności ID/IL („1e4”",
         "Klucz LAYER2_IDIL: „1e4”"},
        {"[GROUND]\nLAYER1_Z=12_500\n", "warstwa gruntu nr 1, rzędna spągu warstwy Z",
         "Klucz LAYER1_Z: „12_500”"},
        {"[GROUND]\nLAYER1_GAM_P=12'5\n",
         "warstwa gruntu nr 1, ciężar objętościowy z uwzględnieniem wyporu wody γ'",
         "Klucz LAYER1_GAM_P: „12'5”"},
        {"[PILE]\nPILE_DIAMETER=0 40\n", "średnica pala / szerokość boku („0 40”",
         "Klucz PILE_DIAMETER: „0 40”"},
    };
    for (const auto& c : cases)
        for (char sep : {'.', ','})
            try {
                Read(c.lines, sep);
                ADD_FAILURE() << "accepted: " << c.lines;
            } catch (const FileError& e) {
                EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
                EXPECT_EQ(std::string(e.what()).find("Klucz"), std::string::npos) << e.what();
                EXPECT_NE(e.detail().find(c.detail), std::string::npos) << e.detail();
            }
}

// A key that holds a whole number (or a count kept as text) refuses anything else by name,
// where it used to read as its default: LAYERS_NO=3.0 opened one layer of three.
TEST(PalReader, RefusesAWholeNumberKeyThatHoldsAnythingElse) {
    const std::pair<const char*, const char*> cases[] = {
        {"[GROUND]\nLAYERS_NO=3.0\n", "LAYERS_NO: „3.0” nie jest liczbą całkowitą od 0 do 1000."},
        {"[GROUND]\nLAYERS_NO=2.5e9\n", "LAYERS_NO: „2.5e9”"},
        {"[GROUND]\nLAYERS_NO=-5\n", "LAYERS_NO: „-5”"},
        {"[GROUND]\nLAYERS_NO=2\nLAYER2_KEY=99\n",
         "LAYER2_KEY: „99” nie jest liczbą całkowitą od 1 do 25."},
        {"[GROUND]\nLAYER1_KEY=-3\n", "LAYER1_KEY: „-3”"},
        {"[GROUND]\nLAYER1_KEY=0\n", "LAYER1_KEY: „0”"},
        {"[GROUND]\nLAYER1_KEY=abc\n", "LAYER1_KEY: „abc”"},
        {"[PILE]\nPILE_TYPE=99\n", "PILE_TYPE: „99” nie jest liczbą całkowitą od 0 do 15."},
        {"[PILE]\nPILE_TYPE=-1\n", "PILE_TYPE: „-1”"},
        {"[PILE]\nPILE_TYPE=abc\n", "PILE_TYPE: „abc”"},
        {"[PILE]\nPILE_TYPE=3\nPILE_TECHNOLOGY=-1\n",
         "PILE_TECHNOLOGY: „-1” nie jest liczbą całkowitą od 0 do 8."},
        {"[PILE]\nPILE_TECHNOLOGY=x\n", "PILE_TECHNOLOGY: „x”"},
        {"[GROUND]\nRECENT_SOIL_LAYER_NO=4294967297\n",
         "RECENT_SOIL_LAYER_NO: „4294967297” nie jest liczbą całkowitą od 0 do 2147483647."},
        {"[GROUND]\nNEGATIVE_FRICTION_NO=99999999999999999999\n",
         "NEGATIVE_FRICTION_NO: „99999999999999999999”"},
        {"[GROUND]\nNEGATIVE_FRICTION_NO=-2\n", "NEGATIVE_FRICTION_NO: „-2”"},
        {"[PILE]\nPILE_GROUP_NO=2147483648\n", "PILE_GROUP_NO: „2147483648”"},
        {"[PILE]\nPILE_GROUP_NO=4,5\n", "PILE_GROUP_NO: „4,5”"},
        {"[RESULTS]\nRESULTS_LENGTH_RANGE_END=abc\n",
         "RESULTS_LENGTH_RANGE_END: „abc” nie jest poprawną wartością liczbową."},
        {"[RESULTS]\nRESULTS_LENGTH_RANGE_BEGIN=1.2.3\n", "RESULTS_LENGTH_RANGE_BEGIN: „1.2.3”"},
    };
    for (auto [lines, named] : cases)
        EXPECT_NE(ErrorOf(lines).find(named), std::string::npos) << lines << ErrorOf(lines);
}

TEST(PalReader, KeepsCountsAndLengthsAsTextAndTakesEitherSeparatorInALength) {
    const std::string lines =
        "[GROUND]\nRECENT_SOIL_LAYER_NO=2\nNEGATIVE_FRICTION_NO= 1\n[PILE]\nPILE_GROUP_NO=12\n"
        "[RESULTS]\nRESULTS_LENGTH_RANGE_BEGIN=8\nRESULTS_LENGTH_RANGE_END=10.5\n";
    for (char sep : {'.', ','}) {
        const Project p = Read(lines, sep);
        EXPECT_EQ(p.recentSoilLayerNo, "2");
        EXPECT_EQ(p.negativeFrictionNo, " 1");
        EXPECT_EQ(p.pileGroupNo, "12");
        EXPECT_EQ(p.lengthRangeBegin, "8");
        EXPECT_EQ(p.lengthRangeEnd, std::string("10") + sep + "5");
    }
}

TEST(PalReader, ShowsAControlCharacterOfAValueEscapedInTheMessage) {
    const std::string message = ErrorOf(std::string("[PILE]\nPILE_DIAMETER=1\0x\n", 25));
    EXPECT_NE(message.find("PILE_DIAMETER: „1\\x00x” nie jest poprawną wartością liczbową."),
              std::string::npos)
        << message;
}

TEST(PalReader, ChoosesOnlyTheOptionsTheFormatKnows) {
    struct Case {
        const char* lines;
        std::optional<int> Project::*option;
        std::optional<int> expected;
    } cases[] = {
        {"[PILE]\nPILE_NO_IN_FOUNDATION=3\n", &Project::pileNoInFoundation, 3},
        {"[PILE]\nPILE_NO_IN_FOUNDATION=4\n", &Project::pileNoInFoundation, std::nullopt},
        {"[PILE]\nPILE_GROUP=1\n", &Project::pileGroup, 1},
        {"[PILE]\nPILE_GROUP=2\n", &Project::pileGroup, std::nullopt},
        {"[PILE]\nPILE_GROUP= 1\n", &Project::pileGroup, std::nullopt},
        {"[GROUND]\nGROUND_WATER=0\n", &Project::groundWater, 0},
        {"[GROUND]\nRECENT_SOIL_LAYER=\n", &Project::recentSoilLayer, std::nullopt},
        {"[PILE]\nPILE_INTERPOLATION_LEVEL=0\n", &Project::interpolationLevel, std::nullopt},
        {"[RESULTS]\nRESULTS_SCOPE=2\n", &Project::resultsScope, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.lines).*c.option, c.expected) << c.lines;
    const std::pair<const char*, std::optional<int>> shapes[] = {
        {"1", 1}, {"2", 2}, {"4", 4}, {"3", std::nullopt}, {"", std::nullopt}};
    for (auto [value, shape] : shapes)
        EXPECT_EQ(Read(std::string("[PILE]\nPILE_USER_CROSS_SECTION=") + value + "\n")
                      .userPile.crossSection,
                  shape)
            << value;
}

// The analysis box is the project's own choice: a file's 1 or 0 wins over the setting
// ANALYSIS, which only a missing or unreadable value leaves in effect.
// NOTE: "0" once left the box as the setting had it, so a project saved without the analysis
// was calculated with it where the setting is on.
TEST(PalReader, TheAnalysisChoiceOfTheFileWinsOverTheSetting) {
    for (bool setting : {true, false}) {
        Project fresh = kStartup;
        fresh.loadCapacityAnalysis = setting;  // as the setting ANALYSIS left it
        const std::pair<const char*, bool> cases[] = {
            {"1", true}, {"0", false}, {"", setting}, {"x", setting}};
        for (auto [value, analysis] : cases)
            EXPECT_EQ(Read(std::string("[RESULTS]\nRESULTS_LOAD_CAPACITY_ANALYSIS=") + value + "\n",
                           '.', fresh)
                          .loadCapacityAnalysis,
                      analysis)
                << setting << " " << value;
        EXPECT_EQ(Read("[MAIN]\nPROGRAM_NAME=Tervana Molvik\n", '.', fresh).loadCapacityAnalysis,
                  setting);
    }
}

TEST(PalReader, NeverUsesAKeyToClearAnItemOrUncheckABox) {
    // An empty value leaves the field as the reset or start-up left it.
    const Project p = Read("[PILE]\nPILE_DIAMETER=\nPILE_USER_NAME=\nPILE_WITH_EXPANDED_BASE=\n");
    EXPECT_EQ(p.pileDiameter, "");
    EXPECT_EQ(p.expandedBase.withExpandedBase, 0);
}

TEST(PalReader, RestoresThePileTypeAndItsTechnologyAsTheListWouldOfferThem) {
    struct Case {
        const char *type, *technology;
        int pileType, pileTechnology;
    } cases[] = {
        {"1", "8", 1, 8},   {"2", "3", 2, 3}, {"2", "4", 2, 0}, {"5", "4", 5, 4}, {"5", "2", 5, 0},
        {"11", "1", 11, 0}, {"0", "1", 0, 0}, {"", "1", 0, 0},  {"3", "", 3, 0},
    };
    for (const auto& c : cases) {
        const Project p = Read(std::string("[PILE]\nPILE_TYPE=") + c.type +
                               "\nPILE_TECHNOLOGY=" + c.technology + "\n");
        EXPECT_EQ(p.pileType, c.pileType) << c.type << "/" << c.technology;
        EXPECT_EQ(p.pileTechnology, c.pileTechnology) << c.type << "/" << c.technology;
    }
}

TEST(PalReader, RestoresTheFrictionReductionBoxAsSavedWhateverTheKeyOrder) {
    struct Case {
        const char *variable, *reduction;
        bool startup, reset;  // the box after opening over either state
    } cases[] = {
        {"1", "0", false, false}, {"1", "1", true, true}, {"0", "0", false, false},
        {"0", "1", true, true},   {"1", "", true, true},  {"", "", true, false},
    };
    const Project reset = NewProjectReset(0.9, false);
    for (const auto& c : cases) {
        const std::string variable = std::string("PILE_USER_SHAFT_VARIABLE=") + c.variable + "\n";
        const std::string reduction =
            std::string("PILE_USER_FRICTION_REDUCTION=") + c.reduction + "\n";
        for (const std::string& lines :
             {"[PILE]\n" + variable + reduction, "[PILE]\n" + reduction + variable}) {
            EXPECT_EQ(Read(lines).userPile.frictionReduction, c.startup) << lines;
            EXPECT_EQ(Read(lines, '.', reset).userPile.frictionReduction, c.reset) << lines;
        }
    }
}

TEST(PalReader, RestoresTheScopeAndBoxesWithTheReactionsOfAClick) {
    struct Case {
        const char* lines;
        std::optional<int> scope;
        bool nt, nw;
    } cases[] = {
        {"RESULTS_SCOPE=3\nRESULTS_MIN_NT_REQUIRED=1\nRESULTS_MIN_NW_REQUIRED=1\n", 3, true, true},
        {"RESULTS_SCOPE=1\nRESULTS_MIN_NT_REQUIRED=0\n", 1, false, false},
        {"RESULTS_SCOPE=3\nRESULTS_MIN_NT_REQUIRED=0\nRESULTS_MIN_NW_REQUIRED=0\n", 3, false,
         false},
        // Checking a box chooses "Oblicz długość pala dla określonej nośności:".
        {"RESULTS_SCOPE=2\nRESULTS_MIN_NW_REQUIRED=1\n", 3, false, true},
        {"RESULTS_MIN_NT_REQUIRED=1\n", 3, true, false},
    };
    for (const auto& c : cases) {
        const Project p = Read(std::string("[RESULTS]\n") + c.lines);
        EXPECT_EQ(p.resultsScope, c.scope) << c.lines;
        EXPECT_EQ(p.minNtRequired, c.nt) << c.lines;
        EXPECT_EQ(p.minNwRequired, c.nw) << c.lines;
    }
}

TEST(PalReader, ShowsTheRestoreButtonWhenALayerCarriesAnOverrideFlag) {
    const std::string two = "[GROUND]\nLAYERS_NO=2\n";
    EXPECT_FALSE(ReadProject(File(two + "LAYER1_Q_USER=0\n"), kStartup, '.').restoreButtonVisible);
    EXPECT_TRUE(ReadProject(File(two + "LAYER2_Sw_USER=1\n"), kStartup, '.').restoreButtonVisible);
    EXPECT_FALSE(ReadProject(File(two + "LAYER2_Sw_USER=2\n"), kStartup, '.').restoreButtonVisible);
}

TEST(PalReader, NeverReadsResultRows) {
    const Project plain = Read("[PILE]\nPILE_GROUP=1\n");
    const Project withResults =
        Read("[PILE]\nPILE_GROUP=1\n[RESULTS]\nRESULTS_Z1=4.00\nRESULTS_Nt1=700.00\n");
    EXPECT_EQ(WriteProject(withResults, {}, '.').bytes, WriteProject(plain, {}, '.').bytes);
}

// An empty, garbage or section-less file is said to be no project file, not merely an
// incomplete companion file.
TEST(PalReader, HandsAFileWithoutProgramNameToTheCompanionImport) {
    const std::string sectionLess = "[MAIN]\nPROGRAM_NAME=\n";
    for (const std::string& bytes :
         {sectionLess + "[GROUND]\nLAYERS_NO=1\n", std::string("[MAIN]\nFILE_TITLE=x\n"),
          std::string("[GROUND]\nLAYERS_NO=1\n"), std::string(""), std::string("\x89PNG\r\n\x1a\n"),
          std::string("PROGRAM_NAME=tervana\n")}) {
        try {
            ReadProject(bytes, kStartup, '.');
            FAIL() << bytes;
        } catch (const FileError& e) {
            // NOTE: every such file was told about the companion program's line 2.
            EXPECT_EQ(std::string(e.what()),
                      "Plik nie jest plikiem projektu programu Tervana Molvik.");
            EXPECT_EQ(e.detail(), "Brak klucza PROGRAM_NAME w sekcji MAIN.");
            EXPECT_EQ(e.kind(), FileError::Kind::NotAProject);
            EXPECT_EQ(OpenFailedMessage("/p/x.pal", e),
                      "Plik „/p/x.pal” nie jest plikiem projektu programu Tervana Molvik.");
        }
    }
    // A file that looks like a companion file (no sections, a count of layers on line 2) is
    // said to be a broken one, with the line at fault in the detail.
    try {
        ReadProject("Hala\n2\n1 7 2.0 0.5 18.5\n", kStartup, '.');
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Plik nie jest poprawnym plikiem programu Rigmont Hestora.");
        EXPECT_NE(e.detail().find("wierszu 4"), std::string::npos) << e.detail();
        EXPECT_EQ(e.kind(), FileError::Kind::Other);
    }
    // Any other name is a project, whatever it says.
    EXPECT_FALSE(ReadProject("[MAIN]\nPROGRAM_NAME=inny\n", kStartup, '.').imported);
}

TEST(PalReader, KeepsTheStateOfTheFreshProjectWhereTheFileIsSilent) {
    Project fresh = NewProjectReset(1.1, true);
    const Project p = ReadProject(File("[GROUND]\nLAYERS_NO=1\n"), fresh, '.').project;
    EXPECT_EQ(p.layers[0].Gm, 1.1);
    EXPECT_TRUE(p.loadCapacityAnalysis);
    EXPECT_EQ(p.userPile.shaftVariable, std::nullopt);
    EXPECT_EQ(p.expandedBase.withExpandedBase, 0);
    EXPECT_EQ(p.fileTitle, "");
}

// The lines of a written file by section: the header first.
std::vector<std::vector<std::string>> SectionsOf(const std::string& bytes) {
    std::vector<std::vector<std::string>> sections;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) {
        line.pop_back();  // the CR
        if (line.front() == '[')
            sections.emplace_back();
        sections.back().push_back(line);
    }
    return sections;
}

std::string Joined(const std::vector<std::vector<std::string>>& sections, const char* eol) {
    std::string bytes;
    for (const auto& s : sections)
        for (const std::string& line : s)
            bytes += line + eol;
    return bytes;
}

// The reader asks for the keys in the writer's order; a file written otherwise (by hand, by
// another program) reads the same: keys in any order and case, sections in any order or
// split in two, LF line ends, and a key given twice, whose first value counts.
TEST(PalReader, ReadsTheSameProjectWhateverTheOrderAndCaseOfTheKeys) {
    const std::string whole = WriteProject(testing::FullProject('.'), {}, '.').bytes;
    const auto sections = SectionsOf(whole);
    ASSERT_EQ(sections.size(), 4u);

    std::map<std::string, std::string> variants;
    variants["LF"] = Joined(sections, "\n");
    auto reversed = sections;
    for (auto& s : reversed)
        std::reverse(s.begin() + 1, s.end());
    std::reverse(reversed.begin(), reversed.end());
    variants["reversed"] = Joined(reversed, "\r\n");
    auto lower = sections;
    for (auto& s : lower)
        for (std::string& line : s)
            std::transform(line.begin(), line.begin() + line.find_first_of("]="), line.begin(),
                           [](char c) { return static_cast<char>(std::tolower(c)); });
    variants["lower case"] = Joined(lower, "\r\n");
    auto split = sections;
    auto& ground = split[1];
    std::vector<std::string> rest(ground.begin() + ground.size() / 2, ground.end());
    ground.resize(ground.size() / 2);
    rest.insert(rest.begin(), "[Ground]");
    split.push_back(rest);
    variants["split"] = Joined(split, "\r\n");
    auto twice = sections;
    for (auto& s : twice)
        for (std::size_t i = s.size() - 1; i > 0; --i)
            s.insert(s.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                     s[i].substr(0, s[i].find('=') + 1) + "0");
    variants["twice"] = Joined(twice, "\r\n");

    for (const auto& [name, bytes] : variants) {
        const OpenedProject opened = ReadProject(bytes, kStartup, '.');
        EXPECT_EQ(WriteProject(opened.project, {}, '.').bytes, whole) << name;
        EXPECT_TRUE(opened.missingKeys.empty()) << name;
    }
}

// A file cut short opened silently with its options at their defaults; the reader names
// every key the program always writes that the file lacks, in writing order.
TEST(PalReader, NamesTheKeysAFileCutShortLacks) {
    const std::string whole = WriteProject(testing::FullProject('.'), {}, '.').bytes;
    EXPECT_TRUE(ReadProject(whole, kStartup, '.').missingKeys.empty());

    const std::string cutInMain = whole.substr(0, whole.find("GROUND_LEVEL"));
    const std::vector<std::string> missing = ReadProject(cutInMain, kStartup, '.').missingKeys;
    ASSERT_GE(missing.size(), 5u);
    EXPECT_EQ(missing[0], "GROUND_LEVEL");
    EXPECT_EQ(missing[1], "LAYERS_NO");
    EXPECT_EQ(missing[2], "LAYER1_KEY");
    for (const char* key : {"PILE_GROUP", "PILE_NO_IN_FOUNDATION", "PILE_INTERPOLATION_LEVEL",
                            "RESULTS_SCOPE", "RESULTS_LOAD_CAPACITY_ANALYSIS"})
        EXPECT_NE(std::find(missing.begin(), missing.end(), key), missing.end()) << key;
    // Neither the version nor the derived cross-section is read, so they count for nothing.
    for (const char* key : {"PROGRAM_VERSION", "PILE_CROSS_SECTION"})
        EXPECT_EQ(std::find(missing.begin(), missing.end(), key), missing.end()) << key;

    // Every key the writer writes is asked for by the reader: a file without any one of them
    // names it, so a file that misses nothing the reader asked for is complete.
    std::istringstream lines(whole);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string key = line.substr(0, eq);
        if (key == "PROGRAM_NAME" || key == "PROGRAM_VERSION" || key == "PILE_CROSS_SECTION")
            continue;
        std::string without = whole;
        without.erase(without.find(line + '\n'), line.size() + 1);
        EXPECT_THAT(ReadProject(without, kStartup, '.').missingKeys, ::testing::ElementsAre(key));
    }

    EXPECT_EQ(IncompleteFileMessage("/p/most.pal", missing),
              "Plik „/p/most.pal” jest niekompletny (uszkodzony): brakuje w nim " +
                  std::to_string(missing.size()) +
                  " wartości, które przyjęto domyślnie. Należy sprawdzić dane przed "
                  "obliczeniami.");
    const std::string detail = MissingKeysDetail(missing);
    EXPECT_EQ(detail.rfind("Brakujące klucze: GROUND_LEVEL, LAYERS_NO, LAYER1_KEY, ", 0), 0u);
    EXPECT_NE(detail.find(" i " + std::to_string(missing.size() - 12) + " innych."),
              std::string::npos);
}

}  // namespace
}  // namespace tervana

namespace tervana {
namespace {

// NOTE: a project file saved again in UTF-8 by an editor opened with "namuĹ‚u" for "namułu",
// and a later save kept the damage; with a byte-order mark it was refused as no project file.
TEST(PalReader, ReadsAFileSavedAgainInUtf8AsUtf8AndSaysSo) {
    Project p = testing::FullProject('.');
    p.fileTitle = "Hala – warstwa namułu, żółć";
    const std::string cp1250 = WriteProject(p, {}, '.').bytes;
    const std::string utf8 = Cp1250ToUtf8(cp1250);
    ASSERT_NE(utf8, cp1250);
    const OpenedProject plain = ReadProject(cp1250, kStartup, '.');
    EXPECT_FALSE(plain.readAsUtf8);
    for (const std::string& bytes : {utf8, "\xEF\xBB\xBF" + utf8}) {
        const OpenedProject opened = ReadProject(bytes, kStartup, '.');
        EXPECT_TRUE(opened.readAsUtf8);
        EXPECT_EQ(opened.project.fileTitle, "Hala – warstwa namułu, żółć");
        // Written back in Windows-1250, byte for byte the file the program writes.
        EXPECT_EQ(WriteProject(opened.project, {}, '.').bytes, cp1250);
    }
    // A mark before plain ASCII is UTF-8 too; the user is told all the same.
    EXPECT_TRUE(
        ReadProject("\xEF\xBB\xBF[MAIN]\r\nPROGRAM_NAME=tervana\r\n", kStartup, '.').readAsUtf8);
    EXPECT_EQ(Utf8FileMessage("/p/hala.pal"),
              "Plik „/p/hala.pal” był zapisany w kodowaniu UTF-8 i został odczytany jako UTF-8. "
              "Program zapisze go w kodowaniu Windows-1250, jak wszystkie swoje pliki.");
}

// A file of Windows-1250 whose only letters beyond ASCII happen to be well-formed UTF-8 (a
// title in capitals: "PÓŁNOC" is D3 A3, a Cyrillic letter in UTF-8) was read as UTF-8 and
// its title saved again as "P?NOC"; so was a character of a mark inside the text. A reading
// that the next save could not keep is never taken.
TEST(PalReader, AWindows1250FileThatLooksLikeUtf8IsReadAsWindows1250) {
    for (const std::string title : {"PÓŁNOC", "BUDYNEK PÓŁNOCNY", "Budynekď»ż"}) {
        bool lossy = false;
        const std::string bytes =
            "[MAIN]\r\nPROGRAM_NAME=tervana\r\nFILE_TITLE=" + Utf8ToCp1250(title, lossy) + "\r\n";
        ASSERT_FALSE(lossy);
        ASSERT_TRUE(IsUtf8(bytes)) << title;  // what misled the reading
        const OpenedProject opened = ReadProject(bytes, kStartup, '.');
        EXPECT_FALSE(opened.readAsUtf8) << title;
        EXPECT_EQ(opened.project.fileTitle, title);
        const std::string saved = WriteProject(opened.project, {}, '.').bytes;
        EXPECT_EQ(ReadProject(saved, kStartup, '.').project.fileTitle, title);
    }
}

// The companion file's title is read the same way.
TEST(PalReader, ImportsACompanionFileSavedInUtf8) {
    const std::string rgm =
        "\xEF\xBB\xBFHala nad żwirem\n1\n1 2 10.0 0.5 18.5 0.9\n1 0\n25\n1.0\n0.1\n1 0\n1\n"
        "1 0\n1 0 0 0 0\n0 0 0\n0 0 0 0 0\n1\n";
    const OpenedProject opened = ReadProject(rgm, kStartup, '.');
    EXPECT_TRUE(opened.imported);
    EXPECT_TRUE(opened.readAsUtf8);
    EXPECT_EQ(opened.project.fileTitle, "Hala nad żwirem");
}

}  // namespace
}  // namespace tervana
