/*
 * Writes the cross-section, the section with pile and the two charts as SVG text, built from the
 * same layouts the painters use. An Svg object starts with a root element of 420 × 540 pixels and
 * a white fill. Each drawing call appends one element to its text, and Finish closes the root, so
 * the order of calls in the three builders is the stacking order. Integer rectangles are filled on
 * whole pixels. Outlines, lines and points sit on pixel centres, so that crisp 1-pixel strokes
 * land on single rows of pixels.
 */
#include "graphics/picture_svg.h"

#include <cstdio>

#include "graphics/chart_marker.h"
#include "graphics/chart_shapes.h"
#include "graphics/picture_scale.h"
#include "graphics/section_with_pile.h"

namespace tervana {

namespace {

// The picture font: Verdana 8 pt on a screen of 96 dpi, 11 pixels, or the nearest sans-serif
// of the reader's own system (nothing is fetched).
constexpr const char* kFont = "Verdana, 'DejaVu Sans', Arial, sans-serif";

// Only the low 24 bits are written, as six lowercase hex digits with leading zeros: 0x1234 gives
// "#001234", and the buffer holds those seven characters and the terminator.
std::string Rgb(std::uint32_t rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFF));
    return text;
}


class Svg {
public:
    // Width, height and viewBox are all the picture size, so one SVG unit is one picture pixel;
    // crispEdges keeps edges unblended, and the font size of 11 is the 11-pixel font of kFont.
    Svg() {
        text_ = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                std::to_string(kPictureWidth) + "\" height=\"" + std::to_string(kPictureHeight) +
                "\" viewBox=\"0 0 " + std::to_string(kPictureWidth) + " " +
                std::to_string(kPictureHeight) +
                "\" shape-rendering=\"crispEdges\" font-size=\"11\" font-family=\"" + kFont + "\">";
        // Every picture starts white, also when no layout follows.
        Fill({0, 0, kPictureWidth, kPictureHeight}, colours::kWhite);
    }

    // The pixels of `r` filled, as a painter's fillRect covers them.
    void Fill(const PixelRect& r, std::uint32_t colour) {
        // A rectangle with no width or no height adds no element.
        if (r.width <= 0 || r.height <= 0)
            return;
        text_ += "<rect x=\"" + std::to_string(r.left) + "\" y=\"" + std::to_string(r.top) +
                 "\" width=\"" + std::to_string(r.width) + "\" height=\"" +
                 std::to_string(r.height) + "\" fill=\"" + Rgb(colour) + "\"/>";
    }
    // A box covering exactly the pixels of `r`, outlined with a pen of `width` pixels.
    void Box(const PixelRect& r, std::optional<std::uint32_t> fill, std::uint32_t pen,
             int width = 1) {
        // The outline runs on the centres of the edge pixels, width − 1 apart: a box at x = 398 of
        // width 10 strokes from 398.5 to 407.5, and a 1-pixel pen covers pixels 398 to 407. A zero
        // height, which the cap part of the pile gets when its top and cap level meet, draws
        // nothing.
        if (r.width <= 0 || r.height <= 0)
            return;
        text_ += "<rect x=\"" + Half(r.left) + "\" y=\"" + Half(r.top) + "\" width=\"" +
                 std::to_string(r.width - 1) + "\" height=\"" + std::to_string(r.height - 1) +
                 "\" fill=\"" + (fill ? Rgb(*fill) : "none") + "\" stroke=\"" + Rgb(pen) +
                 "\" stroke-width=\"" + std::to_string(width) + "\"/>";
    }
    void Line(const PixelLine& l, std::uint32_t colour, bool dotted = false) {
        text_ += "<line x1=\"" + Half(l.from.x) + "\" y1=\"" + Half(l.from.y) + "\" x2=\"" +
                 Half(l.to.x) + "\" y2=\"" + Half(l.to.y) + "\"" + Stroke(colour, dotted) + "/>";
    }
    // Fewer than two points make no visible line, so nothing is added.
    void Polyline(const std::vector<PixelPoint>& points, std::uint32_t colour, bool dotted) {
        if (points.size() < 2)
            return;
        text_ += "<polyline points=\"" + Points(points) + "\" fill=\"none\"" +
                 Stroke(colour, dotted) + "/>";
    }
    // Closed and filled; the callers pass the four band corners or the three points of the water
    // triangle.
    void Polygon(const std::vector<PixelPoint>& points, std::uint32_t fill, std::uint32_t pen) {
        text_ += "<polygon points=\"" + Points(points) + "\" fill=\"" + Rgb(fill) + "\" stroke=\"" +
                 Rgb(pen) + "\" stroke-width=\"1\"/>";
    }
    // A text by its top-left corner.
    void Text(const PictureText& t, std::uint32_t colour = colours::kBlack) {
        // An empty text adds no element; any other text goes through SvgText so that markup
        // characters in titles or names are escaped.
        if (t.text.empty())
            return;
        // text-before-edge puts the top of the glyphs at y, which matches the painters' top-left
        // anchor.
        text_ += "<text x=\"" + std::to_string(t.x) + "\" y=\"" + std::to_string(t.y) +
                 "\" dominant-baseline=\"text-before-edge\" fill=\"" + Rgb(colour) + "\">" +
                 SvgText(t.text) + "</text>";
    }

