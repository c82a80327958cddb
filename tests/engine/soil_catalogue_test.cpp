/*
 * Pins the soil catalogue: the exact order of the names SoilCatalogue yields, the file codes that
 * map to and from those names, and the symbols and class codes. It also covers the category
 * derived from a class code, colours per file code, and which class codes label IDIL as a density
 * index. Lookups go by the exact name string, so a trailing blank, a lower-case first letter or a
 * missing Polish letter all fall to the unknown entry, with class code 0 and file code 1.
 */
#include "engine/soil_catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace tervana;

TEST(SoilCatalogue, HoldsTheTwentyFourNamesInPickListOrder) {
    const std::vector<std::string> expected = {
        "Żwir",
        "Żwir gliniasty",
        "Pospółka",
        "Pospółka gliniasta",
        "Piasek gruby",
        "Piasek średni",
        "Piasek drobny",
        "Piasek pylasty",
        "Piasek gliniasty",
        "Pył piaszczysty",
        "Pył",
        "Glina",
        "Glina zwięzła",
        "Glina piaszczysta",
        "Glina pylasta",
        "Glina piaszczysta zwięzła",
        "Glina pylasta zwięzła",
        "Ił piaszczysty",
        "Ił",
        "Ił pylasty",
        "Humus",
        "Namuł",
        "Torf",
        "Gytia",
    };
    std::vector<std::string> names;
    for (const SoilEntry& e : SoilCatalogue())
        names.push_back(e.name);
    // Comparing whole vectors checks order and count together, so a swapped or added entry fails
    // here.
    EXPECT_EQ(names, expected);
}

// File codes 2..23 follow the pick list with "Glina" and "Glina zwięzła" left out; those two
// are 24 and 25. Checked as a rule, so a slipped number in the table shows.
TEST(SoilCatalogue, FileCodesFollowThePickListExceptTheTwoClays) {
    // Counting starts at 2 because file code 1 is what an empty or unknown name maps to, as the
    // cases further down show.
    int next = 2;
    std::set<int> seen;
    for (const SoilEntry& e : SoilCatalogue()) {
        seen.insert(e.fileCode);
        if (std::string(e.name) == "Glina")
            EXPECT_EQ(e.fileCode, 24);
        else if (std::string(e.name) == "Glina zwięzła")
            EXPECT_EQ(e.fileCode, 25);
        else
            EXPECT_EQ(e.fileCode, next++) << e.name;
    }
    // The set catches two entries sharing a code; together with the running counter it fixes the
    // codes to 2..25.
    EXPECT_EQ(seen.size(), 24u);
}

TEST(SoilCatalogue, DerivesCodesAndSymbolsFromTheExactName) {
    struct Case {
        const char* name;
        int classCode, fileCode;
        const char* symbol;
        SoilCategory category;
    };
    const Case cases[] = {
        {"Żwir", 1, 2, "Ż", SoilCategory::NonCohesive},
        {"Pospółka", 1, 4, "Po", SoilCategory::NonCohesive},
        {"Piasek pylasty", 4, 9, "Ppyl", SoilCategory::NonCohesive},
        {"Żwir gliniasty", 5, 3, "Żg", SoilCategory::Cohesive},
        {"Pył piaszczysty", 8, 11, "Pyłp", SoilCategory::Cohesive},
        {"Glina", 6, 24, "G", SoilCategory::Cohesive},
        {"Glina piaszczysta", 7, 13, "Gp", SoilCategory::Cohesive},
        {"Glina pylasta", 6, 14, "Gpyl", SoilCategory::Cohesive},
        {"Glina zwięzła", 7, 25, "Gz", SoilCategory::Cohesive},
        {"Ił", 7, 18, "I", SoilCategory::Cohesive},
        {"Ił pylasty", 7, 19, "Ipyl", SoilCategory::Cohesive},
        {"Namuł", 9, 21, "Nm", SoilCategory::Organic},
        {"Gytia", 10, 23, "Gy", SoilCategory::Organic},
        {"", 0, 1, "", SoilCategory::None},
        {"Ił ", 0, 1, "", SoilCategory::None},  // trailing blank: unknown
        {"glina", 0, 1, "", SoilCategory::None},
        {"Zwir", 0, 1, "", SoilCategory::None},  // Polish letters count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SoilClassCode(c.name), c.classCode);
        EXPECT_EQ(SoilFileCode(c.name), c.fileCode);
        // SoilSymbol is looked up through the expected file code, so code 1 from an unknown name
        // must give an empty symbol, not an absent one.
        EXPECT_EQ(SoilSymbol(c.fileCode), std::string(c.symbol));
        // Category follows the class code alone: in these cases 1 and 4 give NonCohesive, 5
        // through 8 Cohesive, 9 and 10 Organic, and 0 None.
        EXPECT_EQ(SoilCategoryOf(c.classCode), c.category);
    }
}

TEST(SoilCatalogue, NameOfEveryFileCodeLeadsBackToIt) {
    for (int code = 2; code <= 25; ++code) {
        auto name = SoilName(code);
        ASSERT_TRUE(name.has_value()) << code;
        // Each name found must map back to the same code, so no two codes share a name.
        EXPECT_EQ(SoilFileCode(*name), code);
    }
    // Code 1 has a name, the empty string; codes outside 1..25 give no value at all, for both name
    // and symbol.
    EXPECT_EQ(SoilName(1), std::string());
    for (int outside : {0, 26, -1}) {
        EXPECT_FALSE(SoilName(outside).has_value());
        EXPECT_FALSE(SoilSymbol(outside).has_value());
    }
}

TEST(SoilCatalogue, ColoursByFileCodeWithAFallbackOutsideTheTable) {
    const std::uint32_t fallback = 0x123456;
    EXPECT_EQ(SoilColour(1, fallback), 0xFFFFFFu);  // no name: white
    EXPECT_EQ(SoilColour(2, fallback), 0xFFFF00u);
    EXPECT_EQ(SoilColour(10, fallback), 0xFFB46Eu);
    EXPECT_EQ(SoilColour(19, fallback), 0x64FFF0u);
    EXPECT_EQ(SoilColour(23, fallback), 0xAAAAAAu);
    EXPECT_EQ(SoilColour(25, fallback), 0xA8FF93u);
    // Codes 0 and 26 lie outside the table and return the caller's fallback unchanged, while code
    // 1 has its own colour.
    EXPECT_EQ(SoilColour(0, fallback), fallback);
    EXPECT_EQ(SoilColour(26, fallback), fallback);
}

TEST(SoilCatalogue, IdilIsTheDensityIndexBelowClassFive) {
    // Class code 0, the unknown name, counts as a density index together with classes up to 4; 5
    // and above do not.
    EXPECT_TRUE(IdilIsDensityIndex(0));  // no name is labelled ID
    EXPECT_TRUE(IdilIsDensityIndex(4));
    EXPECT_FALSE(IdilIsDensityIndex(5));
    EXPECT_FALSE(IdilIsDensityIndex(10));
}
