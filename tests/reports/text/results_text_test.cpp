/*
 * Tests of the text report, ResultsText for its text and ResultsTextFile for the bytes of the
 * file, built from fixture projects and results rather than a run of the engine. Lines splits the
 * CRLF text and LineStarting finds one line by its prefix, so most checks pin one line's exact
 * columns and wording. The file form is checked byte for byte and against reviewed golden files.
 * The report takes its numbers from the result's converted inputs, not from the project's texts. A
 * test that edits the project therefore rebuilds those inputs with SinglePileResultOf or
 * CalculationInputsOf before writing.
 */
#include "reports/text/results_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/numbers.h"
#include "files/cp1250.h"
#include "reports/text_lines.h"
#include "tests/reports/golden_file.h"
#include "tests/reports/report_fixture.h"

namespace tervana {
namespace {

using testing::GroupProject;
using testing::GroupResult;
using testing::SinglePileProject;
using testing::SinglePileResult;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Only CRLF ends a line: a bare LF stays inside it, and text after the last CRLF is dropped.
    // "a\r\n\r\n" gives {"a", ""}.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// The pile's results with the numbers a run of `p` converts, as a run leaves them.
CalculationResult SinglePileResultOf(const Project& p, char separator) {
    CalculationResult r = SinglePileResult();
    // Replacing the fixture's converted inputs with those of p makes the project's edits reach the
    // report, as a run of p would.
    r.context.numbers = CalculationInputsOf(p, separator);
    return r;
}

// The line that starts with `prefix`, or "" when there is none.
std::string LineStarting(const std::string& text, const std::string& prefix) {
    for (const std::string& line : Lines(text))
        if (line.rfind(prefix, 0) == 0)
            return line;
    return {};
}

TEST(ResultsTextFile, SinglePileMatchesTheReviewedReference) {
    // The first two fields bound the lengths written. The third asks for the substitute-foundation
    // sections, the fourth is the capacity precision and the last the decimal separator.
    const ResultsTextOptions options{1, 5, false, 2, '.'};
    testing::ExpectMatchesGolden(
        ResultsTextFile(SinglePileProject('.'), SinglePileResult(), options), "single_pile.txt");
}

// The group with the substitute-foundation sections, written on a system with a decimal
// comma: every number of the file still carries a point.
TEST(ResultsTextFile, GroupWithSubstituteFoundationMatchesTheReviewedReference) {
    const ResultsTextOptions options{2, 5, true, 2, ','};
    testing::ExpectMatchesGolden(ResultsTextFile(GroupProject(','), GroupResult(), options),
                                 "group_substitute_foundation.txt");
}

TEST(ResultsTextFile, IsWindows1250WithCrLfAndNothingAfterTheLastLineBreak) {
    const std::string bytes =
        ResultsTextFile(SinglePileProject(), SinglePileResult(), {1, 5, false, 2, '.'});
    // The first line is the upper-case heading in Windows-1250 bytes, 37 bytes with its CRLF.
    EXPECT_EQ(bytes.substr(0, 37), "TERVANA MOLVIK 3.0 - WYDRUK WYNIK\xD3W\r\n");
    // The last row is followed by one empty line, and nothing comes after its CRLF.
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "\r\n\r\n");  // the empty line after the last row
    EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            // bytes[0] is 'T' by the check above, so i - 1 never goes below zero here.
            ASSERT_EQ(bytes[i - 1], '\r') << "bare LF at " << i;
        }
    }
    // The project title appears in its Windows-1250 bytes, indented by two spaces.
    EXPECT_NE(bytes.find("  Hala magazynowa \x96 o\x9C A"), std::string::npos);
}

TEST(ResultsTextFile, SubstituteFoundationOnlyForAGroupThatAsksForIt) {
    const std::string heading = " Wyniki nośności fundamentu zastępczego";
    const std::string single =
        ResultsText(SinglePileProject(), SinglePileResult(), {1, 5, true, 2, '.'});
    const std::string groupWithout =
        ResultsText(GroupProject(), GroupResult(), {1, 5, false, 2, '.'});
    // The single pile asks for the sections and still gets none; the group gets none because it
    // does not ask for them.
    EXPECT_EQ(single.find(heading), std::string::npos);
    EXPECT_EQ(groupWithout.find(heading), std::string::npos);
    // Without the sections the group's text ends with the line on the conditions under the base
    // and one empty line.
    EXPECT_TRUE(groupWithout.ends_with(" - Warunki pod podstawą spełnione (6).\r\n\r\n"));
}