    // Closes the root on a copy; text_ itself stays open.
    std::string Finish() { return text_ + "</svg>"; }

private:
    // Pixel centres, so that a line of 1 pixel covers one row of pixels.
    static std::string Half(int v) { return std::to_string(v) + ".5"; }
    // The desktop's dotted pen of 1 pixel: a dot of one width and a space of two, each dot
    // with the pen's square caps (half a width further at both ends), so that a print shows
    // the dots of its PDF, two widths on and one off.
    static std::string Stroke(std::uint32_t colour, bool dotted) {
        return std::string(" stroke=\"") + Rgb(colour) + "\" stroke-width=\"1\"" +
               (dotted ? " stroke-dasharray=\"1 2\" stroke-linecap=\"square\"" : "");
    }
    // Space-separated "x.5,y.5" pairs: {(1,2),(3,4)} gives "1.5,2.5 3.5,4.5".
    static std::string Points(const std::vector<PixelPoint>& points) {
        std::string s;
        for (const PixelPoint& p : points)
            s += (s.empty() ? "" : " ") + Half(p.x) + "," + Half(p.y);
        return s;
    }

    std::string text_;
};

// The bands first, then their texts: a depth written under its line stands in the band below.
void DrawLayout(Svg& svg, const CrossSectionLayout& layout) {
    for (const SoilBand& band : layout.bands)
        svg.Polygon({{kBandLeft, band.yTop},
                     {kBandRight, band.yTop},
                     {kBandRight, band.yBottom},
                     {kBandLeft, band.yBottom}},
                    band.colour, colours::kBandOutline);
    // Within each band the texts go depth, number, label; absent ones are skipped.
    for (const SoilBand& band : layout.bands)
        for (const std::optional<PictureText>* text : {&band.depth, &band.number, &band.label})
            if (*text)
                svg.Text(**text);
    svg.Text(layout.surface);
    // The water mark goes last, over the bands and their texts: a dotted line, a filled triangle
    // and the depth text, all blue.
    if (layout.waterY) {
        const WaterShape w = WaterShapeAt(*layout.waterY);
        svg.Line(w.line, colours::kBlue, true);
        svg.Polygon({w.triangle.begin(), w.triangle.end()}, colours::kBlue, colours::kBlue);
        svg.Text(layout.waterText, colours::kBlue);
    }
}

}  // namespace

std::string CrossSectionSvg(const CrossSectionInput& input) {
    Svg svg;
    // A profile without a positive bottom gives no layout, and so only the white picture.
    if (const std::optional<CrossSectionLayout> layout = LayOutCrossSection(input))
        DrawLayout(svg, *layout);
    return svg.Finish();
}

