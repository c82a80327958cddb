/*
 * Records every drawing call of a layout as an item on the last page of the caller's vector,
 * carrying the current font and colour set by useFont and useColour, which persist across items
 * and across new pages. Table cells pair a black frame with inset text, and wrapped text is split
 * by WrapLines into one item per line. The vector is held by reference, so it must outlive the
 * canvas.
 */
#include "reports/pages/page_canvas.h"

#include <algorithm>

namespace tervana {

PageCanvas::PageCanvas(std::vector<PrintedPage>& pages, PageOrientation orientation)
    : pages_(pages), orientation_(orientation) {
    // Starting a page here keeps the vector non-empty, which add() relies on with back() and
    // pageIndex() with size() - 1.
    newPage();
}

void PageCanvas::newPage() {
    // Every page takes the orientation given at construction; the current font and colour stay as
    // they were.
    pages_.push_back(PrintedPage{orientation_, {}});
}

void PageCanvas::useFont(const char* family, double points, bool bold, bool underline) {
    font_ = PageFont{family, points, bold, underline};
}

void PageCanvas::useColour(std::uint32_t colour) {
    colour_ = colour;
}

void PageCanvas::text(double x, double y, const std::string& text) {
    const double width = TextWidth(font_, text);
    // The box is as wide as the measured text and one line spacing high.
    add(PageText{{x, y, x + width, y + LineSpacing(font_)}, TextPlace::TopLeft, font_, colour_,
                 text, width});
}

void PageCanvas::centred(double x1, double y1, double x2, double y2, const std::string& text) {
    add(PageText{{x1, y1, x2, y2}, TextPlace::Centred, font_, colour_, text,
                 TextWidth(font_, text)});
}

void PageCanvas::wrappedText(double x1, double y1, double x2, const std::string& text) {
    double y = y1;
    for (const std::string& line : WrapLines(font_, x2 - x1, text)) {
        // An empty line writes no item but still moves y down one line spacing, so blank lines
        // keep their height.
        if (!line.empty())
            this->text(x1, y, line);
        y += LineSpacing(font_);
    }
}

void PageCanvas::fill(double x1, double y1, double x2, double y2, std::uint32_t colour) {
    add(PageFill{{x1, y1, x2, y2}, colour});
}

void PageCanvas::outline(double x1, double y1, double x2, double y2, std::uint32_t colour,
                         int pen) {
    add(PageFrame{{x1, y1, x2, y2}, colour, pen});
}

void PageCanvas::line(double x1, double y1, double x2, double y2, std::uint32_t colour, int pen) {
    add(PageLine{x1, y1, x2, y2, colour, pen});
}

void PageCanvas::picture(double x, double y, double width, PictureKind kind,
                         std::shared_ptr<const PictureData> data) {
    add(PagePicture{x, y, width, kind, std::move(data)});
}

void PageCanvas::logo(double x1, double y1, double x2, double y2) {
    add(PageLogo{{x1, y1, x2, y2}});
}

void PageCanvas::frame(double x1, double y1, double x2, double y2) {
    // The frames stay black in a red row: the colour marks the values, the grid stays one.
    outline(x1, y1, x2, y2, page_colours::kBlack, kCellPen);
}

void PageCanvas::framedCentred(double x1, double y1, double x2, double y2,
                               const std::string& text) {
    frame(x1, y1, x2, y2);
    // The 0.05 cm inset on each side keeps the text off the frame's stroke.
    centred(x1 + 0.05, y1 + 0.05, x2 - 0.05, y2 - 0.05, text);
}

void PageCanvas::framedLeft(double x1, double y1, double x2, double y2, const std::string& text,
                            double inset) {
    frame(x1, y1, x2, y2);
    add(PageText{{x1 + 0.05 + inset, y1 + 0.05, x2 - 0.05, y2 - 0.05}, TextPlace::LeftMiddle,
                 font_, colour_, text, TextWidth(font_, text)});
}

void PageCanvas::header(double x1, double y1, double x2, double y2,
                        const std::vector<std::string>& lines) {
    frame(x1, y1, x2, y2);
    line(x1, y2 - 0.04, x2, y2 - 0.04, page_colours::kBlack, kCellPen);
    // The band above the second line is shared equally among the lines, and max avoids a division
    // by zero when there are none: with y1 = 5.5, y2 = 6.5 and two lines, step = 0.48, giving text
    // boxes 5.52–5.98 and 6.0–6.46.
    const double step = (y2 - 0.04 - y1) / static_cast<double>(std::max<std::size_t>(1, lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double top = y1 + step * static_cast<double>(i);
        centred(x1 + 0.05, top + 0.02, x2 - 0.05, top + step - 0.02, lines[i]);
    }
}

double PageCanvas::wrappedHeight(double x1, double x2, const std::string& text) const {
    // The 0.2 cm taken from the width and added to the height match the 0.1 cm insets that
    // wrapped() puts on every side.
    return static_cast<double>(WrapLines(font_, x2 - x1 - 0.2, text).size()) * LineSpacing(font_) +
           0.2;
}

int PageCanvas::wrappedLineCount(double x1, double x2, const std::string& text) const {
    return static_cast<int>(WrapLines(font_, x2 - x1, text).size());
}

void PageCanvas::textCell(double x1, double y1, double x2, double y2, const std::string& text) {
    centred(x1 + 0.01, y1 + 0.01, x2 - 0.01, y2 - 0.01, text);
}

void PageCanvas::wrapped(double x1, double y1, double x2, double y2, const std::string& text) {
    frame(x1, y1, x2, y2);
    wrappedText(x1 + 0.1, y1 + 0.1, x2 - 0.1, text);
}

}  // namespace tervana
