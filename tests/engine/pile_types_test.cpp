/*
 * Tests the pile-type table and the pile-box logic built on it: which type codes are offered,
 * which technologies and captions each type shows, and how a choice of technology, type or
 * standard section rewrites a Project. A technology is kept only if the current type's list offers
 * it, so the order is type first, then technology. A later change of type clears the technology.
 */
#include "engine/pile_types.h"

#include <gtest/gtest.h>

using namespace tervana;

TEST(PileTypes, OnlyTheNamedEntriesAreOffered) {
    EXPECT_EQ(PileTypeEntry(1), "pal użytkownika");
    EXPECT_EQ(PileTypeEntry(2), "żelbetowy prefabrykowany");
    EXPECT_EQ(PileTypeEntry(5), "wiercony bez iniekcji pod podstawą");
    EXPECT_EQ(PileTypeEntry(11), "CFA");
    // Codes 0 and 16 are only checked as not offered; "-" is expected for unoffered codes 1 to 15.
    for (int code = 0; code <= 16; ++code) {
        const bool offered = code == 1 || code == 2 || code == 5 || code == 11;
        EXPECT_EQ(IsOfferedPileType(code), offered) << code;
        if (code >= 1 && code <= 15 && !offered) {
            EXPECT_EQ(PileTypeEntry(code), "-") << code;
        }
    }
}

// Codes 0 and 9, outside the technologies 1 to 8 used by the lists, give an empty name.
TEST(PileTypes, TechnologyNamesAreTheEntriesOfTheirCodes) {
    EXPECT_EQ(TechnologyName(3), "wpłukiwany (ostatni 1m wbijany)");
    EXPECT_EQ(TechnologyName(8), "wiercony metodą obrotowo-ssącą z płuczką wodną");
    EXPECT_EQ(TechnologyName(0), "");
    EXPECT_EQ(TechnologyName(9), "");
}

TEST(FillTechnologyList, FollowsThePileType) {
    struct Case {
        int pileType;
        std::vector<int> technologies;
        bool technologyVisible, diameterVisible, userButton;
        const char* diameterCaption;
        // nullptr means the shaft caption must be absent, not empty text.
        const char* shaftCaption;  // nullptr: unchanged
    };
    // Type 1 offers all eight technologies, hides the diameter and shows the user-pile button.
    // Types 2 to 4 offer 1 to 3, and types 5 and 6 offer 4 to 8. Types 7, 11 and 15 have no list,
    // so it is hidden.
    const Case cases[] = {
        {1, {1, 2, 3, 4, 5, 6, 7, 8}, true, false, true, "Średnica / szerokość boku pala", nullptr},
        {2, {1, 2, 3}, true, true, false, "Szerokość boku pala", "Szerokość boku trzonu pala"},
        {3, {1, 2, 3}, true, true, false, "Średnica pala", "Średnica trzonu pala"},
        {4, {1, 2, 3}, true, true, false, "Średnica pala", "Średnica trzonu pala"},
        {5, {4, 5, 6, 7, 8}, true, true, false, "Średnica pala", "Średnica trzonu pala"},
        {6, {4, 5, 6, 7, 8}, true, true, false, "Średnica pala", "Średnica trzonu pala"},
        {7, {}, false, true, false, "Średnica pala", "Średnica trzonu pala"},
        {11, {}, false, true, false, "Średnica pala", "Średnica trzonu pala"},
        {15, {}, false, true, false, "Średnica pala", "Średnica trzonu pala"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pileType);
        const TechnologyList list = FillTechnologyList(c.pileType);
        // Every listed type reports a change; type 0 reports none, so the box is left as it is.
        EXPECT_TRUE(list.changes);
        EXPECT_EQ(list.technologies, c.technologies);
        EXPECT_EQ(list.technologyVisible, c.technologyVisible);
        EXPECT_EQ(list.diameterVisible, c.diameterVisible);
        EXPECT_EQ(list.userPileButtonVisible, c.userButton);
        EXPECT_EQ(list.diameterCaption, std::optional<std::string>(c.diameterCaption));
        if (c.shaftCaption)
            EXPECT_EQ(list.shaftCaption, std::optional<std::string>(c.shaftCaption));
        else
            EXPECT_FALSE(list.shaftCaption.has_value());
    }
    EXPECT_EQ(FillTechnologyList(2).baseCaption, "Szerokość boku podstawy pala");
    EXPECT_EQ(FillTechnologyList(5).baseCaption, "Średnica podstawy pala");
    EXPECT_FALSE(FillTechnologyList(0).changes);
}

// The chosen technology is kept when the type's list offers it and otherwise becomes 0. Type 0 or
// technology 0 keeps the current value: {0,1,2} gives 2 and {2,0,1} gives 1.
TEST(SelectTechnology, ChoosesOnlyWhatTheListOffers) {
    struct Case {
        int pileType, technology, current, chosen;
    };
    const Case cases[] = {
        {1, 8, 0, 8}, {1, 1, 0, 1}, {1, 9, 0, 0},  {2, 1, 0, 1}, {4, 3, 0, 3},
        {2, 4, 0, 0}, {5, 4, 0, 4}, {6, 8, 0, 8},  {5, 3, 0, 0}, {11, 7, 0, 0},
        {0, 1, 2, 2}, {2, 0, 1, 1}, {16, 1, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SelectTechnology(c.pileType, c.technology, c.current), c.chosen)
            << c.pileType << "/" << c.technology;
}

// Technology 6 belongs to type 5's list but not to type 2's, and the type change resets it to 0.
TEST(PileTypes, ChangingThePileTypeClearsTheTechnology) {
    Project p;
    ChoosePileType(p, 5);
    p.pileTechnology = SelectTechnology(5, 6, p.pileTechnology);
    ASSERT_EQ(p.pileTechnology, 6);
    ChoosePileType(p, 2);
    EXPECT_EQ(p.pileType, 2);
    EXPECT_EQ(p.pileTechnology, 0);
}

// A side of 30 cm is written as "0" + separator + "30" in metres. The choice switches any type to
// kPrecastPileType with technology 1 and records the section.
TEST(PileTypes, StandardSectionSetsAPrecastDrivenPile) {
    for (char separator : {'.', ','}) {
        Project p;
        p.pileType = 5;
        p.pileTechnology = 4;
        ChooseStandardSection(p, 30, separator);
        EXPECT_EQ(p.pileDiameter, std::string("0") + separator + "30");
        EXPECT_EQ(p.pileType, kPrecastPileType);
        EXPECT_EQ(p.pileTechnology, 1);
        EXPECT_EQ(p.standardSection, 30);
        ChooseStandardSection(p, 25, separator);
        EXPECT_EQ(p.pileDiameter, std::string("0") + separator + "25");
        ChooseStandardSection(p, 40, separator);
        EXPECT_EQ(p.pileDiameter, std::string("0") + separator + "40");
        ChooseStandardSection(p, 35, separator);  // no such section: nothing changes
        EXPECT_EQ(p.standardSection, 40);
    }
}
