#include "graphics/cross_section_layout.h"

#include <algorithm>

#include "engine/numbers.h"
#include "engine/soil_catalogue.h"
#include "graphics/picture_scale.h"

namespace tervana {

namespace {

constexpr int kDepthTextX = 15;
constexpr int kNumberX = 30;
constexpr int kLabelX = 70;

std::string SoilLabel(const CrossSectionLayer& layer, char separator) {
    const bool densityIndex = IdilIsDensityIndex(SoilClassCode(layer.name));
    return layer.name + (densityIndex ? ", ID = " : ", IL = ") +
           FormatNumber(2, layer.idil, separator);
}

}  // namespace

CrossSectionInput CrossSectionOf(const std::vector<InputRow>& layers, char separator, bool labels) {
    CrossSectionInput input;
    input.separator = separator;
    input.labels = labels;
    for (const InputRow& row : layers)
        input.layers.push_back({row.Nr.value_or(0), row.Nazwa.value_or(std::string()),
                                row.H.value_or(0.0), row.IDIL.value_or(0.0)});
    return input;
}

CrossSectionInput CrossSectionOf(const Project& project, char separator) {
    CrossSectionInput input = CrossSectionOf(project.layers, separator, true);
    if (project.groundWater == 1 && !project.groundWaterZ.empty()) {
        try {
            input.waterDepth = FieldToNumber(project.groundWaterZ, separator);
        } catch (const ConversionError&) {
            input.waterDepth.reset();  // a depth still being typed draws no line
        }
    }
    return input;
}

double ProfileBottom(const CrossSectionInput& input) {
    return input.layers.empty() ? 0.0 : input.layers.back().h;
}

void OccupyWaterLine(Occupied& occupied, int y) {
    occupied.Add(LineBox(10, kPictureWidth - 10, y));
    occupied.Add({kPictureWidth - 36, y - 10, 13, 11});  // the triangle, tip on the line
}

PictureText PlaceWaterText(int waterY, double depth, char separator, Occupied& taken) {
    const std::string text = FormatNumber(2, depth, separator);
    constexpr int x = kPictureWidth - 70, further = x - 70;
    return PlaceKept({{x, waterY - 15, text},
                      {x, waterY + 2, text},
                      {further, waterY - 15, text},
                      {further, waterY + 2, text}},
                     3, taken);
}

namespace {

// The bottom depth stands above its line, or under it where that place is taken (a thin
// layer, the water line); the number and the soil stand 8 pixels above the band's middle, so
// they read centred, moved at most so far that they stay within the band, or are left out.
void PlaceBandTexts(CrossSectionLayout& layout, const CrossSectionInput& input) {
    Occupied& taken = layout.occupied;
    for (std::size_t i = 0; i < input.layers.size(); ++i) {
        SoilBand& band = layout.bands[i];
        const std::string depth = FormatNumber(2, input.layers[i].h, input.separator);
        band.depth = PlaceFree(
            {{kDepthTextX, band.yBottom - 12, depth}, {kDepthTextX, band.yBottom + 1, depth}}, 0,
            taken);
    }
    for (std::size_t i = 0; i < input.layers.size(); ++i) {
        SoilBand& band = layout.bands[i];
        const CrossSectionLayer& layer = input.layers[i];
        // NOTE: a bottom far below the profile's last one (a hand-edited file) made a band
        // millions of pixels high, and the search for its labels' place took minutes; the band
        // is taken as far as the picture shows it, so the search never reaches past it.
        const int top = std::clamp(band.yTop, 0, kPictureHeight);
        const int bottom = std::clamp(band.yBottom, 0, kPictureHeight);
        const int textY = RoundPixel((top + bottom) / 2.0L - 8);
        const int reach = std::max(0, (bottom - top - kTextHeight) / 2);
        band.number = PlaceFree({{kNumberX, textY, std::to_string(layer.nr)}}, reach, taken);
        if (input.labels)
            band.label =
                PlaceFree({{kLabelX, textY, SoilLabel(layer, input.separator)}}, reach, taken);
    }
}

}  // namespace

std::optional<CrossSectionLayout> LayOutCrossSection(const CrossSectionInput& input,
                                                     std::optional<int> waterY) {
    CrossSectionLayout layout;
    layout.depthScale = DepthScale(ProfileBottom(input), kDepthTop);
    if (!(layout.depthScale > 0))
        return std::nullopt;
    // NOTE: the page "Podłoże gruntowe" showed no water table; it is drawn as the charts draw
    // theirs, when it lies within the profile (a deeper one the validation refuses).
    if (!waterY && input.waterDepth && *input.waterDepth >= 0 &&
        *input.waterDepth <= ProfileBottom(input)) {
        layout.waterY = DepthY(*input.waterDepth, layout.depthScale);
        waterY = layout.waterY;
    }
    if (waterY)
        OccupyWaterLine(layout.occupied, *waterY);
    layout.surface =
        PlaceKept({{15, 3, std::string("0") + input.separator + "00"}}, 3, layout.occupied);
    int yTop = kDepthTop;
    for (const CrossSectionLayer& layer : input.layers) {
        SoilBand band;
        band.yTop = yTop;
        band.yBottom = DepthY(layer.h, layout.depthScale);
        band.colour = SoilColour(SoilFileCode(layer.name), colours::kWhite);
        layout.bands.push_back(band);
        yTop = band.yBottom;
    }
    PlaceBandTexts(layout, input);
    if (layout.waterY)
        layout.waterText =
            PlaceWaterText(*layout.waterY, *input.waterDepth, input.separator, layout.occupied);
    return layout;
}

}  // namespace tervana
