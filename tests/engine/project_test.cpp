/*
 * Checks the layer list of a Project and name-based access to InputRow fields. A fresh project
 * comes from NewProjectAtStartup, then AppendLayer, InsertLayerBefore and DeleteLayer are expected
 * to keep each row's Nr equal to its position plus one. GetField, FindField and SetLayerText reach
 * fields by a case-insensitive name. The text cases run SetLayerText with ',' as separator: blank
 * characters around a number are dropped, while one inside it throws ConversionError.
 */
#include "engine/project.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/numbers.h"

using namespace tervana;

TEST(Project, StartsWithOneBlankLayerAndNothingChosen) {
    // The first argument reappears as the Gm of the first row (and, in the next test, of appended
    // rows); the second reappears as loadCapacityAnalysis.
    Project p = NewProjectAtStartup(0.9, true);
    ASSERT_EQ(p.layers.size(), 1u);
    EXPECT_EQ(p.layers[0].Nr, 1);
    EXPECT_EQ(p.layers[0].Gm, 0.9);
    EXPECT_FALSE(p.layers[0].IDIL.has_value());
    EXPECT_FALSE(p.recentSoilLayer.has_value());
    EXPECT_FALSE(p.pileGroup.has_value());
    EXPECT_EQ(p.expandedBase.withExpandedBase, 0);
    EXPECT_TRUE(p.loadCapacityAnalysis);
}

TEST(Project, AppendNumbersTheRowAndGivesTheDefaultMaterialFactor) {
    Project p = NewProjectAtStartup(0.85, false);
    AppendLayer(p);
    AppendLayer(p);
    AppendLayer(p);
    EXPECT_EQ(p.layers[3].Nr, 4);
    EXPECT_EQ(p.layers[3].Gm, 0.85);
}

TEST(Project, InsertAndDeleteRenumberAndTheOnlyLayerStays) {
    Project p = NewProjectAtStartup(0.9, true);
    AppendLayer(p);
    AppendLayer(p);
    p.layers[1].Nazwa = "Glina";
    // Inserting before index 1 moves the row named at index 1 to index 2; the loop after it shows
    // every Nr is rewritten, not only the new row's.
    InsertLayerBefore(p, 1);
    ASSERT_EQ(p.layers.size(), 4u);
    EXPECT_EQ(p.layers[2].Nazwa, "Glina");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(p.layers[i].Nr, i + 1);
    EXPECT_TRUE(DeleteLayer(p, 1));
    EXPECT_EQ(p.layers[1].Nazwa, "Glina");
    EXPECT_EQ(p.layers[1].Nr, 2);
    while (p.layers.size() > 1)
        DeleteLayer(p, 0);
    // With one row left, DeleteLayer returns false and leaves the list as it was, so this call
    // cannot empty the profile.
    EXPECT_FALSE(DeleteLayer(p, 0));
    EXPECT_EQ(p.layers.size(), 1u);
}

TEST(InputTable, ReachesFieldsByNameWithoutRegardToCase) {
    InputRow r;
    r.IDIL = 0.0;
    EXPECT_EQ(std::get<double>(GetField(r, "idil")), 0.0);
    // An optional field with no value reads back as std::monostate, not as a double.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(GetField(r, "Gamma")));
    EXPECT_EQ(FindField<InputRow>("gamma_P")->decimals, 1);
}

TEST(InputTable, ATypedNumberLosesTheBlanksAroundItWhateverTheirKind) {
    // Pasted from a spreadsheet or a word processor: no-break and narrow spaces around a
    // number are blanks, as in the desktop's fields; inside a number they are not.
    struct Case {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {" 12,5\t", 12.5},
        {"\xC2\xA0"
         "12,5"
         "\xE2\x80\xAF",
         12.5},
        {"\xE2\x80\x83"
         "0,25"
         "\xE3\x80\x80\r\n",
         0.25},
        {"\xC2\xA0\xC2\xA0", std::nullopt},
    };
    for (const auto& c : cases) {
        InputRow r;
        ASSERT_TRUE(SetLayerText(r, "IDIL", c.text, ','));
        EXPECT_EQ(r.IDIL, c.value) << c.text;
    }
    InputRow r;
    EXPECT_THROW(SetLayerText(r, "IDIL",
                              "1\xC2\xA0"
                              "2",
                              ','),
                 ConversionError);
}
