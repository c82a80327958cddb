/*
 * Serialises one printed page into an SVG element whose viewBox is in centimetres, so each item's
 * coordinates are written as they stand. PageSvg walks the items in order and std::visit picks the
 * matching Item overload, so later items paint over earlier ones. Numbers go through Num, which
 * fixes their precision and decimal point, and texts are stretched to their laid-out width so the
 * browser's face matches the layout.
 */
#include "reports/pages/page_svg.h"

#include <cmath>
#include <cstdio>

#include "engine/float_chars.h"

#include "graphics/picture_scale.h"
#include "graphics/picture_svg.h"

namespace tervana {

namespace {

constexpr const char* kFaces =
    "'DejaVu Sans Condensed', 'Arial Narrow', Tahoma, 'DejaVu Sans', Arial, sans-serif";

// A printer dot of 600 per inch [cm]; a pen of 0 dots is the thinnest line, one dot.
double PenWidth(int dots) {
    // At 600 dots per inch the cell pen of 3 dots is 3 × 2.54 / 600 = 0.0127 cm.
    return (dots > 0 ? dots : 1) * 2.54 / 600;
}

// A coordinate to 0.001 mm, with SVG's own point whatever the locale.
std::string Num(double v) {
    const double rounded = std::nearbyint(v * 10000) / 10000;
    char text[40];
    // A value that rounds to zero, a small negative one included, is written as plain 0 so that no
    // "-0" appears.
    const auto end = ToCharsFixed(text, text + sizeof text, rounded == 0 ? 0.0 : rounded).ptr;
    return std::string(text, end);
}

std::string Colour(std::uint32_t rgb) {
    char text[8];
    // Masking to 24 bits keeps the output to six hex digits, which with '#' and the terminator
    // fills the 8-byte buffer exactly.
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFF));
    return text;
}


std::string Attr(const char* name, double v) {
    return std::string(" ") + name + "=\"" + Num(v) + "\"";
}

std::string Item(const PageFill& f) {
    return "<rect" + Attr("x", f.r.x1) + Attr("y", f.r.y1) + Attr("width", f.r.x2 - f.r.x1) +
           Attr("height", f.r.y2 - f.r.y1) + " fill=\"" + Colour(f.colour) + "\"/>";
}

std::string Item(const PageFrame& f) {
    return "<rect" + Attr("x", f.r.x1) + Attr("y", f.r.y1) + Attr("width", f.r.x2 - f.r.x1) +
           Attr("height", f.r.y2 - f.r.y1) + " fill=\"none\" stroke=\"" + Colour(f.colour) +
           "\"" + Attr("stroke-width", PenWidth(f.pen)) + " stroke-linejoin=\"miter\"/>";
}

std::string Item(const PageLine& l) {
    return "<line" + Attr("x1", l.x1) + Attr("y1", l.y1) + Attr("x2", l.x2) + Attr("y2", l.y2) +
           " stroke=\"" + Colour(l.colour) + "\"" + Attr("stroke-width", PenWidth(l.pen)) + "/>";
}

std::string Item(const PageText& t) {
    if (t.text.empty())
        return {};
    const double ascent = Ascent(t.font), height = LineSpacing(t.font);
    // SVG places text by its baseline, so the top of the line is shifted down by the font's
    // ascent.
    double x = t.box.x1, y = t.box.y1 + ascent;
    std::string anchor;
    if (t.place != TextPlace::TopLeft)
        y = t.box.y1 + (t.box.y2 - t.box.y1 - height) / 2 + ascent;
    if (t.place == TextPlace::Centred) {
        x = (t.box.x1 + t.box.x2) / 2;
        anchor = " text-anchor=\"middle\"";
    }
    // The size converts points to centimetres: 8 pt is 8 / 72 × 2.54 ≈ 0.282 cm.
    std::string s = "<text" + Attr("x", x) + Attr("y", y) + anchor +
                    Attr("font-size", t.font.points / 72 * 2.54) + " fill=\"" + Colour(t.colour) +
                    "\"";
    if (t.font.bold)
        s += " font-weight=\"bold\"";
    if (t.font.underline)
        s += " text-decoration=\"underline\"";
    if (t.width > 0)
        s += Attr("textLength", t.width) + " lengthAdjust=\"spacingAndGlyphs\"";
    return s + ">" + SvgText(t.text) + "</text>";
}

std::string Item(const PagePicture& p) {
    const PictureData& d = *p.data;
    std::string picture;
    if (p.kind == PictureKind::SectionWithPile)
        picture = SectionWithPileSvg(d.input, d.pileLength);
    else
        picture = ChartSvg(p.kind == PictureKind::CompressionChart ? ChartKind::Compression
                                                                   : ChartKind::Tension,
                           d.input, d.marked ? &*d.marked : nullptr);
    // The picture is drawn in its own units and scaled so that its width kPictureWidth spans
    // p.width cm.
    return "<g transform=\"translate(" + Num(p.x) + " " + Num(p.y) + ") scale(" +
           Num(p.width / kPictureWidth) + ")\">" + picture + "</g>";
}

std::string Item(const PageLogo& logo) {
    // The logo's shapes are given in a 100 × 100 box, scaled separately in x and y to fill the
    // rectangle.
    std::string s = "<g transform=\"translate(" + Num(logo.r.x1) + " " + Num(logo.r.y1) +
                    ") scale(" + Num((logo.r.x2 - logo.r.x1) / 100) + " " +
                    Num((logo.r.y2 - logo.r.y1) / 100) + ")\">";
    for (const LogoShape& shape : kLogoShapes) {
        const double* v = shape.v;
        if (shape.triangle)
            s += "<polygon points=\"" + Num(v[0]) + "," + Num(v[1]) + " " + Num(v[2]) + "," +
                 Num(v[3]) + " " + Num(v[4]) + "," + Num(v[5]) + "\" fill=\"" +
                 Colour(shape.colour) + "\"/>";
        else
            s += "<rect" + Attr("x", v[0]) + Attr("y", v[1]) + Attr("width", v[2]) +
                 Attr("height", v[3]) + " fill=\"" + Colour(shape.colour) + "\"/>";
    }
    return s + "</g>";
}

}  // namespace

std::string PageSvg(const PrintedPage& page) {
    const double w = SheetWidth(page.orientation), h = SheetHeight(page.orientation);
    // The sheet's size is written in millimetres, ten per centimetre, and a white rectangle covers
    // it before any item.
    std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"sheet\" width=\"" + Num(w * 10) +
                    "mm\" height=\"" + Num(h * 10) + "mm\" viewBox=\"0 0 " + Num(w) + " " + Num(h) +
                    "\" font-family=\"" + kFaces + "\"><rect width=\"" + Num(w) + "\" height=\"" +
                    Num(h) + "\" fill=\"#ffffff\"/>";
    for (const PageItem& item : page.items)
        s += std::visit([](const auto& i) { return Item(i); }, item);
    return s + "</svg>";
}

}  // namespace tervana
