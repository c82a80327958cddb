// The couplings of the main window's fields: which option a typed key chooses, which keys a
// field takes, and how the pile count and the required-capacity boxes steer the options.
#include <gtest/gtest.h>

#include "engine/numbers.h"
#include "ui/rules/key_rules.h"

namespace tervana {
namespace {

// A case gives the key pressed in a field, the key FieldKeyPress should return, and the value the
// pointed-to project option should hold afterwards.
struct FieldKeyCase {
    const char* what;
    InputField field;
    char32_t key;
    char separator;
    char32_t expectedKey;
    std::optional<int> Project::*option;  // the option the key is to choose (or leave)
    std::optional<int> expectedOption;
};

class FieldKeys : public ::testing::TestWithParam<FieldKeyCase> {};

// Each case starts from a fresh Project with only pileGroup set. FieldKeyPress both filters the
// key and may change options on the project passed in.
TEST_P(FieldKeys, FilterTheKeyAndChooseTheOption) {
    const FieldKeyCase& c = GetParam();
    Project p;
    // Starting from 0 means a case expecting 1 shows the key switched to the group, while a case
    // expecting 0 shows the field left the option alone.
    p.pileGroup = 0;  // "Pal pojedynczy"
    EXPECT_EQ(FieldKeyPress(p, c.field, c.key, c.separator), c.expectedKey) << c.what;
    EXPECT_EQ(p.*(c.option), c.expectedOption) << c.what;
}

// Keys in the group fields choose the group even when the key itself is dropped, and so do any key
// in the range start or the required Nt. The fresh-fill, friction and water-depth fields choose
// their option only when the key is taken: a dropped minus in the water depth leaves groundWater
// unset.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, FieldKeys,
    ::testing::Values(FieldKeyCase{"digit in the spacing", InputField::Edit1, U'3', '.', U'3',
                                   &Project::pileGroup, 1},
                      FieldKeyCase{"a letter in the group length still chooses the group",
                                   InputField::Edit12, U'x', ',', 0, &Project::pileGroup, 1},
                      FieldKeyCase{"comma in the group width becomes the point", InputField::Edit13,
                                   U',', '.', U'.', &Project::pileGroup, 1},
                      FieldKeyCase{"point in the pile count is dropped", InputField::Edit14, U'.',
                                   '.', 0, &Project::pileGroup, 1},
                      FieldKeyCase{"digit in the fresh-fill count", InputField::Edit6, U'2', '.',
                                   U'2', &Project::recentSoilLayer, 1},
                      FieldKeyCase{"backspace in the fresh-fill count chooses nothing",
                                   InputField::Edit6, kBackspace, '.', kBackspace,
                                   &Project::recentSoilLayer, std::nullopt},
                      FieldKeyCase{"a dropped key in the friction count chooses nothing",
                                   InputField::Edit9, U'a', '.', 0, &Project::negativeFriction,
                                   std::nullopt},
                      FieldKeyCase{"digit in the friction count", InputField::Edit9, U'1', ',',
                                   U'1', &Project::negativeFriction, 1},
                      FieldKeyCase{"point in the water depth becomes the comma", InputField::Edit16,
                                   U'.', ',', U',', &Project::groundWater, 1},
                      FieldKeyCase{"minus in the water depth is dropped", InputField::Edit16, U'-',
                                   '.', 0, &Project::groundWater, std::nullopt},
                      FieldKeyCase{"digit in the interpolation level", InputField::Edit10, U'4',
                                   '.', U'4', &Project::interpolationLevel, 3},
                      FieldKeyCase{"any key in the range start", InputField::Edit2, U'z', '.', 0,
                                   &Project::resultsScope, 2},
                      FieldKeyCase{"digit in the range end", InputField::Edit3, U'9', '.', U'9',
                                   &Project::resultsScope, 2},
                      FieldKeyCase{"any key in the required Nt", InputField::Edit7, U'q', '.', 0,
                                   &Project::resultsScope, 3},
                      FieldKeyCase{"minus in the cap level is dropped", InputField::Edit4, U'-',
                                   ',', 0, &Project::pileGroup, 0},
                      FieldKeyCase{"the title takes every key", InputField::Edit11, U'ł', '.', U'ł',
                                   &Project::pileGroup, 0}));

// A key in the range start unchecks both required boxes. A key in Edit8 then sets resultsScope to
// 3 and checks only the Nw box, so the Nt box stays unchecked.
TEST(FieldKeyPress, RangeKeysUncheckTheRequiredBoxesAndRequiredKeysCheckTheirOwn) {
    Project p;
    p.minNtRequired = true;
    p.minNwRequired = true;
    FieldKeyPress(p, InputField::Edit2, U'5', '.');
    EXPECT_FALSE(p.minNtRequired);
    EXPECT_FALSE(p.minNwRequired);

    FieldKeyPress(p, InputField::Edit8, U'5', '.');
    EXPECT_EQ(p.resultsScope, 3);
    EXPECT_FALSE(p.minNtRequired);
    EXPECT_TRUE(p.minNwRequired);
}

// The count 1 gives 1, 2 gives 2, and 3 or more gives 3, including "007" and a 20-digit count
// beyond int. A count of "0" keeps the previous option, and an empty count clears it.
TEST(PileCountKeyRelease, TheSupportOptionFollowsTheCount) {
    const struct {
        const char* count;
        std::optional<int> before;
        std::optional<int> after;
    } cases[] = {
        {"1", std::nullopt, 1}, {"2", 3, 2}, {"3", 1, 3},           {"12", 1, 3},
        {"007", 1, 3},          {"0", 2, 2}, {"", 2, std::nullopt}, {"99999999999999999999", 1, 3},
    };
    for (const auto& c : cases) {
        Project p;
        p.pileGroupNo = c.count;
        p.pileNoInFoundation = c.before;
        PileCountKeyRelease(p);
        EXPECT_EQ(p.pileNoInFoundation, c.after) << "count \"" << c.count << "\"";
    }
}

// Scope 3 holds while either required box is checked, and it is cleared only when the last checked
// box is unchecked.
TEST(RequiredCapacityClicked, UncheckingTheLastBoxLeavesNoRangeChosen) {
    Project p;
    RequiredCapacityClicked(p, 1, true);
    RequiredCapacityClicked(p, 2, true);
    EXPECT_EQ(p.resultsScope, 3);
    RequiredCapacityClicked(p, 1, false);
    EXPECT_EQ(p.resultsScope, 3);  // the tension box still holds the option
    RequiredCapacityClicked(p, 2, false);
    EXPECT_EQ(p.resultsScope, std::nullopt);
}

// Choosing a scope option sets resultsScope to it and clears both required boxes, whatever scope
// was held before.
TEST(ScopeOptionClicked, UnchecksBothRequiredBoxes) {
    Project p;
    p.minNtRequired = p.minNwRequired = true;
    p.resultsScope = 3;
    ScopeOptionClicked(p, 1);
    EXPECT_EQ(p.resultsScope, 1);
    EXPECT_FALSE(p.minNtRequired || p.minNwRequired);
}

}  // namespace
}  // namespace tervana
