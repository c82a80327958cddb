// What the grids refuse as a layer's cell is typed or pasted: a text that is no number, and a
// bottom that cannot stand in the profile, so that an absurd depth never reaches the pictures.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/messages.h"
#include "engine/project.h"

namespace tervana {

// The deepest a layer's bottom may lie [m ppt]. The validation refuses a deeper profile before
// a calculation; the grids refuse a deeper bottom as it is typed.
inline constexpr double kMaxLayerBottom = 1000.0;

// Why `bottom` [m ppt] cannot be the bottom of layer `row` (0-based), compared to two decimals
// as the validation compares bottoms: it must lie below the nearest bottom given above it (the
// ground surface for a layer with none), above the nearest bottom given under it, and no deeper
// than kMaxLayerBottom. nullopt when it can.
std::optional<Message> LayerBottomRefusal(const Project& p, std::size_t row, double bottom,
                                          char separator);

// The caption of a layer's field as the grids head its column ("Z", "ID / IL", "γm", "q" …);
// the field's own name for a field no grid shows.
std::string LayerColumnCaption(std::string_view field);

// The message refusing `text` for the cell `field` of layer `row`, as SetLayerText would take
// it, or "" when the cell may take it: a text that is no number, named by its layer and
// column ("warstwa 3, Z: „5,,8” nie jest poprawną wartością liczbową."), or a bottom H that
// LayerBottomRefusal refuses. Nothing changes.
std::string LayerCellRefusal(const Project& p, std::size_t row, std::string_view field,
                             std::string_view text, char separator);

}  // namespace tervana
