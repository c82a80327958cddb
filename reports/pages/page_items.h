// The pages of a printed document before any painter sees them: what stands where on each
// sheet, in centimetres from the sheet's top-left corner. The desktop paints them with QPainter
// on a printer or into a PDF, the browser as SVG pages; both read the same items.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "graphics/chart_layout.h"
#include "reports/pages/font_metrics.h"

namespace tervana {

enum class PageOrientation { Portrait, Landscape };

namespace page_colours {
inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kWhite = 0xFFFFFF;
inline constexpr std::uint32_t kBandGrey = 0xB4B4B4;
inline constexpr std::uint32_t kFailingRed = 0xFF0000;
inline constexpr std::uint32_t kNoteGrey = 0x5A5A5A;
}  // namespace page_colours

// The pen of the cell frames and the red boxes, in printer dots; 0 is the thinnest line the
// device draws.
inline constexpr int kCellPen = 3;

// A rectangle from its top-left corner (x1, y1) to its bottom-right corner (x2, y2).
struct PageRect {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const PageRect&) const = default;
};

struct PageFill {
    PageRect r;
    std::uint32_t colour;
};

// The outline of a rectangle.
struct PageFrame {
    PageRect r;
    std::uint32_t colour;
    int pen;
};

struct PageLine {
    double x1, y1, x2, y2;
    std::uint32_t colour;
    int pen;
};

// Where a text stands: by its top-left corner (the box's x1, y1), centred in the box on its one
// line, or from the box's left edge, centred between its top and bottom.
enum class TextPlace { TopLeft, Centred, LeftMiddle };

struct PageText {
    PageRect box;
    TextPlace place;
    PageFont font;
    std::uint32_t colour;
    std::string text;  // UTF-8, one line
    double width;      // the laid-out width of the text [cm]
};

enum class PictureKind { SectionWithPile, CompressionChart, TensionChart };

// What a picture draws: the charts' input taken from the calculation, the pile length of the
// cross-section and the row a chart marks.
struct PictureData {
    ChartInput input;
    double pileLength = 0;
    std::optional<OutputRow> marked;
};

// A picture of 420 × 540 pixels scaled to `width` from (x, y), clipped to its size.
struct PagePicture {
    double x, y, width;
    PictureKind kind;
    std::shared_ptr<const PictureData> data;
};

// The program's logo in a square.
struct PageLogo {
    PageRect r;
};

using PageItem = std::variant<PageFill, PageFrame, PageLine, PageText, PagePicture, PageLogo>;

struct PrintedPage {
    PageOrientation orientation = PageOrientation::Portrait;
    std::vector<PageItem> items;
};

// The sheet's width and height [cm].
inline double SheetWidth(PageOrientation o) {
    return o == PageOrientation::Portrait ? 21.0 : 29.7;
}
inline double SheetHeight(PageOrientation o) {
    return o == PageOrientation::Portrait ? 29.7 : 21.0;
}

// The logo's shapes in a box of 100 × 100: a pile driven through two soil layers, its cap
// above the ground line. Rectangles (x, y, width, height) and triangles, in painting order.
struct LogoShape {
    bool triangle;
    double v[6];
    std::uint32_t colour;
};
inline constexpr LogoShape kLogoShapes[] = {
    {false, {0, 0, 100, 100}, 0x28466E},   {false, {6, 50, 88, 20}, 0xD6B270},
    {false, {6, 70, 88, 24}, 0x966E46},    {false, {20, 30, 60, 12}, 0xE6E6E6},
    {false, {44, 42, 12, 40}, 0xE6E6E6},   {true, {44, 82, 56, 82, 50, 92}, 0xE6E6E6},
    {true, {50, 6, 60, 22, 40, 22}, 0xFFFFFF}};

}  // namespace tervana
