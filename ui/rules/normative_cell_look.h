// How the normative grid of the page "Obliczenia" shows a cell: a value the user typed over the
// normative one stands apart (bold dark blue on pale yellow, with a hint), every other cell in
// the grid's own look. The desktop's grid and the browser's take it from here.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/project.h"

namespace tervana {

// Colours as 0xRRGGBB; none means the grid's own, and an empty hint none at all.
struct NormativeCellLook {
    bool bold = false;
    std::optional<std::uint32_t> text;
    std::optional<std::uint32_t> background;
    std::string_view hint;
    bool operator==(const NormativeCellLook&) const = default;
};

// The look of column `column` (0-9: Nr, Nazwa, γ, γ', q, t, tn, Sp, Ss, Sw) of a layer.
NormativeCellLook NormativeCellLookOf(const InputRow& layer, int column);

}  // namespace tervana
