// Keeping the texts of a chart apart: the box a text takes in the picture font, and the
// choice of a free place for a value label beside its point. Plain C++; the widths are those
// of the 11-pixel picture font (digits and letters 7 pixels, separators and blanks 4).
#pragma once

#include <string>
#include <vector>

#include "graphics/picture_items.h"

namespace tervana {

inline constexpr int kTextHeight = 13;

int TextWidth(const std::string& utf8);
PixelRect TextBox(const PictureText& text);
bool Overlaps(const PixelRect& a, const PixelRect& b);
bool OverlapsAny(const PixelRect& box, const std::vector<PixelRect>& taken);
bool InsidePicture(const PixelRect& box);

// The label `text` of the point p: right of the point above it (or below it when `below`),
// else on the other side of the line, else left of the point; the first place that stays in
// the picture and clear of `taken`. When none is free the first place is kept, as a value is
// never left out. The chosen box is added to `taken`.
PictureText PlaceValueLabel(PixelPoint p, const std::string& text, bool below,
                            std::vector<PixelRect>& taken);

}  // namespace tervana