// Precision 0 writes whole numbers without a point; precision 1 rounds the halves 320.15 and
// 110.35 away from zero as the user reads them.
TEST(ResultsTextFile, CapacityFieldsFollowThePrecisionSetting) {
    struct Case {
        int precision;
        const char* line;
    } cases[] = {
        {0, " 3    3.00     2.50       320       110         0        301"},
        {1, " 3    3.00     2.50     320.2     110.4       0.0      301.4"},
        {3, " 3    3.00     2.50   320.150   110.350     0.000    301.350"},
    };
    for (const Case& c : cases) {
        const std::string text =
            ResultsText(SinglePileProject(), SinglePileResult(), {1, 5, false, c.precision, '.'});
        EXPECT_EQ(LineStarting(text, " 3    3.00").substr(0, std::string(c.line).size()), c.line)
            << "precision " << c.precision;
    }
    const std::string none =
        ResultsText(SinglePileProject(), SinglePileResult(), {1, 5, false, 0, '.'});
    // substr(20) skips the fixed columns, whose points are expected, so any point found would come
    // from a capacity field.
    EXPECT_EQ(LineStarting(none, " 3    3.00").substr(20).find('.'), std::string::npos);
}

// NOTE: a long name pushed the rest of its line out of the columns; the name column widens
// for every line, the header's too.
TEST(ResultsTextFile, ALongSoilNameIsWrittenWholeAndWidensTheNameColumn) {
    const std::string text =
        ResultsText(SinglePileProject(), SinglePileResult(), {1, 5, false, 2, '.'});
    // The whole name is written, and the shorter names and the header's caption are padded to the
    // same wider column, so the numbers stay aligned on every line.
    EXPECT_EQ(LineStarting(text, "     2   "),
              "     2   Glina piaszczysta zwięzła    7.00    0.25    21.0    11.0     0.90"
              "        0.0   24.5     0.0");
    EXPECT_EQ(LineStarting(text, "     1   "),
              "     1   Piasek drobny                3.50    0.60    17.5     9.5     0.90"
              "        0.0   31.0     0.0");
    EXPECT_EQ(LineStarting(text, "     Nr  "),
              "     Nr  Nazwa gruntu               [m ppt]    [-]  [kN/m3] [kN/m3]    [-]      "
              "[kPa]   [kPa]    [kPa]    ");
}

// A length over soil not investigated to 5·D' says so beside its normative texts; the others
// keep their two texts.
TEST(ResultsTextFile, TheNormativeTextsSayWhereTheSoilBelowTheBaseIsNotInvestigated) {
    CalculationResult r = SinglePileResult();
    // Index 6 of the output is the row written as pile 5, at 5.00 m. Its depth of 7.80 m below the
    // base is where investigated soil ends.
    r.output[6].NierozpoznaneDo = 7.8;
    const auto lines = Lines(ResultsText(SinglePileProject(), r, {1, 5, false, 2, '.'}));
    const auto at = std::find(lines.begin(), lines.end(), "Pal nr 5, Lc = 5.00 m");
    // ASSERT_LE also fails when find returned end, so the indexing below stays inside lines.
    ASSERT_LE(at + 5, lines.end());
    // The warning takes the place of the empty line that follows the two normative texts, as pile
    // 4's at[3] shows.
    EXPECT_EQ(at[3],
              " - Uwaga - poniżej podstawy pala nie rozpoznano podłoża na głębokość 5D (do "
              "7.80 m ppt) - długość pala niezalecana.");
    EXPECT_EQ(at[4], "");
    const auto before = std::find(lines.begin(), lines.end(), "Pal nr 4, Lc = 4.00 m");
    ASSERT_LE(before + 4, lines.end());
    EXPECT_EQ(before[3], "");
}

