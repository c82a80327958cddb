/*
 * Tests the generator of pile variants. VariantPileKinds lists the types that take a size with
 * their technologies, KindsOf narrows that list to chosen types and technologies, and
 * ParseSizeList reads the sizes. GenerateVariants crosses kinds, sizes and base options into a
 * VariantSet. ApplyVariant writes one variant into a Project, and SortByVolume orders computed
 * results by concrete volume. Type 11 appears with technology 0 because it has no technology list.
 */
#include "engine/pile_variants.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/numbers.h"
#include "tests/engine/calc_fixtures.h"

using namespace tervana;
using namespace tervana::fixtures;

namespace {

// Reduces kinds to (type, technology) pairs so whole lists compare with one EXPECT_EQ.
std::vector<std::pair<int, int>> Pairs(const std::vector<PileKind>& kinds) {
    std::vector<std::pair<int, int>> pairs;
    for (const PileKind& k : kinds)
        pairs.emplace_back(k.pileType, k.technology);
    return pairs;
}

}  // namespace

// The user pile, type 1, is offered in the pile box but is missing here.
TEST(VariantPileKinds, AreTheOfferedTypesWithASizeAndTheirTechnologies) {
    const std::vector<std::pair<int, int>> expected = {{2, 1}, {2, 2}, {2, 3}, {5, 4}, {5, 5},
                                                       {5, 6}, {5, 7}, {5, 8}, {11, 0}};
    EXPECT_EQ(Pairs(VariantPileKinds()), expected);
}

TEST(KindsOf, FiltersTheTechnologiesOfEachType) {
    using P = std::vector<std::pair<int, int>>;
    // An empty technology filter keeps all of the type's technologies.
    EXPECT_EQ(Pairs(KindsOf({2}, {})), (P{{2, 1}, {2, 2}, {2, 3}}));
    // Types keep the order given, 11 first. Technology 1 passes only for type 2 and technology 4
    // only for type 5, while type 11 with technology 0 passes any filter.
    EXPECT_EQ(Pairs(KindsOf({11, 2, 5}, {1, 4})), (P{{11, 0}, {2, 1}, {5, 4}}));
    // A repeated type yields its kinds once.
    EXPECT_EQ(Pairs(KindsOf({2, 2}, {3})), (P{{2, 3}}));
    // The user pile, a "-" entry and codes outside the list are no variants; nor is a type
    // none of whose technologies was asked for.
    for (int code : {1, 3, 0, 16})
        EXPECT_THROW(KindsOf({code}, {}), std::invalid_argument) << code;
    // Technologies 1 and 2 belong to type 2, so type 5 keeps none and is refused.
    EXPECT_THROW(KindsOf({5}, {1, 2}), std::invalid_argument);
}

TEST(ParseSizeList, ReadsMetresWithEitherSeparator) {
    using D = std::vector<Decimal>;
    // With ';' as list separator, both blanks and ';' split the entries, and a comma is read as a
    // decimal separator.
    EXPECT_EQ(ParseSizeList("0.30; 0,40  0.5", ';'), (D{0.3_d, 0.4_d, 0.5_d}));
    // With ',' as list separator the comma splits, so decimals must use points; the repeated 0.4
    // is dropped and first-seen order is kept.
    EXPECT_EQ(ParseSizeList("0.4,0.5,0.4", ','), (D{0.4_d, 0.5_d}));
    EXPECT_EQ(ParseSizeList(" 1.2 ", ','), (D{1.2_d}));
    // Zero, negative values and a third decimal ("0.405") are refused, and so is "0,4,0,5", where
    // the commas make one malformed number.
    for (const char* bad : {"", " ; ", "0", "-0.4", "0.405", "abc", "0.4.5", "0,4,0,5"})
        EXPECT_THROW(ParseSizeList(bad, ';'), std::invalid_argument) << bad;
    EXPECT_THROW(ParseSizeList("0,4,0,5", ','), std::invalid_argument);
}

