#include "graphics/cross_section_layout.h"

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

double ProfileBottom(const CrossSectionInput& input) {
    return input.layers.empty() ? 0.0 : input.layers.back().h;
}

std::optional<CrossSectionLayout> LayOutCrossSection(const CrossSectionInput& input) {
    CrossSectionLayout layout;
    layout.depthScale = DepthScale(ProfileBottom(input), kDepthTop);
    if (!(layout.depthScale > 0))
        return std::nullopt;
    layout.surface = {15, 3, std::string("0") + input.separator + "00"};
    int yTop = kDepthTop;
    for (const CrossSectionLayer& layer : input.layers) {
        SoilBand band;
        band.yTop = yTop;
        band.yBottom = DepthY(layer.h, layout.depthScale);
        band.colour = SoilColour(SoilFileCode(layer.name), colours::kWhite);
        band.depth = {kDepthTextX, band.yBottom - 12, FormatNumber(2, layer.h, input.separator)};
        // The texts of a band stand 8 pixels above its middle, so they read centred.
        const int textY = RoundPixel((band.yTop + band.yBottom) / 2.0L - 8);
        band.number = {kNumberX, textY, std::to_string(layer.nr)};
        if (input.labels)
            band.label = PictureText{kLabelX, textY, SoilLabel(layer, input.separator)};
        layout.bands.push_back(band);
        yTop = band.yBottom;
    }
    return layout;
}

}  // namespace tervana