// A soil value the user typed is listed under the soil table with the tables' value.
TEST(ResultsTextFile, ListsTheUsersSoilValuesWithTheNormativeOnes) {
    Project p = SinglePileProject();
    const std::string plain = ResultsText(p, SinglePileResult(), {1, 5, false, 2, '.'});
    EXPECT_EQ(plain.find("wartość użytkownika"), std::string::npos);
    // A value takes effect together with its change flag. The listing numbers layers from 1, so
    // layers[1] is written as Warstwa 2.
    p.layers[1].Gamma_p = 8.0;
    p.layers[1].ZmianaGamma_p = 1;
    p.layers[2].Q = 2500.0;
    p.layers[2].ZmianaQ = 1;
    const auto lines = Lines(ResultsText(p, SinglePileResult(), {1, 5, false, 2, '.'}));
    const auto at = std::find(lines.begin(), lines.end(),
                              "  Parametry gruntu przyjęte przez użytkownika zamiast normowych:");
    ASSERT_LE(at + 4, lines.end());
    // Windows-1250 has no γ (it would be "?"): spelt out, as the verification spells it.
    EXPECT_EQ(at[1],
              "   - Warstwa 2 (Glina piaszczysta zwięzła): gamma' = 8.0 kN/m3 (wartość "
              "użytkownika; normowa 10.5)");
    EXPECT_EQ(at[2],
              "   - Warstwa 3 (Piasek średni): q = 2500.00 kPa (wartość użytkownika; "
              "normowa 3088.24)");
    EXPECT_EQ(at[3], "");
    ResultsTextOptions utf8{1, 5, false, 2, '.'};
    utf8.encoding = TextEncoding::Utf8;
    // With UTF-8 output the same line spells the symbol γ instead of gamma.
    EXPECT_NE(ResultsText(p, SinglePileResult(), utf8).find("): γ' = 8.0 kN/m3"),
              std::string::npos);
}

TEST(ResultsTextFile, NegativeFrictionColumnShowsTnOnlyWhenFrictionIsOn) {
    Project p = GroupProject();
    const std::string on = ResultsText(p, GroupResult(), {1, 5, false, 2, '.'});
    // With negative friction on, the last column of layer 1 holds -5.0.
    EXPECT_TRUE(LineStarting(on, "     1   ").ends_with("  31.0    -5.0"));
    p.negativeFriction = 0;
    CalculationResult without = GroupResult();
    // The result's inputs are rebuilt from the changed project, because the column shows what the
    // run converted.
    without.context.numbers = CalculationInputsOf(p, '.');
    const std::string off = ResultsText(p, without, {1, 5, false, 2, '.'});
    EXPECT_TRUE(LineStarting(off, "     1   ").ends_with("  31.0     0.0"));
}

// The numbered items follow the pile: a user pile and an expanded base add one line.
TEST(ResultsTextFile, ParameterItemsAreNumberedByTheLinesWritten) {
    // A user pile and an expanded base each add one line, which shifts the numbers of the items
    // after it. With an expanded base the head length moves from item 8 to 9.
    struct Case {
        const char* what;
        int pileType;
        int expandedBase;
        std::vector<std::string> lines;
        // Only the bored case sets a technology; the others keep 1.
        int technology = 1;
    } cases[] = {
        {"precast pile",
         2,
         0,
         {"  6. Technologia wykonania pala:        wbijany",
          "  7. Średnica pala / szerokość boku:    0.40 m",
          "  8. Długość pala w zwieńczeniu:        0.50 m",
          "  9. Rzędna spodu zwieńczenia pala:     1.30 m ppt",
          "  10. Oparcie fundamentu na palach:      na 1 palu (m=0.70)",
          "  11. Współczynnik materiałowy dla tn:   1.1 - dla tarcia negatywnego",
          "  12. Pal pojedynczy/grupa pali:         pal pojedynczy"}},
        {"expanded base",
         2,
         1,
         {"  7. Średnica trzonu pala:              0.40 m",
          "  8. Średnica podstawy pala:            0.65 m",
          "  9. Długość pala w zwieńczeniu:        0.50 m"}},
        {"user pile",
         1,
         0,
         {"  5. Rodzaj pala:                       Pal P-1 stalowy",
          "  7. Obwód przekroju trzonu pala:       1.57 m",
          "  8. Pole podstawy stopy pala:          0.20 m2",
          "  9. Długość pala w zwieńczeniu:        0.50 m"}},
        // A bored technology takes the table's coefficients, not the user pile's own.
        {"user pile, bored",
         1,
         0,
         {"  6. Technologia wykonania pala:        wiercony w rurze obsadowej wyciąganej "
          "(współczynniki technologiczne wg tablicy dla tej technologii, nie wartości "
          "użytkownika)"},
         5},
    };
    for (const Case& c : cases) {
        Project p = SinglePileProject(',');
        p.pileType = c.pileType;
        p.pileTechnology = c.technology;
        p.expandedBase.withExpandedBase = c.expandedBase;
        // Every value is a text with a decimal comma and is converted with ',', so "0,65" is
        // written 0.65 m and "1,5708" is written 1.57 m.
        p.expandedBase.baseText = "0,65";
        p.userPile.name = "Pal P-1 stalowy";
        p.userPile.diameter = "0,50";
        p.userPile.circumference = "1,5708";
        p.userPile.baseArea = "0,196";
        const std::string text = ResultsText(p, SinglePileResultOf(p, ','), {1, 5, false, 2, ','});
        for (const std::string& line : c.lines)
            EXPECT_EQ(LineStarting(text, line.substr(0, 5)), line) << c.what;
    }
}

