// The key rules of the two grids on the Input table: the soil-layer grid of the page "Dane"
// and the normative grid of the page "Obliczenia". Plain functions, so the tests drive them
// without a display.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/project.h"

namespace tervana {

// Columns of the soil-layer grid: Nr, Nazwa, H, IDIL, Gm.
inline constexpr int kLayerGridColumns = 5;

// A character typed into a cell of the soil-layer grid: the character to insert, 0 when it
// is dropped. Nr and Nazwa take no typed key (the name comes from the pick list); the number
// cells take digits, the minus sign (IL may be negative) and the decimal separator, which a
// comma or a point becomes; "e", "E", "+" and every other character are dropped.
char32_t LayerGridKeyPress(int column, char32_t key, char separator);

// Whether tn of a layer (0-based row) may be typed: only within the negative-friction layers
// ("Liczba warstw gruntu" chosen with a count of at least the layer's number) and never in
// the last layer.
bool NormativeTnTypeable(const Project& p, int row);

// A character typed into a cell of the normative grid, likewise: Nr and Nazwa take none,
// Tn only where NormativeTnTypeable allows, the other columns numbers as above.
char32_t NormativeGridKeyPress(const Project& p, int row, int column, char32_t key, char separator);

// What the window says when a number cell drops a typed key (0-based `row`, the column by
// its caption): "warstwa 2, Z: komórka przyjmuje tylko cyfry, minus i jeden separator
// dziesiętny „,”.", or, for a second separator, that the number has one already.
std::string RefusedCellKeyNotice(int row, std::string_view column, char32_t key, char separator,
                                 std::string_view textBesideSelection);
// The same for a cell that takes no typed value: Nr, and tn outside the negative-friction
// layers.
std::string ReadOnlyCellNotice(int row, std::string_view column);

// A soil name typed into the name cell, as the catalogue's name it stands for: the name it
// equals, else the first name of the catalogue it begins, both without regard to case or to
// the Polish letters' marks ("piasek s" is "Piasek średni"). nullopt when it begins none.
std::optional<std::string> SoilNameFromTyped(std::string_view typed);
// The text as that match sees it: lower case, "ą" as "a", "ł" as "l" and so on.
std::string FoldedSoilText(std::string_view text);

struct GridCell {
    int row = 0;
    int column = 0;
    bool operator==(const GridCell&) const = default;
};

// Left or right arrow in the soil-layer grid: moves between columns and, past the first or
// the last column, to the previous or next layer; the first and the last layer keep the row.
GridCell LayerGridArrow(GridCell from, bool left, int rowCount);

}  // namespace tervana
