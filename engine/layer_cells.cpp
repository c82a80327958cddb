#include "engine/layer_cells.h"

#include <utility>

#include "engine/numbers.h"
#include "engine/table.h"

namespace tervana {

// NOTE: a bottom of 55000000 m typed under a 10 m profile stood in the picture 2.6·10⁹ pixels
// down, and the window froze while the picture looked for a place for its labels.
std::optional<Message> LayerBottomRefusal(const Project& p, std::size_t row, double bottom,
                                          char separator) {
    const auto number = [](std::size_t i) { return std::to_string(i + 1); };
    const std::string shown = FormatNumber(2, bottom, separator);
    const double b = round2(bottom);
    if (!(b <= kMaxLayerBottom))
        return Message{MessageCode::LayerBottomTooDeep, {number(row), shown}};
    bool above = false;
    for (std::size_t i = row; i-- > 0 && !above;) {
        const std::optional<double>& upper = p.layers[i].H;
        if (!upper)
            continue;
        above = true;
        if (!(b > round2(*upper)))
            return Message{MessageCode::LayerBottomNotBelowUpper,
                           {number(row), shown, number(i), FormatNumber(2, *upper, separator)}};
    }
    if (!above && !(b > 0))
        return Message{MessageCode::LayerBottomNotBelowGround, {number(row), shown}};
    for (std::size_t i = row + 1; i < p.layers.size(); ++i) {
        const std::optional<double>& lower = p.layers[i].H;
        if (!lower)
            continue;
        if (!(b < round2(*lower)))
            return Message{MessageCode::LayerBottomNotAboveLower,
                           {number(row), shown, number(i), FormatNumber(2, *lower, separator)}};
        break;
    }
    return std::nullopt;
}

std::string LayerColumnCaption(std::string_view field) {
    static constexpr std::pair<const char*, const char*> kCaptions[] = {
        {"H", "Z"},        {"IDIL", "ID / IL"}, {"Gm", "γm"}, {"Gamma", "γ"},
        {"Gamma_p", "γ'"}, {"Q", "q"},          {"T", "t"},   {"Tn", "tn"},
        {"Sp", "Sp"},      {"Ss", "Ss"},        {"Sw", "Sw"}, {"Nazwa", "Nazwa gruntu"},
    };
    for (const auto& [name, caption] : kCaptions)
        if (SameFieldName(field, name))
            return caption;
    return std::string(field);
}

std::string LayerCellRefusal(const Project& p, std::size_t row, std::string_view field,
                             std::string_view text, char separator) {
    if (row >= p.layers.size())
        return {};
    InputRow typed = p.layers[row];
    try {
        SetLayerText(typed, field, text, separator);
    } catch (const ConversionError& e) {
        // NOTE: the message named the text alone; in a grid of many layers the user could
        // not tell which cell it came from.
        return "warstwa " + std::to_string(row + 1) + ", " + LayerColumnCaption(field) + ": " +
               e.what();
    }
    if (SameFieldName(field, "H") && typed.H)
        if (const auto refusal = LayerBottomRefusal(p, row, *typed.H, separator))
            return MessageText(*refusal);
    return {};
}

}  // namespace tervana
