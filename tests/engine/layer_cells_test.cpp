// A bottom typed into a layer grid: what cannot stand in the profile is refused as it is typed,
// the layer keeps its value, and the message says why; other cells take any number.
#include "engine/layer_cells.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tervana {
namespace {

// Bottoms 2.00, (none), 5.00, 8.00 m ppt.
Project Profile() {
    // A new project starts with one layer; three more make four, and the second (index 1) is left
    // without a bottom.
    Project p = NewProjectAtStartup(0.9, true);
    for (int i = 0; i < 3; ++i)
        AppendLayer(p);
    p.layers[0].H = 2.0;
    p.layers[2].H = 5.0;
    p.layers[3].H = 8.0;
    return p;
}

TEST(LayerCellRefusal, RefusesABottomThatCannotStandInTheProfile) {
    const Project p = Profile();
    // A missing refused code means the text must be accepted, which LayerCellRefusal signals with
    // an empty string.
    const struct {
        std::size_t row;
        const char* text;
        std::optional<MessageCode> refused;
    } cases[] = {
        {0, "1,5", std::nullopt},
        {0, "0", MessageCode::LayerBottomNotBelowGround},
        {0, "-3", MessageCode::LayerBottomNotBelowGround},
        {1, "2,01", std::nullopt},  // under the nearest bottom given above (layer 1)
        {1, "2,003", MessageCode::LayerBottomNotBelowUpper},  // 2.00 to two decimals
        {1, "5", MessageCode::LayerBottomNotAboveLower},
        {1, "4,99", std::nullopt},
        {3, "1000", std::nullopt},
        {3, "1000,004", std::nullopt},
        {3, "1000,01", MessageCode::LayerBottomTooDeep},
        {3, "55000000", MessageCode::LayerBottomTooDeep},
        {2, "1e9", MessageCode::LayerBottomTooDeep},
        {3, "", std::nullopt},  // emptied: nothing to compare
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + ": " + c.text);
        const std::string refusal = LayerCellRefusal(p, c.row, "H", c.text, ',');
        if (!c.refused) {
            EXPECT_EQ(refusal, "");
            continue;
        }
        // The expected message is built by parsing the text into a copy of the layer and asking
        // LayerBottomRefusal, so the cell check must agree with the profile check on both the code
        // and the wording.
        InputRow typed = p.layers[c.row];
        ASSERT_TRUE(SetLayerText(typed, "H", c.text, ','));
        const auto expected = LayerBottomRefusal(p, c.row, *typed.H, ',');
        ASSERT_TRUE(expected);
        EXPECT_EQ(expected->code, *c.refused);
        EXPECT_EQ(refusal, MessageText(*expected));
    }
    // Row 1 is layer 2; its nearest given upper bottom is layer 1's 2.00, so typing 2 equals it
    // and is refused, and messages number layers from 1.
    EXPECT_EQ(LayerCellRefusal(p, 1, "H", "2", ','),
              "Błędna rzędna spągu warstwy gruntu nr 2 (2,00 m ppt). Spąg warstwy musi leżeć "
              "głębiej niż spąg warstwy nr 1 (2,00 m ppt).");
    // The field name matches in either case, and with '.' the depth is printed as 55000000.00.
    EXPECT_EQ(LayerCellRefusal(p, 3, "h", "55000000", '.'),
              "Błędna rzędna spągu warstwy gruntu nr 4 (55000000.00 m ppt). Spąg warstwy gruntu "
              "nie może leżeć głębiej niż 1000 m ppt.");
}

TEST(LayerCellRefusal, TakesAnyNumberInTheOtherCellsAndNamesAWrongText) {
    const Project p = Profile();
    // Only the bottom is range-checked; other cells accept any parsable number, even a negative
    // one.
    EXPECT_EQ(LayerCellRefusal(p, 3, "IDIL", "55000000", ','), "");
    EXPECT_EQ(LayerCellRefusal(p, 3, "Gm", "-3", ','), "");
    // Unparsable text is refused in every cell, naming layer row+1 and the column's label: H is
    // shown as Z, idil as ID / IL, Gamma_p as γ'.
    EXPECT_EQ(LayerCellRefusal(p, 3, "H", "1,2,3", ','),
              "warstwa 4, Z: „1,2,3” nie jest poprawną wartością liczbową.");
    EXPECT_EQ(LayerCellRefusal(p, 2, "idil", "5,,8", ','),
              "warstwa 3, ID / IL: „5,,8” nie jest poprawną wartością liczbową.");
    EXPECT_EQ(LayerCellRefusal(p, 0, "Gamma_p", "-", '.'),
              "warstwa 1, γ': „-” nie jest poprawną wartością liczbową.");
}

}  // namespace
}  // namespace tervana
