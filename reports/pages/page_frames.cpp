/*
 * Draws the grey header and footer bands of a page from one of two fixed geometries, portrait or
 * landscape, and adds the page numbering afterwards. DrawBands leaves the colour black and the
 * font at Tahoma 8 bold, so the caller's next items start from that state. AddPageFeet works
 * directly on the finished page list, because the total in each page's number is only known once
 * every page exists.
 */
#include "reports/pages/page_frames.h"

#include "engine/program_info.h"

namespace tervana {

namespace {

std::string ProgramAndVersion() {
    return std::string(kProgramTitle) + ' ' + kProgramVersion;
}

// Positions in cm: the horizontal extent of both bands, the header band's top and bottom, the
// title's corner, the footer band's top and bottom, the x of the credit and of the version, and
// the y of their line.
struct FrameGeometry {
    double left, right, headerTop, headerBottom, titleX, titleY;
    double footerTop, footerBottom, creditX, versionX, footerTextY;
};

constexpr FrameGeometry kPortrait{3, 19.5, 1.5, 2.8, 4, 1.85, 27.7, 28.2, 4, 15, 27.78};
constexpr FrameGeometry kLandscape{1.5, 28.2, 3, 4.3, 2.5, 3.35, 19, 19.5, 2.5, 23.5, 19.08};

const FrameGeometry& GeometryOf(PageOrientation o) {
    return o == PageOrientation::Portrait ? kPortrait : kLandscape;
}

void DrawBands(PageCanvas& page, const FrameGeometry& g, const std::string& title) {
    page.fill(g.left, g.headerTop, g.right, g.headerBottom, page_colours::kBandGrey);
    page.useFont("Verdana", 13, true);
    page.useColour(page_colours::kWhite);
    page.text(g.titleX, g.titleY, title);
    // The logo is a square as tall as the band, flush with its right end: in landscape 4.3 − 3 =
    // 1.3 cm, from x = 26.9 to 28.2.
    const double side = g.headerBottom - g.headerTop;
    page.logo(g.right - side, g.headerTop, g.right, g.headerBottom);

    page.fill(g.left, g.footerTop, g.right, g.footerBottom, page_colours::kBandGrey);
    page.outline(g.left, g.footerTop, g.right, g.footerBottom, page_colours::kWhite, 1);
    page.useFont("Tahoma", 8, true);
    page.useColour(page_colours::kWhite);
    page.text(g.creditX, g.footerTextY, kPrintCredit);
    page.text(g.versionX, g.footerTextY, ProgramAndVersion());
    // Reset to black so that later drawing on the page does not come out white.
    page.useColour(page_colours::kBlack);
}

}  // namespace

std::string UpperCase(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> kPolish[] = {
        {"ą", "Ą"}, {"ć", "Ć"}, {"ę", "Ę"}, {"ł", "Ł"}, {"ń", "Ń"},
        {"ó", "Ó"}, {"ś", "Ś"}, {"ź", "Ź"}, {"ż", "Ż"}};
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool polish = false;
        // The Polish letters are matched as multi-byte UTF-8 sequences before the ASCII test, and
        // any other byte is copied unchanged, so "żółw" becomes "ŻÓŁW".
        for (const auto& [lower, upper] : kPolish)
            if (text.substr(i, lower.size()) == lower) {
                out += upper;
                i += lower.size();
                polish = true;
                break;
            }
        if (polish)
            continue;
        const char c = text[i++];
        out += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return out;
}

std::string UpperProgramTitle() {
    return UpperCase(kProgramTitle);
}

void DrawPortraitFrame(PageCanvas& page) {
    DrawPortraitFrame(page, UpperProgramTitle() + " - WYNIKI NOŚNOŚCI");
}

void DrawPortraitFrame(PageCanvas& page, const std::string& title) {
    DrawBands(page, kPortrait, title);
}

void DrawLandscapeBands(PageCanvas& page, const char* titleSuffix) {
    DrawBands(page, kLandscape, UpperProgramTitle() + titleSuffix);
}

void DrawLandscapeFrame(PageCanvas& page, const char* titleSuffix, const std::string& title) {
    DrawLandscapeBands(page, titleSuffix);
    page.useFont("Tahoma", 9, true);
    page.useColour(page_colours::kBlack);
    // Starts at y = 4.6, just under the landscape header band that ends at 4.3, wrapping within
    // the bands' width.
    page.wrappedText(1.5, 4.6, 28.2, "TYTUŁ OBLICZEŃ: " + title + '.');
}

void AddPageFeet(std::vector<PrintedPage>& pages, const std::string& date) {
    const PageFont font{"Tahoma", 7};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const FrameGeometry& g = GeometryOf(pages[i].orientation);
        // Just below the footer band: 28.3 cm in portrait, 19.6 cm in landscape.
        const double y = g.footerBottom + 0.1;
        const std::string of =
            "Strona " + std::to_string(i + 1) + " z " + std::to_string(pages.size());
        const double width = TextWidth(font, of);
        auto& items = pages[i].items;
        if (!date.empty())
            items.push_back(PageText{{g.left, y, g.left + TextWidth(font, date),
                                      y + LineSpacing(font)},
                                     TextPlace::TopLeft, font, page_colours::kNoteGrey, date,
                                     TextWidth(font, date)});
        // The box ends at the band's right edge, so the page number is right-aligned whatever its
        // width.
        items.push_back(PageText{{g.right - width, y, g.right, y + LineSpacing(font)},
                                 TextPlace::TopLeft, font, page_colours::kNoteGrey, of, width});
    }
}

}  // namespace tervana
