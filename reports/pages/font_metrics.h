// The widths of the printed report's face, so that a page is laid out alike wherever it is
// painted: the desktop's printer or PDF, and the browser's SVG pages, which have neither Qt nor
// the desktop's fonts. Widths and heights are in centimetres on the sheet.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tervana {

// One face's metrics in font units: advance widths by code point, sorted.
struct FaceMetrics {
    int unitsPerEm;
    int ascender, descender, lineGap;
    std::vector<std::pair<char32_t, int>> advances;
};

extern const FaceMetrics kRegularFace;
extern const FaceMetrics kBoldFace;

// A font of the report: "Tahoma" or "Verdana" by its size in points; both are drawn in the
// condensed face that stands in for them.
struct PageFont {
    std::string family = "Tahoma";
    double points = 9;
    bool bold = false;
    bool underline = false;
    bool operator==(const PageFont&) const = default;
};

double TextWidth(const PageFont& font, std::string_view utf8);
double LineSpacing(const PageFont& font);
double Ascent(const PageFont& font);

// The text broken into the lines it takes between two edges `width` apart: at blanks, and
// at every line feed; a word longer than the width is cut between two characters. At least one
// line.
std::vector<std::string> WrapLines(const PageFont& font, double width, std::string_view text);

// The first of those lines, ending in " …" when the text goes on past it: a running line that
// has room for one line only.
std::string FirstLineOf(const PageFont& font, double width, std::string_view text);

}  // namespace tervana
