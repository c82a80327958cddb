// Where the cross-section puts its bands and texts.
#include <gtest/gtest.h>

#include "engine/soil_catalogue.h"
#include "graphics/cross_section_layout.h"
#include "picture_texts.h"

namespace tervana {
namespace {

CrossSectionInput Profile(std::vector<CrossSectionLayer> layers, char separator = '.') {
    CrossSectionInput in;
    in.layers = std::move(layers);
    in.separator = separator;
    return in;
}

TEST(CrossSectionLayout, OneTwelveMetreLayerFillsThePictureBetweenTheMargins) {
    for (char sep : {'.', ','}) {
        const auto layout = LayOutCrossSection(Profile({{1, "Piasek drobny", 12.0, 0.45}}, sep));
        ASSERT_TRUE(layout);
        EXPECT_DOUBLE_EQ(layout->depthScale, 40.0);
        ASSERT_EQ(layout->bands.size(), 1u);
        const SoilBand& b = layout->bands[0];
        EXPECT_EQ(b.yTop, 15);
        EXPECT_EQ(b.yBottom, 495);
        EXPECT_EQ(b.colour, SoilColour(SoilFileCode("Piasek drobny"), 0));
        ASSERT_TRUE(b.depth && b.number);
        EXPECT_EQ(b.depth->text, std::string("12") + sep + "00");
        EXPECT_EQ(b.depth->x, 15);
        EXPECT_EQ(b.depth->y, 483);
        EXPECT_EQ(b.number->text, "1");
        EXPECT_EQ(b.number->x, 30);
        EXPECT_EQ(b.number->y, 247);
        ASSERT_TRUE(b.label);
        EXPECT_EQ(b.label->text, std::string("Piasek drobny, ID = 0") + sep + "45");
        EXPECT_EQ(b.label->x, 70);
        EXPECT_EQ(layout->surface.text, std::string("0") + sep + "00");
        EXPECT_EQ(layout->surface.y, 3);
    }
}

TEST(CrossSectionLayout, LabelsSayIdOrIlByTheSoilAndAnUnnamedLayerIsWhite) {
    const auto layout = LayOutCrossSection(
        Profile({{1, "", 2.0, 0.3}, {2, "Glina", 5.0, 0.25}, {3, "Torf", 6.5, 0.8}}));
    ASSERT_TRUE(layout);
    const auto& bands = layout->bands;
    EXPECT_EQ(bands[0].label->text, ", ID = 0.30");
    EXPECT_EQ(bands[0].colour, 0xFFFFFFu);
    EXPECT_EQ(bands[1].label->text, "Glina, IL = 0.25");
    EXPECT_EQ(bands[2].label->text, "Torf, IL = 0.80");
    // Each band starts where the one above ends; texts stand 8 pixels above the middle,
    // rounded halves to even: (15 + 163)/2 − 8 = 81, (163 + 384)/2 − 8 = 265.5 → 266.
    EXPECT_EQ(bands[1].yTop, bands[0].yBottom);
    EXPECT_EQ(bands[0].yBottom, 163);  // 2.00·(480/6.5) = 147.7 → 148
    EXPECT_EQ(bands[0].number->y, 81);
    EXPECT_EQ(bands[1].yBottom, 384);
    EXPECT_EQ(bands[1].number->y, 266);
}

TEST(CrossSectionLayout, ChartBackgroundHasNoSoilLabels) {
    CrossSectionInput in = Profile({{1, "Glina", 5.0, 0.25}});
    in.labels = false;
    const auto layout = LayOutCrossSection(in);
    ASSERT_TRUE(layout);
    EXPECT_FALSE(layout->bands[0].label);
    EXPECT_EQ(layout->bands[0].number->text, "1");
}

// Thin layers wrote their depths, numbers and soils over each other, and the water line of
// the charts ran through them: the depth goes under its line, the rest is left out.
TEST(CrossSectionLayout, TextsOfThinLayersAndTheWaterLineNeverMeet) {
    // 40 pixels per metre: 0.20 m is 8 pixels, 0.05 m 2 pixels.
    const auto profile = Profile({{1, "Piasek drobny", 1.0, 0.45},
                                  {2, "Glina", 1.2, 0.3},
                                  {3, "Piasek średni", 1.25, 0.6},
                                  {4, "Glina pylasta", 1.5, 0.2},
                                  {5, "Pospółka", 12.0, 0.7}});
    for (const std::optional<int> water : {std::optional<int>(), std::optional<int>(52)}) {
        const auto layout = LayOutCrossSection(profile, water);
        ASSERT_TRUE(layout);
        std::vector<PictureText> texts;
        testing::AddProfileTexts(texts, *layout);
        EXPECT_EQ(testing::Collisions(texts, water), std::vector<std::string>{});
        // Every depth that is written stands next to its line.
        for (const SoilBand& band : layout->bands) {
            if (band.depth) {
                EXPECT_TRUE(band.depth->y == band.yBottom - 12 || band.depth->y == band.yBottom + 1)
                    << band.depth->text;
            }
        }
        ASSERT_TRUE(layout->bands[4].depth && layout->bands[4].number);  // the thick one
        EXPECT_EQ(layout->bands[4].depth->y, 483);
    }
}

TEST(CrossSectionLayout, BottomNotBelowThePreviousGivesAnInvertedBandUnrefused) {
    const auto layout = LayOutCrossSection(
        Profile({{1, "Glina", 6.0, 0.2}, {2, "Piasek średni", 4.0, 0.5}, {3, "Żwir", 8.0, 0.6}}));
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->bands[1].yTop, 375);
    EXPECT_EQ(layout->bands[1].yBottom, 255);
}

// A hand-edited file with a bottom of 10^9 m in a 20 m profile: the band reaches far below the
// picture, and its texts stand in the part the picture shows, as those of a band within it
// would. The search for their place is bounded by the picture's height; it once walked the
// band's half-height, 1.2·10^10 pixels, nudge by nudge. A band far above the ground shows
// nothing of itself and gets no texts.
TEST(CrossSectionLayout, ABandFarBeyondThePictureIsLabelledWithinWhatItShows) {
    for (double deep : {1e9, -1e9}) {
        SCOPED_TRACE(deep);
        const auto layout = LayOutCrossSection(Profile(
            {{1, "Glina", 10.0, 0.2}, {2, "Piasek średni", deep, 0.5}, {3, "Żwir", 20.0, 0.6}}));
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->bands[1].yTop, 255);  // 10.00·24 + 15
        for (const SoilBand& band : layout->bands)
            for (const auto& text : {band.depth, band.number, band.label})
                if (text)
                    EXPECT_TRUE(InsidePicture(TextBox(*text))) << text->text;
        if (deep < 0)
            continue;
        const SoilBand& b = layout->bands[1];
        ASSERT_TRUE(b.number && b.label);
        // The middle of the shown part, 8 pixels up: (255 + 540)/2 − 8 = 389.5 → 390.
        EXPECT_EQ(b.number->y, 390);
        EXPECT_EQ(b.label->y, 390);
    }
}

