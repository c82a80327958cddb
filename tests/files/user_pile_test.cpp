/*
 * Tests the helpers for a user-defined pile: perimeter and area from a shaft size and a shape
 * number, the caption for that size, and the proposed length over which shaft resistance is
 * dropped for a widened base. It also tests saving and loading default coefficients through a
 * settings file in a temporary folder. Numbers go in and come out as text in the caller's decimal
 * separator. Text that is no number throws ConversionError, while empty or missing input gives an
 * empty result.
 */
#include "files/user_pile.h"

#include <gtest/gtest.h>

#include "engine/numbers.h"
#include "files/disk.h"
#include "tests/files/temp_folder.h"

namespace tervana {
namespace {

using testing::TempFolder;

TEST(UserPile, ComputesPerimeterAndAreaOfARoundOrSquareShaft) {
    struct Case {
        std::optional<int> shape;
        const char* d;
        char sep;
        const char *perimeter, *area;
    } cases[] = {
        {2, "0,50", ',', "1,57", "0,20"},  // π·D, π·D²/4 with π = 3.14159
        {2, "0.50", '.', "1.57", "0.20"}, {1, "0,40", ',', "1,60", "0,16"},  // 4·D, D²
        {2, "1.2", '.', "3.77", "1.13"},  {1, "0.25", '.', "1.00", "0.06"},
    };
    // Worked example: the round shaft 1.2 gives π·1.2 = 3.7699 → "3.77" and π·1.44/4 = 1.1310 →
    // "1.13"; the square 0.25 gives 4·0.25 = "1.00" and 0.0625 → "0.06".
    for (const auto& c : cases) {
        const auto r = ComputePerimeterAndArea(c.shape, c.d, c.sep);
        ASSERT_TRUE(r) << c.d;
        EXPECT_EQ(r->perimeter, c.perimeter) << c.d;
        EXPECT_EQ(r->baseArea, c.area) << c.d;
    }
    // An empty size, an unknown shape or no shape gives no result instead of throwing; only text
    // that is no number throws.
    EXPECT_FALSE(ComputePerimeterAndArea(2, "", '.'));
    EXPECT_FALSE(ComputePerimeterAndArea(4, "0.5", '.'));  // composite: no such button
    EXPECT_FALSE(ComputePerimeterAndArea(std::nullopt, "0.5", '.'));
    EXPECT_THROW(ComputePerimeterAndArea(2, ",", ','), ConversionError);
}

TEST(UserPile, CaptionsTheShaftSizeByTheShape) {
    EXPECT_EQ(UserPileDiameterCaption(2), "Średnica trzonu pala");
    EXPECT_EQ(UserPileDiameterCaption(1), "Szerokość boku trzonu pala");
    EXPECT_EQ(UserPileDiameterCaption(4), "Średnica zastępcza trzonu pala");
    EXPECT_EQ(UserPileDiameterCaption(std::nullopt),
              "Średnica trzonu pala / szerokość boku trzonu pala");
}

TEST(UserPile, ProposesTwiceTheEquivalentBaseDiameter) {
    // De = √(4·0.28/π) = 0.5971, so 2·De = 1.1942 → "1,19". Rounding De to 0.60 first would give
    // 1.20.
    const ReductionProposal r = ProposeReductionLength("0,28", ',');
    EXPECT_TRUE(r.question);
    EXPECT_EQ(r.length, "1,19");  // De = 0.597…, 2·De taken before rounding
    EXPECT_EQ(r.text,
              "Zgodnie z PN-83/B-02482 dla pala z poszerzoną podstawą należy pominąć opory na "
              "pobocznicy pala na odcinku o długości 2 średnic od spodu podstawy pala. Dla "
              "określonej powierzchni podstawy pala 0,28 m2, średnica zastępcza podstawy pala De "
              "wynosi 0,60 m.\rCzy przyjąć redukcję oporów na odcinku o długości 2 x De = 1,19 m?");
    // √(4·0.5/π) = 0.7979, so 2·De = 1.5958 → "1.60".
    EXPECT_EQ(ProposeReductionLength("0.5", '.').length, "1.60");
}

TEST(UserPile, AsksForTheBaseAreaFirstWhenThereIsNone) {
    const std::string info =
        "Zgodnie z PN-83/B-02482 dla pala z poszerzoną podstawą należy pominąć opory na "
        "pobocznicy pala na odcinku o długości 2 średnic od spodu podstawy pala. Dla wyznaczenia "
        "średnicy zastępczej De należy uprzednio określić pole podstawy pala.";
    // A base area of 0 (or a negative one from a file) has no equivalent diameter either.
    for (const char* area : {"", "0", "-0.28"}) {
        // An empty, zero or negative area gives the information text with no question and no
        // length; a malformed number such as "0..2" throws instead.
        const ReductionProposal r = ProposeReductionLength(area, '.');
        EXPECT_FALSE(r.question) << area;
        EXPECT_EQ(r.text, info) << area;
        EXPECT_EQ(r.length, "") << area;
    }
    EXPECT_THROW(ProposeReductionLength("0..2", '.'), ConversionError);
}

TEST(UserPileDefaults, SavesOnlyTheFilledFieldsAndLoadsOnlyTheStoredKeys) {
    TempFolder dir;
    const SettingsFile f(dir / "setup.ini");
    std::array<std::string, 18> fields{};
    fields[0] = "1,1";
    fields[1] = "0,875";
    fields[2] = "0,6";
    // Only the three filled fields are written, each rounded to two decimals with '.' in the file
    // (0,875 → 0.88) and with CR LF line ends.
    SaveDefaultCoefficients(f, fields, ',');
    EXPECT_EQ(ReadFileBytes(f.path()),
              "[WSPOLCZYNNIKI]\r\nSp_NIESP_PD_ZAG=1.10\r\nSs_NIESP_PD_ZAG=0.88\r\n"
              "Sw_NIESP_PD_ZAG=0.60\r\n");

    std::array<std::string, 18> shown{};
    shown[17] = "0,7";
    // Nullopt means success; stored values come back in the display separator and rounded.
    EXPECT_EQ(LoadDefaultCoefficients(f, shown, ','), std::nullopt);
    EXPECT_EQ(shown[0], "1,10");
    EXPECT_EQ(shown[1], "0,88");
    EXPECT_EQ(shown[2], "0,60");
    EXPECT_EQ(shown[3], "");
    EXPECT_EQ(shown[17], "0,7");  // no stored value: the field keeps its text
}

TEST(UserPileDefaults, AnEmptyFieldKeepsTheStoredValueOfItsKey) {
    TempFolder dir;
    const SettingsFile f(dir / "setup.ini");
    std::array<std::string, 18> fields{};
    fields[17] = "0.75";
    SaveDefaultCoefficients(f, fields, '.');
    fields[17] = "";
    fields[12] = "1";
    // The second save leaves field 17 empty, so its stored 0.75 survives beside the new 1.00 for
    // field 12.
    SaveDefaultCoefficients(f, fields, '.');
    EXPECT_EQ(f.ReadString(settings::kCoefficientSection, "Sw_SP_MIEK"), "0.75");
    EXPECT_EQ(f.ReadString(settings::kCoefficientSection, "Sp_SP_ZWARTE"), "1.00");
}

TEST(UserPileDefaults, WritesNothingWhenAFieldIsNoNumber) {
    TempFolder dir;
    const SettingsFile f(dir / "setup.ini");
    std::array<std::string, 18> fields{};
    fields[0] = "1,0";
    fields[5] = ",";
    // Every field is converted before anything is written, so a bad field leaves the folder
    // without even a file.
    EXPECT_THROW(SaveDefaultCoefficients(f, fields, ','), ConversionError);
    EXPECT_TRUE(dir.Files().empty());
}

TEST(UserPileDefaults, SaysSoWhenNoDefaultsAreStored) {
    TempFolder dir;
    // A key with an empty value counts as not stored.
    testing::WriteText(dir / "setup.ini", "[WSPOLCZYNNIKI]\nSp_SP_MIEK=\n");
    std::array<std::string, 18> fields{};
    fields[0] = "1,2";
    EXPECT_EQ(LoadDefaultCoefficients(SettingsFile(dir / "setup.ini"), fields, ','),
              "Brak domyślnych współczynników pala użytkownika.");
    EXPECT_EQ(fields[0], "1,2");
}

TEST(UserPileDefaults, ReadsAStoredCommaAndRefusesGarbageBeforeChangingAnyField) {
    TempFolder dir;
    testing::WriteText(dir / "setup.ini", "[WSPOLCZYNNIKI]\nSp_NIESP_PD_ZAG=1,25\n");
    std::array<std::string, 18> fields{};
    // A stored comma is accepted and shown with the caller's '.'.
    EXPECT_EQ(LoadDefaultCoefficients(SettingsFile(dir / "setup.ini"), fields, '.'), std::nullopt);
    EXPECT_EQ(fields[0], "1.25");
    testing::WriteText(dir / "setup.ini", "[WSPOLCZYNNIKI]\nSp_NIESP_PD_ZAG=1.5\nSw_SP_MIEK=xyz\n");
    fields = {};
    EXPECT_THROW(LoadDefaultCoefficients(SettingsFile(dir / "setup.ini"), fields, '.'),
                 ConversionError);
    // Every stored value is checked before any field changes, so fields[0] stays empty although
    // its 1.5 was valid.
    EXPECT_EQ(fields[0], "");
}

}  // namespace
}  // namespace tervana
