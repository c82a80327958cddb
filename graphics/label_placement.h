// Keeping the texts of a picture apart: the box a text takes in the picture font, and the
// choice of a free place for each text among a few designed ones, nudged up or down a little
// where none is free. Plain C++; the widths are those of the 11-pixel picture font (the
// advance widths of DejaVu Sans, the sans-serif a Debian desktop gives for it, added up and
// rounded up, so that a box is never narrower than the text drawn).
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "graphics/picture_items.h"

namespace tervana {

inline constexpr int kTextHeight = 13;

int TextWidth(const std::string& utf8);
PixelRect TextBox(const PictureText& text);
// Texts side by side keep a few pixels of air; a line counts as a box one pixel high.
bool Overlaps(const PixelRect& a, const PixelRect& b);
bool InsidePicture(const PixelRect& box);

// The box of a horizontal line from x `left` to `right` at y, which texts keep off.
PixelRect LineBox(int left, int right, int y);

// The boxes already used in a picture: texts placed and lines that texts keep off. Kept by
// the strips of rows they cross, so that a picture of thousands of points asks only its
// neighbours whether a place is free.
class Occupied {
public:
    void Add(const PixelRect& box);
    bool Hits(const PixelRect& box) const;
    const std::vector<PixelRect>& boxes() const { return boxes_; }

private:
    std::vector<PixelRect> boxes_;
    std::vector<std::vector<int>> strips_;  // indexes into boxes_, by strip of rows
};

// The first of `places` that lies in the picture clear of `taken`: each place as it stands,
// then each moved up or down by 1, 2, … up to `reach` pixels. The chosen box is added to
// `taken`; nothing when no place is free.
std::optional<PictureText> PlaceFree(std::initializer_list<PictureText> places, int reach,
                                     Occupied& taken);

// The same for a text the picture never leaves out (a caption, a level): when no place is
// free, or a designed place reaches past the picture's side, the first place is kept.
PictureText PlaceKept(std::initializer_list<PictureText> places, int reach, Occupied& taken);

// Whether the straight line crosses the box (its ends inside count).
bool CrossesBox(const PixelLine& line, const PixelRect& box);

// The side of its point's line a value label takes: either, or, for the two values at a
// boundary between soils, the side the legend gives each (above: the base in the layer
// above; under: the base in the layer below).
enum class LabelSide { Either, Above, Below };

// The value label `text` of the point p: right of the point above it (under it first for
// Below), else on the other side of the line (Either only), else left of the point, each
// nudged by up to half a line without crossing to the other side of a fixed one; nothing when
// none is free, as a value drawn over another would be misread. No line of `lines` (the curve
// the labels belong to) may run through it.
std::optional<PictureText> PlaceValueLabel(PixelPoint p, const std::string& text, LabelSide side,
                                           Occupied& taken,
                                           const std::vector<PixelLine>& lines = {});

}  // namespace tervana
