/*
 * Checks the layer commands on a project: inserting a layer before an index, deleting one, and
 * that every layer's Nr is renumbered to its 1-based position afterwards, while a project's only
 * layer cannot be deleted.
 */
#include <gtest/gtest.h>

#include "engine/project.h"

using namespace tervana;

namespace {

Project FourNamedLayers() {
    Project p = NewProjectAtStartup(0.85, true);
    for (int i = 0; i < 3; ++i)
        AppendLayer(p);
    const char* names[] = {"Humus", "Glina", "Piasek drobny", "Żwir"};
    for (std::size_t i = 0; i < 4; ++i) {
        p.layers[i].Nazwa = names[i];
        p.layers[i].H = 1.0 + static_cast<double>(i);
    }
    return p;
}

// Also checks that each layer's Nr equals its index plus one; unnamed layers read as "-".
std::vector<std::string> Names(const Project& p) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < p.layers.size(); ++i) {
        EXPECT_EQ(p.layers[i].Nr, static_cast<int>(i + 1));
        names.push_back(p.layers[i].Nazwa.value_or("-"));
    }
    return names;
}

}  // namespace

TEST(LayerCommands, InsertedLayerTakesTheNumberAndHasOnlyNrAndGm) {
    Project p = FourNamedLayers();
    // Inserted before index 1, the new layer carries only the startup Gm of 0.85 and no bottom or
    // soil values.
    InsertLayerBefore(p, 1);
    EXPECT_EQ(Names(p), (std::vector<std::string>{"Humus", "-", "Glina", "Piasek drobny", "Żwir"}));
    const InputRow& inserted = p.layers[1];
    EXPECT_EQ(inserted.Gm, 0.85);
    EXPECT_FALSE(inserted.H.has_value());
    EXPECT_FALSE(inserted.IDIL.has_value());
    EXPECT_FALSE(inserted.Gamma.has_value());
    EXPECT_FALSE(inserted.ZmianaQ.has_value());
}

TEST(LayerCommands, DeleteRenumbersTheFollowingLayers) {
    struct Case {
        std::size_t index;
        std::vector<std::string> left;
    };
    const Case cases[] = {
        {1, {"Humus", "Piasek drobny", "Żwir"}},
        {0, {"Glina", "Piasek drobny", "Żwir"}},
        {3, {"Humus", "Glina", "Piasek drobny"}},
    };
    // Deleting the first, a middle or the last layer each closes the gap in order.
    for (const Case& c : cases) {
        Project p = FourNamedLayers();
        EXPECT_TRUE(DeleteLayer(p, c.index));
        EXPECT_EQ(Names(p), c.left) << c.index;
    }
    Project one = NewProjectAtStartup(0.9, true);
    EXPECT_FALSE(DeleteLayer(one, 0));
    EXPECT_EQ(one.layers.size(), 1u);
}
