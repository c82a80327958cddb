// Where the geotechnical cross-section puts its bands and texts: one band per soil layer
// between x = 10 and x = 410, down from y = 15 at the depth scale of the profile, with the
// bottom depth, the layer number and (on the page "Podłoże gruntowe") the soil and its ID or
// IL. Plain C++ over the layers; the painter only draws what this places.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/project.h"
#include "graphics/label_placement.h"
#include "graphics/picture_items.h"

namespace tervana {

// The bands span the picture but for 10 pixels at either side.
inline constexpr int kBandLeft = 10;
inline constexpr int kBandRight = 410;

// One layer as the picture reads it; empty fields read as 0 and "".
struct CrossSectionLayer {
    int nr = 0;
    std::string name;
    double h = 0;     // bottom [m ppt]
    double idil = 0;  // ID or IL
};

struct CrossSectionInput {
    std::vector<CrossSectionLayer> layers;
    char separator = '.';
    bool labels = true;  // soil names with ID/IL: only the page "Podłoże gruntowe" has them
    // The stabilised groundwater the picture draws over the bands [m ppt]; the charts draw
    // theirs themselves and leave it out here.
    std::optional<double> waterDepth;
};

CrossSectionInput CrossSectionOf(const std::vector<InputRow>& layers, char separator, bool labels);
// The page "Podłoże gruntowe": the layers with their labels and, when "Poziom ustabilizowanego"
// is chosen with a depth that is a number, the water table.
CrossSectionInput CrossSectionOf(const Project& project, char separator);

// Bottom of the last layer, the profile bottom the pictures are scaled to.
double ProfileBottom(const CrossSectionInput& input);

// The texts of a band never overlap another text: where the layers are too thin for them,
// the bottom depth goes under its line and the number and the soil are left out.
struct SoilBand {
    int yTop = 0, yBottom = 0;
    std::uint32_t colour = 0xFFFFFF;
    std::optional<PictureText> depth;   // bottom depth, 2 decimals
    std::optional<PictureText> number;  // layer number
    std::optional<PictureText> label;   // "<soil>, ID = 0.45" or ", IL = …"
};

struct CrossSectionLayout {
    double depthScale = 0;  // pixels per metre
    PictureText surface;    // "0.00" at the ground surface
    std::vector<SoilBand> bands;
    Occupied occupied;  // the boxes of the texts, and of the water line and its triangle
    // The water table of the input's waterDepth: its line's y and its depth written beside it.
    std::optional<int> waterY;
    PictureText waterText;
};

// Nothing while no layer has a positive bottom (the picture then keeps what it shows).
// `waterY`: the y of a water line the picture draws over the bands (with its triangle at the
// right edge), which the texts keep off.
std::optional<CrossSectionLayout> LayOutCrossSection(const CrossSectionInput& input,
                                                     std::optional<int> waterY = std::nullopt);

// The water line across the picture at y and its triangle, as boxes texts keep off.
void OccupyWaterLine(Occupied& occupied, int y);

// The water depth beside the triangle at the right edge: above the line, else under it, else
// further left, where it is free of `taken`.
PictureText PlaceWaterText(int waterY, double depth, char separator, Occupied& taken);

}  // namespace tervana
