// The canvas the printed parts are laid out on: it writes down every text, fill, frame and
// picture of a page as an item (reports/pages/page_items.h) instead of painting it, and lays
// text out with the report face's own widths, so that the pages come out alike on any painter.
#pragma once

#include <string>
#include <vector>

#include "reports/pages/page_items.h"

namespace tervana {

class PageCanvas {
public:
    // Starts the first page.
    PageCanvas(std::vector<PrintedPage>& pages, PageOrientation orientation);

    PageOrientation orientation() const { return orientation_; }
    const PageFont& font() const { return font_; }
    std::uint32_t colour() const { return colour_; }
    // The number of the current page in the document, from 0.
    std::size_t pageIndex() const { return pages_.size() - 1; }

    void newPage();

    void useFont(const char* family, double points, bool bold = false, bool underline = false);
    void useColour(std::uint32_t colour);

    // One line with its top-left corner at (x, y).
    void text(double x, double y, const std::string& text);
    // One line centred in the box.
    void centred(double x1, double y1, double x2, double y2, const std::string& text);
    // Word-wrapped from x1 to x2, from the top-left corner, whatever its height.
    void wrappedText(double x1, double y1, double x2, const std::string& text);
    void fill(double x1, double y1, double x2, double y2, std::uint32_t colour);
    void outline(double x1, double y1, double x2, double y2, std::uint32_t colour, int pen);
    void line(double x1, double y1, double x2, double y2, std::uint32_t colour, int pen);
    void picture(double x, double y, double width, PictureKind kind,
                 std::shared_ptr<const PictureData> data);
    void logo(double x1, double y1, double x2, double y2);
    double textWidth(const std::string& text) const { return TextWidth(font_, text); }

    // The five kinds of table cells, drawn in the current font and colour.
    void framedCentred(double x1, double y1, double x2, double y2, const std::string& text);
    void framedLeft(double x1, double y1, double x2, double y2, const std::string& text,
                    double inset);
    // A header cell holds one line or several stacked lines (symbol over unit); the second
    // horizontal line runs 0.04 cm above its bottom edge.
    void header(double x1, double y1, double x2, double y2, const std::vector<std::string>& lines);
    void textCell(double x1, double y1, double x2, double y2, const std::string& text);
    void wrapped(double x1, double y1, double x2, double y2, const std::string& text);
    // The height [cm] a wrapped cell from x1 to x2 needs for the text in the current font.
    double wrappedHeight(double x1, double x2, const std::string& text) const;
    // The lines the text takes, word-wrapped from x1 to x2 in the current font (at least 1).
    int wrappedLineCount(double x1, double x2, const std::string& text) const;

private:
    void add(PageItem item) { pages_.back().items.push_back(std::move(item)); }
    void frame(double x1, double y1, double x2, double y2);

    std::vector<PrintedPage>& pages_;
    PageOrientation orientation_;
    PageFont font_;
    std::uint32_t colour_ = page_colours::kBlack;
};

}  // namespace tervana