std::string SectionWithPileSvg(const ChartInput& input, double pileLength) {
    Svg svg;
    const std::optional<SectionWithPile> s = LayOutSectionWithPile(input, pileLength);
    // Without a layout the result is the white picture.
    if (!s)
        return svg.Finish();
    DrawLayout(svg, s->section);
    // This water level comes from the SectionWithPile, placed on the charts' depth scale.
    if (s->waterY) {
        const WaterShape w = WaterShapeAt(*s->waterY);
        svg.Line(w.line, colours::kBlue, true);
        svg.Polygon({w.triangle.begin(), w.triangle.end()}, colours::kBlue, colours::kBlue);
        svg.Text(s->waterText, colours::kBlue);
    }
    // The pile: grey in the cap, light from the cap bottom to its base.
    svg.Box(s->inCap, colours::kCapPileFill, colours::kPileOutline);
    // The embedded part is drawn after the cap part with the same outline; Box skips either part
    // when its height is 0.
    svg.Box(s->embedded, colours::kMarkerPileFill, colours::kPileOutline);
    // The three levels: pile top, cap level, base.
    for (const PictureText& level : {s->top, s->cap, s->base})
        svg.Text(level);
    return svg.Finish();
}

std::string ChartSvg(ChartKind kind, const ChartInput& input, const OutputRow* marked) {
    Svg svg;
    // The draw order here is the stacking order: profile background, cap pile, water, axes and
    // ticks, the dotted curve, row squares, texts and legend, then the marker over all of them.
    const ChartLayout c = LayOutChart(kind, input);
    if (c.background)
        DrawLayout(svg, *c.background);
    // ShapesOf turns the layout's positions into the pixel lines and boxes drawn below.
    const ChartShapes s = ShapesOf(c);
    svg.Box(c.capPile, colours::kCapPileFill, colours::kPileOutline);
    if (s.waterLine) {
        svg.Line(*s.waterLine, colours::kBlue, true);
        svg.Polygon({s.waterTriangle.begin(), s.waterTriangle.end()}, colours::kBlue,
                    colours::kBlue);
        svg.Text(c.waterText, colours::kBlue);
    }
    // Each axis is one line plus two lines for its arrowhead.
    for (const PixelLine& line : {c.depthAxis, c.depthArrow[0], c.depthArrow[1], c.forceAxis,
                                  c.forceArrow[0], c.forceArrow[1]})
        svg.Line(line, colours::kAxis);
    for (const PixelLine& tick : s.tickMarks)
        svg.Line(tick, colours::kAxis);
    for (const PictureText& t : c.tickTexts)
        svg.Text(t);
    svg.Polyline(c.curve, colours::kBlack, true);
    for (const PictureText& t : c.curveLabels)
        svg.Text(t);
    // s.squares and s.rowTicks are indexed by position in c.squares, so they need one entry per
    // square; a failing square gets a red 2-pixel outline.
    for (std::size_t i = 0; i < c.squares.size(); ++i) {
        svg.Box(s.squares[i], std::nullopt, c.squares[i].failing ? colours::kRed : colours::kBlack,
                2);
        svg.Line(s.rowTicks[i], colours::kAxis);
    }
    for (const PictureText& t : c.texts)
        svg.Text(t);
    svg.Box(s.legendSquare, std::nullopt, colours::kBlack, 2);
    svg.Line(s.legendLine, colours::kBlack, true);
    for (const PictureText& t : c.legend)
        svg.Text(t);

    // Without a marked row the chart ends here.
    if (!marked)
        return svg.Finish();
    // The marker's pile, base line and vertical line come last, so they lie over the curve and
    // squares; the two lines are grey filled rectangles.
    const ChartMarker m = MarkSelectedLength(c, input, *marked);
    svg.Box(m.pile, colours::kMarkerPileFill, colours::kPileOutline);
    svg.Fill(m.baseLine, colours::kGrey);
    svg.Fill(m.verticalLine, colours::kGrey);
    svg.Text(m.baseLevel);
    return svg.Finish();
}

// Bytes from 0x80 up pass unchanged, because the cast to unsigned char keeps them above 0x20, so
// UTF-8 letters survive; only the C0 controls other than tab, LF and CR vanish. Quotes are left as
// they are, since element content allows them. Example: "a<b\x01" becomes "a&lt;b".
std::string SvgText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '\t':
            case '\n':
            case '\r':
                out += ' ';
                break;
            default:
                if (static_cast<unsigned char>(c) >= 0x20)
                    out += c;
        }
    }
    return out;
}

}  // namespace tervana