TEST(ResultsTextFile, TopLayerAndWaterTexts) {
    struct Case {
        std::optional<int> fill;
        const char* count;
        std::optional<int> water;
        const char* fillText;
        const char* waterText;
    } cases[] = {
        {0, "3", 0, "brak świeżego nasypu gruntowego", "brak wody gruntowej"},
        {1, "0", 1, "brak świeżego nasypu gruntowego",
         "poziom ustabilizowanego zwierciadła 2.00 m ppt"},
        {1, "1", std::nullopt, "występuje w warstwie nr 1", ""},
        // The count as the run read it, not as it was typed.
        {1, "02", 1, "występuje w warstwach nr 1÷2",
         "poziom ustabilizowanego zwierciadła 2.00 m ppt"},
        {std::nullopt, "2", 1, "", "poziom ustabilizowanego zwierciadła 2.00 m ppt"},
    };
    for (const Case& c : cases) {
        Project p = SinglePileProject();
        p.recentSoilLayer = c.fill;
        p.recentSoilLayerNo = c.count;
        p.groundWater = c.water;
        const std::string text = ResultsText(p, SinglePileResultOf(p, '.'), {1, 5, false, 2, '.'});
        EXPECT_EQ(LineStarting(text, "  2. "),
                  std::string("  2. Świeży nasyp gruntowy:             ") + c.fillText);
        EXPECT_EQ(LineStarting(text, "  4. "),
                  std::string("  4. Woda gruntowa:                     ") + c.waterText);
    }
}

TEST(ResultsTextFile, SupportOptionsAndTheHiddenOneWithoutText) {
    const std::pair<std::optional<int>, std::string> cases[] = {
        {1, "na 1 palu (m=0.70)"},
        {2, "na 2 palach (m=0.80)"},
        {3, "na co najmniej 3 palach (m=0.90)"},
        {4, ""},
        {std::nullopt, ""},
    };
    for (const auto& [option, text] : cases) {
        Project p = SinglePileProject();
        p.pileNoInFoundation = option;
        EXPECT_EQ(LineStarting(ResultsText(p, SinglePileResultOf(p, '.'), {1, 5, false, 2, '.'}),
                               "  10. "),
                  "  10. Oparcie fundamentu na palach:      " + text);
    }
}

// The file writes the numbers the run converted, never a text of the project: a text changed
// or spoilt after the run reaches no line.
TEST(ResultsTextFile, WritesTheNumbersOfTheRunNotTheTextsOfTheProject) {
    const Project run = SinglePileProject();
    Project p = run;
    p.pileHeadInFoundation = ",";
    p.pileHeadZ = "9.99";
    // The result holds the inputs converted from the unchanged project, so the spoilt "," and the
    // changed 9.99 never reach items 8 and 9.
    const std::string text = ResultsText(p, SinglePileResultOf(run, '.'), {1, 5, false, 2, '.'});
    EXPECT_EQ(LineStarting(text, "  8. "), "  8. Długość pala w zwieńczeniu:        0.50 m");
    EXPECT_EQ(LineStarting(text, "  9. "), "  9. Rzędna spodu zwieńczenia pala:     1.30 m ppt");
}

TEST(ResultsTextFileName, AppendsTxtUnlessTheNameEndsExactlyWithIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"wyniki", "wyniki.txt"},
        {"wyniki.TXT", "wyniki.TXT.txt"},
        {"wyniki.txt", "wyniki.txt"},
        {".txt", ".txt.txt"},
        {"a.tx", "a.tx.txt"},
        {"/tmp/pal.txt", "/tmp/pal.txt"},
        {"wyniki.txt ", "wyniki.txt .txt"},
    };
    for (const auto& [chosen, written] : cases)
        EXPECT_EQ(ResultsTextFileName(chosen), written);
}

}  // namespace
}  // namespace tervana