// A precast pile is made in its standard sections only; an expanded base follows Db = ratio·D,
// halves away from zero; plain variants come before expanded ones of the same size.
TEST(GenerateVariants, CrossesKindsSizesAndBases) {
    VariantChoice choice;
    choice.kinds = {{2, 1}, {11, 0}};
    choice.sizes = {0.30_d, 0.35_d, 0.50_d};
    choice.expandedBase = true;
    choice.baseRatio = 1.5_d;
    const VariantSet set = GenerateVariants(choice, ',');
    struct Row {
        int type;
        Decimal size;
        std::optional<Decimal> base;
    };
    // Type 2 keeps only the standard 0.30. The expanded base is ratio·D: 0.35·1.5 = 0.525 rounds
    // half away to 0.53, and 0.50·1.5 = 0.75.
    const std::vector<Row> expected = {
        {2, 0.30_d, std::nullopt},  {2, 0.30_d, 0.45_d},        {11, 0.30_d, std::nullopt},
        {11, 0.30_d, 0.45_d},       {11, 0.35_d, std::nullopt}, {11, 0.35_d, 0.53_d},
        {11, 0.50_d, std::nullopt}, {11, 0.50_d, 0.75_d},
    };
    ASSERT_EQ(set.variants.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(set.variants[i].kind.pileType, expected[i].type) << i;
        EXPECT_EQ(set.variants[i].size, expected[i].size) << i;
        EXPECT_EQ(set.variants[i].baseSize, expected[i].base) << i;
    }
    // One message per kind that lost sizes, listing them in the ',' notation passed to the
    // generator.
    ASSERT_EQ(set.skipped.size(), 1u);
    EXPECT_EQ(set.skipped[0],
              "Pal „żelbetowy prefabrykowany”: pominięto wymiary 0,35, 0,50 m (wykonuje się "
              "tylko przekroje typowe o boku 0,25, 0,30, 0,40 m).");

    // With plain bases switched off only the four expanded variants remain.
    choice.plainBase = false;
    EXPECT_EQ(GenerateVariants(choice, ',').variants.size(), 4u);
}

TEST(ApplyVariant, SetsThePileAsThePileBoxWould) {
    Project p = PileProject({{"Piasek średni", 12.0, 0.5}}, ',');
    p.pileType = 11;
    // A standard precast size also records standardSection 30 and switches the expanded base off.
    ApplyVariant(p, {{2, 3}, 0.30_d, std::nullopt}, ',');
    EXPECT_EQ(p.pileType, 2);
    EXPECT_EQ(p.pileTechnology, 3);
    EXPECT_EQ(p.pileDiameter, "0,30");
    EXPECT_EQ(p.standardSection, 30);  // the drawing link of the results
    EXPECT_EQ(p.expandedBase.withExpandedBase, 0);

    ApplyVariant(p, {{5, 7}, 0.80_d, 1.20_d}, ',');
    EXPECT_EQ(p.pileType, 5);
    EXPECT_EQ(p.pileTechnology, 7);
    EXPECT_EQ(p.pileDiameter, "0,80");
    // A variant that is not a standard precast size clears standardSection to 0 and writes shaft
    // and base texts in the ',' notation.
    EXPECT_EQ(p.standardSection, 0);
    EXPECT_EQ(p.expandedBase.withExpandedBase, 1);
    EXPECT_EQ(p.expandedBase.shaftText, "0,80");
    EXPECT_EQ(p.expandedBase.baseText, "1,20");
}

// The fixture pile measures 0.40, so the ratio is base over diameter while the expanded base is
// on: 0.60/0.40 = 1.5 and 0.70/0.40 = 1.75. When it is off, 1.5 is returned whatever the base
// text.
TEST(BaseRatioOf, IsTheProjectsOwnOrOneAndAHalf) {
    Project p = PileProject({{"Piasek średni", 12.0, 0.5}});  // 0.40
    p.expandedBase.withExpandedBase = 1;
    p.expandedBase.baseText = "0.60";
    EXPECT_EQ(BaseRatioOf(p, '.'), 1.5_d);
    p.expandedBase.baseText = "0.70";
    EXPECT_EQ(BaseRatioOf(p, '.'), 1.75_d);
    p.expandedBase.withExpandedBase = 0;
    EXPECT_EQ(BaseRatioOf(p, '.'), 1.5_d);
}

// Equal volumes (types 3 and 5) and the results without a volume (1 and 4) each keep their input
// order.
TEST(SortByVolume, PutsTheLeastConcreteFirstAndVariantsWithoutALengthLast) {
    const auto result = [](int type, std::optional<Decimal> volume) {
        VariantResult r;
        r.variant.kind.pileType = type;
        r.volume = volume;
        return r;
    };
    std::vector<VariantResult> rs = {result(1, std::nullopt), result(2, 3_d), result(3, 1_d),
                                     result(4, std::nullopt), result(5, 1_d)};
    SortByVolume(rs);
    std::vector<int> order;
    for (const VariantResult& r : rs)
        order.push_back(r.variant.kind.pileType);
    EXPECT_EQ(order, (std::vector<int>{3, 5, 2, 1, 4}));
}
