// The key rules of the soil-layer grid and the normative grid.
#include <gtest/gtest.h>

#include "engine/numbers.h"
#include "ui/rules/grid_keys.h"

namespace tervana {
namespace {

// LayerGridKeyPress returns the character to insert or 0 to drop the key. Either separator key
// comes back as the separator passed in, and Backspace always passes. Columns 2 to 4 take digits,
// column 3 also takes a minus, and columns 0 and 1 take nothing.
TEST(LayerGridKeyPress, NumberCellsTakeDigitsMinusAndTheSeparatorOnly) {
    const struct {
        int column;
        char32_t key;
        char separator;
        char32_t expected;
    } cases[] = {
        {3, U'-', '.', U'-'},  // a negative IL
        {3, U'e', '.', 0},    {3, U'E', ',', 0},
        {2, U'+', '.', 0},    {4, U'x', '.', 0},
        {2, U',', '.', U'.'}, {3, U'.', ',', U','},
        {4, U'7', ',', U'7'}, {2, kBackspace, '.', kBackspace},
        {0, U'5', '.', 0},  // Nr is numbered by the commands
        {1, U'P', '.', 0},  // the name comes from the pick list
    };
    for (const auto& c : cases)
        EXPECT_EQ(LayerGridKeyPress(c.column, c.key, c.separator), c.expected)
            << "column " << c.column << " key " << static_cast<int>(c.key);
}

// The project has three layers and sets the negative-friction option together with the layer count
// typed for it.
Project ThreeLayers(std::optional<int> friction, std::string count) {
    Project p;
    for (int i = 0; i < 3; ++i)
        AppendLayer(p);
    p.negativeFriction = friction;
    p.negativeFrictionNo = std::move(count);
    return p;
}

// Tn is typeable only with the option at 1 and the row inside the counted layers, and never in the
// last row. A count of "2" opens rows 0 and 1, and "3" still leaves row 2 closed. The 11-digit
// count still opens row 1, while an empty count or "0" opens nothing.
TEST(NormativeTnTypeable, OnlyWithinTheNegativeFrictionLayersAndNeverInTheLast) {
    const struct {
        std::optional<int> friction;
        const char* count;
        int row;
        bool typeable;
    } cases[] = {
        {1, "2", 0, true},  {1, "2", 1, true},           {1, "2", 2, false},  // layer 3 outside
        {1, "3", 2, false},                                                   // the last layer
        {1, "", 0, false},  {0, "2", 0, false},          {std::nullopt, "2", 0, false},
        {1, "0", 0, false}, {1, "99999999999", 1, true},
    };
    for (const auto& c : cases) {
        const Project p = ThreeLayers(c.friction, c.count);
        EXPECT_EQ(NormativeTnTypeable(p, c.row), c.typeable)
            << "count \"" << c.count << "\" row " << c.row;
        // Column 6 takes a digit exactly where Tn is typeable.
        EXPECT_EQ(NormativeGridKeyPress(p, c.row, 6, U'5', '.') != 0, c.typeable);
    }
}

// Column 4 maps a comma to the separator, and column 9 drops 'e' just as the layer grid does.
TEST(NormativeGridKeyPress, NameColumnsTakeNothingAndNumbersTheirCharacters) {
    const Project p = ThreeLayers(0, "");
    EXPECT_EQ(NormativeGridKeyPress(p, 0, 0, U'1', '.'), 0u);
    EXPECT_EQ(NormativeGridKeyPress(p, 0, 1, U'a', '.'), 0u);
    EXPECT_EQ(NormativeGridKeyPress(p, 0, 4, U',', '.'), static_cast<char32_t>('.'));
    EXPECT_EQ(NormativeGridKeyPress(p, 0, 9, U'e', '.'), 0u);
}

// There are 3 rows and columns 0 to 4. Going left from column 0 of row 1 lands on column 4 of row
// 0. At row 0, column 0 and at row 2, column 4, the move wraps within the same row instead of
// leaving the grid.
TEST(LayerGridArrow, CrossesRowsAtTheEndsButNotPastTheFirstOrLastLayer) {
    const struct {
        GridCell from;
        bool left;
        GridCell to;
    } cases[] = {
        {{1, 2}, true, {1, 1}},  {{1, 0}, true, {0, 4}},  {{0, 0}, true, {0, 4}},
        {{1, 3}, false, {1, 4}}, {{1, 4}, false, {2, 0}}, {{2, 4}, false, {2, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LayerGridArrow(c.from, c.left, 3), c.to)
            << c.from.row << "," << c.from.column << (c.left ? " left" : " right");
}

}  // namespace
}  // namespace tervana