TEST(CrossSectionLayout, NothingIsPlacedBeforeTheLastLayerHasAPositiveBottom) {
    EXPECT_FALSE(LayOutCrossSection(Profile({})));
    EXPECT_FALSE(LayOutCrossSection(Profile({{1, "Glina", 0.0, 0.2}})));
    // The last layer decides, as it is the profile bottom (a new layer not yet given a depth).
    EXPECT_FALSE(LayOutCrossSection(Profile({{1, "Glina", 3.0, 0.2}, {2, "", 0.0, 0.0}})));
}

TEST(CrossSectionOf, ReadsEmptyFieldsAsZeroAndEmptyText) {
    InputRow blank;
    blank.Nr = 2;
    InputRow sand;
    sand.Nr = 1;
    sand.Nazwa = "Piasek gruby";
    sand.H = 3.5;
    sand.IDIL = 0.7;
    const CrossSectionInput in = CrossSectionOf({sand, blank}, ',', true);
    ASSERT_EQ(in.layers.size(), 2u);
    EXPECT_EQ(in.layers[0].name, "Piasek gruby");
    EXPECT_EQ(in.layers[0].h, 3.5);
    EXPECT_EQ(in.layers[1].nr, 2);
    EXPECT_EQ(in.layers[1].name, "");
    EXPECT_EQ(in.layers[1].h, 0.0);
    EXPECT_EQ(ProfileBottom(in), 0.0);
    EXPECT_EQ(in.separator, ',');
}

// NOTE: the page "Podłoże gruntowe" drew no water table.
TEST(CrossSectionOf, DrawsTheWaterTableOfTheProjectWithItsDepth) {
    Project p;
    p.layers.resize(1);
    p.layers[0].Nr = 1;
    p.layers[0].Nazwa = "Piasek drobny";
    p.layers[0].H = 12.0;
    p.layers[0].IDIL = 0.45;
    p.groundWater = 1;
    p.groundWaterZ = "3,20";
    const CrossSectionInput input = CrossSectionOf(p, ',');
    ASSERT_EQ(input.waterDepth, 3.2);
    const auto layout = LayOutCrossSection(input);
    ASSERT_TRUE(layout && layout->waterY);
    EXPECT_EQ(*layout->waterY, 143);  // 3.20 · 40 + 15
    EXPECT_EQ(layout->waterText.text, "3,20");
    std::vector<PictureText> texts;
    testing::AddProfileTexts(texts, *layout);
    texts.push_back(layout->waterText);
    EXPECT_EQ(testing::Collisions(texts, layout->waterY), std::vector<std::string>{});

    // No line without the option, with a depth being typed, or below the profile.
    for (auto change : std::initializer_list<void (*)(Project&)>{
             [](Project& q) { q.groundWater = 0; }, [](Project& q) { q.groundWaterZ = ","; },
             [](Project& q) { q.groundWaterZ = "12,5"; }}) {
        Project q = p;
        change(q);
        EXPECT_FALSE(LayOutCrossSection(CrossSectionOf(q, ','))->waterY);
    }
}

}  // namespace
}  // namespace tervana
