/*
 * Tests the CAD command script that draws the soil profile. Each script is split into its CR LF
 * lines, and most checks look for a run of consecutive lines (a command followed by its answers)
 * anywhere in the script, not at fixed positions. Depths become drawing units of 100 per metre,
 * with y growing negative downwards, so 3.50 m is y -350. The cases cover the setup and frame, the
 * depth ticks and metre labels, the layer descriptions, the groundwater symbol, levels above sea
 * level, text that is not a number, the full script against a golden file, and how depths are
 * rounded.
 */
#include "reports/cad/cad_script.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/numbers.h"
#include "tests/reports/golden_file.h"
#include "tests/reports/report_fixture.h"

namespace tervana {
namespace {

using Lines = std::vector<std::string>;

// Only CR LF ends a line. An empty line comes back as "" and stays in place. Text after the last
// CR LF fails the test and is dropped.
Lines SplitCrLf(const std::string& text) {
    Lines lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "text after the last CR LF";
    return lines;
}

// Whether the lines hold `run` as consecutive lines.
bool HasRun(const Lines& lines, const Lines& run) {
    // std::search finds the run only as consecutive lines in that order.
    return std::search(lines.begin(), lines.end(), run.begin(), run.end()) != lines.end();
}

// Counts whole lines that equal `line` exactly, not lines that contain it.
std::size_t Count(const Lines& lines, const std::string& line) {
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

// A project titled "Profil" with one "Piasek drobny" layer whose bottom lies at h metres; the
// other layer values are fixed.
Project OneLayer(double h) {
    Project p;
    p.fileTitle = "Profil";
    p.layers = {testing::Layer(1, "Piasek drobny", h, 0.6, 17.5, 9.5, 0, 31, 0)};
    return p;
}

TEST(CadProfileScript, OneLayerOfThreeAndAHalfMetres) {
    const Lines l = SplitCrLf(CadProfileScript(OneLayer(3.50), ','));
    EXPECT_TRUE(HasRun(
        l, {"-layout",  "_s", "model", "_-style", "TVX_opis", "simplex", "20",          "0.65",
            "15",       "n",  "n",     "",        "_-layer",  "_m",      "TVX_warstwy", "_c",
            "9",        "",   "_line", "0,0",     "170,0",    "",        "_line",       "0,0",
            "170,0",    "",   "_line", "0,-350",  "170,-350", "",        "_-layer",     "_m",
            "TVX_opis", "_c", "3",     "",        ""}));
    EXPECT_EQ(l.front(), "-layout");
    // The title stands centred at x 85, half of the 170-unit profile width, above the top of the
    // profile.
    EXPECT_TRUE(HasRun(l, {"_-text", "_j", "_mc", "85,50", "0", "Profil", ""}));
    // The description is centred on the layer's middle: for a bottom at 3.50 m, -350 / 2 = -175.
    EXPECT_TRUE(HasRun(l, {"_-text", "_j", "_mc", "85,-175", "0", "Pd ID=0,60", "", "", "",
                           "_-style", "TVX_podziałka"}));
    // Ticks every 10 cm down to 3.50 m on both sides, long at whole metres.
    for (int y = 10; y <= 350; y += 10) {
        // A whole metre gets a long tick of 10 units and any other decimetre a short one of 5. At
        // y = 100 the left tick ends at x 10 and the right one at 160; at y = 50 they end at 5 and
        // 165.
        const std::string end = y % 100 == 0 ? "10," : "5,";
        const std::string rightEnd = y % 100 == 0 ? "160," : "165,";
        const std::string at = std::to_string(-y);
        EXPECT_TRUE(HasRun(l, {"_line", "0," + at, end + at, ""})) << y;
        EXPECT_TRUE(HasRun(l, {"_line", "170," + at, rightEnd + at, ""})) << y;
    }
    // No tick goes past the layer's bottom at -350.
    EXPECT_FALSE(HasRun(l, {"_line", "0,-360"}));
    EXPECT_TRUE(HasRun(l, {"_line", "0,0", "0,-350", "", "_line", "170,0", "160,0", "", "_line",
                           "170,0", "160,0", ""}));
    EXPECT_TRUE(HasRun(l, {"_line", "170,0", "170,-350", "", "_-text", "_j", "_mr", "-20,0", "0",
                           "[m ppt] 0", ""}));
    // Each metre label sits 3 units above its tick: 1 m is at y -97, right-justified at x -20.
    for (int m = 1; m <= 3; ++m)
        EXPECT_TRUE(HasRun(l, {"_-text", "_j", "_mr", "-20," + std::to_string(-(100 * m - 3)), "0",
                               std::to_string(m), ""}));
    // The script has no "4" label, no water layer and no ground-level labels at x 180, since
    // neither water nor a ground level is set.
    EXPECT_EQ(Count(l, "4"), 0u);
    EXPECT_EQ(Count(l, "TVX_woda"), 0u);
    EXPECT_EQ(Count(l, "180,0"), 0u);  // no ground level
    // The script ends with the bottom depth "3,50" at y -333 (= -350 + 17), followed by three
    // empty lines.
    const Lines tail(l.end() - 9, l.end());
    EXPECT_EQ(tail, (Lines{"_-text", "_j", "_ml", "12,-333", "0", "3,50", "", "", ""}));
}

TEST(CadProfileScript, GroundwaterLineSymbolAndLevel) {
    Project p = OneLayer(6.0);
    // A water depth of "2,00" gives y -200. The line runs from x 170 to 382 and the triangle's
    // apex is at (289, -188).
    p.groundWater = 1;
    p.groundWaterZ = "2,00";
    const Lines l = SplitCrLf(CadProfileScript(p, ','));
    EXPECT_TRUE(HasRun(l, {"Pd ID=0,60",
                           "",
                           "",
                           "",
                           "_-layer",
                           "_m",
                           "TVX_woda",
                           "_c",
                           "5",
                           "",
                           "",
                           "",
                           "",
                           "_line",
                           "170,-200",
                           "382,-200",
                           "",
                           "_polygon",
                           "3",
                           "289,-188",
                           "_I",
                           "289,-200",
                           "_spline",
                           "289,-200",
                           "284,-208",
                           "299,-218",
                           "294,-233",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "_-text",
                           "_j",
                           "_ml",
                           "324,-183",
                           "0",
                           "2,00m",
                           "",
                           "",
                           "",
                           "_-style",
                           "TVX_podziałka"}));
    // With groundWater 0 the water layer never appears, even though groundWaterZ still holds
    // "2,00".
    p.groundWater = 0;  // "Brak wody gruntowej"
    EXPECT_EQ(Count(SplitCrLf(CadProfileScript(p, ',')), "TVX_woda"), 0u);
}

TEST(CadProfileScript, LevelsAboveSeaLevelFollowTheMetreTicks) {
    // Each label is one metre below the last. Levels are shown with two decimals and a sign:
    // "1,004" gives "+1,00", and the 2 m label becomes "-1,00". A zero prints as "+0,00".
    struct Case {
        const char* ground;
        std::vector<std::string> labels;  // at 0, 1 m and 2 m
    } cases[] = {
        {"112,30", {"+112,30 [m npm]", "+111,30", "+110,30"}},
        {"-0,50", {"-0,50 [m npm]", "-1,50", "-2,50"}},
        {"1,004", {"+1,00 [m npm]", "+0,00", "-1,00"}},
        {"0,5", {"+0,50 [m npm]", "-0,50", "-1,50"}},
    };
    for (const Case& c : cases) {
        Project p = OneLayer(2.5);
        p.groundLevel = c.ground;
        const Lines l = SplitCrLf(CadProfileScript(p, ','));
        EXPECT_TRUE(HasRun(l, {"_-text", "_j", "_ml", "180,0", "0", c.labels[0], ""})) << c.ground;
        EXPECT_TRUE(HasRun(l, {"_-text", "_j", "_ml", "180,-97", "0", c.labels[1], ""}));
        // The 2 m label is followed directly by the bottom depth at y -233, which is -250 + 17 for
        // 2.5 m.
        EXPECT_TRUE(HasRun(l, {"_-text", "_j", "_ml", "180,-197", "0", c.labels[2], "", "_-text",
                               "_j", "_ml", "12,-233"}));
    }
}

TEST(CadProfileScript, LayerDescriptionsAndTheirMiddles) {
    Project p = OneLayer(3.5);
    p.layers.push_back(testing::Layer(2, "Glina", 7.0, 0.25, 21, 11, 0, 24.5, 0));
    // The third layer has no name, so its description starts with an empty symbol: " ID=0,40".
    p.layers.push_back(testing::Layer(3, "", 12.35, 0.4, 18, 10, 0, 40, 0));
    p.layers[2].Nazwa.reset();
    struct Case {
        char separator;
        std::vector<std::pair<std::string, std::string>> texts;  // point, description
    } cases[] = {
        {',', {{"85,-175", "Pd ID=0,60"}, {"85,-525", "G IL=0,25"}, {"85,-968", " ID=0,40"}}},
        {'.', {{"85,-175", "Pd ID=0.60"}, {"85,-525", "G IL=0.25"}, {"85,-968", " ID=0.40"}}},
    };
    for (const Case& c : cases) {
        const Lines l = SplitCrLf(CadProfileScript(p, c.separator));
        for (const auto& [at, text] : c.texts)
            EXPECT_TRUE(HasRun(l, {"_-text", "_j", "_mc", at, "0", text, ""})) << text;
        EXPECT_TRUE(HasRun(l, {"_line", "0,-1235", "170,-1235", ""}));
        // Ticks come every 10 units, so the last one above -1235 is at -1230.
        EXPECT_TRUE(HasRun(l, {"_line", "0,0", "0,-1230", ""}));  // the last tick above 12.35
    }
}

TEST(CadProfileScript, TextThatIsNoNumberStopsTheScript) {
    Project p = OneLayer(3.5);
    // "12,3,4" cannot be read as a number. Clearing the level then leaves only the water depth ","
    // to fail.
    p.groundLevel = "12,3,4";
    EXPECT_THROW(CadProfileScript(p, ','), ConversionError);
    p.groundLevel.clear();
    p.groundWater = 1;
    p.groundWaterZ = ",";
    EXPECT_THROW(CadProfileScript(p, ','), ConversionError);
}

TEST(CadProfileScript, WholeScriptOfTheGroupProfileMatchesTheReviewedReference) {
    // Compares the whole script of the group project with the stored reference text.
    testing::ExpectMatchesGolden(CadProfileScript(testing::GroupProject(','), ','),
                                 "cad_profile_utf8.txt");
}

}  // namespace
}  // namespace tervana

namespace tervana {
namespace {

// Drawing units are round(100·d) with the half decided on the decimal depth: 1.015 m is
// 101.5 units, so 102 (the binary 1.015 lies just below and would give 101); 1.025 m is 102.
TEST(CadProfileScript, DrawingUnitsRoundTheDecimalDepth) {
    for (const auto& [depth, y] : {std::pair{1.015, "-102"}, std::pair{1.025, "-102"}}) {
        // The '.' separator is used, and the layer's bottom line carries the rounded y.
        const Lines l = SplitCrLf(CadProfileScript(OneLayer(depth), '.'));
        EXPECT_TRUE(HasRun(l, {"_line", std::string("0,") + y, std::string("170,") + y, ""}))
            << depth;
    }
}

}  // namespace
}  // namespace tervana
